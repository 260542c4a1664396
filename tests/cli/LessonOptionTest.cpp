// A lesson's page drawn from the command line for slides: the picture the
// lesson shows at that page (after the pages before it, whose GL state it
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

// Writes over a file of the same name, so cases can share one. The file is closed on return,
// before a child is started on the path.
QString WriteLesson(const QTemporaryDir& dir, const char* json, const char* name = "l.kalv.json")
{
    QFile file(dir.filePath(QLatin1String(name)));
    file.open(QIODevice::WriteOnly);
    file.write(json);
    return file.fileName();
}

// Compares three pictures: the page from the command line, the same page drawn in this process,
// and 6.2 on its own without 6.5 before it.
TEST(LessonOption, DrawsThePageAfterThePagesBeforeIt)
{
    QTemporaryDir dir;
    const QString lesson = WriteLesson(dir, kLesson);
    const ChildRun page = Kalverotinen({"--lesson", lesson, "--lesson-page", "2", "--size", "320x250", "--snapshot",
                                        dir.filePath(QStringLiteral("seite.png"))});
    ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
    const ChildRun plain =
        Kalverotinen({"--example", "6.2", "--size", "320x250", "--snapshot", dir.filePath(QStringLiteral("frisch.png"))});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();

    // The lesson is parsed from the same text that was written to the file, so both sides draw
    // from one source.
    const LessonRead read = ParseLesson(kLesson, QStringLiteral("l.kalv.json"));
    ASSERT_TRUE(read.lesson);
    // Index 1 here is --lesson-page 2 on the command line, and the size must match the 320x250
    // given to the child.
    const QImage expected = PagePicture(*read.lesson, 1, ClientSize{320, 250});
    // Brought to the format of the expected picture first, since QImage compares unequal when the
    // formats differ.
    const QImage drawn = QImage(dir.filePath(QStringLiteral("seite.png"))).convertToFormat(expected.format());
    EXPECT_EQ(drawn, expected);
    // Shows that the order has an effect. If the earlier page left no trace, the comparison above
    // would hold even for a command line that skipped it.
    EXPECT_NE(drawn, QImage(dir.filePath(QStringLiteral("frisch.png"))).convertToFormat(expected.format()))
        << "the culling 6.5 leaves must reach the tori";

    // The old name, which scripts still use, draws the same page.
    const ChildRun old = Kalverotinen({"--lesson", lesson, "--lesson-step", "2", "--size", "320x250", "--snapshot",
                                       dir.filePath(QStringLiteral("alt.png"))});
    ASSERT_EQ(old.exitCode, 0) << old.err.toStdString();
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("alt.png"))).convertToFormat(expected.format()), expected);
}

TEST(LessonOption, BadInputIsRefusedInOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString lesson = WriteLesson(dir, kLesson);
    // The lesson is sound JSON, but "value1" holds a word where kLesson has a number; the message
    // has to name the page and the key.
    const QString broken = WriteLesson(dir, R"({"format": 1, "title": "T", "language": "de",
                                               "steps": [{"state": {"value1": "drei"}}]})", "kaputt.kalv.json");
    // All cases name the same picture, and none may write it, so a file found after any case is a
    // failure.
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    // Each case pairs the arguments with pieces that the message must contain, not its full
    // wording. With --lesson-step 3 the message is expected to speak of --lesson-page, while a 0
    // is reported under the name that was typed.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"--lesson", dir.filePath(QStringLiteral("fehlt.kalv.json")), "--snapshot", picture}, {"--lesson", "fehlt.kalv.json"}},
        {{"--lesson", broken, "--snapshot", picture}, {"kaputt.kalv.json", "Seite 1", "„value1“"}},
        {{"--lesson", lesson, "--lesson-page", "3", "--snapshot", picture}, {"--lesson-page", "2 Seiten", "keine 3"}},
        {{"--lesson", lesson, "--lesson-page", "0", "--snapshot", picture}, {"--lesson-page", "Seitennummer"}},
        {{"--lesson", lesson, "--lesson-step", "0", "--snapshot", picture}, {"--lesson-step", "Seitennummer"}},
        {{"--lesson", lesson, "--lesson-step", "3", "--snapshot", picture}, {"--lesson-page", "2 Seiten"}},
        {{"--lesson", lesson, "--lesson-step", "1", "--lesson-page", "1", "--snapshot", picture},
         {"--lesson-step", "--lesson-page"}},
        {{"--lesson", lesson, "--example", "6.1", "--snapshot", picture}, {"--example", "--lesson"}},
        {{"bild.txt", "--snapshot", picture}, {"bild.txt", "unerwartetes Argument"}},
        {{lesson, "--lesson", lesson, "--snapshot", picture}, {"l.kalv.json", "unerwartetes Argument"}},
        {{"--lesson-page", "2", "--snapshot", picture}, {"--lesson-page", "--lesson"}},
        {{"--lesson-step", "2", "--snapshot", picture}, {"--lesson-step", "--lesson"}},
    };
    for (const auto& [arguments, says] : cases) {
        const ChildRun run = Kalverotinen(arguments);
        // A missing file, a broken lesson and contradictory options all end with the same code 2.
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        for (const QString& part : says)
            EXPECT_TRUE(run.err.contains(part)) << part.toStdString() << " not in " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
    }
}

