// Every pane tells the picture on screen. For each change of the frame's
// inputs the open panes (pixel history, GL state, view volume) say
// "veraltet" or follow while the picture moves, and within one frame of it
// standing still their facts are those the headless functions give for the
// same state, taken anew in the window's context - never the panes' own
// earlier text. The tools share one recording of the frame's geometry per
// drawn frame.

#include "Animation.h"
#include "DragTurn.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "Panes.h"
#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "ObjectStateTable.h"
#include "PixelHistory.h"
#include "Preferences.h"
#include "Scenes.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "StateReading.h"
#include "StillWindow.h"
#include "VolumeFigure.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace kalv {
namespace {

::testing::AssertionResult SameHistory(const PixelHistory& shown, const PixelHistory& truth)
{
    if (shown.valid != truth.valid || shown.x != truth.x || shown.y != truth.y)
        return ::testing::AssertionFailure() << "another pixel: (" << shown.x << ", " << shown.y << ") against ("
                                             << truth.x << ", " << truth.y << ")";
    if (shown.steps.size() != truth.steps.size())
        return ::testing::AssertionFailure() << shown.steps.size() << " fragments against " << truth.steps.size();
    for (std::size_t i = 0; i < shown.steps.size(); ++i) {
        const FragmentStep& a = shown.steps[i];
        const FragmentStep& b = truth.steps[i];
        if (a.object != b.object || a.outcome != b.outcome || a.facing != b.facing || a.depth != b.depth ||
            a.storedBefore != b.storedBefore || a.frameStep != b.frameStep)
            return ::testing::AssertionFailure() << "fragment " << i + 1 << " of " << a.object << " differs from "
                                                 << b.object << "'s";
    }
    if (!(shown.finalColour == truth.finalColour) || shown.finalDepth != truth.finalDepth ||
        shown.clearDepth != truth.clearDepth)
        return ::testing::AssertionFailure() << "the final colour, depth or clear value differs";
    return ::testing::AssertionSuccess();
}

class PanesTellTheFrameTest : public test::StillWindow {
protected:
    FieldValues Fields() const
    {
        return FieldValues{form.SpinEdit1->Value(), form.Wert1->Value(), form.Wert2->Value(), form.Wert3->Value()};
    }
    ClientSize Client() const { return form.Frames().DrawingClientSize(); }

    // State, history at `at` and the view volume open over a still 6.1.
    void OpenPanes(QPointF at)
    {
        Show(kExample61, 1);
        TForm1& tools = form;
        tools.GLState().StateItem->setChecked(true);
        tools.Volume().Item->setChecked(true);
        probe_ = at;
        tools.History().Probe(at);
        form.FormPaint();
        ASSERT_TRUE(tools.History().HistoryView()->IsOpen());
    }

    // The pixel the probe names, in GL window coordinates.
    std::pair<int, int> ProbedPixel() const
    {
        const double ratio = form.Surface()->devicePixelRatio();
        return {static_cast<int>(std::floor(probe_.x() * ratio)),
                Client().height - 1 - static_cast<int>(std::floor(probe_.y() * ratio))};
    }

