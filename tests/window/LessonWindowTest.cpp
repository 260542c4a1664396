// Lessons in the window: a page shows what the command line draws for it
// (after the pages before, whose GL state it inherits), a broken file is
// told and loses nothing, and a question is asked before its page is shown
// with the tools that would tell the answer unavailable.

#include "AnimationSaving.h"
#include "ChildProcess.h"
#include "CommandLine.h"
#include "ExampleMenu.h"
#include "FrameStepping.h"
#include "LessonMarks.h"
#include "LessonPanel.h"
#include "LessonPictures.h"
#include "LessonPlayer.h"
#include "Panes.h"
#include "LessonRecorder.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "OptionTable.h"
#include "PictureDifference.h"
#include "ProjectorItems.h"
#include "Probe.h"
#include "SceneMenu.h"
#include "LessonWindow.h"
#include "SpinEdit.h"
#include "StartOnWindow.h"
#include "PageDialog.h"
#include "VolumeTool.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QSpinBox>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <cstdlib>
#include <tuple>

namespace kalv {
namespace {

// 6.5 culling front faces, then 6.2, which leaves culling as it finds it:
// the tori's picture in page 2 depends on page 1.
constexpr const char* kCarryOver = R"({"format": 1, "title": "Culling reicht weiter", "language": "de", "steps": [
    {"state": {"example": "6.5", "value1": 1}, "note": "Vorderseiten weg."},
    {"state": {"example": "6.2", "axes": true}, "note": "Die Tori erben das Culling."}]})";

// Two questions: which picture Value1 = 1 gives (the second), and which
// object wins the middle pixel of 6.1 with the depth test on.
constexpr const char* kQuestions = R"({"format": 1, "title": "Fragen", "language": "de", "steps": [
    {"state": {"example": "6.1"}, "note": "Tiefentest an."},
    {"state": {"example": "6.1", "value1": 1}, "note": "Die Kugel kommt zuletzt.",
     "question": {"kind": "picture", "text": "Welches Bild?", "answer": 2,
                  "choices": [{"example": "6.1"}, {"example": "6.1", "value1": 1}]}},
    {"state": {"example": "6.1"}, "note": "Der Kegel liegt vorn.",
     "question": {"kind": "pixel", "text": "Wer gewinnt?", "pixel": "640,500", "answer": 1,
                  "choices": ["Kegel", "Kugel", "keins / Hintergrund"]}}]})";

class LessonWindowTest : public test::LessonWindow {
protected:
    static void CloseMessages()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->close();
    }
    QTemporaryDir dir;
};

TEST_F(LessonWindowTest, EachPageShowsWhatTheLessonDrawsForIt)
{
    const QString path = Write(kCarryOver);
    // Another example first: the lesson starts from a fresh context all the same.
    form.Examples->Choose(3);
    form.FormPaint();
    ASSERT_TRUE(lessons().Open(path));
    const LessonRead read = LoadLesson(path);
    ASSERT_TRUE(read.lesson);
    // Forwards, back, forwards again, and opened at the second page: its
    // picture needs the culling the first leaves.
    for (int page : {0, 1, 0, 1, -1}) {
        SCOPED_TRACE(page);
        if (page < 0)
            ASSERT_TRUE(lessons().Open(path, page = 1));
        else if (page > lessons().Page())
            Press(Qt::Key_PageDown, Qt::ControlModifier);
        else if (page < lessons().Page())
            Press(Qt::Key_PageUp, Qt::ControlModifier);
        ASSERT_EQ(lessons().Page(), page);
        EXPECT_EQ(panel().PositionText(), QStringLiteral("Seite %1 von 2").arg(page + 1));
        EXPECT_EQ(panel().NoteText(), read.lesson->pages[static_cast<std::size_t>(page)].note);
        const QImage shown = form.Frames().Grab();
        ASSERT_FALSE(shown.isNull());
        // Drawn smaller beside the lesson's pane: the size with the view it keeps.
        const ClientSize client = form.Frames().DrawingClientSize();
        ASSERT_EQ(QSize(client.width, client.height), shown.size());
        const QImage expected = PagePicture(*read.lesson, page, client);
        EXPECT_EQ(test::DifferingPixels(expected, shown.convertToFormat(expected.format()), 1), "");
    }
    EXPECT_TRUE(form.CheckBox1->isChecked()) << "the page's axes reach the control";
    // A state without the axes clears them again, as a fresh start would.
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_FALSE(form.CheckBox1->isChecked());
}

