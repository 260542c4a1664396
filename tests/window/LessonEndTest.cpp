// A lesson that behaves: it ends from every page, by its item, its pane's
// × or Esc, and leaves nothing of itself behind; when the scene on screen
// is no longer the page's, the ring and the texts about the picture give
// way until the page is back (by the pane's button or by hand), with the
// GL state the pages before it hand on; answered thumbnails keep their colours.

#include "FrameStepping.h"
#include "LessonClassroom.h"
#include "LessonMarks.h"
#include "LessonPanel.h"
#include "LessonPictures.h"
#include "LessonPlayer.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "PictureDifference.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "SpinEdit.h"
#include "LessonWindow.h"
#include "VolumeTool.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace kalv {
namespace {

// A note, a picture question (Value1 = 1 gives the second picture), a
// pixel question on 6.1's middle (the cone wins).
constexpr const char* kQuestions = R"({"format": 1, "title": "Fragen", "language": "de", "steps": [
    {"state": {"example": "6.1"}, "note": "Tiefentest an."},
    {"state": {"example": "6.1", "value1": 1}, "note": "Die Kugel kommt zuletzt.",
     "question": {"kind": "picture", "text": "Welches Bild?", "answer": 2,
                  "choices": [{"example": "6.1"}, {"example": "6.1", "value1": 1}]}},
    {"state": {"example": "6.1"}, "note": "Der Kegel liegt vorn.",
     "question": {"kind": "pixel", "text": "Wer gewinnt?", "pixel": "640,500", "answer": 1,
                  "choices": ["Kegel", "Kugel", "keins / Hintergrund"]}}]})";

// 6.5 culling front faces, then 6.2, which inherits the culling.
constexpr const char* kCarryOver = R"({"format": 1, "title": "Culling reicht weiter", "language": "de", "steps": [
    {"state": {"example": "6.5", "value1": 1}, "note": "Vorderseiten weg."},
    {"state": {"example": "6.2", "axes": true}, "note": "Die Tori erben das Culling."}]})";

class LessonEndTest : public test::LessonWindow {
protected:
    QWidget& ring() { return *form.findChild<PixelMark*>(); }
    // A frame presented and what follows it handled.
    void Settle()
    {
        form.FormPaint();
        QApplication::processEvents();
    }
    std::vector<QAction*> RevealingTools()
    {
        TForm1& tools = form;
        return {tools.Depth().DepthViewItem, tools.Depth().LinearDepthItem, tools.GLState().StateItem, tools.History().HistoryItem, tools.Volume().Item,
                form.Stepping().SteppingItem};
    }
    // The picture on screen is the one the lesson draws for the page.
    void ExpectPagePicture(const QString& path, int page)
    {
        const LessonRead read = LoadLesson(path);
        ASSERT_TRUE(read.lesson);
        const QImage shown = form.Frames().Grab();
        ASSERT_FALSE(shown.isNull());
        const ClientSize client = form.Frames().DrawingClientSize();
        const QImage expected = PagePicture(*read.lesson, page, client);
        EXPECT_EQ(test::DifferingPixels(expected, shown.convertToFormat(expected.format()), 1), "");
    }
    void Drag(QPoint by)
    {
        QWindow* surface = form.Surface();
        const QPoint from(surface->width() / 2, surface->height() / 2);
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        for (int page = 1; page <= 4; ++page)
            QTest::mouseMove(surface, from + by * page / 4);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, from + by);
    }
    QTemporaryDir dir;
};

