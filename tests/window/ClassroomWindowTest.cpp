// The classroom in the window: a learner predicts (choice, how sure, why)
// and saves the answers; the file read back holds what was given, in
// German and in English. A class's thirty files shown as a chart: bars as
// high as the counts, in the shades of how sure, the answer hidden until
// revealed. The handouts from the window are the command line's.

#include "BuiltInLessons.h"
#include "ChildProcess.h"
#include "CommandLine.h"
#include "FrameLoop.h"
#include "LessonPictures.h"
#include "LessonRecorder.h"
#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Panes.h"
#include "PictureDifference.h"
#include "StartOnWindow.h"
#include "StartState.h"
#include "PageDialog.h"
#include "ClassChart.h"
#include "ClassResults.h"
#include "LessonClassroom.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "LessonResult.h"
#include "ProjectorItems.h"
#include "ShownWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalv {
namespace {

// Adds the language parameter to the shown window, so one test body can run in each interface
// language. GetParam works only in the TEST_P tests; a TEST_F on a derived fixture has no
// parameter and must not call it.
class ClassroomWindowTest : public test::ShownWindow, public ::testing::WithParamInterface<Language> {
protected:
    // The base runs first, because it is the step that leaves a window to activate. A fatal
    // failure inside the base returns from the base alone, so the wait below still runs.
    void SetUp() override
    {
        test::ShownWindow::SetUp();
        form.activateWindow();
        // Activation is asynchronous with the window system, hence the wait. When it fails, the
        // assertion ends SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Switches the language as a user would, by triggering the menu item whose data holds the
    // Language as an int. If no item matches, nothing is triggered and the interface silently
    // keeps its language.
    void Speak(Language language)
    {
        for (QAction* item : form.Projector().LanguageItems->actions())
            if (static_cast<Language>(item->data().toInt()) == language)
                item->trigger();
    }
    // The built-in lesson of example 6.3 in the interface's language.
    QString Lesson63(Language language)
    {
        for (const BuiltInLesson& lesson : BuiltInLessons(language))
            if (lesson.path.contains(QStringLiteral("6.3")))
                return lesson.path;
        // ADD_FAILURE rather than an ASSERT, which cannot be used in a function that returns a
        // value. The test is marked failed and the caller goes on with an empty path.
        ADD_FAILURE() << "no built-in lesson for 6.3";
        return {};
    }
    LessonPlayer& lessons() { return form.Lessons(); }
    LessonPanel& panel() { return *form.Lessons().Panel(); }
    // Each test has its own fixture object and so its own folder, deleted with it. The class chart
    // is given the whole folder, so it must hold that test's result files and no others.
    QTemporaryDir dir;
};

// Answers each question page with mouse and keyboard, keeps a copy in given, then switches the
// language, saves, and compares the file read back with that copy.
TEST_P(ClassroomWindowTest, ARunAnsweringABuiltInLessonSavesThoseAnswers)
{
    const Language language = GetParam();
    const bool english = language == Language::English;
    Speak(language);
    const QString path = Lesson63(language);
    ASSERT_TRUE(lessons().Open(path));
    EXPECT_EQ(panel().NextButton()->text(), english ? QStringLiteral("Next") : QStringLiteral("Weiter"));
    EXPECT_EQ(panel().BackButton()->text(), english ? QStringLiteral("Back") : QStringLiteral("Zurück"));

    std::vector<ResultAnswer> given;
    // Open already shows page 0, so Next is called before each later page only; this keeps the
    // index in step with the page shown.
    for (int page = 0; page < static_cast<int>(lessons().Lesson()->pages.size()); ++page) {
        if (page > 0)
            lessons().Next();
        if (!lessons().Asking())
            continue;
        SCOPED_TRACE(page);
        const LessonQuestion& question = *lessons().Lesson()->pages[static_cast<std::size_t>(page)].question;
        if (question.kind == LessonQuestion::Kind::Pixel) {
            // The object names are keys; the buttons say them in the interface's language.
            QStringList words;
            for (int i = 0; i < panel().ChoiceCount(); ++i)
                words << panel().Choice(i)->text();
            const QString joined = words.join(u'|');
            EXPECT_EQ(joined.contains(QStringLiteral("Red torus")), english) << joined.toStdString();
            EXPECT_EQ(joined.contains(QStringLiteral("none / background")), english) << joined.toStdString();
            EXPECT_EQ(joined.contains(QStringLiteral("Torus rot")), !english) << joined.toStdString();
        }
        // Derived from the page number, so that answers vary and stay repeatable: on page 4 with
        // three choices, 4 % 3 picks choice 1.
        const int choice = page % question.ChoiceCount();
        const Confidence confidence = static_cast<Confidence>(page % kConfidenceCount);
        // The page number makes each reason unique, so reasons swapped between pages would be
        // noticed on reading back.
        const QString reason = QStringLiteral("weil Seite %1 so aussieht").arg(page + 1);
        // The order matters: the choice alone leaves the question open, and the click on how sure
        // closes it. The reason therefore has to be typed between the two.
        QTest::mouseClick(panel().Choice(choice), Qt::LeftButton);
        EXPECT_TRUE(lessons().Asking()) << "no answer before how sure is said";
        EXPECT_EQ(panel().ConfidenceButton(Confidence::Sure)->text(), english ? QStringLiteral("sure") : QStringLiteral("sicher"));
        QTest::keyClicks(panel().ReasonEdit(), reason);
        QTest::mouseClick(panel().ConfidenceButton(confidence), Qt::LeftButton);
        EXPECT_FALSE(lessons().Asking());
        // The time stays empty here; the one in the file is compared with the clock instead.
        given.push_back({page, choice, confidence, reason, choice == question.answer, {}});
    }
    // Fatal, because given.back() below is undefined on an empty vector.
    ASSERT_EQ(given.size(), 3u);
    // The panel follows a change of language, the verdict shown included.
    Speak(english ? Language::German : Language::English);
    EXPECT_EQ(panel().NextButton()->text(), english ? QStringLiteral("Weiter") : QStringLiteral("Next"));
    // The expected words are in the language just switched to, so an English run looks for the
    // German verdict.
    const bool right = given.back().right;
    EXPECT_TRUE(panel().VerdictText().startsWith(english ? (right ? QStringLiteral("Richtig") : QStringLiteral("Leider"))
                                                         : (right ? QStringLiteral("Right") : QStringLiteral("Not quite"))))
        << panel().VerdictText().toStdString();
    const QString saved = dir.filePath(QStringLiteral("pinguin.kalv-result.json"));
    // An empty string means success, otherwise it is the error. Saving comes after the switch of
    // language, yet the file must still name the lesson opened at the start, as the checks below
    // require.
    ASSERT_EQ(form.Classroom().SaveAnswers(saved, QStringLiteral("Pinguin 7")), QString());

    const ResultRead read = LoadResult(saved);
    ASSERT_TRUE(read.result) << read.error.toStdString();
    EXPECT_EQ(read.result->student, QStringLiteral("Pinguin 7"));
    EXPECT_EQ(read.result->lessonFile, QFileInfo(path).fileName());
    EXPECT_EQ(read.result->lessonTitle, lessons().Lesson()->title);
    EXPECT_EQ(ResultMismatch(*read.result, *lessons().Lesson(), LessonFileHash(path), saved), QString());
    ASSERT_EQ(read.result->answers.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        const ResultAnswer& answer = read.result->answers[i];
        EXPECT_EQ(answer.page, given[i].page);
        EXPECT_EQ(answer.choice, given[i].choice);
        EXPECT_EQ(answer.confidence, given[i].confidence);
        EXPECT_EQ(answer.reason, given[i].reason);
        EXPECT_EQ(answer.right, given[i].right);
        // Allows ten minutes either way, so a slow run passes while a time stored as local instead
        // of UTC fails wherever the two differ by more than that.
        EXPECT_LE(std::abs(answer.time.secsTo(QDateTime::currentDateTimeUtc())), 600);
    }
    // Another language's lesson is another lesson: its file is refused.
    const QString other = Lesson63(english ? Language::German : Language::English);
    // The lesson passed is unchanged and only the hash is the other file's, so the hash alone must
    // cause the refusal. The message begins with the result file's path.
    EXPECT_TRUE(ResultMismatch(*read.result, *lessons().Lesson(), LessonFileHash(other), saved).startsWith(saved));
}

INSTANTIATE_TEST_SUITE_P(Languages, ClassroomWindowTest, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // Becomes the last part of the test's name in place of an index.
                             // GoogleTest accepts only letters, digits and underscores here.
                             return std::string(info.param == Language::German ? "German" : "English");
                         });

// A suite of its own keeps these tests out of the instantiation above: they share the helpers but
// run once, not once per language.
class ClassChartTest : public ClassroomWindowTest {};

// Writes thirty result files while counting the choices itself, then holds the chart's bars,
// shades and reveal state against those counts.
TEST_F(ClassChartTest, ThirtyResultsShowAsBarsAsHighAsTheirCountsBeforeTheAnswer)
{
    const QString path = Lesson63(Language::German);
    ASSERT_TRUE(lessons().Open(path));
    const kalv::Lesson& lesson = *lessons().Lesson();
    // The fixed seed gives the same class in every run, so a failure can be repeated.
    QRandomGenerator random(30);
    // Keyed by page and choice. Reading a choice nobody took inserts a zero, which is the count
    // wanted for its bar.
    std::map<std::pair<int, int>, int> chosen;
    for (int learner = 0; learner < 30; ++learner) {
        LessonResult result{QFileInfo(path).fileName(), LessonFileHash(path), lesson.title, {}, QDateTime::currentDateTimeUtc(), {}};
        for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s)
            if (const auto& question = lesson.pages[static_cast<std::size_t>(s)].question) {
                // Skewed, so that the bars differ: many choose the first.
                const int choice = random.bounded(2) == 0 ? static_cast<int>(random.bounded(question->ChoiceCount())) : 0;
                // Half the draws go straight to the first choice and the rest are spread evenly.
                // With three choices the first can expect 1/2 + 1/6 = 2/3 of the class, the others
                // 1/6 each.
                ++chosen[{s, choice}];
                static const char* const reasons[] = {"weil der Text weiter weg liegt", "weil der Löschwert kleiner wird",
                                                      "weil der Text immer oben liegt", ""};
                // Braces evaluate from left to right, so how sure is drawn before the reason.
                // Swapping the draws would change the whole sequence that follows from the seed.
                result.answers.push_back({s, choice, static_cast<Confidence>(random.bounded(kConfidenceCount)),
                                          QString::fromUtf8(reasons[random.bounded(4)]), choice == question->answer,
                                          result.saved});
            }
        // The file object ends with each turn of the loop, which flushes and closes it before the
        // chart reads the folder.
        QFile file(dir.filePath(QStringLiteral("s%1.kalv-result.json").arg(learner)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ResultJson(result));
    }
    ClassChart* chart = form.Classroom().ShowClassResults({dir.path()});
    ASSERT_NE(chart, nullptr);
    // The bars' rectangles and the grabbed picture are only meaningful once the window is shown
    // and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    ASSERT_EQ(chart->Bars().size(), 3u);
    // Counts question pages only, while s counts all pages: the chart has bars just for pages with
    // a question, so the two indexes drift apart.
    int q = 0;
    for (int s = 0; s < static_cast<int>(lesson.pages.size()); ++s) {
        if (!lesson.pages[static_cast<std::size_t>(s)].question)
            continue;
        SCOPED_TRACE(s);
        ChoiceBars& bars = *chart->Bars()[static_cast<std::size_t>(q++)];
        EXPECT_FALSE(bars.Revealed()) << "the split first, the answer after the discussion";
        int most = 0, tallest = 0, sum = 0;
        for (int c = 0; c < bars.BarCount(); ++c) {
            most = std::max(most, chosen[{s, c}]);
            tallest = std::max(tallest, bars.BarRect(c).height());
            sum += chosen[{s, c}];
        }
        // Every learner answered every question, so the counts over the bars must add up to the
        // class. A smaller sum would mean that bars are missing.
        EXPECT_EQ(sum, 30);
        const QImage picture = bars.grab().toImage();
        for (int c = 0; c < bars.BarCount(); ++c) {
            // In proportion: height / tallest = count / most, to the pixel.
            EXPECT_NEAR(bars.BarRect(c).height() * most, (chosen[{s, c}] * tallest), most) << "choice " << c + 1;
            for (int k = 0; k < kConfidenceCount; ++k) {
                const QRect part = bars.BarPart(c, static_cast<Confidence>(k));
                // A part this thin has no middle clearly apart from its borders, so its colour is
                // not tested. This also passes over empty parts.
                if (part.height() < 3)
                    continue;
                // The rectangles are in logical pixels, the grabbed image in device pixels. At a
                // ratio of 2, the centre (50, 30) is read at (100, 60).
                const QPoint middle = part.center() * picture.devicePixelRatio();
                EXPECT_EQ(picture.pixelColor(middle), ChoiceBars::Shade(static_cast<Confidence>(k))) << "choice " << c + 1;
            }
        }
    }
    // One box reveals the answers of all questions together.
    chart->RevealBox()->setChecked(true);
    for (ChoiceBars* bars : chart->Bars())
        EXPECT_TRUE(bars->Revealed());
    // The README's figure, when asked for (scripts/docs-pictures.sh).
    if (const QByteArray figure = qgetenv("KALVEROTINEN_CLASS_CHART_FIGURE"); !figure.isEmpty()) {
        // The box was ticked just above, so it is cleared again to picture the chart with its
        // answers hidden. The wait lets the new size be laid out and painted before the grab.
        chart->RevealBox()->setChecked(false);
        chart->resize(560, 760);
        QTest::qWait(50);
        chart->grab().save(QString::fromLocal8Bit(figure));
    }
    chart->close();
}

// "Arbeitsblatt drucken …" writes the same worksheet the command line does.
TEST_F(ClassChartTest, TheWorksheetFromTheWindowHasTheLessonsQuestions)
{
    const QString path = Lesson63(Language::German);
    ASSERT_TRUE(lessons().Open(path));
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_EQ(form.Classroom().SaveHandout(Handout::Worksheet, pdf), QString());
    QProcess text;
    // The dash sends the text to standard output. The tool must be on the PATH: waitForFinished
    // returns false if it could not start, as well as on a timeout.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    // Line breaks in the PDF fall wherever the sheet wraps. Collapsing all white space here and in
    // the question lets a wrapped question still be found.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const LessonPage& page : lessons().Lesson()->pages) {
        if (page.question) {
            EXPECT_TRUE(words.contains(page.question->text.simplified())) << page.question->text.toStdString();
        }
    }
    EXPECT_TRUE(words.contains(QStringLiteral("Ich erwarte …")));
}