TEST_F(LessonWindowTest, ABrokenFileIsToldAndTheOpenLessonStays)
{
    ASSERT_TRUE(lessons().Open(Write(kCarryOver)));
    lessons().Next();
    const struct {
        const char* json;
        std::vector<const char*> says;
    } cases[] = {
        {R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {"value1": "drei"}}]})",
         {"kaputt.kalv.json", "Seite 1", "„value1“"}},
        {"{ nicht json", {"kaputt.kalv.json", "Zeile 1"}},
        {R"({"format": 2, "title": "T", "language": "de", "steps": []})", {"kaputt.kalv.json", "„format“"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(lessons().Open(Write(c.json, "kaputt.kalv.json")));
        for (const char* part : c.says)
            EXPECT_TRUE(lessons().LastError().contains(QString::fromUtf8(part)))
                << part << " not in " << lessons().LastError().toStdString();
        CloseMessages();
        EXPECT_EQ(lessons().Lesson()->title, QStringLiteral("Culling reicht weiter"));
        EXPECT_EQ(lessons().Page(), 1);
        EXPECT_TRUE(panel().isVisible());
    }
    EXPECT_FALSE(lessons().Open(Write(kCarryOver), 2)) << "a page the lesson does not have";
    EXPECT_TRUE(lessons().LastError().contains(QStringLiteral("2 Seiten")));
    CloseMessages();
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(lessons().Page(), 0) << "the window still answers";
}

