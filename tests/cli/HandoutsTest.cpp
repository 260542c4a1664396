// A lesson on paper, in the learning platform and as a class's counts,
// each checked by an outside reader: poppler's pdftotext and pdfimages for
// the PDFs, an XML parser for the quiz, a JSON parser for the counts. The
// pictures are the lesson's own, as --snapshot draws a page.

#include "ChildProcess.h"
#include "ClassResults.h"
#include "Language.h"
#include "Lesson.h"
#include "LessonPictures.h"
#include "LessonResult.h"
#include "OutsideTool.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kalv {
namespace {

using test::ChildRun;

// Both forms of the size must agree: the child process draws at kSizeText, ChoicePicture in this
// process at kSize, and the two pictures are compared pixel for pixel. Changing one alone makes
// every such comparison fail on the image size.
constexpr ClientSize kSize{320, 250};
const QString kSizeText = QStringLiteral("320x250");

// The lesson directory is a macro joined to the slash as adjacent string literals, so the build
// has to define it as a quoted string.
QString LessonFile(const char* name)
{
    return QStringLiteral(KALVEROTINEN_LESSON_DIR "/") + QLatin1String(name);
}

// Callers check exitCode before they open what the child should have written, and stream err into
// the failure message, so a refused run shows its own words in the test log.
ChildRun Kalverotinen(const QStringList& arguments)
{
    return test::RunChild(QStringLiteral(KALVEROTINEN_BINARY), arguments, 120000);
}

using test::Tool;

// Words as one line each way: pdftotext breaks lines where the page does.
QString Flat(const QString& text)
{
    // Static, so that the pattern is compiled once for the many texts that pass through here. It
    // also matches the form feed that pdftotext puts between pages.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Both the extracted text and the words looked for must go through here: a title broken as
    // "a\n  b" on paper then matches "a b" from the lesson. The copy is needed because replace
    // works in place.
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

// EXPECT and not ASSERT, as ASSERT can't be used in a function that returns a value. A lesson that
// can't be read marks the test as failed and comes back as an empty lesson without pages.
Lesson Load(const QString& path)
{
    const LessonRead read = LoadLesson(path);
    EXPECT_TRUE(read.lesson) << read.error.toStdString();
    return read.lesson.value_or(Lesson{});
}

// QImage's == is false when the formats differ, and a PNG read back need not have the format of a
// picture drawn in memory. Both sides of a comparison go through here; RGB32 also leaves alpha out
// of it.
QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What --lesson F --lesson-page N --snapshot draws at the handouts' size,
// with the scene's texts in the lesson's language as the handouts have them.
QImage Snapshot(const QString& lesson, int page, Language language, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("seite.png"));
    // All calls in a test share one file name. Without the removal, a run that wrote nothing would
    // hand back the picture of the call before; with it the image is null and the comparison
    // fails.
    QFile::remove(path);
    // Pages count from 0 in this file and from 1 on the command line, so page 2 here is
    // --lesson-page 3.
    const ChildRun run = Kalverotinen({"--lesson", lesson, "--lesson-page", QString::number(page + 1), "--size", kSizeText,
                                       "--lang", LanguageCode(language), "--snapshot", path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return Rgb(QImage(path));
}

// A candidate as the command line draws it: a lesson of the pages before
// the question (or the candidate's own "after" states) and the candidate.
QImage CandidateSnapshot(const Lesson& lesson, int page, int choice, const QTemporaryDir& dir)
{
    // The page must have a question, which the callers have checked. Its choices are read with
    // at(), so a wrong choice index throws instead of reading past the end.
    const PictureChoice& picture = lesson.pages[static_cast<std::size_t>(page)].question->pictures.at(static_cast<std::size_t>(choice));
    Lesson candidate{QStringLiteral("Bild"), lesson.language, {}};
    // A candidate with its own "after" states is drawn after those and not after the lesson's
    // pages. A list that is present but empty counts too: the candidate then stands alone.
    if (picture.after) {
        for (const LessonState& state : *picture.after)
            candidate.pages.push_back({state, {}, std::nullopt});
    } else {
        // The question's own page is left out, since the candidate takes its place. For page 3 the
        // new lesson holds pages 0, 1 and 2 and then the candidate, four in all.
        for (int s = 0; s < page; ++s)
            candidate.pages.push_back({lesson.pages[static_cast<std::size_t>(s)].state, {}, std::nullopt});
    }
    // The candidate must come last, because the states before it leave GL settings that it
    // inherits. Notes and questions are dropped, as the picture comes from the states.
    candidate.pages.push_back({picture.state, {}, std::nullopt});
    const QString path = dir.filePath(QStringLiteral("bild.kalv.json"));
    EXPECT_TRUE(SaveLesson(candidate, path).isEmpty());
    // The last index is the candidate's: with four pages, index 3, which Snapshot passes on as
    // --lesson-page 4.
    return Snapshot(path, static_cast<int>(candidate.pages.size()) - 1, lesson.language, dir);
}

// The pictures a worksheet shows, in its order.
std::vector<QImage> WorksheetPictures(const Lesson& lesson, const QString& path, const QTemporaryDir& dir)
{
    // The order matters, because the pictures taken out of the PDF are compared with these by
    // position.
    std::vector<QImage> pictures;
    for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s) {
        const std::optional<LessonQuestion>& question = lesson.pages[static_cast<std::size_t>(s)].question;
        if (!question)
            continue;
        // A picture question contributes every candidate in choice order. Any other question
        // contributes the page before it, so one on the first page adds nothing. A lesson of a
        // plain page, a pixel question and a picture question with three choices gives 0 + 1 + 3 =
        // 4 pictures.
        if (question->kind == LessonQuestion::Kind::Picture)
            for (int c = 0; c < question->ChoiceCount(); ++c)
                pictures.push_back(CandidateSnapshot(lesson, s, c, dir));
        else if (s > 0)
            pictures.push_back(Snapshot(path, s - 1, lesson.language, dir));
    }
    return pictures;
}

// The parameter is a lesson's file name, so each TEST_P below runs once for every lesson listed at
// the instantiation.
class Handouts : public ::testing::TestWithParam<const char*> {};

TEST_P(Handouts, WorksheetHasEveryQuestionAndTheLessonsOwnPictures)
{
    const QString path = LessonFile(GetParam());
    const Lesson lesson = Load(path);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    // No --lang is given: the words on the sheet have to follow the language of the lesson, which
    // the checks below pick by lesson.language.
    const ChildRun run = Kalverotinen({"--lesson", path, "--worksheet", pdf, "--size", kSizeText});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // The "-" makes pdftotext write to its standard output, so no text file is left in the
    // directory.
    const QString text = Flat(QString::fromUtf8(Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})));
    EXPECT_TRUE(text.contains(Flat(lesson.title)));
    const bool english = lesson.language == Language::English;
    EXPECT_TRUE(text.contains(english ? QStringLiteral("I expect …") : QStringLiteral("Ich erwarte …"))) << text.toStdString();
    EXPECT_TRUE(text.contains(english ? QStringLiteral("Because …") : QStringLiteral("Weil …")));
    for (const LessonPage& page : lesson.pages) {
        // On a question page the question must be printed and the note must not; on a plain page
        // the note is what the learner reads.
        if (page.question) {
            EXPECT_TRUE(text.contains(Flat(page.question->text))) << page.question->text.toStdString();
            // The note answers the question: in the window it waits for the answer, here for the key.
            EXPECT_FALSE(text.contains(Flat(page.note))) << page.note.toStdString();
        } else {
            EXPECT_TRUE(text.contains(Flat(page.note))) << page.note.toStdString();
        }
    }