// A teacher's round trip with the mouse: a scene turned by dragging, a
// pixel taken from the open probe, the controls beside the scene (so the
// frame is neither 1280 x 1000 nor the window's width). Saved and opened
// again, each page shows the picture recorded and asks the question
// recorded; the command line draws the same pictures.
TEST_F(ClassChartTest, RecordedWithTheMouseAndOpenedAgainEachPageIsWhatWasRecorded)
{
    // Floating (as on a second screen), the history's and the lesson's panes
    // leave the scene its size: the frames are the command line's.
    form.Panes().PaneOf(form.History().HistoryView())->setFloating(true);
    form.Panes().PaneOf(form.Lessons().Panel())->setFloating(true);
    form.Projector().ControlsBesideItem->setChecked(true);
    // Puts the window into the state that the given command-line options describe. The parsed
    // options are dereferenced unchecked, so the arguments must be valid; the first element stands
    // for the program's name.
    auto apply = [&](QStringList state) {
        ApplyPageState(*ParseCommandLine(QStringList{"kalverotinen"} << state).options, form);
        form.FormPaint();
        form.FormPaint();
    };
    // Drags from the middle of the surface in four moves, the last ending on the release point.
    // Here page merely counts the moves: for (90, 40) they reach (23, 10), (45, 20), (68, 30) and
    // (90, 40) from the start.
    auto drag = [&](QPoint by) {
        QWindow* surface = form.Surface();
        const QPoint from(surface->width() / 2, surface->height() / 2);
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        for (int page = 1; page <= 4; ++page)
            QTest::mouseMove(surface, from + by * page / 4);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, from + by);
        form.FormPaint();
        form.FormPaint();
    };
    LessonRecorder& recorder = form.Recorder();
    std::vector<QImage> recorded;
    std::vector<std::optional<LessonQuestion>> questions;
    // Keeps the picture and the question beside what the recorder stores, so that index n in both
    // vectors is page n of the lesson. The grab comes first, before the recorder's note appears.
    auto record = [&](const QString& note, const std::optional<LessonQuestion>& question) {
        recorded.push_back(form.Frames().Grab());
        questions.push_back(question);
        recorder.Record(note, question);
        EXPECT_TRUE(recorder.Note()->isVisible());
        // The new picture is already in the vector, so its size is the page number counted from 1.
        EXPECT_TRUE(recorder.Note()->text().startsWith(QStringLiteral("Seite %1 aufgenommen: ").arg(recorded.size())))
            << recorder.Note()->text().toStdString();
    };

    // 1: 6.4 turned by the mouse.
    apply({"--example", "6.4", "--paused"});
    drag(QPoint(90, 40));
    // With no turn, the pages below would match even if the turn were lost in the file.
    ASSERT_FALSE(IsIdentityTurn(form.State().Turn));
    record(QStringLiteral("Gedreht."), std::nullopt);
    EXPECT_TRUE(recorder.Recorded().pages[0].state.keys.contains(QStringLiteral("turn")));

    // 2: the same turn, Value1 = 1; the pixel from the open probe, asked in the dialog.
    apply({"--example", "6.4", "--paused", "--value1", "1"});
    // Done after apply and followed by a paint, so that the next grab shows the new value under
    // exactly the turn recorded on page 1.
    std::copy(std::begin(recorder.Recorded().pages[0].state.options.turn.value()),
              std::end(recorder.Recorded().pages[0].state.options.turn.value()), std::begin(form.State().Turn));
    form.FormPaint();
    const ClientSize frame = form.Frames().DrawingClientSize();
    // If the frame happened to have the standard lesson size, the checks below could not tell
    // whether the recorded size is used.
    ASSERT_NE(QSize(frame.width, frame.height), kLessonFrame);
    // A pixel of the sphere, wherever the drag turned it: the bluest of the frame.
    const QImage shown = form.Frames().Grab();
    QPoint probe;
    int bluest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // Blue minus red ignores brightness: white and grey give 0, while (40, 60, 200) gives
            // 160. On a tie the first pixel in reading order stays.
            if (c.blue() - c.red() > bluest) {
                bluest = c.blue() - c.red();
                probe = QPoint(x, y);
            }
        }
    ASSERT_GT(bluest, 40) << "the sphere is in the frame";
    // Half a pixel is added to aim at the pixel's middle rather than its corner: (100, 50) is
    // probed at (100.5, 50.5).
    form.History().Probe(QPointF(probe) + QPointF(0.5, 0.5));
    form.FormPaint();
    ASSERT_TRUE(form.History().LastHistory() && form.History().LastHistory()->valid);
    // Taken while the probe is fresh and kept to the end, where its winner is the expected answer
    // of the reopened lesson.
    const RecordingFrame probed = recorder.FrameNow();
    {
        PageDialog dialog(RecordedState(form.State(), FieldValues{0, 1, 0, 0}, 0), &recorder.Recorded().pages[0].state,
                          &form, probed);
        // Looked up by the entry's data, not its position, so reordering the list does not matter.
        // Here 2 selects the pixel question; further down, 1 selects the picture question.
        dialog.KindChoice->setCurrentIndex(dialog.KindChoice->findData(2));
        EXPECT_EQ(dialog.PixelEdit->text(), QStringLiteral("%1,%2").arg(probe.x()).arg(probe.y())) << "the probe's pixel";
        EXPECT_FALSE(dialog.ObjectsEdit->text().isEmpty()) << "the objects the probe's pixel meets";
        // A click in the frame's picture picks a pixel in the frame's own coordinates.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QSize thumb = dialog.FramePicture->pixmap().deviceIndependentSize().toSize();
        // The picture is centred vertically in its label, so a click needs this offset. With a
        // label 300 high and a picture 200 high it is 50, and the middle lies at 150.
        const int top = (dialog.FramePicture->height() - thumb.height()) / 2;
        QTest::mouseClick(dialog.FramePicture, Qt::LeftButton, {}, QPoint(thumb.width() / 2, top + thumb.height() / 2));
        const QStringList xy = dialog.PixelEdit->text().split(u',');
        ASSERT_EQ(xy.size(), 2);
        // One thumbnail pixel covers several frame pixels, which sets the tolerance. With a frame
        // 1000 wide and a thumbnail 400 wide it is 1 + 2 = 3, so 497 to 503 pass.
        EXPECT_NEAR(xy[0].toInt(), frame.width / 2, 1 + frame.width / thumb.width());
        EXPECT_NEAR(xy[1].toInt(), frame.height / 2, 1 + frame.height / thumb.height());
        QTest::mouseClick(dialog.FramePicture, Qt::LeftButton, {}, QPoint(thumb.width() - 1, top + thumb.height() - 1));
        // The thumbnail's last pixel covers the frame's last few: the one under its middle.
        const QStringList corner = dialog.PixelEdit->text().split(u',');
        // With the same widths, the last thumbnail pixel begins at 399 * 1000 / 400 = 997, so 997
        // to 999 pass. A missing coordinate reads as 0 and fails here instead of crashing.
        EXPECT_GE(corner.value(0).toInt(), (thumb.width() - 1) * frame.width / thumb.width());
        EXPECT_LT(corner.value(0).toInt(), frame.width);
        EXPECT_GE(corner.value(1).toInt(), (thumb.height() - 1) * frame.height / thumb.height());
        EXPECT_LT(corner.value(1).toInt(), frame.height);
        // Returns to the sphere's pixel, since the two clicks above moved the choice elsewhere.
        dialog.PickPixel(probe);
        // The names typed again, and "keins / Hintergrund" as well: each is kept once.
        dialog.ObjectsEdit->setText(dialog.ObjectsEdit->text() + QStringLiteral(", keins / Hintergrund, ") +
                                    dialog.ObjectsEdit->text());
        dialog.TextEdit->setText(QStringLiteral("Wer gewinnt dieses Pixel?"));
        dialog.NoteEdit->setPlainText(QStringLiteral("Die Kugel."));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const std::optional<LessonQuestion> question = dialog.Question();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->frame, QSize(frame.width, frame.height));
        EXPECT_EQ(question->pixel, probe);
        // A copy, because removeDuplicates changes the list it works on. It returns how many
        // entries it removed, so 0 means there were none to remove.
        QStringList once = question->objects;
        EXPECT_EQ(once.removeDuplicates(), 0) << question->objects.join(u'|').toStdString();
        // The question holds the language-independent key, not the German words typed above.
        EXPECT_EQ(question->objects.count(QString::fromLatin1(kNoObject)), 1);
        record(dialog.Note(), question);
    }
    // 3: a picture question about Value1 = 3 after it.
    apply({"--example", "6.4", "--paused", "--value1", "3"});
    std::copy(std::begin(recorder.Recorded().pages[0].state.options.turn.value()),
              std::end(recorder.Recorded().pages[0].state.options.turn.value()), std::begin(form.State().Turn));
    form.FormPaint();
    form.FormPaint();
    {
        PageDialog dialog(RecordedState(form.State(), FieldValues{0, 3, 0, 0}, 0), &recorder.Recorded().pages[1].state, &form,
                          recorder.FrameNow());
        dialog.KindChoice->setCurrentIndex(dialog.KindChoice->findData(1));
        dialog.TextEdit->setText(QStringLiteral("Value1 = 3?"));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        record(QStringLiteral("Alle Seiten weg."), dialog.Question());
    }

    // Set before saving, since the title is read back from the file below.
    recorder.SetTitle(QStringLiteral("Rundreise mit der Maus"), Language::German);
    const QString path = dir.filePath(QStringLiteral("rundreise.kalv.json"));
    ASSERT_EQ(recorder.Save(path), QString());
    const LessonRead read = LoadLesson(path);
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    EXPECT_EQ(read.lesson->title, QStringLiteral("Rundreise mit der Maus"));
    ASSERT_EQ(read.lesson->pages.size(), 3u);

    // The pixel's fact, drawn headless at the recorded frame's size: the probe's winner.
    const LessonQuestion& pixel = *read.lesson->pages[1].question;
    EXPECT_EQ(PixelWinner(*read.lesson, 1), probed.winner) << "the probe's last written object";
    // The answer is an index into the objects, so this also fails if the list was reordered
    // without adjusting it.
    EXPECT_EQ(pixel.objects.at(pixel.answer), probed.winner) << "the answer the dialog proposed";

    ASSERT_TRUE(lessons().Open(path));
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        if (page > 0)
            lessons().Next();
        const std::optional<LessonQuestion>& asked = lessons().Lesson()->pages[static_cast<std::size_t>(page)].question;
        // Fatal, because both questions are dereferenced below once one of them is known to exist.
        ASSERT_EQ(asked.has_value(), questions[static_cast<std::size_t>(page)].has_value());
        if (asked) {
            EXPECT_TRUE(lessons().Asking());
            // Both questions are wrapped in otherwise equal one-page lessons and compared as JSON,
            // which covers whatever the lesson file would hold of them.
            Lesson one{QStringLiteral("-"), Language::German, {{LessonState{}, {}, asked}}};
            Lesson two{QStringLiteral("-"), Language::German, {{LessonState{}, {}, questions[static_cast<std::size_t>(page)]}}};
            EXPECT_EQ(LessonJson(one), LessonJson(two)) << "the question as recorded";
            lessons().Answer(asked->answer, Confidence::Sure);
        }
        // An empty string means that the pictures agree; otherwise the text describes the
        // difference.
        EXPECT_EQ(test::DifferingPixels(form.Frames().Grab(), recorded[static_cast<std::size_t>(page)], 1), "");
    }
    // And the command line draws the turned page as the window showed it.
    const QString picture = dir.filePath(QStringLiteral("seite1.png"));
    // Pages count from 1 on the command line, so page 1 is recorded[0]. The size is passed
    // explicitly because the window's frame is not the standard lesson frame.
    const test::ChildRun run = test::RunChild(
        QStringLiteral(KALVEROTINEN_BINARY),
        {"--lesson", path, "--lesson-page", "1", "--snapshot", picture, "--size",
         QStringLiteral("%1x%2").arg(frame.width).arg(frame.height)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage written(picture);
    // The grab is converted to the format of the file read back, so that a different pixel layout
    // does not count as a difference.
    EXPECT_EQ(test::DifferingPixels(written, recorded[0].convertToFormat(written.format()), 1), "");
}

}  // namespace
}  // namespace kalv