// With English chosen the same refusals are told in English (words of this
// test, not of the catalogue) and lose nothing either.
TEST_F(LessonWindowTest, ABrokenFileIsToldInTheInterfaceLanguage)
{
    for (QAction* item : form.Projector().LanguageItems->actions())
        if (static_cast<Language>(item->data().toInt()) == Language::English)
            item->trigger();
    ASSERT_TRUE(lessons().Open(Write(kCarryOver)));
    lessons().Next();
    const struct {
        const char* json;  // none: kCarryOver opened at its third page
        std::vector<const char*> says;
    } cases[] = {
        {"{ nicht json", {"kaputt.kalv.json", "line 1", "not valid JSON"}},
        {R"({"format": 2, "title": "T", "language": "de", "steps": []})", {"“format”", "version 2 is not supported"}},
        {R"({"format": 1, "title": "T", "language": "de", "steps": [{"state": {"motion": "w"}}]})",
         {"page 1, “motion”", "no motion"}},
        {nullptr, {"l.kalv.json", "2 pages, no page 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.front());
        EXPECT_FALSE(c.json ? lessons().Open(Write(c.json, "kaputt.kalv.json")) : lessons().Open(Write(kCarryOver), 2));
        QString told;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                told = box->text();
        EXPECT_EQ(told, lessons().LastError()) << "the message box tells it";
        for (const char* part : c.says)
            EXPECT_TRUE(told.contains(QString::fromUtf8(part))) << part << " not in " << told.toStdString();
        for (const char* german : {"Zeile", "Seite", "„", "keine"})
            EXPECT_FALSE(told.contains(QString::fromUtf8(german))) << german << " in " << told.toStdString();
        CloseMessages();
        EXPECT_EQ(lessons().Lesson()->title, QStringLiteral("Culling reicht weiter"));
        EXPECT_EQ(lessons().Page(), 1);
        EXPECT_TRUE(panel().isVisible());
    }
}

TEST_F(LessonWindowTest, AQuestionIsAnsweredByKeyboardWithTheRevealingToolsUnavailable)
{
    const QString path = Write(kQuestions);
    ASSERT_TRUE(lessons().Open(path));
    form.GLState().StateItem->setChecked(true);
    form.Volume().Item->setChecked(true);
    Press(Qt::Key_PageDown, Qt::ControlModifier);

    // Asked: the scene still shows the page before, the tools are off and stay off.
    ASSERT_TRUE(lessons().Asking());
    EXPECT_EQ(panel().QuestionText(), QStringLiteral("Welches Bild?"));
    EXPECT_EQ(panel().ChoiceCount(), 2);
    EXPECT_EQ(form.Wert1->Value(), 0);
    EXPECT_TRUE(panel().NoteText().isEmpty()) << "the note explains the answer: it waits";
    TForm1& tools = form;
    EXPECT_FALSE(tools.GLState().StateItem->isChecked());
    EXPECT_FALSE(tools.Volume().Item->isChecked());
    const auto revealing = [&] {
        return std::vector<QAction*>{tools.Depth().DepthViewItem, tools.Depth().LinearDepthItem, tools.GLState().StateItem, tools.History().HistoryItem,
                                     tools.Volume().Item, form.Stepping().SteppingItem};
    };
    for (QAction* item : revealing())
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(tools.Depth().DepthViewItem->isChecked());
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(form.Stepping().Active()) << "stepping would show the frame's objects one by one";
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(lessons().Page(), 1) << "no walking past an open question";
    const QString description = form.DrawingArea->accessibleDescription();

    // The wrong picture, by its digit: a prediction, shown only once how sure is said.
    Press(Qt::Key_1);
    EXPECT_TRUE(lessons().Asking());
    EXPECT_EQ(panel().Picked(), 0);
    EXPECT_TRUE(panel().NoteText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), panel().ReasonEdit()) << "then why, typed at once";
    QTest::keyClicks(panel().ReasonEdit(), QStringLiteral("die Kugel liegt hinten"));
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), panel().ConfidenceButton(Confidence::Sure));
    EXPECT_TRUE(lessons().Asking());
    Press(Qt::Key_Return);
    EXPECT_FALSE(lessons().Asking());
    EXPECT_TRUE(panel().VerdictText().startsWith(QStringLiteral("Leider falsch"))) << panel().VerdictText().toStdString();
    EXPECT_EQ(panel().NoteText(), QStringLiteral("Die Kugel kommt zuletzt."));
    EXPECT_EQ(panel().ScoreText(), QStringLiteral("0 von 1 richtig"));
    EXPECT_EQ(form.Wert1->Value(), 1) << "the true state shown after the answer";
    EXPECT_NE(form.DrawingArea->accessibleDescription(), description) << "told only now";
    for (QAction* item : revealing())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

    // The right object, by arrow and Enter.
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(lessons().Asking());
    ASSERT_EQ(panel().ChoiceCount(), 3);
    const LessonRead read = LoadLesson(path);
    ASSERT_TRUE(read.lesson);
    ASSERT_EQ(PixelWinner(*read.lesson, 2), QStringLiteral("Kegel")) << "the lesson's fact, from the frame";
    EXPECT_FALSE(tools.History().HistoryItem->isEnabled());
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    Press(Qt::Key_Return);
    EXPECT_TRUE(lessons().Asking());
    Press(Qt::Key_Return);
    Press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), panel().ConfidenceButton(Confidence::Guessed));
    Press(Qt::Key_Return);
    EXPECT_EQ(panel().VerdictText(), QStringLiteral("Richtig."));
    EXPECT_EQ(panel().ScoreText(), QStringLiteral("1 von 2 richtig"));
    EXPECT_TRUE(panel().HistoryText().startsWith(QStringLiteral("Pixel-Geschichte von 640,500:\n")))
        << panel().HistoryText().toStdString();
    EXPECT_TRUE(panel().HistoryText().contains(QStringLiteral("Kegel")));

    // Back and forth: an answered question is not asked again.
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_FALSE(lessons().Asking());
    EXPECT_EQ(panel().ScoreText(), QStringLiteral("1 von 2 richtig"));
}

TEST_F(LessonWindowTest, AQuestionOnTheFirstPageCoversTheSceneAndTheMouseAnswers)
{
    const QString path = Write(R"({"format": 1, "title": "F", "language": "de", "steps": [
        {"state": {"example": "6.1", "value1": 1},
         "question": {"kind": "picture", "text": "Welches Bild?", "answer": 2,
                      "choices": [{"example": "6.1"}, {"example": "6.1", "value1": 1}]}}]})");
    ASSERT_TRUE(lessons().Open(path));
    ASSERT_TRUE(lessons().Asking());
    EXPECT_TRUE(lessons().Cover()->isVisible());
    QTest::mouseClick(panel().Choice(0), Qt::LeftButton);
    QTest::mouseClick(panel().Choice(1), Qt::LeftButton);
    EXPECT_TRUE(lessons().Cover()->isVisible()) << "a prediction may change until how sure is said";
    EXPECT_EQ(panel().Picked(), 1);
    QTest::mouseClick(panel().ConfidenceButton(Confidence::RatherSure), Qt::LeftButton);
    EXPECT_FALSE(lessons().Cover()->isVisible());
    ASSERT_EQ(lessons().Result({}).answers.size(), 1u);
    EXPECT_EQ(lessons().Result({}).answers[0].choice, 1);
    EXPECT_EQ(lessons().Result({}).answers[0].confidence, Confidence::RatherSure);
    EXPECT_EQ(panel().VerdictText(), QStringLiteral("Richtig."));
    EXPECT_EQ(panel().ScoreText(), QStringLiteral("1 von 1 richtig"));
}

