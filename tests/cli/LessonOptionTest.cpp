// A lesson's step drawn from the command line for slides: the picture the
// lesson shows at that step (after the steps before it, whose GL state it
// inherits), and refusals in one line that write nothing.

#include "ChildProcess.h"
#include "Lesson.h"
#include "LessonPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalv {
namespace {

using test::ChildRun;

ChildRun Kalverotinen(const QStringList& arguments)
{
    return test::RunChild(QStringLiteral(KALVEROTINEN_BINARY), arguments, 60000);
}

// 6.5 culling front faces, then 6.2, which leaves culling as it finds it.
constexpr const char* kLesson = R"({"format": 1, "title": "Culling reicht weiter", "language": "de", "steps": [
    {"state": {"example": "6.5", "value1": 1}}, {"state": {"example": "6.2"}}]})";

QString WriteLesson(const QTemporaryDir& dir, const char* json, const char* name = "l.kalv.json")
{
    QFile file(dir.filePath(QLatin1String(name)));
    file.open(QIODevice::WriteOnly);
    file.write(json);
    return file.fileName();
}

TEST(LessonOption, DrawsTheStepAfterTheStepsBeforeIt)
{
    QTemporaryDir dir;
    const QString lesson = WriteLesson(dir, kLesson);
    const ChildRun step = Kalverotinen({"--lesson", lesson, "--lesson-step", "2", "--size", "320x250", "--snapshot",
                                        dir.filePath(QStringLiteral("schritt.png"))});
    ASSERT_EQ(step.exitCode, 0) << step.err.toStdString();
    const ChildRun plain =
        Kalverotinen({"--example", "6.2", "--size", "320x250", "--snapshot", dir.filePath(QStringLiteral("frisch.png"))});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();

    const LessonRead read = ParseLesson(kLesson, QStringLiteral("l.kalv.json"));
    ASSERT_TRUE(read.lesson);
    const QImage expected = StepPicture(*read.lesson, 1, ClientSize{320, 250});
    const QImage drawn = QImage(dir.filePath(QStringLiteral("schritt.png"))).convertToFormat(expected.format());
    EXPECT_EQ(drawn, expected);
    EXPECT_NE(drawn, QImage(dir.filePath(QStringLiteral("frisch.png"))).convertToFormat(expected.format()))
        << "the culling 6.5 leaves must reach the tori";
}

TEST(LessonOption, BadInputIsRefusedInOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString lesson = WriteLesson(dir, kLesson);
    const QString broken = WriteLesson(dir, R"({"format": 1, "title": "T", "language": "de",
                                               "steps": [{"state": {"value1": "drei"}}]})", "kaputt.kalv.json");
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    const std::pair<QStringList, QStringList> cases[] = {
        {{"--lesson", dir.filePath(QStringLiteral("fehlt.kalv.json")), "--snapshot", picture}, {"--lesson", "fehlt.kalv.json"}},
        {{"--lesson", broken, "--snapshot", picture}, {"kaputt.kalv.json", "Schritt 1", "„value1“"}},
        {{"--lesson", lesson, "--lesson-step", "3", "--snapshot", picture}, {"--lesson-step", "2 Schritte"}},
        {{"--lesson", lesson, "--lesson-step", "0", "--snapshot", picture}, {"--lesson-step"}},
        {{"--lesson", lesson, "--example", "6.1", "--snapshot", picture}, {"--example", "--lesson"}},
        {{"bild.txt", "--snapshot", picture}, {"bild.txt", "unerwartetes Argument"}},
        {{lesson, "--lesson", lesson, "--snapshot", picture}, {"l.kalv.json", "unerwartetes Argument"}},
        {{"--lesson-step", "2", "--snapshot", picture}, {"--lesson-step", "--lesson"}},
    };
    for (const auto& [arguments, says] : cases) {
        const ChildRun run = Kalverotinen(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        for (const QString& part : says)
            EXPECT_TRUE(run.err.contains(part)) << part.toStdString() << " not in " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
    }
}

}  // namespace
}  // namespace kalv
