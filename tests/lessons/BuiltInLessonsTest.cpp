// The lessons that come with the program state facts about the examples;
// each question's right answer is checked against the frames the program
// draws: the true picture is the chosen candidate's and no other's, and
// the object named for a pixel is the last one its history writes there.
// The English lessons are the German ones in other words.

#include "Lesson.h"
#include "HeadlessRun.h"
#include "LessonPictures.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalv {
namespace {

constexpr ClientSize kPictureSize{640, 500};

QString LessonPath(const QString& example, const QString& language)
{
    return QStringLiteral(KALVEROTINEN_LESSON_DIR "/lektion-%1.%2.kalv.json").arg(example, language);
}

Lesson Load(const QString& path)
{
    const LessonRead read = LoadLesson(path);
    EXPECT_TRUE(read.lesson) << read.error.toStdString();
    EXPECT_TRUE(read.ignored.isEmpty()) << read.ignored.join(QStringLiteral("; ")).toStdString();
    return read.lesson.value_or(Lesson{});
}

// Differing pixels, so that a candidate that only differs by a stray pixel
// does not count as another picture.
int Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

void Keep(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral(KALVEROTINEN_DIFF_DIR));
    image.save(QStringLiteral(KALVEROTINEN_DIFF_DIR "/%1.png").arg(name));
}

class BuiltInLesson : public ::testing::TestWithParam<const char*> {};

TEST_P(BuiltInLesson, WalksThroughItsExampleWithQuestions)
{
    const Lesson lesson = Load(LessonPath(QLatin1String(GetParam()), QStringLiteral("de")));
    EXPECT_GE(lesson.pages.size(), 4u);
    EXPECT_LE(lesson.pages.size(), 8u);
    int questions = 0;
    for (const LessonPage& page : lesson.pages) {
        questions += page.question ? 1 : 0;
        EXPECT_FALSE(page.note.isEmpty());
    }
    EXPECT_GE(questions, 2);
}

TEST_P(BuiltInLesson, RightAnswersAreWhatTheFrameShows)
{
    const QString example = QLatin1String(GetParam());
    const Lesson lesson = Load(LessonPath(example, QStringLiteral("de")));
    for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s) {
        const std::optional<LessonQuestion>& question = lesson.pages[static_cast<std::size_t>(s)].question;
        if (!question)
            continue;
        SCOPED_TRACE("page " + std::to_string(s + 1) + ": " + question->text.toStdString());
        if (question->kind == LessonQuestion::Kind::Pixel) {
            EXPECT_EQ(PixelWinner(lesson, s), question->objects.at(question->answer));
            continue;
        }
        const QImage truth = PagePicture(lesson, s, kPictureSize);
        for (int c = 0; c < question->ChoiceCount(); ++c) {
            const QImage candidate = ChoicePicture(lesson, s, c, kPictureSize);
            const int differences = Differences(truth, candidate);
            if (c == question->answer)
                EXPECT_EQ(differences, 0) << "the right candidate " << c + 1 << " is not the true picture";
            else
                EXPECT_GT(differences, 200) << "candidate " << c + 1 << " is the true picture as well";
            if ((c == question->answer) != (differences == 0)) {
                const QString name = QStringLiteral("lesson-%1-page%2").arg(example).arg(s + 1);
                Keep(truth, name + QStringLiteral("-true"));
                Keep(candidate, name + QStringLiteral("-choice%1").arg(c + 1));
            }
        }
    }
}

// Same pages, states, questions and answers; only the words differ.
TEST_P(BuiltInLesson, EnglishIsTheGermanLessonTranslated)
{
    const Lesson german = Load(LessonPath(QLatin1String(GetParam()), QStringLiteral("de")));
    const Lesson english = Load(LessonPath(QLatin1String(GetParam()), QStringLiteral("en")));
    EXPECT_EQ(german.language, Language::German);
    EXPECT_EQ(english.language, Language::English);
    auto wordless = [](Lesson lesson) {
        lesson.title = QStringLiteral("-");
        lesson.language = Language::German;
        for (LessonPage& page : lesson.pages) {
            page.note.clear();
            if (page.question)
                page.question->text = QStringLiteral("-");
        }
        return LessonJson(lesson);
    };
    EXPECT_EQ(wordless(english), wordless(german));
    EXPECT_NE(english.title, german.title);
}

// A lesson's first state means what the same options mean on the command
// line: its picture is the command line's picture, pixel for pixel.
TEST(LessonPicture, FirstPageIsTheCommandLinesPicture)
{
    const LessonRead read = ParseLesson(R"({"format": 1, "title": "T", "language": "de", "steps": [
        {"state": {"example": "6.4", "value1": 5, "motion": "all", "angle": 33.5, "paused": true,
                   "parallel": true, "axes": true}}]})",
                                        QStringLiteral("t.kalv.json"));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cli.png"));
    const ParsedCommandLine parsed = ParseCommandLine(
        QStringList{QStringLiteral("kalverotinen")}
        << QStringList{"--example", "6.4", "--value1", "5", "--motion", "all", "--angle", "33.5", "--paused",
                       "--parallel", "--axes"}
        << QStringList{QStringLiteral("--snapshot"), path, QStringLiteral("--size"), QStringLiteral("640x500")});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    ASSERT_EQ(RunHeadless(*parsed.options), 0);
    const QImage lesson = PagePicture(*read.lesson, 0, kPictureSize);
    EXPECT_EQ(Differences(lesson, QImage(path).convertToFormat(lesson.format())), 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, BuiltInLesson, ::testing::Values("6.1", "6.2", "6.3", "6.4", "6.5"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string("Example") + info.param[0] + info.param[2];
                         });

}  // namespace
}  // namespace kalv