// The ring around a question's pixel lies where the window draws the scene
// point the lesson's picture shows there, though the window has other proportions.
TEST_F(LessonWindowTest, TheMarkedPixelShowsTheSameScenePoint)
{
    const ClientSize lesson{kLessonPictureSize.width(), kLessonPictureSize.height()};
    const ClientSize window = form.Frames().DrawingClientSize();
    ASSERT_NE(window.width * lesson.height, window.height * lesson.width) << "proportions must differ to tell";
    form.Frames().MakeContextCurrent();
    for (bool perspective : {true, false})
        for (const auto& [x, y, z] : {std::tuple{0.0, 0.0, 0.0}, {-6.0, 3.0, 2.0}, {8.0, -5.0, -4.0}}) {
            SCOPED_TRACE(testing::Message() << perspective << " " << x << "," << y << "," << z);
            const test::Pixel inLesson = test::Project(lesson, perspective, x, y, z);
            const test::Pixel inWindow = test::Project(window, perspective, x, y, z);
            const QPoint marked = LessonPixelOnPicture(QPoint(inLesson.x, lesson.height - 1 - inLesson.y), window,
                                                       perspective);
            EXPECT_LE(std::abs(marked.x() - inWindow.x), 1);
            EXPECT_LE(std::abs(marked.y() - (window.height - 1 - inWindow.y)), 1);
        }
}

// A page shows the scene as a fresh start with its state would: an option
// of the scene that one page set and the next leaves out is back at its
// start. Every scene option of the command line's table is walked.
TEST_F(LessonWindowTest, WhatAPageLeavesOutOfTheSceneIsBackAtItsStart)
{
    const std::map<std::string, QStringList> notAtStart = {
        {"example", {"6.4"}}, {"value1", {"5"}}, {"value2", {"-6"}}, {"value3", {"7"}}, {"motion", {"all"}},
        {"speed", {"9"}},     {"angle", {"45"}}, {"turn", {"0,1,0,0"}}, {"paused", {}},      {"parallel", {}},  {"axes", {}},
        {"depth-func", {"GL_ALWAYS"}}, {"depth-mask", {"off"}}, {"depth-range", {"0.2,0.8"}},
        {"polygon-offset", {"1,1"}}, {"near", {"2"}}, {"far", {"50"}}, {"front-face", {"cw"}}, {"cull", {"on"}},
        {"cull-face", {"front"}}, {"clear-depth", {"0.5"}}};
    const StartState start = StartStateFor(CommandLineOptions{});
    auto atStart = [&] {
        const ViewState& view = form.State();
        const bool still = view.RotAxis[0] == 0.0f && view.RotAxis[1] == 0.0f && view.RotAxis[2] == 0.0f;
        return view.ExampleId == start.view.ExampleId && form.Wert1->Value() == start.fields.value1 &&
               form.Wert2->Value() == start.fields.value2 && form.Wert3->Value() == start.fields.value3 &&
               form.SpinEdit1->Value() == start.fields.speed && view.RotAngle == start.view.RotAngle && IsIdentityTurn(view.Turn) &&
               form.RadioGroup1Items->checkedId() == 0 && still &&
               form.CheckBox2->isChecked() == start.view.MotionEnabled &&
               view.MotionEnabled == start.view.MotionEnabled && view.Perspective == start.view.Perspective &&
               form.RadioGroup2Items->checkedId() == (start.view.Perspective ? 0 : 1) &&
               view.AxesVisible == start.view.AxesVisible && form.CheckBox1->isChecked() == start.view.AxesVisible &&
               !form.Frames().Edits().Any();
    };
    ApplyPageState(CommandLineOptions{}, form);
    ASSERT_TRUE(atStart());
    // The lab's scene is a command line's for a picture only, not the window's.
    for (const Option& option : kOptions) {
        if (option.state != StateOption::Scene || option.name == std::string("lab"))
            continue;
        SCOPED_TRACE(option.name);
        const auto value = notAtStart.find(option.name);
        ASSERT_NE(value, notAtStart.end()) << "a value away from the start for every option of the scene";
        const ParsedCommandLine page =
            ParseCommandLine(QStringList{"kalverotinen", QStringLiteral("--") + QLatin1String(option.name)} << value->second);
        ASSERT_TRUE(page.options) << page.error.toStdString();
        ApplyPageState(*page.options, form);
        EXPECT_FALSE(atStart()) << "the page's option reaches the window";
        ApplyPageState(CommandLineOptions{}, form);
        EXPECT_TRUE(atStart()) << "the next page, without it";
    }
}

