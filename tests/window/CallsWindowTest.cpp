// The "GL-Aufrufe" pane in the real window: its listing against what GL
// received (the test's own interposer), its edits against the pictures
// the examples draw without them, stepping and typing as a user does.

#include "CallsPanel.h"
#include "CallsTool.h"
#include "FrameStepping.h"
#include "GLInterposer.h"
#include "LabRules.h"
#include "NumberField.h"
#include "Probe.h"
#include "Scenes.h"
#include "StartOnWindow.h"
#include "StillWindow.h"
#include "WindowPicture.h"

#include <QAction>
#include <QDockWidget>
#include <QListWidget>
#include <QMouseEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <cstring>

namespace kalv {
namespace {

class CallsWindowTest : public test::StillWindow {
protected:
    void SetUp() override
    {
        StillWindow::SetUp();
        if (HasFatalFailure())
            return;
        KeepPaneColumn();  // the pane opens beside the scene and leaves its size
    }

    CallsTool& Calls() { return form.Calls(); }
    CallsPanel& Panel() { return *form.Calls().Panel(); }
    void Open(bool open = true)
    {
        Calls().Item->setChecked(open);
        Settle();
    }
    // The index of the listing's first call of this function, or -1.
    int CallOf(const char* function)
    {
        const std::vector<CallRecord>& calls = Calls().Listing().calls;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (std::strcmp(calls[i].function, function) == 0)
                return static_cast<int>(i);
        return -1;
    }
    NumberField* Field(const char* function, int argument)
    {
        return qobject_cast<NumberField*>(Panel().Editor(CallOf(function), argument));
    }
    void Type(NumberField* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A fresh context, as at start: each sequence starts from GL's defaults.
    void Restart() { ASSERT_TRUE(form.Frames().RestartContext()); }
};

// The calls are those GL receives in the window's frame, in order, with
// their arguments; the state 6.1 starts from after 6.3 shows where it came from.
TEST_F(CallsWindowTest, TheListingIsWhatGLReceives)
{
    Show(kExample63, 0);
    Open();
    ASSERT_TRUE(Panel().isVisible());
    ASSERT_FALSE(Calls().Listing().calls.empty());
    // The pane shows the listing as --calls prints it.
    EXPECT_EQ(Panel().Lines(), QString::fromStdString(FrameCallsText(Calls().Listing()))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts));

    // A frame with the same inputs receives the very calls listed.
    test::StartTrace();
    form.FormPaint();
    const std::vector<test::TracedCall> traced = test::StopTrace();
    const std::vector<CallRecord>& calls = Calls().Listing().calls;
    ASSERT_EQ(traced.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        ASSERT_EQ(traced[i].function, calls[i].function) << "call " << i;
        ASSERT_EQ(traced[i].values,
                  std::vector<double>(calls[i].values.begin(), calls[i].values.begin() + calls[i].count))
            << "call " << i << " " << calls[i].function;
    }
    const QStringList lines = Panel().Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("      glClearDepth(0.98);"))) << lines.join(QLatin1Char(10)).toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("glutSolidTorus(")).size() >= 1);

    Show(kExample61, 0);
    EXPECT_TRUE(Panel().Lines().contains(QStringLiteral("//   glClearDepth(0.98); aus Beispiel 6.3")))
        << Panel().Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Panel().Lines().at(0).contains(QStringLiteral("Zustand vom letzten Bild")));
}