// The same refusals in English: the words are this test's own, so a
// message left German or translated to something else fails; the exit code
// and the picture not written are as in German.
TEST(LessonOption, BrokenFilesAreToldInTheLanguageAskedFor)
{
    QTemporaryDir dir;
    const QString lesson = WriteLesson(dir, kLesson);
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    const struct {
        const char* json;  // the broken file, or none for kLesson with --lesson-page 3
        QStringList says;
    } cases[] = {
        {"{\n \"format\": 1,\n nicht json", {"kaputt.kalv.json", "line 3", "not valid JSON"}},
        {R"({"format": 2, "title": "T", "language": "de", "steps": []})",
         {"kaputt.kalv.json", "“format”", "version 2 is not supported"}},
        {R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {"example": "7.1"}}]})",
         {"page 1, “example”", "7.1", "no example"}},
        {R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {}}, {"state": {"paused": "ja"}}]})",
         {"page 2, “paused”", "true or false"}},
        {R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {}, "question":
            {"kind": "picture", "text": "?", "answer": 3, "choices": [{}, {}]}}]})",
         {"page 1, question, “answer”", "right choice (1 to 2)"}},
        {nullptr, {"--lesson-page", "l.kalv.json has 2 pages, no page 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.join(' ').toStdString());
        // Every broken text is written over the same file, so the messages can be checked for one
        // name. A null text stands for the good lesson, whose fault is then the page number.
        const QString file = c.json ? WriteLesson(dir, c.json, "kaputt.kalv.json") : lesson;
        // The lessons themselves say "de", so English messages prove that --lang decides and not
        // the lesson's language.
        QStringList arguments{"--lang", "en", "--lesson", file, "--snapshot", picture};
        if (!c.json)
            arguments << "--lesson-page" << "3";
        const ChildRun run = Kalverotinen(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        for (const QString& part : c.says)
            EXPECT_TRUE(run.err.contains(part)) << part.toStdString() << " not in " << run.err.toStdString();
        // The pieces above prove that the English words are there; this proves that no German is
        // mixed in, down to the opening quotation mark, for which the list is read as UTF-8.
        for (const char* german : {"Zeile", "Seite", "erwartet", "„", "ist kein", "keine"})
            EXPECT_FALSE(run.err.contains(QString::fromUtf8(german))) << german << " in " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
    }
    // A key this version does not know is only logged, in the same language.
    const ChildRun newer = Kalverotinen(
        {"--lang", "en", "--size", "64x50", "--snapshot", picture, "--lesson",
         WriteLesson(dir, R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {"colour": 3}}]})",
                     "neuer.kalv.json")});
    // An unknown key is no refusal: the exit code is 0 and the picture is drawn, with the page and
    // the key named on standard error.
    EXPECT_EQ(newer.exitCode, 0) << newer.err.toStdString();
    EXPECT_TRUE(newer.err.contains(QStringLiteral("unknown keys ignored: page 1: colour"))) << newer.err.toStdString();
    EXPECT_TRUE(QFile::exists(picture));
}

}  // namespace
}  // namespace kalv
