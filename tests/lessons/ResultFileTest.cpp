// A learner's result file and a class's results: what is written reads
// back as it was; a file of another lesson, a broken or a foreign file is
// refused in one line naming it, never counted and never a crash; thirty
// learners' files give counts that are their choices.

#include "ClassResults.h"
#include "Lesson.h"
#include "LessonPictures.h"
#include "LessonResult.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalv {
namespace {

// Builds learners' results in memory, turns them into JSON and checks what the readers make of
// them, whole or damaged. A lesson loaded from the built-in folder goes through the answering
// helper, which fills a result with fixed times and choices picked by the caller. ResultJson
// serialises that result, and the bytes are either parsed directly or written to a temporary
// folder and read from there. Parsing and matching against the lesson are separate stages, so some
// broken files fail at the first and others only at the second. The last test leaves results aside
// and checks how a lesson keeps the frame size its question pixel is counted in.
QString BuiltIn(const char* name)
{
    return QStringLiteral(KALVEROTINEN_LESSON_DIR "/") + QLatin1String(name);
}

Lesson Load(const QString& path)
{
    const LessonRead read = LoadLesson(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so can't
    // be used in a function that returns a Lesson.
    EXPECT_TRUE(read.lesson) << read.error.toStdString();
    // After a failed load the caller gets an empty lesson instead of an empty optional being
    // dereferenced; the failure is already recorded above.
    return read.lesson.value_or(Lesson{});
}

std::vector<int> QuestionPages(const Lesson& lesson)
{
    // Holds zero-based page indices in ascending order, which is also the order of the answers
    // built from them.
    std::vector<int> pages;
    for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s)
        if (lesson.pages[static_cast<std::size_t>(s)].question)
            pages.push_back(s);
    return pages;
}

// Answers to every question of the lesson, the choices from `choose`.
LessonResult Answering(const Lesson& lesson, const QString& path, const QString& student,
                       const std::function<int(int page, int choices)>& choose)
{
    LessonResult result;
    result.lessonFile = QFileInfo(path).fileName();
    // The hash is taken from the file on disk, so the path must be the one the lesson was loaded
    // from, or the result won't match its own lesson.
    result.lessonHash = LessonFileHash(path);
    result.lessonTitle = lesson.title;
    result.student = student;
    result.saved = QDateTime(QDate(2027, 1, 4), QTime(9, 30), Qt::UTC);
    int minute = 0;
    for (const int page : QuestionPages(lesson)) {
        // Dereferencing is sound because QuestionPages lists just the pages that hold a question.
        const LessonQuestion& question = *lesson.pages[static_cast<std::size_t>(page)].question;
        // The callback gets the page and its number of choices and must return a zero-based index
        // below that number.
        const int choice = choose(page, question.ChoiceCount());
        // Confidence follows from page and choice, so it varies between answers yet is the same in
        // every run: page 2 with choice 1 gives 3 % kConfidenceCount. The umlaut in the reason
        // takes non-ASCII text through the JSON as well.
        result.answers.push_back({page, choice, static_cast<Confidence>((page + choice) % kConfidenceCount),
                                  QStringLiteral("weil %1 näher liegt").arg(choice + 1), choice == question.answer,
                                  QDateTime(QDate(2027, 1, 4), QTime(9, ++minute), Qt::UTC)});
    }
    return result;
}

void Write(const QString& path, const QByteArray& bytes)
{
    // The destructor closes the file on return, so the bytes are on disk before the caller reads
    // them. A failed ASSERT leaves this helper but not the test that called it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ResultFile, ReadsBackWhatWasWritten)
{
    const QString path = BuiltIn("lektion-6.3.de.kalv.json");
    const Lesson lesson = Load(path);
    const LessonResult written = Answering(lesson, path, QStringLiteral("Pinguin 7"), [](int, int n) { return n - 1; });
    // Guards the access to answers[1] further down.
    ASSERT_EQ(written.answers.size(), 3u);
    const ResultRead read = ParseResult(ResultJson(written), QStringLiteral("r.kalv-result.json"));
    ASSERT_TRUE(read.result) << read.error.toStdString();
    // Comparing the JSON covers every field it carries at once. A field dropped by both writer and
    // reader would go unnoticed here, hence the direct checks that follow.
    EXPECT_EQ(ResultJson(*read.result), ResultJson(written));
    EXPECT_EQ(read.result->student, QStringLiteral("Pinguin 7"));
    EXPECT_EQ(read.result->answers[1].page, 2);
    EXPECT_EQ(read.result->answers[1].confidence, written.answers[1].confidence);
    EXPECT_TRUE(ResultMismatch(*read.result, lesson, LessonFileHash(path), QStringLiteral("r")).isEmpty());
    // The hash is the file's: the English lesson, the same in other words, is another lesson.
    EXPECT_EQ(written.lessonHash.size(), 64);
    EXPECT_NE(written.lessonHash, LessonFileHash(BuiltIn("lektion-6.3.en.kalv.json")));
}

TEST(ResultFile, BrokenOrForeignFilesAreRefusedInOneLineNamingThem)
{
    const QString path = BuiltIn("lektion-6.3.de.kalv.json");
    const Lesson lesson = Load(path);
    // Choice 0 in memory appears as "choice": 1 in the file, which is why the replacements below
    // look for 1.
    const QByteArray good = ResultJson(Answering(lesson, path, QString(), [](int, int) { return 0; }));
    auto replaced = [&](const char* from, const char* to) {
        QByteArray bytes = good;
        // If the JSON's spelling changes, this fails instead of letting a case run on unaltered
        // bytes.
        EXPECT_TRUE(bytes.contains(from)) << from;
        // Replaces every occurrence, so a changed "choice" or "right" affects all answers that
        // contain the searched text.
        return bytes.replace(from, to);
    };
    // Each pair holds the bytes and a word the error must contain. The PNG header needs its
    // explicit length of 12 because it contains NULs, at which a plain C string would end. The
    // "answers" case opens a brace it never closes, so it fails as JSON and not as a wrong type.
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(), "JSON"},
        {good.left(good.size() / 2), "JSON"},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12), "JSON"},
        {"[1, 2]", "Objekt"},
        {replaced("\"format\": 1", "\"format\": 2"), "format"},
        {replaced("\"format\": 1", "\"format\": \"1\""), "format"},
        {replaced("\"lesson_sha256\": \"", "\"lesson_sha256\": \"x"), "lesson_sha256"},
        {replaced("\"answers\": [", "\"answers\": {\"a\": ["), "JSON"},
        {replaced("\"confidence\": \"", "\"confidence\": \"very-"), "confidence"},
        {replaced("\"choice\": 1", "\"choice\": 0"), "choice"},
        {replaced("\"step\": 3", "\"step\": 2"), "step"},
        {replaced("\"right\": false", "\"right\": \"no\""), "right"},
        {replaced("\"time\": \"2027-01-04T09:02:00Z\"", "\"time\": \"gestern\""), "time"},
    };
    QTemporaryDir dir;
    for (const auto& [bytes, says] : cases) {
        SCOPED_TRACE(says);
        // The same file is reused for all cases; opening it with WriteOnly truncates it, so no
        // tail of a longer case remains.
        const QString file = dir.filePath(QStringLiteral("kaputt.kalv-result.json"));
        Write(file, bytes);
        const ResultRead read = LoadResult(file);
        ASSERT_FALSE(read.result);
        EXPECT_TRUE(read.error.startsWith(file)) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(says))) << read.error.toStdString();
        EXPECT_FALSE(read.error.contains(u'\n'));
    }
    const QString big = dir.filePath(QStringLiteral("gross.kalv-result.json"));
    // 5 MiB of blanks is no valid JSON either, so the check for the size message shows that the
    // size is what gets reported.
    Write(big, QByteArray(5 * 1024 * 1024, ' '));
    EXPECT_TRUE(LoadResult(big).error.contains(QStringLiteral("zu groß"))) << LoadResult(big).error.toStdString();

    // Well-formed, but not answers to this lesson.
    const QString hash = LessonFileHash(path);
    // These must parse, since the fault shows only beside the lesson: a choice of 4 is a plausible
    // number until the question's own choices are counted.
    const std::pair<QByteArray, const char*> mismatches[] = {
        {ResultJson(Answering(Load(BuiltIn("lektion-6.4.de.kalv.json")), BuiltIn("lektion-6.4.de.kalv.json"), {},
                              [](int, int) { return 0; })),
         "lektion-6.4.de.kalv.json"},
        {replaced("\"step\": 2", "\"step\": 1"), "keine Frage"},
        {replaced("\"choice\": 1", "\"choice\": 4"), "Möglichkeiten"},
        {replaced("\"right\": false", "\"right\": true"), "right"},
    };
    for (const auto& [bytes, says] : mismatches) {
        SCOPED_TRACE(says);
        const ResultRead read = ParseResult(bytes, QStringLiteral("anna.kalv-result.json"));
        ASSERT_TRUE(read.result) << read.error.toStdString();
        const QString why = ResultMismatch(*read.result, lesson, hash, QStringLiteral("anna.kalv-result.json"));
        EXPECT_TRUE(why.startsWith(QStringLiteral("anna.kalv-result.json: "))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(says))) << why.toStdString();
    }
}

