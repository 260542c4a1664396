/*
 * Reads a lesson from JSON and checks it while building it. LoadLesson fetches the bytes and hands
 * them to ParseLesson, which runs the JSON parser and then a Reader over the root object. The
 * Reader works down from the lesson to its pages, their states and questions, and throws a Fault
 * at the first problem, which ParseLesson turns into one line of text. Unknown keys do not stop
 * the reading; they are collected with their places. A caller gets either a completely read lesson
 * or an error, never a partial lesson.
 */
#include "Lesson.h"

#include "InputFile.h"
#include "WriteFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>
#include <new>

namespace kalv {
namespace {

Q_LOGGING_CATEGORY(lessonLog, "kalverotinen.lesson")

constexpr int kMaxPictureChoices = 4;
// Both limits are the upper bound given to List; the lower bound is 2 for either kind of question.
constexpr int kMaxObjectChoices = 8;

// Thrown inside the reader only: the first fault ends the reading.
struct Fault {
    QString where;  // "Seite 2, Frage", empty for the lesson itself
    // Empty when the value at `where` is itself at fault, as with a page that is no object;
    // FaultLine then names the place alone.
    QString key;
    QString problem;
};

QString Quoted(const QString& key)
{
    return QCoreApplication::translate("Lesson", "„%1“").arg(key);
}

// The JSON parser's faults in German; the offset becomes a line.
QString SyntaxError(const QByteArray& json, const QJsonParseError& error)
{
    const int line = static_cast<int>(json.left(error.offset).count('\n')) + 1;
    QString reason;
    switch (error.error) {
    case QJsonParseError::UnterminatedObject: reason = QCoreApplication::translate("Lesson", "ein Objekt endet nicht"); break;
    case QJsonParseError::MissingNameSeparator: reason = QCoreApplication::translate("Lesson", "ein Doppelpunkt fehlt"); break;
    case QJsonParseError::UnterminatedArray: reason = QCoreApplication::translate("Lesson", "eine Liste endet nicht"); break;
    case QJsonParseError::MissingValueSeparator: reason = QCoreApplication::translate("Lesson", "ein Komma fehlt"); break;
    case QJsonParseError::IllegalValue: reason = QCoreApplication::translate("Lesson", "ein Wert ist ungültig"); break;
    case QJsonParseError::TerminationByNumber: reason = QCoreApplication::translate("Lesson", "die Datei endet in einer Zahl"); break;
    case QJsonParseError::IllegalNumber: reason = QCoreApplication::translate("Lesson", "eine Zahl ist ungültig"); break;
    case QJsonParseError::UnterminatedString: reason = QCoreApplication::translate("Lesson", "eine Zeichenkette endet nicht"); break;
    case QJsonParseError::GarbageAtEnd: reason = QCoreApplication::translate("Lesson", "nach dem Ende folgt noch etwas"); break;
    // Faults not listed above keep Qt's own wording.
    default: reason = error.errorString(); break;
    }
    return QCoreApplication::translate("Lesson", "Zeile %1: kein gültiges JSON (%2)").arg(line).arg(reason);
}

// A value as the file has it, with its kind where its look would mislead
// ("1" is text, not the number 1).
QString Described(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double: return QString::number(value.toDouble());
    // Cut to 40 characters, since the text comes from the file and ends up in a one-line message.
    case QJsonValue::String: return QCoreApplication::translate("Lesson", "\"%1\" (Text)").arg(value.toString().left(40));
    case QJsonValue::Bool:
        return QCoreApplication::translate("Lesson", "%1 (Wahrheitswert)").arg(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QJsonValue::Array: return QCoreApplication::translate("Lesson", "[…] (Liste)");
    case QJsonValue::Object: return QCoreApplication::translate("Lesson", "{…} (Objekt)");
    default: return QStringLiteral("null");
    }
}

// Holds what one lesson's reading gathers, so each lesson needs a fresh Reader. `ignored` remains
// readable after a Fault was thrown and then lists the keys met up to that point.
class Reader {
public:
    QStringList ignored;