TEST_F(LessonEndTest, EndingFromEachPageAndAfterAJumpLeavesNothingOfTheLesson)
{
    const QString path = Write(kQuestions);
    enum class Way { Item, PaneCross, Esc };
    const std::vector<std::function<void()>> reach = {
        [&] { ASSERT_TRUE(lessons().Open(path)); },                            // page 1, a note
        [&] { ASSERT_TRUE(lessons().Open(path)); lessons().Next(); },         // the picture question open
        [&] { ASSERT_TRUE(lessons().Open(path, 2)); },                         // jumped to the pixel question: the ring
        [&] { ASSERT_TRUE(lessons().Open(path, 2)); lessons().Answer(0); },   // its history shown
        [&] { ASSERT_TRUE(lessons().Open(path, 2)); lessons().Back(); },      // a jump back to the open picture question
    };
    for (Way way : {Way::Item, Way::PaneCross, Way::Esc})
        for (std::size_t at = 0; at < reach.size(); ++at) {
            SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(way) << ", case " << at);
            reach[at]();
            Settle();
            ASSERT_TRUE(lessons().HasLesson());
            EXPECT_EQ(ring().isVisible(), at == 2 || at == 3) << "a pixel question rings its pixel";
            EXPECT_TRUE(lessons().EndItem->isEnabled());
            switch (way) {
            case Way::Item: lessons().EndItem->trigger(); break;
            case Way::PaneCross: form.Panes().PaneOf(&panel())->close(); break;
            case Way::Esc:
                panel().BackButton()->setEnabled(true);
                panel().BackButton()->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return panel().BackButton()->hasFocus(); }, 3000));
                Press(Qt::Key_Escape);
                break;
            }
            if (at == 3) {  // an answer not saved: asked first, and given up
                ASSERT_NE(lessons().EndQuestion(), nullptr);
                EXPECT_TRUE(lessons().HasLesson());
                QTest::mouseClick(lessons().EndQuestion()->button(QMessageBox::Discard), Qt::LeftButton);
            }
            Settle();
            EXPECT_EQ(lessons().EndQuestion(), nullptr);
            EXPECT_FALSE(lessons().HasLesson());
            for (QAction* item : RevealingTools())
                EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
            EXPECT_FALSE(ring().isVisible());
            EXPECT_FALSE(lessons().Cover()->isVisible());
            EXPECT_FALSE(form.Panes().PaneOf(&panel())->isVisible());
            for (const QString& text : {panel().QuestionText(), panel().NoteText(), panel().HistoryText(),
                                        panel().VerdictText(), panel().PositionText(), panel().ScoreText(),
                                        panel().SceneLeftText()})
                EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            EXPECT_EQ(panel().ChoiceCount(), 0);
            for (QAction* item : {lessons().NextItem, lessons().BackItem, lessons().EndItem,
                                  form.Classroom().SaveAnswersItem, form.Classroom().WorksheetItem})
                EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
            // The tools work again: one switched on stays on, the window's own states are free.
            Press(Qt::Key_T, Qt::ControlModifier);
            EXPECT_TRUE(form.Depth().DepthViewItem->isChecked());
            form.Depth().DepthViewItem->setChecked(false);
            Press(Qt::Key_4, Qt::ControlModifier);
            Settle();
            EXPECT_FALSE(panel().SceneLeft()) << "no lesson, nothing to leave";
        }
}

// Esc goes first to the armed probe and to stepping, then to the focused
// pane: the lesson ends only when nothing else takes the key.
TEST_F(LessonEndTest, EscEndsTheLessonAfterTheArmedProbeAndStepping)
{
    ASSERT_TRUE(lessons().Open(Write(kQuestions)));
    for (const bool stepping : {true, false}) {
        SCOPED_TRACE(stepping);
        if (stepping)
            form.Stepping().Start();
        else
            form.History().HistoryItem->trigger();
        ASSERT_TRUE(stepping ? form.Stepping().Active() : form.History().ProbeArmed());
        panel().NextButton()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel().NextButton()->hasFocus(); }, 3000));
        Press(Qt::Key_Escape);
        EXPECT_FALSE(stepping ? form.Stepping().Active() : form.History().ProbeArmed());
        EXPECT_TRUE(lessons().HasLesson());
    }
    panel().NextButton()->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(lessons().HasLesson());
}

