/*
 * Writes a learner's answers as JSON, reads them back and checks them against a lesson. LoadResult
 * reads a file's bytes and hands them to ParseResult, which checks them by the format's own rules
 * without knowing the lesson. Inside, Reader throws a Fault at the first broken rule, and
 * ParseResult turns it into a single error line, so no Fault leaves this code. ResultMismatch is
 * the second stage and needs a result that came through the first, together with the lesson and
 * its LessonFileHash. Pages and choices count from 0 in memory and from 1 in the file and in
 * messages.
 */
#include "LessonResult.h"

#include "InputFile.h"
#include "WriteFailure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace kalv {
namespace {

// A class's result files are small; anything larger is no result file.
constexpr qint64 kMaxResultBytes = 4 * 1024 * 1024;
constexpr int kMaxAnswers = 1000;
// In UTF-16 units, as QString::size counts; it holds for each string in the file, not only for the
// reasons.
constexpr int kMaxText = 2000;

// Indexed by the value of Confidence, so the order must stay that of the enum. Changing a word
// makes result files already saved unreadable.
constexpr const char* kConfidenceKeys[kConfidenceCount] = {"sure", "rather-sure", "guessed"};

// The first fault ends the reading.
struct Fault {
    // The answer concerned, such as "Antwort 2"; empty for a key at the top level.
    QString where;
    // Empty when the entry as a whole is wrong, not one of its keys.
    QString key;
    QString problem;
};

// Takes the parsed root object apart key by key. Keys it doesn't know are ignored.
class Reader {
public:
    LessonResult Read(const QJsonObject& root)
    {
        // Checked before all else, so a file of another format is reported as that and not as one
        // with some key missing. The string "1" is refused too: only a JSON number passes.
        const QJsonValue format = root.value(QLatin1String("format"));
        if (!format.isDouble() || format.toDouble() != kResultFormat)
            throw Fault{{}, QStringLiteral("format"), QCoreApplication::translate("LessonResult", "keine Ergebnisdatei dieser Version (format %1)").arg(kResultFormat)};
        LessonResult result;
        result.lessonFile = Text(root, "lesson", {}, true);
        result.lessonHash = Text(root, "lesson_sha256", {}, true);
        // Lower case only, as LessonFileHash writes it: ResultMismatch compares the two strings
        // exactly.
        static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
        if (!hex.match(result.lessonHash).hasMatch())
            throw Fault{{}, QStringLiteral("lesson_sha256"), QCoreApplication::translate("LessonResult", "erwartet 64 Hexadezimalziffern")};
        result.lessonTitle = Text(root, "title", {}, false);
        result.student = Text(root, "student", {}, false);
        result.saved = Time(root, "saved", {});
        // A missing key fails here as well, while an empty list is a valid result without answers.
        const QJsonValue answers = root.value(QLatin1String("answers"));
        if (!answers.isArray() || answers.toArray().size() > kMaxAnswers)
            throw Fault{{}, QStringLiteral("answers"), QCoreApplication::translate("LessonResult", "erwartet eine Liste mit höchstens %1 Antworten").arg(kMaxAnswers)};
        // Starting below page 0 lets the first page through. Pages must rise strictly, so a page
        // answered twice is refused too: steps 1, 3, 3 fail at "Antwort 3".
        int lastPage = -1;
        for (int i = 0; i < answers.toArray().size(); ++i) {
            const QString where = QCoreApplication::translate("LessonResult", "Antwort %1").arg(i + 1);
            const QJsonValue value = answers.toArray().at(i);
            if (!value.isObject())
                throw Fault{where, {}, QCoreApplication::translate("LessonResult", "erwartet ein Objekt {…}")};
            ResultAnswer answer = Answer(value.toObject(), where);
            if (answer.page <= lastPage)
                throw Fault{where, QStringLiteral("step"), QCoreApplication::translate("LessonResult", "die Seiten folgen nicht aufsteigend aufeinander")};
            lastPage = answer.page;
            result.answers.push_back(std::move(answer));
        }
        return result;
    }

private:
    static ResultAnswer Answer(const QJsonObject& json, const QString& where)
    {
        ResultAnswer answer;
        // The page under the format's key "step", which result files and their hashes rely on.
        answer.page = Count(json, "step", where) - 1;
        answer.choice = Count(json, "choice", where) - 1;
        const std::optional<Confidence> confidence = ParseConfidence(Text(json, "confidence", where, true));
        if (!confidence)
            throw Fault{where, QStringLiteral("confidence"), QCoreApplication::translate("LessonResult", "erwartet sure, rather-sure oder guessed")};
        answer.confidence = *confidence;
        answer.reason = Text(json, "reason", where, false);
        const QJsonValue right = json.value(QLatin1String("right"));
        if (!right.isBool())
            throw Fault{where, QStringLiteral("right"), QCoreApplication::translate("LessonResult", "erwartet true oder false")};
        answer.right = right.toBool();
        answer.time = Time(json, "time", where);
        return answer;
    }