// A teacher's round trip: states recorded in the window, saved, opened
// again; each page shows what the command line draws for that page.
TEST_F(LessonWindowTest, RecordedPagesSavedAndOpenedShowTheCommandLinesPictures)
{
    const QStringList states[] = {
        {"--example", "6.5", "--value1", "1"},
        {"--example", "6.2", "--axes", "--motion", "y", "--angle", "30", "--paused"},
        {"--example", "6.3", "--value1", "-40", "--parallel", "--speed", "4"},
    };
    for (const QStringList& state : states) {
        ApplyPageState(*ParseCommandLine(QStringList{"kalverotinen"} << state).options, form);
        form.FormPaint();
        form.Recorder().Record(QStringLiteral("Notiz zu ") + state.join(u' '));
    }
    const QString path = dir.filePath(QStringLiteral("aufgenommen.kalv.json"));
    ASSERT_EQ(form.Recorder().Save(path), QString());
    // Floating, the lesson's pane leaves the scene its size: the command line's pictures compare.
    form.Panes().PaneOf(&panel())->setFloating(true);
    ASSERT_TRUE(lessons().Open(path, 0));
    ASSERT_EQ(lessons().Lesson()->pages.size(), 3u);
    Relayout();
    const QSize size = form.Frames().Grab().size();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        if (page > 0)
            lessons().Next();
        EXPECT_EQ(panel().NoteText(), QStringLiteral("Notiz zu ") + states[page].join(u' '));
        const QImage shown = form.Frames().Grab();
        const QString picture = dir.filePath(QStringLiteral("seite%1.png").arg(page + 1));
        const test::ChildRun run = test::RunChild(
            QStringLiteral(KALVEROTINEN_BINARY),
            {"--lesson", path, "--lesson-page", QString::number(page + 1), "--snapshot", picture, "--size",
             QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage written(picture);
        EXPECT_EQ(test::DifferingPixels(written, shown.convertToFormat(written.format()), 1), "");
        // The command line typed by hand gives the same picture where nothing came before.
        if (page == 0) {
            const QString typed = dir.filePath(QStringLiteral("getippt.png"));
            ASSERT_EQ(test::RunChild(QStringLiteral(KALVEROTINEN_BINARY),
                                     QStringList(states[0]) << "--snapshot" << typed << "--size"
                                                            << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))
                          .exitCode,
                      0);
            EXPECT_EQ(test::DifferingPixels(QImage(typed), written), "");
        }
    }
    EXPECT_TRUE(form.State().AxesVisible == false && !form.State().Perspective) << "6.3's page: no axes, parallel";
}