// Every input that changes the scene leaves the page; what only changes
// how it is looked at does not. Each way out is followed by the way back,
// by hand where there is one, else by the pane's button.
TEST_F(LessonEndTest, LeavingThePageIsNoticedForEachKindOfInputAndReturningRestoresIt)
{
    const QString path = Write(kQuestions);
    ASSERT_TRUE(lessons().Open(path, 2));
    lessons().Answer(0);  // the pixel's history and the ring now explain the picture
    Settle();
    ASSERT_TRUE(ring().isVisible());
    const QString note = panel().NoteText();
    ASSERT_FALSE(panel().HistoryText().isEmpty());
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        return [this, k, m] {
            form.DrawingArea->setFocus();
            Press(k, m);
        };
    };
    const auto fullScreen = [&](bool on) {
        if (form.Projector().FullScreenItem->isChecked() != on)
            form.Projector().FullScreenItem->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen() == on; }, 3000));
    };
    const std::function<void()> none;
    const struct {
        const char* input;
        std::function<void()> leave;
        std::function<void()> back;  // none: the pane's button
        bool counts;
    } inputs[] = {
        {"another example", key(Qt::Key_4), key(Qt::Key_1), true},
        {"Value1", key(Qt::Key_Up), key(Qt::Key_Down), true},
        {"Value2", [&] { form.Wert2->SetValue(3); }, [&] { form.Wert2->SetValue(0); }, true},
        {"Value3", [&] { form.Wert3->SetValue(-3); }, none, true},
        {"projection", [&] { form.RadioGroup2Items->button(1)->click(); },
         [&] { form.RadioGroup2Items->button(0)->click(); }, true},
        {"axes", [&] { form.CheckBox1->click(); }, [&] { form.CheckBox1->click(); }, true},
        {"motion", [&] { form.RadioGroup1Items->button(2)->click(); },
         [&] { form.RadioGroup1Items->button(0)->click(); }, true},
        {"paused", [&] { form.CheckBox2->click(); }, [&] { form.CheckBox2->click(); }, true},
        {"drag", [&] { Drag(QPoint(90, 40)); }, key(Qt::Key_0), true},
        {"another drag", [&] { Drag(QPoint(-30, 70)); }, none, true},
        {"Value1 in full screen",
         [&] {
             fullScreen(true);
             key(Qt::Key_Up)();
         },
         [&] {
             key(Qt::Key_Down)();
             fullScreen(false);
         },
         true},
        {"full screen", [&] { fullScreen(true); }, [&] { fullScreen(false); }, false},
        {"speed", [&] { form.SpinEdit1->SetValue(7); }, [&] { form.SpinEdit1->SetValue(1); }, false},
        {"text size", [&] { form.Preferences().SetTextPercent(150, false); },
         [&] { form.Preferences().SetTextPercent(100, false); }, false},
        {"controls beside", [&] { form.Projector().ControlsBesideItem->toggle(); },
         [&] { form.Projector().ControlsBesideItem->toggle(); }, false},
        {"depth view", [&] { form.Depth().DepthViewItem->setChecked(true); },
         [&] { form.Depth().DepthViewItem->setChecked(false); }, false},
    };
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.input);
        c.leave();
        Relayout();
        Settle();
        EXPECT_EQ(lessons().SceneLeft(), c.counts);
        EXPECT_EQ(panel().SceneLeft(), c.counts);
        EXPECT_EQ(ring().isVisible(), !c.counts);
        if (c.counts) {
            EXPECT_EQ(panel().SceneLeftText(), QStringLiteral("Die Szene entspricht nicht mehr Seite 3."));
            EXPECT_TRUE(panel().ReturnButton()->isVisible());
            EXPECT_EQ(panel().ReturnButton()->text(), QStringLiteral("Zurück zu Seite 3"));
            for (QLabel* label : panel().findChildren<QLabel*>()) {
                if (label->isVisible()) {
                    EXPECT_NE(label->text(), note) << "the note explains the page's picture, not this one";
                }
            }
        }
        if (c.back)
            c.back();
        else
            panel().ReturnButton()->click();
        Relayout();
        Settle();
        EXPECT_FALSE(lessons().SceneLeft());
        EXPECT_FALSE(panel().ReturnButton()->isVisible());
        EXPECT_TRUE(ring().isVisible());
        EXPECT_EQ(panel().NoteText(), note);
        EXPECT_FALSE(panel().HistoryText().isEmpty());
        EXPECT_EQ(form.Wert3->Value(), 0);
        EXPECT_TRUE(IsIdentityTurn(form.State().Turn));
        ExpectPagePicture(path, 2);
    }
}