    // What the headless functions say of the frame the window draws next,
    // from the state its last frame left (the picture stands still).
    void ExpectPanesTellTheFrameOnScreen(const std::string& change)
    {
        SCOPED_TRACE(change);
        TForm1& tools = form;
        ASSERT_TRUE(form.Frames().MakeContextCurrent());
        ViewState view = form.State();
        CopyFields(Fields(), view);
        const int step = form.Stepping().Active() ? form.Stepping().Step() : kWholeFrame;
        const auto [x, y] = ProbedPixel();
        const PixelHistory truth = TakePixelHistory(view, Fields(), Client(), form.Frames().Fonts(), x, y, step);

        EXPECT_FALSE(tools.History().HistoryView()->Outdated());
        ASSERT_TRUE(tools.History().LastHistory().has_value());
        EXPECT_TRUE(SameHistory(*tools.History().LastHistory(), truth));

        const std::optional<VolumeFigure>& figure = tools.Volume().Panel()->Figure();
        ASSERT_TRUE(figure.has_value());
        if (!form.Stepping().Active()) {
            const VolumeFigure expected = DrawVolumeFigure(view, Fields(), Client(), form.Frames().Fonts(),
                                                           tools.Volume().Panel()->FigureSize(), &truth);
            EXPECT_EQ(figure->clearDepth, expected.clearDepth);
            EXPECT_EQ(figure->cutDepth, expected.cutDepth);
            EXPECT_EQ(figure->perspective, expected.perspective);
            EXPECT_EQ(figure->ray, expected.ray);
            EXPECT_EQ(figure->rayRow, expected.rayRow);
            EXPECT_EQ(figure->side.text, expected.side.text);
            // The objects where the frame on screen has them. The pane's
            // figure starts from the window of the figure before it, so
            // its window (and the objects' extents, measured in its
            // pixels) may settle a pixel apart from a fresh figure's.
            const SideViewPicture& shown = figure->side;
            const SideViewPicture& fresh = expected.side;
            ASSERT_EQ(shown.anyObject, fresh.anyObject);
            const double pixel = 2.0 * (fresh.window.farthest - fresh.window.nearest) / fresh.objects.width();
            EXPECT_NEAR(shown.objectsNearest, fresh.objectsNearest, pixel);
            EXPECT_NEAR(shown.objectsFarthest, fresh.objectsFarthest, pixel);
            EXPECT_NEAR(shown.objectsLow, fresh.objectsLow, pixel);
            EXPECT_NEAR(shown.objectsHigh, fresh.objectsHigh, pixel);
        }

        // The state after the frame: what the context holds now.
        const std::vector<StateLine> lines =
            DescribeState(form.Stepping().Active() ? form.Stepping().Steps()[step].state : ReadGLState(), view);
        const StatePanel& state = *tools.GLState().StateView();
        ASSERT_EQ(state.LineCount(), static_cast<int>(lines.size()));
        for (int i = 0; i < state.LineCount(); ++i)
            EXPECT_EQ(state.Value(i), lines[static_cast<std::size_t>(i)].value) << state.Name(i).toStdString();
    }

    // 6.1 at Value1 1 in German at the designed text size, still.
    void Reset()
    {
        form.Preferences().SetTextPercent(100, false);
        form.Preferences().SetLanguage(Language::German, false);
        form.State() = ViewState{};
        Show(kExample61, 1);
    }

    // A pixel that `change` alters: probed there, the history must change with it.
    // prepare: what the change starts from, after the reset.
    QPointF PixelChangedBy(const std::function<void(TForm1&)>& change,
                           const std::function<void(TForm1&)>& prepare = {})
    {
        Reset();
        if (prepare) {
            prepare(form);
            Settle();
        }
        const QImage before = form.Frames().Grab();
        change(form);
        Settle();
        const QImage after = form.Frames().Grab();
        const double ratio = form.Surface()->devicePixelRatio();
        for (int y = 0; y < before.height() && y < after.height(); ++y)
            for (int x = 0; x < before.width() && x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    return QPointF((x + 0.5) / ratio, (y + 0.5) / ratio);
        ADD_FAILURE() << "the change leaves the picture as it was";
        return {};
    }

    QPointF probe_;
};

struct InputChange {
    const char* name;
    std::function<void(TForm1&)> apply;
    bool drawsItself = false;  // the window draws the first frame of the change
    std::function<void(TForm1&)> before = {};  // what the change starts from, after the reset
    std::function<void(TForm1&)> after = {};   // what the next change must not find
};

// Two pages of a lesson: the table's still 6.1, then 6.4.
constexpr const char* kTwoPages = R"({"format": 1, "title": "Seiten", "language": "de", "steps": [
    {"state": {"example": "6.1", "value1": 1}, "note": "Vorher."},
    {"state": {"example": "6.4", "value1": 2}, "note": "Nachher."}]})";

// The lesson at its first page, its pane floated, so that the picture keeps its size.
void OpenTwoPages(TForm1& form, const QString& path)
{
    ASSERT_TRUE(form.Lessons().Open(path, 0));
    form.Panes().PaneOf(form.Lessons().Panel())->setFloating(true);
    QCoreApplication::processEvents();
}