TEST(ClassResults, ThirtyFilesCountAsTheirChoices)
{
    const QString path = BuiltIn("lektion-6.2.de.kalv.json");
    const Lesson lesson = Load(path);
    const std::vector<int> pages = QuestionPages(lesson);
    QTemporaryDir dir;
    // The fixed seed gives the same thirty learners in every run.
    QRandomGenerator random(34);
    // Expected[question][choice][confidence], from the files as generated.
    std::map<int, std::map<int, std::map<int, int>>> expected;
    QStringList reasons;
    for (int learner = 0; learner < 30; ++learner) {
        const LessonResult result = Answering(lesson, path, QStringLiteral("S%1").arg(learner), [&](int, int n) {
            return static_cast<int>(random.bounded(n));
        });
        for (const ResultAnswer& answer : result.answers) {
            // Counted from the result in memory, before any file is written, so the expectation
            // doesn't depend on the code under test. Missing map entries start at 0, which also
            // serves the later lookups of combinations nobody chose.
            ++expected[answer.page][answer.choice][static_cast<int>(answer.confidence)];
            reasons << answer.reason;
        }
        // Two digits padded with zero give s00 to s29.
        Write(dir.filePath(QStringLiteral("s%1.kalv-result.json").arg(learner, 2, 10, QLatin1Char('0'))), ResultJson(result));
    }
    // Not counted: another lesson's file, a broken one, and a file of another kind.
    const QString other = BuiltIn("lektion-6.1.de.kalv.json");
    Write(dir.filePath(QStringLiteral("fremd.kalv-result.json")),
          ResultJson(Answering(Load(other), other, {}, [](int, int) { return 0; })));
    Write(dir.filePath(QStringLiteral("kaputt.kalv-result.json")), "{\"format\": 1,");
    Write(dir.filePath(QStringLiteral("notizen.txt")), "nicht gezählt");

    const ClassTally tally = TallyResults(lesson, LessonFileHash(path), ResultFiles(dir.path()));
    EXPECT_EQ(tally.results, 30);
    // Three extra files but two refusals: the text file is passed over without being reported. The
    // next two checks also rely on the order, "fremd" before "kaputt".
    ASSERT_EQ(tally.refused.size(), 2);
    EXPECT_TRUE(tally.refused[0].contains(QStringLiteral("fremd.kalv-result.json"))) << tally.refused[0].toStdString();
    EXPECT_TRUE(tally.refused[1].contains(QStringLiteral("kaputt.kalv-result.json"))) << tally.refused[1].toStdString();
    ASSERT_EQ(tally.questions.size(), pages.size());
    QStringList counted;
    for (const QuestionTally& question : tally.questions) {
        EXPECT_EQ(question.Answered(), 30);
        for (int choice = 0; choice < static_cast<int>(question.counts.size()); ++choice)
            for (int c = 0; c < kConfidenceCount; ++c)
                EXPECT_EQ(question.counts[static_cast<std::size_t>(choice)][static_cast<std::size_t>(c)],
                          expected[question.page][choice][c])
                    << "page " << question.page + 1 << ", choice " << choice + 1;
        counted << question.reasons;
    }
    // Reasons were gathered learner by learner but come back question by question, so both lists
    // are sorted before they are compared.
    std::sort(reasons.begin(), reasons.end());
    std::sort(counted.begin(), counted.end());
    EXPECT_EQ(counted, reasons);
}

}  // namespace
}  // namespace kalv