    Lesson Read(const QJsonObject& root)
    {
        Known(root, {"format", "title", "language", "steps"}, {});
        // The format comes before the other values, so a file of another version is refused for
        // its version and not for some key whose rules differ there. The text "1" is refused too,
        // as only a JSON number passes.
        const QJsonValue format = Required(root, "format", {});
        if (!format.isDouble() || format.toDouble() != kLessonFormat)
            throw Fault{{}, QStringLiteral("format"),
                        QCoreApplication::translate("Lesson", "Version %1 wird nicht unterstützt: erwartet die Zahl %2")
                            .arg(Described(format))
                            .arg(kLessonFormat)};
        Lesson lesson;
        lesson.title = Text(root, "title", {}, true, kMaxTextLength);
        const std::optional<Language> language = ParseLanguage(Text(root, "language", {}, true));
        if (!language)
            throw Fault{{}, QStringLiteral("language"), QCoreApplication::translate("Lesson", "keine Sprache (de, en)")};
        lesson.language = *language;
        // The pages keep their file key "steps": teachers' files and the hashes of
        // result files rely on the documented format.
        const QJsonArray pages = List(root, "steps", {}, 1, kMaxLessonPages);
        for (int i = 0; i < pages.size(); ++i) {
            const QString where = QCoreApplication::translate("Lesson", "Seite %1").arg(i + 1);
            // Messages count pages from 1: a fault in pages[0] is reported for "Seite 1".
            lesson.pages.push_back(Page(Object(pages[i], where, {}), where));
        }
        return lesson;
    }

private:
    LessonPage Page(const QJsonObject& json, const QString& where)
    {
        LessonPage page;
        Known(json, {"state", "note", "question"}, where);
        // The state gets the page's own place, so an unknown key inside it is listed under the
        // page, without mention of "state".
        page.state = State(Object(Required(json, "state", where), where, QStringLiteral("state")), where);
        if (json.contains(QLatin1String("note")))
            page.note = Text(json, "note", where, false, kMaxNoteLength);
        if (json.contains(QLatin1String("question")))
            page.question = Question(Object(json.value(QLatin1String("question")), where, QStringLiteral("question")),
                                     where + QCoreApplication::translate("Lesson", ", Frage"));
        return page;
    }

    // The kind is read first because it decides which other keys are read. Known accepts the keys
    // of both kinds, so a "pixel" in a picture question is skipped without being listed as
    // ignored. The answer comes last, since its range depends on the choices already read.
    LessonQuestion Question(const QJsonObject& json, const QString& where)
    {
        Known(json, {"kind", "text", "pixel", "frame", "choices", "answer"}, where);
        LessonQuestion question;
        const QString kind = Text(json, "kind", where, true);
        if (kind == QLatin1String("picture"))
            question.kind = LessonQuestion::Kind::Picture;
        else if (kind == QLatin1String("pixel"))
            question.kind = LessonQuestion::Kind::Pixel;
        else
            throw Fault{where, QStringLiteral("kind"), QCoreApplication::translate("Lesson", "\"%1\" ist keine Frageart (picture, pixel)").arg(kind)};
        question.text = Text(json, "text", where, true, kMaxTextLength);
        if (question.kind == LessonQuestion::Kind::Picture) {
            const QJsonArray choices = List(json, "choices", where, 2, kMaxPictureChoices);
            for (int i = 0; i < choices.size(); ++i)
                question.pictures.push_back(Picture(choices[i], where + QCoreApplication::translate("Lesson", ", Bild %1").arg(i + 1)));
        } else {
            // Must come before the pixel, which is checked against this frame. Without the key,
            // kLessonFrame stays in force.
            if (json.contains(QLatin1String("frame"))) {
                const std::optional<QSize> frame = ParseFrameSize(Text(json, "frame", where, true));
                if (!frame)
                    throw Fault{where, QStringLiteral("frame"),
                                QCoreApplication::translate("Lesson", "erwartet eine Bildgröße BxH von 1x1 bis 8192x8192")};
                question.frame = *frame;
            }
            const QString pixel = Text(json, "pixel", where, true);
            if (const QString problem = PixelProblem(pixel, question.frame); !problem.isEmpty())
                throw Fault{where, QStringLiteral("pixel"), problem};
            // Safe to split only after PixelProblem found nothing: xy[1] needs the comma, and
            // toInt would quietly give 0 for text that is no number. "640,500" becomes the point
            // (640, 500).
            const QStringList xy = pixel.split(QLatin1Char(','));
            question.pixel = QPoint(xy[0].toInt(), xy[1].toInt());
            const QJsonArray choices = List(json, "choices", where, 2, kMaxObjectChoices);
            // Names are checked for type and length only; whether the scene has such an object is
            // not looked at here.
            for (const QJsonValue& choice : choices) {
                if (!choice.isString() || choice.toString().isEmpty())
                    throw Fault{where, QStringLiteral("choices"), QCoreApplication::translate("Lesson", "erwartet Objektnamen als Zeichenketten")};
                if (choice.toString().size() > kMaxTextLength)
                    throw Fault{where, QStringLiteral("choices"), TooLong(choice.toString(), kMaxTextLength)};
                question.objects << choice.toString();
            }
        }
        const QJsonValue answer = Required(json, "answer", where);
        // With three choices, 3 is accepted and stored as 2, while 0, 4 and 2.5 are refused.
        const double number = answer.toDouble(0.0);
        if (!answer.isDouble() || number != std::trunc(number) || number < 1 || number > question.ChoiceCount())
            throw Fault{where, QStringLiteral("answer"),
                        QCoreApplication::translate("Lesson", "erwartet die Nummer der richtigen Wahl (1 bis %1)").arg(question.ChoiceCount())};
        question.answer = static_cast<int>(number) - 1;
        return question;
    }

