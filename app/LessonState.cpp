/*
 * Translates a step's JSON keys into command line arguments, so that one parser judges the values
 * of both. ReadLessonState checks JSON types against kStateKeys, turns the accepted keys into
 * arguments through LessonStateArguments and parses them; the parser's error is split back into
 * key and reason. PixelProblem goes the same way for a single pixel.
 */
#include "LessonState.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

namespace kalv {
namespace {

// Decides which JSON type a key must have and how it is written as an argument. Integer and Number
// both take a JSON number here; whether 2.5 will do is left to the parser.
enum class Kind { Text, Integer, Number, Flag };

struct Key {
    const char* name;  // the JSON key and the command line's option
    Kind kind;
};

// In the order the command line's help lists them.
constexpr Key kStateKeys[] = {
    {"example", Kind::Text}, {"value1", Kind::Integer}, {"value2", Kind::Integer}, {"value3", Kind::Integer},
    {"motion", Kind::Text},  {"speed", Kind::Integer},  {"angle", Kind::Number},   {"paused", Kind::Flag},
    {"parallel", Kind::Flag}, {"axes", Kind::Flag},     {"history", Kind::Text},
};

// A JSON number as the command line would be given it: whole numbers
// without a fraction or exponent, so that the integer rule judges the value
// and not the notation; others with every digit they have.
QString NumberText(double value)
{
    // 3.0 becomes "3" and 2.5 stays "2.5". The bound keeps the cast within qint64, whose limit is
    // about 9.2e18.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

// "kalverotinen: --value1: \"x\" ist keine ..." -> {"value1", "\"x\" ist keine ..."}
std::pair<QString, QString> SplitOptionError(const QString& error)
{
    static const QRegularExpression form(QStringLiteral("^kalverotinen: -+([a-z0-9-]+): (.*)$"));
    const QRegularExpressionMatch match = form.match(error);
    if (match.hasMatch())
        return {match.captured(1), match.captured(2)};
    return {QString(), error};
}

}  // namespace

QStringList LessonStateArguments(const LessonState& state)
{
    QStringList arguments;
    // The table sets the order, not the object: paused true and value1 3 give --value1 3 --paused.
    // A false flag is left out, since the option's presence alone means on.
    for (const Key& key : kStateKeys) {
        const QString name = QLatin1String(key.name);
        const QJsonValue value = state.keys.value(name);
        if (value.isUndefined())
            continue;
        if (key.kind == Kind::Flag) {
            if (value.toBool())
                arguments << QStringLiteral("--") + name;
            continue;
        }
        arguments << QStringLiteral("--") + name
                  << (key.kind == Kind::Text ? value.toString() : NumberText(value.toDouble()));
    }
    return arguments;
}

LessonStateRead ReadLessonState(const QJsonObject& json, const QStringList& extra)
{
    LessonStateRead read;
    // Types are checked here because the arguments lose them: true under value1 would turn into 0.
    // The first wrong key ends the read with the options still at their defaults.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const Key* known = nullptr;
        for (const Key& key : kStateKeys)
            if (it.key() == QLatin1String(key.name))
                known = &key;
        if (!known) {
            // An unknown key does not fail the read; it is reported unless the caller named it in
            // extra, and it is not kept in state.keys.
            if (!extra.contains(it.key()))
                read.ignored << it.key();
            continue;
        }
        const QJsonValue value = it.value();
        QString expected;
        if (known->kind == Kind::Flag && !value.isBool())
            expected = QCoreApplication::translate("Lesson", "erwartet true oder false");
        else if ((known->kind == Kind::Integer || known->kind == Kind::Number) && !value.isDouble())
            expected = QCoreApplication::translate("Lesson", "erwartet eine Zahl");
        else if (known->kind == Kind::Text && !value.isString())
            expected = QCoreApplication::translate("Lesson", "erwartet eine Zeichenkette");
        if (!expected.isEmpty()) {
            read.key = it.key();
            read.problem = expected;
            return read;
        }
        read.state.keys.insert(it.key(), value);
    }
    const ParsedCommandLine parsed =
        ParseCommandLine(QStringList{QStringLiteral("kalverotinen")} << LessonStateArguments(read.state));
    if (!parsed.options) {
        // An error of another form leaves key empty and puts the whole text in problem.
        std::tie(read.key, read.problem) = SplitOptionError(parsed.error);
        return read;
    }
    read.state.options = *parsed.options;
    return read;
}

QString PixelProblem(const QString& text)
{
    const ParsedCommandLine parsed =
        ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--history"), text});
    return parsed.options ? QString() : SplitOptionError(parsed.error).second;
}

}  // namespace kalv