// Back at the page by hand after visiting another example: the example
// the page's picture depends on is drawn again first, so that the GL state
// it hands on is the lesson's, not the visit's.
TEST_F(LessonEndTest, ReturningByHandRestoresTheGLStateThePagesBeforeHandOn)
{
    const QString path = Write(kCarryOver);
    ASSERT_TRUE(lessons().Open(path, 1));
    Settle();
    ExpectPagePicture(path, 1);
    form.DrawingArea->setFocus();
    Press(Qt::Key_5, Qt::ControlModifier);  // 6.5 with Value1 = 0 culls back faces, and leaves it so
    Settle();
    ASSERT_TRUE(lessons().SceneLeft());
    Press(Qt::Key_2, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(lessons().SceneLeft());
    ExpectPagePicture(path, 1);
    // The visit's culling would have drawn another picture: the check can tell.
    const LessonRead visit = ParseLesson(QByteArray(R"({"format": 1, "title": "T", "language": "de", "steps": [
        {"state": {"example": "6.5"}}, {"state": {"example": "6.2", "axes": true}}]})"), QStringLiteral("v.kalv.json"));
    ASSERT_TRUE(visit.lesson);
    const LessonRead read = LoadLesson(path);
    const ClientSize client = form.Frames().DrawingClientSize();
    EXPECT_NE(PagePicture(*visit.lesson, 1, client), PagePicture(*read.lesson, 1, client));
}

// Left while a question is open: the scene is not the page before any
// more; an answer then shows the page as the pages before it leave it,
// and walking on draws them again.
TEST_F(LessonEndTest, AnAnswerOrAPageFromALeftSceneShowsTheLessonsOwnPicture)
{
    const QString path = Write(kQuestions);
    ASSERT_TRUE(lessons().Open(path));
    Settle();
    form.DrawingArea->setFocus();
    Press(Qt::Key_4, Qt::ControlModifier);
    Settle();
    ASSERT_TRUE(lessons().SceneLeft());
    EXPECT_EQ(panel().SceneLeftText(), QStringLiteral("Die Szene entspricht nicht mehr Seite 1."));
    lessons().Next();  // the picture question, over the first page drawn again
    Settle();
    ASSERT_TRUE(lessons().Asking());
    EXPECT_FALSE(lessons().SceneLeft());
    ExpectPagePicture(path, 0);
    Press(Qt::Key_5, Qt::ControlModifier);
    Settle();
    ASSERT_TRUE(lessons().SceneLeft());
    EXPECT_EQ(panel().QuestionText(), QStringLiteral("Welches Bild?")) << "the question stands";
    // In English too, said again in place when the language changes.
    for (QAction* item : form.Projector().LanguageItems->actions())
        if (static_cast<Language>(item->data().toInt()) == Language::English)
            item->trigger();
    EXPECT_EQ(panel().SceneLeftText(), QStringLiteral("The scene no longer matches page 2."));
    EXPECT_EQ(panel().ReturnButton()->text(), QStringLiteral("Back to page 2"));
    EXPECT_EQ(lessons().EndItem->text(), QStringLiteral("End lesson"));
    for (QAction* item : form.Projector().LanguageItems->actions())
        if (static_cast<Language>(item->data().toInt()) == Language::German)
            item->trigger();
    lessons().Answer(1);
    Settle();
    EXPECT_FALSE(lessons().SceneLeft());
    EXPECT_EQ(panel().VerdictText(), QStringLiteral("Richtig."));
    ExpectPagePicture(path, 1);
}

// A jump draws only the pages whose GL state counts; a question still
// stands on the page before it, though that one writes none (the title).
TEST_F(LessonEndTest, AQuestionReachedByAJumpStandsOnThePageBefore)
{
    const QString path = Write(R"({"format": 1, "title": "T", "language": "de", "steps": [
        {"state": {"example": "6.5", "value1": 1}}, {"state": {}, "note": "Nur der Titel."},
        {"state": {"example": "6.2"}, "question": {"kind": "picture", "text": "Welches Bild?", "answer": 1,
                                                    "choices": [{"example": "6.2"}, {"example": "6.3"}]}}]})");
    ASSERT_TRUE(lessons().Open(path, 2));
    Settle();
    ASSERT_TRUE(lessons().Asking());
    EXPECT_EQ(form.State().ExampleId, 0) << "the title, as the page before shows it";
    EXPECT_FALSE(lessons().SceneLeft());
    ExpectPagePicture(path, 1);
}