    // pdfimages numbers its files with leading zeros after the prefix, so sorting by name gives
    // the order of the pictures in the PDF. The other files that this test puts in the directory,
    // seite.png and bild.kalv.json, don't match "bild-*.png".
    Tool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("bild"))});
    QStringList extracted = QDir(dir.path()).entryList({QStringLiteral("bild-*.png")}, QDir::Files, QDir::Name);
    const std::vector<QImage> expected = WorksheetPictures(lesson, path, dir);
    // This has to stop the test, because the loop below indexes both lists by the same number.
    ASSERT_EQ(extracted.size(), static_cast<qsizetype>(expected.size()));
    // Equality to the pixel means that the PDF must carry each picture at its full size and
    // without lossy compression.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Rgb(QImage(dir.filePath(extracted[static_cast<qsizetype>(i)]))), expected[i]) << "picture " << i + 1;
    // The right candidate is the picture of its page itself.
    std::size_t at = 0;
    // The index "at" has to advance exactly as WorksheetPictures fills the list: by ChoiceCount
    // for a picture question, by one for another question after the first page, by nothing
    // otherwise. With a pixel question on page 2 and a picture question with answer 1 on page 3,
    // "at" is 1 there and the right candidate is expected[2].
    for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s) {
        const std::optional<LessonQuestion>& question = lesson.pages[static_cast<std::size_t>(s)].question;
        if (question && question->kind == LessonQuestion::Kind::Picture) {
            EXPECT_EQ(expected[at + static_cast<std::size_t>(question->answer)], Snapshot(path, s, lesson.language, dir))
                << "page " << s + 1;
            at += static_cast<std::size_t>(question->ChoiceCount());
        } else if (question && s > 0) {
            ++at;
        }
    }
}