// Each change moves the picture for one frame (the history then says
// "veraltet"); the next tick finds it standing still.
TEST_F(PanesTellTheFrameTest, AfterEveryChangeThePanesTellThePictureOnScreenWithinOneFrame)
{
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("seiten.kalv.json"));
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTwoPages);
    file.close();
    const InputChange changes[] = {
        {"Value1", [](TForm1& f) { f.Wert1->SetValue(2); }},
        {"example", [](TForm1& f) { f.State().ExampleId = kExample64; }},
        {"drag", [](TForm1& f) { TurnByDrag(f.State().Turn, 60.0, -30.0, f.Surface()->height()); }},
        {"projection", [](TForm1& f) { f.State().Perspective = !f.State().Perspective; }},
        {"axes", [](TForm1& f) { f.State().AxesVisible = !f.State().AxesVisible; }},
        {"text size", [](TForm1& f) { f.Preferences().SetTextPercent(200, false); }, true},
        {"language", [](TForm1& f) { f.Preferences().SetLanguage(Language::English, false); }, true},
        // "Bewegung" turns the scene by a tick and is switched off: it stands where it stopped.
        {"motion on and off", [](TForm1& f) {
             ChooseMotion(f.State(), 4);
             f.State().MotionEnabled = true;
             AdvanceRotation(f.State());
             f.State().MotionEnabled = false;
         }},
        {"lesson page", [](TForm1& f) { f.Lessons().Next(); }, true,
         [&](TForm1& f) { OpenTwoPages(f, lesson); }, [](TForm1& f) { f.Lessons().Close(); }},
    };
    for (const InputChange& change : changes) {
        SCOPED_TRACE(change.name);
        const QPointF pixel = PixelChangedBy(change.apply, change.before);
        if (change.after)
            change.after(form);
        if (HasFatalFailure())
            return;
        Reset();
        if (change.before)
            change.before(form);
        OpenPanes(pixel);
        if (HasFatalFailure())
            return;
        change.apply(form);
        if (!change.drawsItself) {
            form.FormPaint();  // the first frame of the new picture
            EXPECT_TRUE(form.History().HistoryView()->Outdated());
        }
        form.Timer1Timer();  // the next tick: the picture stands still
        ExpectPanesTellTheFrameOnScreen(change.name);
        if (change.after)
            change.after(form);
    }
    form.Preferences().SetTextPercent(100, false);
    form.Preferences().SetLanguage(Language::German, false);
}

// While the scene turns the history says "veraltet"; the first tick after
// the motion stops takes it again.
TEST_F(PanesTellTheFrameTest, TheHistoryIsCurrentOneTickAfterTheMotionStops)
{
    OpenPanes(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    ChooseMotion(form.State(), 4);
    for (int i = 0; i < 3; ++i) {
        form.Timer1Timer();
        EXPECT_TRUE(form.History().HistoryView()->Outdated());
    }
    form.State().MotionEnabled = false;  // "Bewegung" off: it stops where it stands
    form.Timer1Timer();
    form.Timer1Timer();
    ExpectPanesTellTheFrameOnScreen("motion stopped");
}

// A new probe: the side view draws the new pixel's ray, not the old one's.
TEST_F(PanesTellTheFrameTest, ANewProbeBringsItsOwnRay)
{
    OpenPanes(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    const int firstRow = form.Volume().Panel()->Figure()->rayRow;
    probe_ = QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0 + 40.0);
    form.History().Probe(probe_);
    EXPECT_NE(form.Volume().Panel()->Figure()->rayRow, firstRow);
    ExpectPanesTellTheFrameOnScreen("a new probe");
}

// Stepping: the history ends with the step shown, and the whole frame
// stays the whole frame when the example draws more objects.
TEST_F(PanesTellTheFrameTest, StepsAreFollowedAndTheWholeFrameStaysWhole)
{
    OpenPanes(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    FrameStepping& stepping = form.Stepping();
    stepping.Start();
    stepping.GoTo(2);
    form.Timer1Timer();
    ExpectPanesTellTheFrameOnScreen("step 2");
    stepping.GoTo(std::numeric_limits<int>::max());  // End
    const int last61 = stepping.Step();
    ASSERT_EQ(last61, static_cast<int>(stepping.Steps().size()) - 1);
    form.State().ExampleId = kExample62;
    form.FormPaint();
    ASSERT_NE(static_cast<int>(stepping.Steps().size()) - 1, last61) << "6.2 draws as many objects as 6.1";
    EXPECT_EQ(stepping.Step(), static_cast<int>(stepping.Steps().size()) - 1);
    form.Timer1Timer();
    ExpectPanesTellTheFrameOnScreen("the whole frame of 6.2");
    stepping.Leave();
}

// With every pane open (and the object table) the picture turning, the
// tools share one recording of the frame's geometry per drawn frame at
// most. The object table alone needs none: the frame's own drawing lists
// each object's state.
TEST_F(PanesTellTheFrameTest, OneRecordingOfTheGeometryPerDrawnFrame)
{
    TForm1& tools = form;
    form.State().ExampleId = kExample62;
    ChooseMotion(form.State(), 4);
    tools.GLState().StateItem->setChecked(true);
    tools.GLState().StateView()->ObjectsButton()->setChecked(true);
    form.FormPaint();
    const long long tableAlone = form.Frames().Recordings();
    for (int i = 0; i < 3; ++i)
        form.Timer1Timer();
    EXPECT_EQ(form.Frames().Recordings(), tableAlone);
    EXPECT_GT(tools.GLState().StateView()->Objects().RowCount(), 0);

    OpenPanes(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));

    tools.Depth().DepthViewItem->setChecked(true);
    tools.GLState().StateView()->ObjectsButton()->setChecked(true);
    form.State().ExampleId = kExample62;
    ChooseMotion(form.State(), 4);
    int presented = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&form, &TForm1::FramePresented, [&] { ++presented; });
    const long long before = form.Frames().Recordings();
    for (int i = 0; i < 6; ++i)
        form.Timer1Timer();
    form.FormPaint();
    QObject::disconnect(counting);
    EXPECT_EQ(presented, 7);
    EXPECT_LE(form.Frames().Recordings() - before, presented);

    // Stepping as well: still one, for the live frame, the step, its ring and the panes.
    form.Stepping().Start();
    const long long stepped = form.Frames().Recordings();
    for (int i = 0; i < 3; ++i)
        form.Timer1Timer();
    EXPECT_LE(form.Frames().Recordings() - stepped, 3);
    form.Stepping().Leave();
}