// Answered, the candidates are still the pictures the question showed;
// the right one is framed and the chosen one stays pressed.
TEST_F(LessonEndTest, AnsweredThumbnailsKeepTheirColoursTheRightOneFramed)
{
    const QString path = Write(kQuestions);
    ASSERT_TRUE(lessons().Open(path));
    lessons().Next();
    ASSERT_EQ(panel().ChoiceCount(), 2);
    const LessonRead read = LoadLesson(path);
    const std::vector<QImage> thumbnails = ChoiceThumbnails(*read.lesson, 1);
    ASSERT_EQ(thumbnails.size(), 2u);
    // How many of the button's pixels are coloured as it is drawn on screen.
    const auto coloured = [](QAbstractButton* button) {
        const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                count += QColor(drawn.pixel(x, y)).hsvSaturation() > 80 ? 1 : 0;
        return count;
    };
    const int colouredBefore = coloured(panel().Choice(0));
    ASSERT_GT(colouredBefore, 100) << "the scene's colours in the thumbnail";
    lessons().Answer(0);  // the wrong one
    ASSERT_FALSE(lessons().Asking());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QAbstractButton* button = panel().Choice(i);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->isChecked(), i == 0) << "the chosen one stays pressed";
        EXPECT_EQ(button->text(), QString::number(i + 1) + (i == 1 ? QStringLiteral(" ✓") : QStringLiteral(" ✗")));
        const QImage shown = button->icon().pixmap(button->iconSize(), button->devicePixelRatioF(), QIcon::Disabled)
                                 .toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage thumbnail = thumbnails[static_cast<std::size_t>(i)].convertToFormat(QImage::Format_ARGB32);
        const int frame = static_cast<int>(kThumbnailFrame * shown.devicePixelRatio());
        ASSERT_EQ(shown.size(), thumbnail.size() + QSize(2 * frame, 2 * frame));
        EXPECT_EQ(shown.copy(QRect(QPoint(frame, frame), thumbnail.size())), thumbnail) << "pixel for pixel the picture";
        int framePixels = 0;
        for (int x = 0; x < shown.width(); ++x)
            for (int y : {0, shown.height() - 1})
                framePixels += shown.pixel(x, y) == kThumbnailFrameColour ? 1 : 0;
        EXPECT_EQ(framePixels, i == 1 ? 2 * shown.width() : 0) << "only the right one framed";
    }
    EXPECT_GE(coloured(panel().Choice(0)), colouredBefore * 9 / 10) << "not greyed";
}


// Answers given and not yet saved: whichever way the lesson would end, it
// asks first; cancelled, the lesson stays with its answers; given up, it ends.
class UnsavedAnswersTest : public LessonEndTest {
protected:
    // The picture question answered by the learner: the second picture, rather sure, with a reason.
    void AnswerPictureQuestion(const QString& reason)
    {
        ASSERT_TRUE(lessons().Open(lessonPath));
        lessons().Next();
        ASSERT_TRUE(lessons().Asking());
        QTest::mouseClick(panel().Choice(1), Qt::LeftButton);
        QTest::keyClicks(panel().ReasonEdit(), reason);
        QTest::mouseClick(panel().ConfidenceButton(Confidence::RatherSure), Qt::LeftButton);
        ASSERT_FALSE(lessons().Asking());
        ASSERT_TRUE(lessons().Unsaved());
    }
    QAbstractButton* Button(QMessageBox::StandardButton which)
    {
        QMessageBox* box = lessons().EndQuestion();
        return box ? box->button(which) : nullptr;
    }
    // Answers the name and the file dialogs of saving from inside their own event loops.
    void AnswerSavingWith(const QString& student, const QString& file)
    {
        // Each answered from its own event loop: the file dialog opens only
        // once the name dialog's loop has returned.
        QTimer::singleShot(0, [=] {
            static_cast<void>(QTest::qWaitFor([&] {
                auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return false;
                dialog->setTextValue(student);
                dialog->accept();
                QTimer::singleShot(0, [=] { AnswerFileDialog(file); });
                return true;
            }, 5000));
        });
    }
    static void AnswerFileDialog(const QString& file)
    {
        static_cast<void>(QTest::qWaitFor([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            if (file.isEmpty()) {
                dialog->reject();
                return true;
            }
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
            return true;
        }, 5000));
    }
    QString lessonPath = Write(kQuestions);
};