// The candidates as this process draws them (the lesson's pane, the
// handouts) are the command line's pictures, pixel for pixel - with the
// language the child draws in also in effect here: a test process that
// installs none draws German words with the decimal point of its
// environment's locale ("0.98" under LANG=C where the child writes "0,98",
// two pixels of the comma's tail), no difference of rasterising glyphs.
TEST_P(Handouts, CandidatesDrawnHereAreTheCommandLinesPictures)
{
    const Lesson lesson = Load(LessonFile(GetParam()));
    ActiveLanguage language;
    // Stops at once if the language did not take effect, since the pictures below would then
    // differ in their number texts and point to the wrong cause.
    ASSERT_EQ(language.Set(lesson.language), lesson.language);
    QTemporaryDir dir;
    int candidates = 0;
    for (int p = 0; p < static_cast<int>(lesson.pages.size()); ++p) {
        const std::optional<LessonQuestion>& question = lesson.pages[static_cast<std::size_t>(p)].question;
        if (!question || question->kind != LessonQuestion::Kind::Picture)
            continue;
        // One counter restarts for each question, the other runs through the whole lesson for the
        // check after the loop.
        for (int c = 0; c < question->ChoiceCount(); ++c, ++candidates)
            EXPECT_EQ(Rgb(ChoicePicture(lesson, p, c, kSize)), CandidateSnapshot(lesson, p, c, dir))
                << "page " << p + 1 << ", candidate " << c + 1;
    }
    // Without this the test would pass on a lesson that has no picture question, having compared
    // nothing.
    EXPECT_GT(candidates, 0);
}

