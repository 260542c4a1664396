// A lesson's page may hold the depth lab's options: drawn without a window
// its picture is the command line's with the same options, after the GL
// state the pages before leave.

#include "CommandLine.h"
#include "HeadlessRun.h"
#include "Language.h"
#include "Lesson.h"
#include "LessonPictures.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace kalv {
namespace {

constexpr ClientSize kSize{320, 250};

// The picture the command line draws for these options.
QImage Snapshot(const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.png"));
    const ParsedCommandLine parsed =
        ParseCommandLine(QStringList{"kalverotinen"} << arguments << "--size" << "320x250" << "--snapshot" << path);
    if (!parsed.options) {
        ADD_FAILURE() << parsed.error.toStdString();
        return {};
    }
    EXPECT_EQ(RunHeadless(*parsed.options, stdout, stderr), 0);
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

Lesson Parsed(const QByteArray& json)
{
    const LessonRead read = ParseLesson(json, QStringLiteral("labor.kalv.json"));
    EXPECT_TRUE(read.lesson) << read.error.toStdString();
    return read.lesson.value_or(Lesson{});
}

// The scene texts in the lesson's language, as the run draws them (6.3 writes its clear depth).
class LabPage : public ::testing::Test {
protected:
    void SetUp() override { language.Set(Language::German); }
    ActiveLanguage language;
};

TEST_F(LabPage, DrawsThePictureOfTheSameCommandLine)
{
    const Lesson lesson = Parsed(R"({"format": 1, "title": "Labor", "language": "de", "steps": [
        {"state": {"example": "6.1", "depth-func": "GL_ALWAYS"}}]})");
    ASSERT_EQ(lesson.pages.size(), 1u);
    const QImage page = PagePicture(lesson, 0, kSize).convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(page, Snapshot({"--example", "6.1", "--depth-func", "GL_ALWAYS"}));
    EXPECT_NE(page, Snapshot({"--example", "6.1"})) << "the edit changed nothing";
}

// After 6.3 the clear depth 0,98 carries on; the page's own edits (and the
// lab's scene) draw as --lesson-step draws them.
TEST_F(LabPage, CarriesWhatThePagesBeforeLeaveAndLessonStepDrawsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labor.kalv.json"));
    const QByteArray json = R"({"format": 1, "title": "Labor", "language": "de", "steps": [
        {"state": {"example": "6.3"}},
        {"state": {"example": "6.1", "depth-func": "GL_GREATER", "near": 0.5, "far": 60}},
        {"state": {"lab": "zfight", "polygon-offset": "0,-4"}},
        {"state": {"example": "6.2", "front-face": "cw", "cull": "on"}}]})";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    const Lesson lesson = Parsed(json);
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        const QImage page = PagePicture(lesson, step - 1, kSize).convertToFormat(QImage::Format_RGB888);
        EXPECT_EQ(Snapshot({"--lesson", path, "--lesson-page", QString::number(step)}), page);
    }
    // The depth function the second page added is still in force at the
    // third page's frames, and offset the blue quad behind the red one.
    const QImage offset = PagePicture(lesson, 2, kSize).convertToFormat(QImage::Format_RGB888);
    EXPECT_NE(offset, Snapshot({"--lab", "zfight"}));
}

}  // namespace
}  // namespace kalv
