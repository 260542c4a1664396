#include "LessonState.h"

#include "OptionTable.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <cmath>

namespace kalv {
namespace {

// The row of a state key; nullptr for a key no state holds.
const Option* StateKey(const QString& key)
{
    const Option* option = FindOption(key);
    return option && option->state != StateOption::No ? option : nullptr;
}

// A JSON number as the command line would be given it: whole numbers
// without a fraction or exponent, so that the integer rule judges the value
// and not the notation; others with every digit they have.
QString NumberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

// A key's value as the command line would be given it; nullopt for a flag
// that is off (not given).
std::optional<QString> OptionText(const Option& option, const QJsonValue& value)
{
    switch (option.value) {
    case OptionValue::None: return value.toBool() ? std::optional<QString>(QString()) : std::nullopt;
    case OptionValue::Text: return value.toString();
    case OptionValue::Integer:
    case OptionValue::Number: return NumberText(value.toDouble());
    }
    return std::nullopt;
}

}  // namespace

QStringList LessonStateArguments(const LessonState& state)
{
    QStringList arguments;
    for (const Option& option : kOptions) {
        const QJsonValue value = state.keys.value(QLatin1String(option.name));
        if (option.state == StateOption::No || value.isUndefined())
            continue;
        if (const std::optional<QString> text = OptionText(option, value)) {
            arguments << QStringLiteral("--") + QLatin1String(option.name);
            if (option.value != OptionValue::None)
                arguments << *text;
        }
    }
    return arguments;
}

LessonStateRead ReadLessonState(const QJsonObject& json, const QStringList& extra)
{
    LessonStateRead read;
    GivenOptions given;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const Option* known = StateKey(it.key());
        if (!known) {
            if (!extra.contains(it.key()))
                read.ignored << it.key();
            continue;
        }
        const QJsonValue value = it.value();
        QString expected;
        if (known->value == OptionValue::None && !value.isBool())
            expected = QCoreApplication::translate("Lesson", "erwartet true oder false");
        else if ((known->value == OptionValue::Integer || known->value == OptionValue::Number) && !value.isDouble())
            expected = QCoreApplication::translate("Lesson", "erwartet eine Zahl");
        else if (known->value == OptionValue::Text && !value.isString())
            expected = QCoreApplication::translate("Lesson", "erwartet eine Zeichenkette");
        if (!expected.isEmpty()) {
            read.key = it.key();
            read.problem = expected;
            return read;
        }
        read.state.keys.insert(it.key(), value);
        if (const std::optional<QString> text = OptionText(*known, value))
            given.insert(it.key(), *text);
    }
    const ParsedCommandLine parsed = ReadOptions(given, OptionSource::LessonPage);
    if (!parsed.options) {
        read.key = parsed.option;
        read.problem = parsed.problem;
        return read;
    }
    read.state.options = *parsed.options;
    return read;
}

QString PixelProblem(const QString& text)
{
    return ReadOptions({{QStringLiteral("history"), text}}).problem;
}

QString PixelProblem(const QString& text, QSize frame)
{
    // As --history in a picture of --size: the rule that says where a pixel may lie.
    return ReadOptions({{QStringLiteral("history"), text},
                        {QStringLiteral("state"), QString()},
                        {QStringLiteral("size"), QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())}})
        .problem;
}

std::optional<QSize> ParseFrameSize(const QString& text)
{
    const ParsedCommandLine parsed = ReadOptions({{QStringLiteral("state"), QString()}, {QStringLiteral("size"), text}});
    if (!parsed.options)
        return std::nullopt;
    return QSize(parsed.options->size.width, parsed.options->size.height);
}

}  // namespace kalv