// The counterpart of the worksheet: here the note of every page must appear, those of question
// pages included.
TEST_P(Handouts, AnswerKeyNamesEveryAnswerWithItsNoteAndHistory)
{
    const QString path = LessonFile(GetParam());
    const Lesson lesson = Load(path);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("loesung.pdf"));
    const ChildRun run = Kalverotinen({"--lesson", path, "--answer-key", pdf, "--size", kSizeText});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = Flat(QString::fromUtf8(Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})));
    const bool english = lesson.language == Language::English;
    for (const LessonPage& page : lesson.pages) {
        EXPECT_TRUE(text.contains(Flat(page.note))) << page.note.toStdString();
        if (!page.question)
            continue;
        const LessonQuestion& question = *page.question;
        // Answers are stored from 0 and printed from 1, so a stored 2 is looked for as "Right: 3"
        // or "Richtig: 3".
        QString right = (english ? QStringLiteral("Right: %1") : QStringLiteral("Richtig: %1")).arg(question.answer + 1);
        // A pixel question must also bring the history of the pixel it asks about. Each arg call
        // fills the lowest marker left, so x has to come before y: a pixel at 10 and 20 is looked
        // for as "10,20".
        if (question.kind == LessonQuestion::Kind::Pixel) {
            EXPECT_TRUE(text.contains((english ? QStringLiteral("Pixel history of %1,%2") : QStringLiteral("Pixel-Geschichte von %1,%2"))
                                          .arg(question.pixel.x())
                                          .arg(question.pixel.y())))
                << text.toStdString();
        }
        EXPECT_TRUE(text.contains(right)) << right.toStdString() << " not in " << text.toStdString();
    }
}

TEST_P(Handouts, MoodleQuizHasOneRightAnswerPerQuestionWithItsPicture)
{
    const QString path = LessonFile(GetParam());
    const Lesson lesson = Load(path);
    QTemporaryDir dir;
    const QString xmlPath = dir.filePath(QStringLiteral("test.xml"));
    const ChildRun run = Kalverotinen({"--lesson", path, "--moodle", xmlPath, "--size", kSizeText});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(xmlPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);

    // The fractions keep the order of the answers in the file, so an index into them is a choice
    // number. The picture stays null until one is found inside the answer worth 100.
    struct Question {
        QStringList fractions;
        QImage rightPicture;
    };
    std::vector<Question> questions;
    // The fraction of the answer read last is the loop's memory: it tells whether a file element
    // belongs to the right answer. It is empty until the first answer.
    QString fraction, fileName;
    // A parse error ends this loop just as the end of the file does, which is why hasError is
    // asked after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("question")) {
            // Every question element must be multiple choice; one of another type would also upset
            // the count against the lesson's questions below.
            EXPECT_EQ(xml.attributes().value(QLatin1String("type")), QLatin1String("multichoice"));
            questions.emplace_back();
        } else if (xml.name() == QLatin1String("answer")) {
            fraction = xml.attributes().value(QLatin1String("fraction")).toString();
            // Relies on each answer standing inside a question, whose start has already added the
            // entry.
            questions.back().fractions << fraction;
        } else if (xml.name() == QLatin1String("file") && !questions.empty() && !fraction.isEmpty() &&
                   fraction == QLatin1String("100")) {
            EXPECT_EQ(xml.attributes().value(QLatin1String("encoding")), QLatin1String("base64"));
            // Reading the text moves the reader on to the end of the file element, so the loop
            // goes on behind it.
            questions.back().rightPicture.loadFromData(QByteArray::fromBase64(xml.readElementText().toLatin1()), "PNG");
        } else if (xml.name() == QLatin1String("questiontext")) {
            // If the last answer of one question was the right one, "100" would still be set when
            // the next question begins, and a picture in its text would be taken for the right
            // answer's.
            fraction.clear();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    // Page numbers of the questions in lesson order, to pair the quiz's n-th question with its
    // page.
    std::vector<int> pages;
    for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s)
        if (lesson.pages[static_cast<std::size_t>(s)].question)
            pages.push_back(s);
    ASSERT_EQ(questions.size(), pages.size());
    for (std::size_t q = 0; q < pages.size(); ++q) {
        const LessonQuestion& question = *lesson.pages[static_cast<std::size_t>(pages[q])].question;
        SCOPED_TRACE("page " + std::to_string(pages[q] + 1));
        ASSERT_EQ(questions[q].fractions.size(), question.ChoiceCount());
        EXPECT_EQ(questions[q].fractions.count(QStringLiteral("100")), 1);
        // The count above allows a single "100", so its position is the right choice; this also
        // proves that the answers keep the lesson's order. If none were there, indexOf would give
        // -1.
        EXPECT_EQ(questions[q].fractions.indexOf(QStringLiteral("100")), question.answer);
        if (question.kind == LessonQuestion::Kind::Picture) {
            ASSERT_FALSE(questions[q].rightPicture.isNull());
            // The right candidate shows the page itself, so the page drawn by the command line is
            // the reference.
            EXPECT_EQ(Rgb(questions[q].rightPicture), Snapshot(path, pages[q], lesson.language, dir));
        }
    }
}