    PictureChoice Picture(const QJsonValue& value, const QString& where)
    {
        PictureChoice choice;
        const QJsonObject json = Object(value, where, {});
        // The candidate's state keys and "after" share one object, so "after" is passed as an
        // extra key that the state's reader has to allow.
        choice.state = State(json, where, {QStringLiteral("after")});
        if (json.contains(QLatin1String("after"))) {
            const QJsonArray after = List(json, "after", where, 0, 100);
            // Set before the loop so that an empty list still counts as given: the picture is then
            // drawn from a fresh start with nothing before it. A missing key leaves `after` empty,
            // and the pages before the question apply.
            choice.after.emplace();
            for (int i = 0; i < after.size(); ++i) {
                const QString at = where + QCoreApplication::translate("Lesson", ", vorher %1").arg(i + 1);
                choice.after->push_back(State(Object(after[i], at, {}), at));
            }
        }
        return choice;
    }

    LessonState State(const QJsonObject& json, const QString& where, const QStringList& extra = {})
    {
        // A lesson's candidates repeat the same few states hundreds of times
        // ("after" lists); each distinct one is read by the options' rules once.
        const QByteArray key = QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n' + extra.join(u',').toUtf8();
        // The extra keys are part of the key because the same object may be read differently with
        // them. Compact JSON escapes line breaks inside strings, so the '\n' cannot be mistaken
        // for part of the state. QJsonObject sorts its keys, so states that differ only in key
        // order share one entry.
        auto known = states_.constFind(key);
        if (known == states_.constEnd())
            known = states_.insert(key, ReadLessonState(json, extra));
        // Points into states_, so nothing may be inserted there while it is in use.
        const LessonStateRead& read = *known;
        if (!read.problem.isEmpty())
            throw Fault{where, read.key, read.problem};
        // Runs for remembered states too, so each place that repeats an unknown key is listed,
        // though the state was read only once.
        for (const QString& key : read.ignored)
            Ignore(where, key);
        return read.state;
    }

    // Only notes unknown keys and never throws; a missing key is found by Required.
    void Known(const QJsonObject& json, std::initializer_list<const char*> keys, const QString& where)
    {
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            for (const char* key : keys)
                known = known || it.key() == QLatin1String(key);
            if (!known)
                Ignore(where, it.key());
        }
    }

    void Ignore(const QString& where, const QString& key)
    {
        ignored << (where.isEmpty() ? key : where + QStringLiteral(": ") + key);
    }

    QHash<QByteArray, LessonStateRead> states_;  // by the state's compact JSON and the extra keys allowed

    // A JSON null is not undefined, so it passes here and fails at the caller's type check
    // instead.
    static QJsonValue Required(const QJsonObject& json, const char* key, const QString& where)
    {
        const QJsonValue value = json.value(QLatin1String(key));
        if (value.isUndefined())
            throw Fault{where, QLatin1String(key), QCoreApplication::translate("Lesson", "fehlt")};
        return value;
    }