    // A whole number from 1 to 100000. A missing key or a string is no double and fails, 2.5 fails
    // on trunc, 3.0 passes as 3. The upper bound keeps the cast within int.
    static int Count(const QJsonObject& json, const char* key, const QString& where)
    {
        const QJsonValue value = json.value(QLatin1String(key));
        const double number = value.toDouble(0.0);
        if (!value.isDouble() || number != std::trunc(number) || number < 1 || number > 100000)
            throw Fault{where, QLatin1String(key), QCoreApplication::translate("LessonResult", "erwartet eine Nummer ab 1")};
        return static_cast<int>(number);
    }

    // An optional key may be missing or empty, and both give an empty string; an explicit null is
    // still refused, since it isn't undefined. A required one must have at least one character.
    static QString Text(const QJsonObject& json, const char* key, const QString& where, bool required)
    {
        const QJsonValue value = json.value(QLatin1String(key));
        if (value.isUndefined() && !required)
            return {};
        if (!value.isString() || (required && value.toString().isEmpty()) || value.toString().size() > kMaxText)
            throw Fault{where, QLatin1String(key), QCoreApplication::translate("LessonResult", "erwartet eine Zeichenkette mit bis zu %1 Zeichen").arg(kMaxText)};
        return value.toString();
    }

    // A time with an offset is converted: 10:15:00+01:00 is kept as 09:15:00 UTC.
    static QDateTime Time(const QJsonObject& json, const char* key, const QString& where)
    {
        const QDateTime time = QDateTime::fromString(Text(json, key, where, true), Qt::ISODate);
        if (!time.isValid())
            throw Fault{where, QLatin1String(key), QCoreApplication::translate("LessonResult", "erwartet eine Zeit wie 2027-01-04T09:15:00Z")};
        return time.toUTC();
    }
};

// Joins the parts that are there: "a.json: Antwort 2, „step“: …" for an answer's key, "a.json:
// „format“: …" at the top level, "a.json: Antwort 2: …" without a key.
QString FaultLine(const QString& name, const Fault& fault)
{
    QStringList parts{name};
    QString place = fault.where;
    if (!fault.key.isEmpty())
        place += (place.isEmpty() ? QString() : QStringLiteral(", ")) + QCoreApplication::translate("LessonResult", "„%1“").arg(fault.key);
    if (!place.isEmpty())
        parts << place;
    parts << fault.problem;
    return parts.join(QStringLiteral(": "));
}

// Whole seconds with a Z at the end. An invalid time gives an empty string, which Time refuses on
// reading.
QString TimeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

}  // namespace

const char* ConfidenceKey(Confidence confidence)
{
    return kConfidenceKeys[static_cast<int>(confidence)];
}

// Compares exactly, case included; an unknown key gives nullopt and leaves the message to the
// caller.
std::optional<Confidence> ParseConfidence(const QString& key)
{
    for (int i = 0; i < kConfidenceCount; ++i)
        if (key == QLatin1String(kConfidenceKeys[i]))
            return static_cast<Confidence>(i);
    return std::nullopt;
}

// For display only and translated at each call, so it follows a change of language; files hold
// ConfidenceKey instead.
QString ConfidenceName(Confidence confidence)
{
    switch (confidence) {
    case Confidence::Sure: return QCoreApplication::translate("LessonResult", "sicher");
    case Confidence::RatherSure: return QCoreApplication::translate("LessonResult", "eher sicher");
    case Confidence::Guessed: return QCoreApplication::translate("LessonResult", "geraten");
    }
    return {};
}