// The names are made here because a test name can't hold the dots and hyphens of a file name.
INSTANTIATE_TEST_SUITE_P(Lessons, Handouts,
                         ::testing::Values("lektion-6.3.de.kalv.json", "lektion-6.4.en.kalv.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Character 10 of "lektion-6.3.de.kalv.json" is the 3 after the dot.
                             // Names must be unique within the suite, so a further lesson needs
                             // its own case here.
                             return std::string(info.param[10] == '3' ? "German63" : "English64");
                         });

TEST(ClassResultsOption, PrintsTheCountsAndNamesWhatItRefuses)
{
    const QString path = LessonFile("lektion-6.1.de.kalv.json");
    const Lesson lesson = Load(path);
    QTemporaryDir dir;
    // The expected counts, kept while the results are written, with page and choice both counted
    // from 0.
    std::map<std::pair<int, int>, int> chosen;  // (page, choice) -> learners
    for (int learner = 0; learner < 30; ++learner) {
        LessonResult result;
        result.lessonFile = QFileInfo(path).fileName();
        // File name and hash tie a result to its lesson; the second half of this test gives the
        // hash of another lesson and expects a refusal.
        result.lessonHash = LessonFileHash(path);
        result.saved = QDateTime::currentDateTimeUtc();
        for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s)
            if (const auto& question = lesson.pages[static_cast<std::size_t>(s)].question) {
                // Spreads the learners differently on each page: with three choices, learner 4
                // takes 4 % 3 = 1 on the first page and 8 % 3 = 2 on the second. Counts mixed up
                // between pages can then show.
                const int choice = (learner * (s + 1)) % question->ChoiceCount();
                ++chosen[{s, choice}];
                result.answers.push_back({s, choice, Confidence::Sure, {}, choice == question->answer, result.saved});
            }
        // The file is closed at the end of each round, so all 30 are complete on disk before the
        // child starts.
        QFile file(dir.filePath(QStringLiteral("%1.kalv-result.json").arg(learner)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ResultJson(result));
    }
    // The counts are read from standard output and the refusals from standard error, which
    // QProcess keeps apart. The environment set here also holds for the second start below.
    QProcess child;
    child.setProcessEnvironment(test::ChildEnvironment());
    child.start(QStringLiteral(KALVEROTINEN_BINARY), {"--lesson", path, "--class-results", dir.path()});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    QJsonParseError error{};
    const QJsonObject counts = QJsonDocument::fromJson(child.readAllStandardOutput(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(counts.value(QLatin1String("results")).toInt(), 30);
    int questions = 0;
    for (const QJsonValue& question : counts.value(QLatin1String("questions")).toArray()) {
        ++questions;
        // The JSON counts pages and choices from 1, the map from 0.
        const int page = question[QLatin1String("step")].toInt() - 1;
        int sum = 0;
        for (const QJsonValue& choice : question[QLatin1String("choices")].toArray()) {
            const int count = choice[QLatin1String("count")].toInt();
            // A choice nobody took has no entry, and the lookup then yields 0, which is the count
            // expected. The extra parentheses keep the comma inside the braces from splitting the
            // macro's arguments.
            EXPECT_EQ(count, (chosen[{page, choice[QLatin1String("choice")].toInt() - 1}]));
            // Every learner above answered with Confidence::Sure, so the two numbers must agree
            // for each choice.
            EXPECT_EQ(choice[QLatin1String("sure")].toInt(), count);
            sum += count;
        }
        EXPECT_EQ(sum, 30);
    }
    int asked = 0;
    for (const LessonPage& page : lesson.pages)
        asked += page.question ? 1 : 0;
    // The loop above sees just the questions that the output lists; this catches one left out.
    EXPECT_EQ(questions, asked);

    // One file of another lesson: named in one line, the rest still counted.
    QFile::copy(LessonFile("lektion-6.2.de.kalv.json"), dir.filePath(QStringLiteral("falsch.kalv-result.json")));
    // The copy above is a lesson and no result at all, while this is a well-formed result that
    // carries another lesson's hash. The two must be refused separately.
    QFile other(dir.filePath(QStringLiteral("zz.kalv-result.json")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(R"({"format": 1, "lesson": "lektion-6.2.de.kalv.json", "lesson_sha256": ")") +
                LessonFileHash(LessonFile("lektion-6.2.de.kalv.json")).toLatin1() +
                R"(", "saved": "2027-01-04T09:00:00Z", "answers": []})");
    // Closing writes the buffered text out; the child must find the whole file.
    other.close();
    child.start(QStringLiteral(KALVEROTINEN_BINARY), {"--lesson", path, "--class-results", dir.path()});
    ASSERT_TRUE(child.waitForFinished(60000));
    // Refused files change the exit code to 1, though the counts are still printed.
    EXPECT_EQ(child.exitCode(), 1);
    const QString err = QString::fromUtf8(child.readAllStandardError());
    // One line for each of the two refused files and nothing else.
    EXPECT_EQ(err.count(u'\n'), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("falsch.kalv-result.json"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("zz.kalv-result.json: gehört zu einer anderen Lektion"))) << err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(child.readAllStandardOutput()).object().value(QLatin1String("results")).toInt(), 30);
}

// Several handouts in one run: all or nothing. A quiz that cannot be
// written takes back the worksheet written before it, and an old
// worksheet in its place is put back.
TEST(ClassroomOptions, AFailedHandoutTakesBackTheOnesBeforeIt)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("blatt.pdf"));
    QFile old(sheet);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // The directory "fehlt" is never created, so the quiz can't be written there.
    const QString quiz = dir.filePath(QStringLiteral("fehlt/test.xml"));
    const ChildRun run = Kalverotinen({"--lesson", LessonFile("lektion-6.1.de.kalv.json"), "--size", "64x50", "--worksheet",
                                       sheet, "--moodle", quiz});
    // A handout that fails while being written ends with 1; wrong arguments, as in the test below,
    // end with 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalverotinen: --moodle: "))) << run.err.toStdString();
    QFile kept(sheet);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("alt"));
    EXPECT_FALSE(QFile::exists(quiz));
    // The directory must be as it was before the run, with no half-written or set-aside file next
    // to the old sheet.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("blatt.pdf")}) << "nothing else left";
}

TEST(ClassroomOptions, NeedALessonAndAFileName)
{
    // An option without --lesson is refused even beside other valid options, and an empty file
    // name counts as missing.
    const std::pair<QStringList, QString> cases[] = {
        {{"--worksheet", "blatt.pdf"}, QStringLiteral("kalverotinen: --worksheet: gilt nur mit --lesson")},
        {{"--moodle", "test.xml", "--example", "6.1"}, QStringLiteral("kalverotinen: --moodle: gilt nur mit --lesson")},
        {{"--class-results", ".", "--snapshot", "x.png"}, QStringLiteral("kalverotinen: --class-results: gilt nur mit --lesson")},
        {{"--lesson", LessonFile("lektion-6.1.de.kalv.json"), "--answer-key", ""},
         QStringLiteral("kalverotinen: --answer-key: Dateiname fehlt")},
    };
    for (const auto& [arguments, says] : cases) {
        const ChildRun run = Kalverotinen(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The whole of standard error is compared, so a second line or a warning fails too.
        EXPECT_EQ(run.err, says + u'\n');
    }
}

}  // namespace
}  // namespace kalv