// 6.3's clear depth typed as 0.976 is what Value1 -40 asks for: from the
// next frame on the picture is that of -40 but for the parameter's text.
TEST_F(CallsWindowTest, TypingTheClearDepthGivesThePictureOfValue1MinusForty)
{
    Open();
    Show(kExample63, -40);
    // The drawing area alone: the controls show Value1.
    const QImage expected = form.Frames().Grab();
    Show(kExample63, 0);
    NumberField* field = Field("glClearDepth", 0);
    ASSERT_NE(field, nullptr);
    Type(field, QStringLiteral("0.976"));
    ASSERT_EQ(Calls().Edits().clearDepth, 0.976);
    const QImage edited = form.Frames().Grab();  // the frame after the first edited one
    ASSERT_EQ(edited.size(), expected.size());
    const ClientSize client = form.Frames().DrawingClientSize();
    const test::Pixel glText = test::Project(client, true, -1.0, -11.8, 0.0);
    const QPoint text(glText.x, client.height - 1 - glText.y);
    int differing = 0;
    for (int y = 0; y < edited.height(); ++y)
        for (int x = 0; x < edited.width(); ++x) {
            const bool parameterText = x >= text.x() - 2 && y >= text.y() - 20 && y <= text.y() + 6;
            if (!parameterText && edited.pixel(x, y) != expected.pixel(x, y))
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    // Marked as the learner's.
    Settle();
    // The example's own call edited, and the value set right after the clear.
    int marked = 0;
    for (const CallRecord& call : Calls().Listing().calls)
        if (std::strcmp(call.function, "glClearDepth") == 0) {
            EXPECT_EQ(call.values[0], 0.976);
            EXPECT_TRUE(call.edited || call.added);
            ++marked;
        }
    EXPECT_EQ(marked, 2);
    EXPECT_TRUE(Panel().Lines().filter(QStringLiteral("glClearDepth(0.976);  // geändert")).size() == 1);
    // The README's figure, when asked for (scripts/docs-pictures.sh): the
    // window with the pane beside the edited scene.
    if (const QByteArray figure = qgetenv("KALVEROTINEN_CALLS_FIGURE"); !figure.isEmpty()) {
        for (QLabel* keeper : form.findChildren<QLabel*>())
            if (keeper->accessibleName() == QStringLiteral("Platzhalter"))
                if (QDockWidget* pane = form.Panes().PaneOf(keeper))
                    pane->hide();
        if (QDockWidget* pane = form.Panes().PaneOf(&Panel()))
            form.resizeDocks({pane}, {560}, Qt::Horizontal);
        for (int i = 0; i < 3; ++i)
            Settle();  // each relaid out and drawn twice, until the listing is of the picture
        EXPECT_FALSE(Panel().Title()->text().contains(QStringLiteral("veraltet")));
        form.screen()->grabWindow(form.winId()).toImage()
            .scaled(form.size() * 3 / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .save(QString::fromLocal8Bit(figure));
    }
}

// A value out of range is refused where it is typed: the old one stays
// and the help line tells why, in the words of the command line.
TEST_F(CallsWindowTest, ARefusedValueKeepsTheOldOneAndSaysWhy)
{
    Show(kExample63, 0);
    Open();
    NumberField* depth = Field("glClearDepth", 0);
    ASSERT_NE(depth, nullptr);
    Type(depth, QStringLiteral("1.5"));
    EXPECT_FALSE(Calls().Edits().Any());
    EXPECT_EQ(depth->text(), QStringLiteral("0.98"));
    EXPECT_EQ(Panel().Help()->text(), ClearDepthFault(QStringLiteral("1.5")));

    NumberField* zNear = Field("glFrustum", 4);
    ASSERT_NE(zNear, nullptr);
    const QString before = zNear->text();
    Type(zNear, QStringLiteral("0"));
    EXPECT_FALSE(Calls().Edits().Any());
    EXPECT_EQ(zNear->text(), before);
    EXPECT_EQ(Panel().Help()->text(), NearFault(QStringLiteral("0")));
    // Beyond the far plane the call shows.
    Type(zNear, QStringLiteral("500"));
    EXPECT_FALSE(Calls().Edits().Any());
    EXPECT_TRUE(Panel().Help()->text().contains(QStringLiteral("muss weiter als die nahe")));

    // Under focus, the help explains the argument.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    depth->setFocus();
    zNear->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Panel().Help()->text().startsWith(QStringLiteral("zNear: Abstand der nahen Ebene vom Auge")));
}

// A number dragged to the left and right, in fine steps with Shift.
TEST_F(CallsWindowTest, ANumberIsDraggedInStepsAndFineStepsWithShift)
{
    Show(kExample63, 0);
    Open();
    auto drag = [&](int pixels, Qt::KeyboardModifiers modifiers) {
        NumberField* field = Field("glClearDepth", 0);
        EXPECT_NE(field, nullptr);
        if (!field)
            return;
        const QPointF from(field->width() / 2, field->height() / 2);
        auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, field->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
            QApplication::sendEvent(field, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPointF(pixels / 2, 0), Qt::LeftButton);
        send(QEvent::MouseMove, from + QPointF(pixels, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPointF(pixels, 0), Qt::NoButton);
        Settle();
    };
    drag(-30, {});
    ASSERT_TRUE(Calls().Edits().clearDepth.has_value());
    EXPECT_NEAR(*Calls().Edits().clearDepth, 0.95, 1e-9);
    drag(20, Qt::ShiftModifier);
    EXPECT_NEAR(*Calls().Edits().clearDepth, 0.952, 1e-9);
    // Not beyond what glClearDepth takes.
    drag(400, {});
    EXPECT_EQ(*Calls().Edits().clearDepth, 1.0);
}

// "Alles zurücksetzen" gives the frames never edited, with the state each
// example carries to the next; so does the pane open without an edit, and
// closing the pane suspends the edits.
TEST_F(CallsWindowTest, WithoutEditsTheFramesAreThoseOfThePaneClosed)
{
    const std::vector<std::pair<std::int8_t, int>> after = {
        {kExample61, 0}, {kExample61, 1}, {kExample64, 0}, {kExample65, 1}, {kExample62, 0}, {kExample63, 1}};
    auto frames = [&](bool open, bool edit) {
        Restart();
        Open(open);
        Show(kExample63, 0);
        if (edit) {
            FrameEdits edits;
            edits.clearDepth = 0.3;
            edits.depthFunc = GL_GREATER;
            edits.cull = true;
            edits.cullFace = GL_FRONT_AND_BACK;
            edits.frontFace = GL_CW;
            edits.zNear = 3.0;
            Calls().SetEdits(edits);
            Show(kExample61, 0);
            Show(kExample64, 1);
            // Reset on 6.1, which sets none of the edited states: its frame
            // after the reset starts from what 6.3 left, as never edited.
            Show(kExample61, 0);
            EXPECT_TRUE(Panel().ResetButton()->isEnabled());
            QTest::mouseClick(Panel().ResetButton(), Qt::LeftButton);
            EXPECT_FALSE(Calls().Edits().Any());
        }
        std::vector<QImage> shown;
        for (const auto& [example, value1] : after) {
            Show(example, value1);
            shown.push_back(test::Presented(form));
        }
        return shown;
    };
    const std::vector<QImage> closed = frames(false, false);
    const std::vector<QImage> open = frames(true, false);
    const std::vector<QImage> reset = frames(true, true);
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(std::to_string(after[i].first) + " " + std::to_string(after[i].second));
        EXPECT_TRUE(open[i] == closed[i]) << "the pane open changed the frame";
        EXPECT_TRUE(reset[i] == closed[i]) << "the frame after the reset differs from the one never edited";
    }
}

TEST_F(CallsWindowTest, ClosingThePaneSuspendsTheEditsAndOpeningBringsThemBack)
{
    Show(kExample63, 0);
    const QImage plain = test::Presented(form);
    FrameEdits edits;
    edits.clearDepth = 0.5;  // the far half of 6.3 goes
    Calls().SetEdits(edits);
    Settle();
    ASSERT_TRUE(Calls().Item->isChecked());
    const QImage edited = test::Presented(form);
    EXPECT_FALSE(edited == plain);
    Open(false);
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_TRUE(test::Presented(form) == plain);
    Open(true);
    EXPECT_TRUE(test::Presented(form) == edited);
    EXPECT_EQ(Calls().Edits(), edits);
}

// An enumerant steps through GL's values, culling toggles, a state the
// example never sets is added from the list.
TEST_F(CallsWindowTest, EnumerantsCycleAndStatesAreAdded)
{
    Show(kExample65, 1);
    Open();
    auto button = [&](const char* function) {
        return qobject_cast<QToolButton*>(Panel().Editor(CallOf(function), 0));
    };
    QToolButton* cullFace = button("glCullFace");
    ASSERT_NE(cullFace, nullptr);
    const QString first = cullFace->text();
    QTest::mouseClick(cullFace, Qt::LeftButton);
    ASSERT_TRUE(Calls().Edits().cullFace.has_value());
    EXPECT_NE(QString::fromStdString(CallEnumName(*Calls().Edits().cullFace)), first);
    Settle();
    EXPECT_EQ(QString::fromStdString(CallEnumName(*Calls().Edits().cullFace)), button("glCullFace")->text());

    QMenu* menu = Panel().AddButton()->menu();
    emit menu->aboutToShow();
    QAction* depthFunc = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == QStringLiteral("glDepthFunc"))
            depthFunc = item;
    ASSERT_NE(depthFunc, nullptr);
    depthFunc->trigger();
    Settle();
    ASSERT_GE(CallOf("glDepthFunc"), 0);
    EXPECT_TRUE(Calls().Listing().calls[static_cast<std::size_t>(CallOf("glDepthFunc"))].added);
    const GLenum expected[] = {GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_GEQUAL, GL_NOTEQUAL, GL_ALWAYS, GL_NEVER, GL_LESS};
    for (GLenum next : expected) {
        QTest::mouseClick(button("glDepthFunc"), Qt::LeftButton);
        EXPECT_EQ(Calls().Edits().depthFunc, next);
        Settle();
    }
}