// The dialog keeps a question the file could not be opened with.
TEST_F(LessonWindowTest, ThePageDialogAcceptsOnlyAQuestionThatCanBeRead)
{
    const LessonState before = RecordedState(ViewState{}, FieldValues{}, 0);
    PageDialog dialog(before, &before, &form);
    dialog.NoteEdit->setPlainText(QStringLiteral("  Der Kegel verdeckt.  "));
    dialog.KindChoice->setCurrentIndex(dialog.KindChoice->findText(QStringLiteral("Welches Objekt gewinnt dieses Pixel?")));
    dialog.TextEdit->setText(QStringLiteral("Wer gewinnt?"));
    dialog.ObjectsEdit->setText(QStringLiteral("Kegel, Kugel"));
    dialog.AnswerChoice->setValue(1);
    for (const char* bad : {"1280,0", "x,y", ""}) {
        dialog.PixelEdit->setText(QLatin1String(bad));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << bad;
    }
    dialog.PixelEdit->setText(QStringLiteral("640,500"));
    dialog.AnswerChoice->setValue(4);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "three choices, no fourth";
    dialog.AnswerChoice->setValue(1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Note(), QStringLiteral("Der Kegel verdeckt."));
    const std::optional<LessonQuestion> question = dialog.Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->objects, (QStringList{"Kegel", "Kugel", QString::fromLatin1(kNoObject)}));
    EXPECT_EQ(question->pixel, QPoint(640, 500));
    // Written and read back as the file format says.
    Lesson lesson{QStringLiteral("T"), Language::German, {{before, dialog.Note(), question}}};
    const LessonRead read = ParseLesson(LessonJson(lesson), QStringLiteral("t.kalv.json"));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    EXPECT_EQ(read.lesson->pages.front().question->answer, 0);
}

// "Animation speichern …": the window's state as the ticks --gif draws; a
// cancelled export leaves no file, not even a part of one.
TEST_F(LessonWindowTest, AnAnimationIsSavedWholeOrNotAtAll)
{
    form.Timer1->stop();  // the window's angle stays at the start's
    ApplyToWindow(*ParseCommandLine({"kalverotinen", "--example", "6.2", "--motion", "y", "--speed", "10"}).options, form);
    form.FormPaint();  // the fields reach the state
    const QString path = dir.filePath(QStringLiteral("tori.gif"));
    // Queued before Save(), which doesn't return until the export has ended. The timer fires when
    // Save() lets events through, finds the progress dialog and cancels it as a user would.
    QTimer::singleShot(0, &form, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(widget))
                progress->cancel();
    });
    EXPECT_EQ(form.Animations().Save(path, 20), QStringLiteral("abgebrochen"));
    EXPECT_FALSE(QFile::exists(path));
    // Hidden files are listed too, so a temporary file with a leading dot would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << "no part left either";

    // The same path again, now without a cancel: the broken-off export must not hinder the next
    // one.
    ASSERT_EQ(form.Animations().Save(path, 3), QString());
    QImageReader gif(path);
    EXPECT_EQ(gif.imageCount(), 3);
    const ClientSize size = form.Frames().DrawingClientSize();
    EXPECT_EQ(gif.size(), QSize(size.width, size.height));
    // Its first frame is the command line's first tick of the same state.
    const QString typed = dir.filePath(QStringLiteral("erstes.png"));
    // With --frames the snapshot name gets the frame's number: erstes.png is written as
    // erstes-001.png.
    const QString written = dir.filePath(QStringLiteral("erstes-001.png"));
    ASSERT_EQ(test::RunChild(QStringLiteral(KALVEROTINEN_BINARY),
                             {"--example", "6.2", "--motion", "y", "--speed", "10", "--snapshot", typed, "--frames", "1", "--size",
                              QStringLiteral("%1x%2").arg(size.width).arg(size.height)})
                  .exitCode,
              0);
    // The first read() gives the first frame. GIF frames use a palette, so both pictures are
    // brought to RGB32 before they are compared.
    const QImage first = gif.read().convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(written).convertToFormat(QImage::Format_RGB32);
    // The palette errs by a few levels at most (the tolerance of --gif's own test).
    EXPECT_EQ(test::DifferingPixels(first, expected, 12), "");
}

TEST_F(LessonWindowTest, TheBuiltInLessonsAreListedInTheInterfaceLanguage)
{
    QMenu* menu = lessons().LessonsMenu;
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_TRUE(menu->actions().front()->text().contains(QStringLiteral("6.1")));
    // Entries count from 0, so this is the fourth lesson, opened by its menu entry as a user
    // would.
    menu->actions().at(3)->trigger();
    ASSERT_TRUE(lessons().HasLesson());
    EXPECT_EQ(lessons().Lesson()->language, Language::German);
    EXPECT_EQ(form.State().ExampleId, 11) << "the lesson of 6.4 begins with 6.4";
    EXPECT_TRUE(lessons().OpenItem->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L));
}

}  // namespace
}  // namespace kalv
