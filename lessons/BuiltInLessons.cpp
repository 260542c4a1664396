#include "BuiltInLessons.h"

#include "Lesson.h"

#include <QDir>

namespace kalv {

std::vector<BuiltInLesson> BuiltInLessons(Language language)
{
    const QDir dir(QStringLiteral(":/lessons"));
    const QString pattern = QStringLiteral("*.%1%2").arg(LanguageCode(language), QLatin1String(kLessonSuffix));
    std::vector<BuiltInLesson> lessons;
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        const LessonRead read = LoadLesson(path);
        // Checked by the tests; a broken one would only be left out.
        if (read.lesson)
            lessons.push_back({path, read.lesson->title});
    }
    return lessons;
}

}  // namespace kalv