TEST_F(UnsavedAnswersTest, EscInTheReasonFieldLeavesTheFieldAndKeepsTheLessonAndTheText)
{
    ASSERT_TRUE(lessons().Open(lessonPath));
    lessons().Next();
    QTest::mouseClick(panel().Choice(1), Qt::LeftButton);
    QLineEdit* reason = panel().ReasonEdit();
    reason->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reason->hasFocus(); }, 3000));
    QTest::keyClicks(reason, QStringLiteral("weil die Kugel zuletzt kommt"));
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(lessons().HasLesson());
    EXPECT_TRUE(lessons().Asking());
    EXPECT_EQ(lessons().EndQuestion(), nullptr);
    EXPECT_TRUE(form.Panes().PaneOf(&panel())->isVisible());
    EXPECT_FALSE(reason->hasFocus()) << "the field is left";
    EXPECT_EQ(form.Panes().Focused(), form.Panes().PaneOf(&panel())) << "for the pane around it";
    EXPECT_EQ(reason->text(), QStringLiteral("weil die Kugel zuletzt kommt"));
    EXPECT_EQ(panel().Picked(), 1);

    // The prediction given after all carries the text typed.
    QTest::mouseClick(panel().ConfidenceButton(Confidence::Sure), Qt::LeftButton);
    const LessonResult result = lessons().Result({});
    ASSERT_EQ(result.answers.size(), 1u);
    EXPECT_EQ(result.answers[0].reason, QStringLiteral("weil die Kugel zuletzt kommt"));
}

// Esc as the user presses it, to the widget with the focus: in a pane's
// field it leaves the field, and the next closes that pane, not the newer
// one; in a value field it leaves the field, and no pane closes.
TEST_F(UnsavedAnswersTest, AfterEscInAFieldTheNextEscClosesThePaneTheFieldWasIn)
{
    ASSERT_TRUE(lessons().Open(lessonPath));
    lessons().Next();
    QTest::mouseClick(panel().Choice(1), Qt::LeftButton);
    auto* newer = new QLabel(QStringLiteral("Platzhalter"));
    newer->setAccessibleName(QStringLiteral("Platzhalter"));
    form.Panes().Add(newer, nullptr, QStringLiteral("Platzhalter"));
    newer->show();
    Settle();
    ASSERT_EQ(form.Panes().MostRecent(), form.Panes().PaneOf(newer));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QLineEdit* reason = panel().ReasonEdit();
    reason->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reason->hasFocus(); }, 3000));
    QTest::keyClicks(reason, QStringLiteral("weil"));

    Press(Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(reason->hasFocus());
    EXPECT_TRUE(lessons().HasLesson());
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u) << "the first Esc closes nothing";
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(lessons().EndQuestion(), nullptr) << "no answer given yet: nothing to ask";
    EXPECT_FALSE(lessons().HasLesson()) << "the pane the field was in closed";
    EXPECT_TRUE(newer->isVisible()) << "not the pane opened last";

    // A value field: Esc only leaves it, the pane stays; typed, the value stays typed.
    form.Wert2->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert2->hasFocus(); }, 3000));
    form.Wert2->selectAll();
    QTest::keyClicks(form.Wert2, QStringLiteral("7"));
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(form.Wert2->hasFocus());
    EXPECT_TRUE(newer->isVisible());
    EXPECT_EQ(form.Wert2->Value(), 7);
}