// While stepping, the step's calls are highlighted and scrolled to; a
// click on a drawing call shows the frame up to its step.
TEST_F(CallsWindowTest, TheHighlightFollowsTheStepAndAClickJumpsToIt)
{
    Show(kExample61, 0);
    Open();
    FrameStepping& stepping = form.Stepping();
    stepping.Start();
    stepping.GoTo(2);
    Settle();
    std::vector<int> rows = Panel().HighlightedRows();
    ASSERT_FALSE(rows.empty());
    const int head = 1 + static_cast<int>(Calls().Listing().carried.size());
    for (int row : rows)
        EXPECT_EQ(Calls().Listing().calls[static_cast<std::size_t>(row - head)].step, 2);
    QListWidget* list = Panel().List();
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->item(rows.front()))));

    auto clickDrawingCallOf = [&](int step) {
        const std::vector<CallRecord>& calls = Calls().Listing().calls;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].draws && calls[i].step == step) {
                QListWidgetItem* item = list->item(Panel().RowOfCall(static_cast<int>(i)));
                list->scrollToItem(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                return true;
            }
        return false;
    };
    ASSERT_TRUE(clickDrawingCallOf(3));
    EXPECT_EQ(stepping.Step(), 3);
    Settle();
    rows = Panel().HighlightedRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Calls().Listing().calls[static_cast<std::size_t>(rows.front() - head)].step, 3);

    // Outside stepping a click starts it at the call's step.
    stepping.Leave();
    Settle();
    EXPECT_TRUE(Panel().HighlightedRows().empty());
    ASSERT_TRUE(clickDrawingCallOf(1));
    EXPECT_TRUE(stepping.Active());
    EXPECT_EQ(stepping.Step(), 1);
    stepping.Leave();
}

// The lab's options given with the window open the pane with their edits.
TEST_F(CallsWindowTest, TheLabsOptionsOpenThePaneWithTheirEdits)
{
    CommandLineOptions options;
    options.edits.depthFunc = GL_ALWAYS;
    options.edits.zFar = 50.0;
    ApplyToWindow(options, form);
    EXPECT_TRUE(Calls().Item->isChecked());
    EXPECT_EQ(Calls().Edits(), options.edits);
    Settle();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_GE(CallOf("glDepthFunc"), 0);
}

}  // namespace
}  // namespace kalv