// An unreadable file's empty hash can't equal that of a parsed result, which has 64 digits, so
// ResultMismatch then reports a mismatch.
QString LessonFileHash(const QString& path)
{
    // The bytes a lesson is read from, by the same careful reading.
    const InputRead file = ReadSmallFile(path, kMaxLessonBytes);
    if (!file.bytes)
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(*file.bytes, QCryptographicHash::Sha256).toHex());
}

// Doesn't apply Reader's limits: an empty lesson name or a reason over kMaxText is written, but
// refused when read back.
QByteArray ResultJson(const LessonResult& result)
{
    QJsonArray answers;
    for (const ResultAnswer& answer : result.answers)
        answers.append(QJsonObject{{QStringLiteral("step"), answer.page + 1},
                                   {QStringLiteral("choice"), answer.choice + 1},
                                   {QStringLiteral("confidence"), QLatin1String(ConfidenceKey(answer.confidence))},
                                   {QStringLiteral("reason"), answer.reason},
                                   {QStringLiteral("right"), answer.right},
                                   {QStringLiteral("time"), TimeText(answer.time)}});
    const QJsonObject root{{QStringLiteral("format"), kResultFormat},
                           {QStringLiteral("lesson"), result.lessonFile},
                           {QStringLiteral("lesson_sha256"), result.lessonHash},
                           {QStringLiteral("title"), result.lessonTitle},
                           {QStringLiteral("student"), result.student},
                           {QStringLiteral("saved"), TimeText(result.saved)},
                           {QStringLiteral("answers"), answers}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ResultRead ParseResult(const QByteArray& json, const QString& name)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = static_cast<int>(json.left(error.offset).count('\n')) + 1;
        return {std::nullopt, QCoreApplication::translate("LessonResult", "%1: Zeile %2: kein gültiges JSON").arg(name).arg(line)};
    }
    if (!document.isObject())
        return {std::nullopt, QCoreApplication::translate("LessonResult", "%1: keine Ergebnisdatei (erwartet ein Objekt {…})").arg(name)};
    try {
        return {Reader().Read(document.object()), {}};
    } catch (const Fault& fault) {
        return {std::nullopt, FaultLine(name, fault)};
    }
}

ResultRead LoadResult(const QString& path)
{
    const QString name = ShownName(path);
    const InputRead file = ReadSmallFile(path, kMaxResultBytes);
    if (!file.bytes)
        return {std::nullopt, QStringLiteral("%1: %2").arg(name, file.error)};
    return ParseResult(*file.bytes, name);
}

// Gives the first mismatch found.
QString ResultMismatch(const LessonResult& result, const Lesson& lesson, const QString& lessonHash, const QString& name)
{
    // First, because page and choice numbers mean something only against the same lesson file.
    if (result.lessonHash != lessonHash)
        return QCoreApplication::translate("LessonResult", "%1: gehört zu einer anderen Lektion oder einer anderen Fassung von ihr (%2)")
            .arg(name, result.lessonFile);
    for (std::size_t i = 0; i < result.answers.size(); ++i) {
        const ResultAnswer& answer = result.answers[i];
        // The bound is tested before the page is indexed. There's no test for a negative page,
        // since Count lets none through.
        const bool asked = answer.page < static_cast<int>(lesson.pages.size()) &&
                           lesson.pages[static_cast<std::size_t>(answer.page)].question;
        if (!asked)
            return QCoreApplication::translate("LessonResult", "%1: Antwort %2: Seite %3 der Lektion stellt keine Frage")
                .arg(name)
                .arg(i + 1)
                .arg(answer.page + 1);
        const LessonQuestion& question = *lesson.pages[static_cast<std::size_t>(answer.page)].question;
        // With 4 choices the indices 0 to 3 pass; index 4 is reported as choice 5.
        if (answer.choice >= question.ChoiceCount())
            return QCoreApplication::translate("LessonResult", "%1: Antwort %2: die Frage auf Seite %3 hat %4 Möglichkeiten, keine %5")
                .arg(name)
                .arg(i + 1)
                .arg(answer.page + 1)
                .arg(question.ChoiceCount())
                .arg(answer.choice + 1);
        // The stored flag must agree with the lesson's own answer, in both directions.
        if (answer.right != (answer.choice == question.answer))
            return QCoreApplication::translate("LessonResult", "%1: Antwort %2: „right“ passt nicht zur Antwort der Lektion").arg(name).arg(i + 1);
    }
    return {};
}

}  // namespace kalv