    // With `required` false the text may be empty, but the key must still be there: a missing one
    // counts as no string and throws, so Page asks contains() first. Blank text is refused only
    // when required, and what is returned is not trimmed. The default limit of 100 covers short
    // values such as the kind, language and pixel.
    static QString Text(const QJsonObject& json, const char* key, const QString& where, bool required, int most = 100)
    {
        const QJsonValue value = required ? Required(json, key, where) : json.value(QLatin1String(key));
        if (!value.isString() || (required && value.toString().trimmed().isEmpty()))
            throw Fault{where, QLatin1String(key),
                        required ? QCoreApplication::translate("Lesson", "erwartet eine nicht leere Zeichenkette")
                                 : QCoreApplication::translate("Lesson", "erwartet eine Zeichenkette")};
        if (value.toString().size() > most)
            throw Fault{where, QLatin1String(key), TooLong(value.toString(), most)};
        return value.toString();
    }

    static QString TooLong(const QString& text, int most)
    {
        return QCoreApplication::translate("Lesson", "ist %1 Zeichen lang, höchstens %2").arg(text.size()).arg(most);
    }

    // The key must be present even when `least` is 0; Picture therefore looks for "after" before
    // calling. Both bounds are inclusive.
    static QJsonArray List(const QJsonObject& json, const char* key, const QString& where, int least, int most)
    {
        const QJsonValue value = Required(json, key, where);
        if (!value.isArray() || value.toArray().size() < least || value.toArray().size() > most)
            throw Fault{where, QLatin1String(key), QCoreApplication::translate("Lesson", "erwartet eine Liste mit %1 bis %2 Einträgen").arg(least).arg(most)};
        return value.toArray();
    }

    // `where` is the object's own place; `key` the key holding it, if any.
    static QJsonObject Object(const QJsonValue& value, const QString& where, const QString& key)
    {
        if (!value.isObject())
            throw Fault{where, key, QCoreApplication::translate("Lesson", "erwartet ein Objekt {…}")};
        return value.toObject();
    }
};

// Joins file, place and problem, leaving out an empty place: a page without its state gives "name:
// Seite 2, „state“: fehlt".
QString FaultLine(const QString& name, const Fault& fault)
{
    QStringList parts{name};
    QString place = fault.where;
    if (!fault.key.isEmpty())
        place += (place.isEmpty() ? QString() : QStringLiteral(", ")) + Quoted(fault.key);
    if (!place.isEmpty())
        parts << place;
    parts << fault.problem;
    // The file's own texts (a kind, a key) may hold a line break.
    return ShownName(parts.join(QStringLiteral(": ")));
}

}  // namespace

LessonRead ParseLesson(const QByteArray& json, const QString& name)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("%1: %2").arg(name, SyntaxError(json, error)), {}};
    // The parser also accepts a list as the root, so valid JSON need not be an object.
    if (!document.isObject())
        return {std::nullopt, QCoreApplication::translate("Lesson", "%1: keine Lektion (erwartet ein Objekt {…})").arg(name), {}};
    Reader reader;
    try {
        Lesson lesson = reader.Read(document.object());
        return {std::move(lesson), {}, reader.ignored};
    } catch (const Fault& fault) {
        // Only a Fault is caught; running out of memory passes on to LoadLesson. The keys ignored
        // before the fault are returned as well.
        return {std::nullopt, FaultLine(name, fault), reader.ignored};
    }
}

// The shown form of the path serves messages only; the file is opened by the path as given.
LessonRead LoadLesson(const QString& path)
{
    const QString name = ShownName(path);
    // However large the file, the run only says it cannot be had.
    try {
        InputRead file = ReadSmallFile(path, kMaxLessonBytes);
        if (!file.bytes)
            return {std::nullopt, QStringLiteral("%1: %2").arg(name, file.error), {}};
        LessonRead read = ParseLesson(*file.bytes, name);
        // Logged only for a lesson that was read, since otherwise the error is what counts. The
        // text goes through "%s" because keys from the file may contain percent signs.
        if (read.lesson && !read.ignored.isEmpty())
            qCInfo(lessonLog, "%s",
               qPrintable(QCoreApplication::translate("Lesson", "%1: unbekannte Schlüssel ignoriert: %2")
                              .arg(name, ShownName(read.ignored.join(QStringLiteral("; "))))));
        return read;
    } catch (const std::bad_alloc&) {
        return {std::nullopt, QCoreApplication::translate("Lesson", "%1: zu wenig Speicher, um die Lektion zu lesen").arg(name), {}};
    }
}

}  // namespace kalv