namespace kalv {
namespace {

// A pixel recorded in a frame of another size keeps that size: read back,
// written back, and a pixel outside it refused under "pixel".
TEST(LessonFrame, APixelIsCountedInTheFramesOwnSize)
{
    // A null frame leaves the key out altogether. The question sits in the second step, hence
    // pages[1] below.
    auto lesson = [](const char* pixel, const char* frame) {
        return QByteArray(R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {"example": "6.1"}},
            {"state": {"example": "6.1"}, "question": {"kind": "pixel", "text": "Wer?", "pixel": ")") +
               pixel + "\"" + (frame ? QByteArray(", \"frame\": \"") + frame + "\"" : QByteArray()) +
               R"(, "choices": ["Kegel", "Kugel", "keins / Hintergrund"], "answer": 1}}]})";
    };
    // The last pixel of a 1280 by 1000 frame, so the default size is tested at its very corner.
    const LessonRead old = ParseLesson(lesson("1279,999", nullptr), QStringLiteral("alt"));
    ASSERT_TRUE(old.lesson) << old.error.toStdString();
    EXPECT_EQ(old.lesson->pages[1].question->frame, kLessonFrame);
    EXPECT_FALSE(LessonJson(*old.lesson).contains("frame")) << "files without it stay as they were";

    const LessonRead small = ParseLesson(lesson("600,400", "640x500"), QStringLiteral("klein"));
    ASSERT_TRUE(small.lesson) << small.error.toStdString();
    EXPECT_EQ(small.lesson->pages[1].question->frame, QSize(640, 500));
    const LessonRead again = ParseLesson(LessonJson(*small.lesson), QStringLiteral("wieder"));
    ASSERT_TRUE(again.lesson);
    EXPECT_EQ(again.lesson->pages[1].question->frame, QSize(640, 500));
    // The pixel must come back as 600,400 and not rescaled to the default frame.
    EXPECT_EQ(again.lesson->pages[1].question->pixel, QPoint(600, 400));
    // The same scene point counted at the default size: the same object wins it.
    EXPECT_EQ(PixelWinner(*ParseLesson(lesson("320,250", "640x500"), QStringLiteral("k")).lesson, 1),
              PixelWinner(*ParseLesson(lesson("640,500", nullptr), QStringLiteral("g")).lesson, 1));

    // In a frame 640 wide the columns run from 0 to 639, so 640 is the first one outside. The
    // other two have a valid pixel but a frame without a height or with zero width, and the error
    // must name the frame.
    const std::pair<QByteArray, const char*> refused[] = {
        {lesson("640,10", "640x500"), "„pixel“"},
        {lesson("10,10", "640"), "„frame“"},
        {lesson("10,10", "0x500"), "„frame“"},
    };
    for (const auto& [json, says] : refused) {
        const LessonRead read = ParseLesson(json, QStringLiteral("f.kalv.json"));
        EXPECT_FALSE(read.lesson);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(says))) << read.error.toStdString();
    }
}

}  // namespace
}  // namespace kalv