// The examples hand GL state on from frame to frame. With the panes opened
// (floated, so that the picture keeps its size) and closed, stepping entered
// and left, across example switches, the window's frames are those of a
// window whose tools were never opened. The view volume would bring the
// status bar's readout, which makes the picture lower; its replays of the
// shared recording are compared headless (ToolsLeaveFramesTest).
TEST_F(PanesTellTheFrameTest, FramesWithThePanesAreTheFramesWithout)
{
    TForm1 untouched;
    untouched.ShowOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&untouched));
    untouched.Timer1->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const ClientSize a = Client(), b = untouched.Frames().DrawingClientSize();
        return !a.Empty() && a.width == b.width && a.height == b.height;
    }, 5000));
    TForm1& tools = form;
    const QPointF centre(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0);
    struct Frame {
        std::int8_t example;
        int value1;
        std::function<void()> tool;
    };
    const std::vector<Frame> sequence{
        {kExample61, 0, [&] { tools.GLState().StateItem->setChecked(true); }},
        {kExample63, -40, {}},
        {kExample61, 1, [&] { tools.History().Probe(centre); }},
        {kExample62, 0, [&] { tools.GLState().StateView()->ObjectsButton()->setChecked(true); }},
        {kExample63, 5, {}},
        {kExample65, 1, {}},
        {kExample61, 0, {}},
        {kExample64, 1, [&] { form.Stepping().Start(); }},
        {kExample62, 0, [&] { form.Stepping().GoTo(3); }},
        {kExample63, -40, [&] { form.Stepping().Leave(); }},
        {kExample62, 0, [&] { tools.GLState().StateView()->ObjectsButton()->setChecked(false); }},
        {kExample65, 1, [&] { tools.GLState().StateItem->setChecked(false); }},
        {kExample61, 1, {}},
    };
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const Frame& f = sequence[i];
        for (TForm1* w : {&form, &untouched}) {
            w->State().ExampleId = f.example;
            w->State().RotAngle += 7.0f;
            w->Wert1->SetValue(f.value1);
        }
        // The first frame of the new inputs, with the tools as the step before left them.
        const QImage touchedPicture = form.Frames().Grab();
        const QImage untouchedPicture = untouched.Frames().Grab();
        if (!form.Stepping().Active()) {  // else a step's picture, not the frame's
            EXPECT_TRUE(touchedPicture == untouchedPicture) << "frame " << i << " differs";
        }
        // A tool switched on or off draws a frame at once: the other window
        // draws as many, so that both hand the same frames on.
        int drawn = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&form, &TForm1::FramePresented, [&] { ++drawn; });
        if (f.tool)
            f.tool();
        // A pane beside the scene makes the picture smaller; floated, it
        // leaves the picture its size, and the frames can be compared.
        for (QDockWidget* pane : form.findChildren<QDockWidget*>())
            if (pane->isVisible() && !pane->isFloating())
                pane->setFloating(true);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const ClientSize a = Client(), b = untouched.Frames().DrawingClientSize();
            return a.width == b.width && a.height == b.height;
        }, 5000)) << "step " << i;
        QCoreApplication::processEvents();
        QObject::disconnect(counting);
        for (int k = 0; k < drawn; ++k)
            untouched.FormPaint();
    }
}

}  // namespace
}  // namespace kalv
