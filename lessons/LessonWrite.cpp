/*
 * Builds a lesson's JSON text from the inside out, choices into a question, the question into its
 * page, the pages into the root object, then hands the bytes to the file writer. Optional parts
 * are left out when absent.
 */
#include "Lesson.h"

#include "OutputFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalv {

QByteArray LessonJson(const Lesson& lesson)
{
    QJsonArray pages;
    for (const LessonPage& page : lesson.pages) {
        QJsonObject json{{QStringLiteral("state"), page.state.keys}};
        if (!page.note.isEmpty())
            json[QStringLiteral("note")] = page.note;
        if (page.question) {
            const LessonQuestion& q = *page.question;
            // The answer is an index from 0 in memory but counted from 1 in the file: index 2 is
            // written as 3.
            QJsonObject question{{QStringLiteral("text"), q.text}, {QStringLiteral("answer"), q.answer + 1}};
            QJsonArray choices;
            if (q.kind == LessonQuestion::Kind::Picture) {
                question[QStringLiteral("kind")] = QStringLiteral("picture");
                for (const PictureChoice& picture : q.pictures) {
                    QJsonObject choice = picture.state.keys;
                    // A list that is set but empty still writes an empty array; only an unset one
                    // leaves the key out. The key joins the picture's own state keys in one
                    // object, so no state key may share its name.
                    if (picture.after) {
                        QJsonArray after;
                        for (const LessonState& state : *picture.after)
                            after.append(state.keys);
                        choice[QStringLiteral("after")] = after;
                    }
                    choices.append(choice);
                }
            } else {
                question[QStringLiteral("kind")] = QStringLiteral("pixel");
                question[QStringLiteral("pixel")] = QStringLiteral("%1,%2").arg(q.pixel.x()).arg(q.pixel.y());
                // Written only when it differs from the default, so the meaning of a file without
                // this key depends on kLessonFrame keeping its value.
                if (q.frame != kLessonFrame)
                    question[QStringLiteral("frame")] = QStringLiteral("%1x%2").arg(q.frame.width()).arg(q.frame.height());
                choices = QJsonArray::fromStringList(q.objects);
            }
            question[QStringLiteral("choices")] = choices;
            json[QStringLiteral("question")] = question;
        }
        pages.append(json);
    }
    const QJsonObject root{{QStringLiteral("format"), kLessonFormat},
                           {QStringLiteral("title"), lesson.title},
                           {QStringLiteral("language"), LanguageCode(lesson.language)},
                           {QStringLiteral("steps"), pages}};  // the format's key for the pages
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString SaveLesson(const Lesson& lesson, const QString& path)
{
    return WriteWholeFile(LessonJson(lesson), path);
}

}  // namespace kalv