TEST_F(UnsavedAnswersTest, EachWayOfEndingAsksCancelKeepsEverythingDiscardEnds)
{
    const QString other = Write(kCarryOver, "other.kalv.json");
    enum class Way { Item, PaneCross, Esc, OpenAnother, CloseWindow };
    for (Way way : {Way::Item, Way::PaneCross, Way::Esc, Way::OpenAnother, Way::CloseWindow}) {
        SCOPED_TRACE(static_cast<int>(way));
        AnswerPictureQuestion(QStringLiteral("weil zuletzt"));
        Settle();
        const auto end = [&] {
            switch (way) {
            case Way::Item: lessons().EndItem->trigger(); break;
            case Way::PaneCross: form.Panes().PaneOf(&panel())->close(); break;
            case Way::Esc:
                form.activateWindow();  // back from the question
                ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
                panel().BackButton()->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return panel().BackButton()->hasFocus(); }, 3000));
                Press(Qt::Key_Escape);
                break;
            case Way::OpenAnother: EXPECT_FALSE(lessons().Open(other)) << "not yet: asked first"; break;
            case Way::CloseWindow: form.close(); break;
            }
            Settle();
        };
        for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
            end();
            ASSERT_NE(Button(answer), nullptr) << "asked";
            EXPECT_TRUE(lessons().HasLesson());
            QTest::mouseClick(Button(answer), Qt::LeftButton);
            Settle();
            EXPECT_EQ(lessons().EndQuestion(), nullptr);
            if (answer == QMessageBox::Cancel) {
                EXPECT_TRUE(lessons().HasLesson());
                EXPECT_EQ(lessons().Path(), lessonPath);
                EXPECT_EQ(lessons().Page(), 1);
                EXPECT_TRUE(lessons().Unsaved());
                const LessonResult result = lessons().Result({});
                ASSERT_EQ(result.answers.size(), 1u);
                EXPECT_EQ(result.answers[0].choice, 1);
                EXPECT_EQ(result.answers[0].reason, QStringLiteral("weil zuletzt"));
                EXPECT_TRUE(form.Panes().PaneOf(&panel())->isVisible());
                EXPECT_FALSE(panel().NoteText().isEmpty());
                EXPECT_TRUE(form.isVisible());
            }
        }
        EXPECT_FALSE(lessons().Unsaved());
        if (way == Way::OpenAnother) {
            EXPECT_EQ(lessons().Path(), other) << "the other lesson opened once the answers were given up";
            lessons().EndItem->trigger();  // nothing to save: no question
            EXPECT_EQ(lessons().EndQuestion(), nullptr);
        }
        EXPECT_FALSE(lessons().HasLesson());
        EXPECT_FALSE(form.Panes().PaneOf(&panel())->isVisible());
        if (way == Way::CloseWindow) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 3000)) << "the window closes after all";
        }
    }
}

TEST_F(UnsavedAnswersTest, SavingWritesTheAnswersGivenAndEndsAfterSavingNothingIsAsked)
{
    AnswerPictureQuestion(QStringLiteral("weil die Kugel zuletzt kommt"));
    const QString file = dir.filePath(QStringLiteral("pinguin.kalv-result.json"));

    // The save dialog cancelled: the lesson stays with its answers, nothing written.
    lessons().EndItem->trigger();
    ASSERT_NE(Button(QMessageBox::Save), nullptr);
    AnswerSavingWith(QStringLiteral("Pinguin"), {});
    QTest::mouseClick(Button(QMessageBox::Save), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(lessons().HasLesson());
    EXPECT_TRUE(lessons().Unsaved());
    EXPECT_FALSE(QFile::exists(file));

    lessons().EndItem->trigger();
    ASSERT_NE(Button(QMessageBox::Save), nullptr);
    AnswerSavingWith(QStringLiteral("Pinguin"), file);
    QTest::mouseClick(Button(QMessageBox::Save), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(lessons().HasLesson());
    const ResultRead read = LoadResult(file);
    ASSERT_TRUE(read.result) << read.error.toStdString();
    EXPECT_EQ(read.result->student, QStringLiteral("Pinguin"));
    ASSERT_EQ(read.result->answers.size(), 1u);
    const ResultAnswer& answer = read.result->answers[0];
    EXPECT_EQ(answer.page, 1);
    EXPECT_EQ(answer.choice, 1);
    EXPECT_EQ(answer.confidence, Confidence::RatherSure);
    EXPECT_EQ(answer.reason, QStringLiteral("weil die Kugel zuletzt kommt"));
    EXPECT_TRUE(answer.right);

    // Saved by its item before ending: the lesson ends without a question.
    AnswerPictureQuestion(QStringLiteral("weil"));
    ASSERT_EQ(form.Classroom().SaveAnswers(dir.filePath(QStringLiteral("again.kalv-result.json")), {}), QString());
    EXPECT_FALSE(lessons().Unsaved());
    form.Panes().PaneOf(&panel())->close();
    EXPECT_EQ(lessons().EndQuestion(), nullptr);
    EXPECT_FALSE(lessons().HasLesson());
}

}  // namespace
}  // namespace kalv
