// "Vergleichen" without a window: B drawn from its inputs and the frames
// its carried state comes from, in a context of its own; what differs
// between two frames against GL's own readings, a fresh target's frames
// and the pixels' histories.

#include "CompareFigure.h"
#include "FrameDifference.h"
#include "Headless.h"
#include "KeptFrame.h"
#include "KeptFrameTarget.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{160, 120};

FrameInputs Inputs(int example, int value1, ClientSize size = kSize)
{
    ViewState view;
    view.ExampleId = static_cast<std::int8_t>(example);
    FieldValues fields;
    fields.value1 = value1;
    return GatherFrameInputs(view, fields, size, 1.0);
}

KeptFrame Fresh(int example, int value1)
{
    return KeptFrame{Inputs(example, value1), {}};
}

// The independent truth of a frame's picture: a fresh target drawn as the
// window would, the frames before once each, then the frame twice.
QImage Drawn(const std::vector<FrameInputs>& frames, ClientSize size = kSize)
{
    HeadlessTarget target(size);
    for (const FrameInputs& inputs : frames) {
        ViewState view = inputs.view;
        target.Draw(view, FieldsOf(inputs));
    }
    return target.RgbImage();
}

std::vector<std::string> Names(const QStringList& names)
{
    std::vector<std::string> list;
    for (const QString& name : names)
        list.push_back(name.toStdString());
    return list;
}

FrameInputs Edited(int example, int value1, const FrameEdits& edits)
{
    FrameInputs inputs = Inputs(example, value1);
    inputs.edits = edits;
    return inputs;
}

// A whole run in one context, each frame through the layer of its edits
// as the window draws it: its picture and the state it leaves.
struct RunDrawn {
    QImage picture;
    GLStateReadout state;
};
RunDrawn DrawnRun(const std::vector<FrameInputs>& frames)
{
    HeadlessTarget target(kSize);
    std::optional<CallLayer> layer;
    for (const FrameInputs& inputs : frames) {
        target.Bind();
        target.SetCallLayer(LayerForEdits(layer, inputs.edits));
        ViewState view = inputs.view;
        target.Draw(view, FieldsOf(inputs));
    }
    target.Bind();
    return {target.RgbImage(), ReadGLState()};
}

struct DiffCase {
    const char* what;
    KeptFrame a;
    KeptFrame b;
    std::vector<std::string> differs;
};

TEST(Compare, TheStateDiffListsOnlyWhatGLHoldsDifferently)
{
    const DiffCase cases[] = {
        {"identical", Fresh(kExample61, 0), Fresh(kExample61, 0), {}},
        {"6.1 depth test", Fresh(kExample61, 0), Fresh(kExample61, 1), {"GL_DEPTH_TEST"}},
        {"6.3 clear value", Fresh(kExample63, 0), Fresh(kExample63, -40), {"glClearDepth"}},
        // The culling 6.5 (odd) leaves on, with its face, reaches 6.2, which sets neither.
        {"6.2 after 6.5", Fresh(kExample62, 0), KeptFrame{Inputs(kExample62, 0), {Inputs(kExample65, 1)}},
         {"GL_CULL_FACE", "glCullFace"}},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        KeptFrameTarget a;
        KeptFrameTarget b;
        const QImage pa = a.Picture(c.a, kSize);
        const QImage pb = b.Picture(c.b, kSize);
        EXPECT_EQ(Names(StateDifferenceNames(a.State(), b.State())), c.differs);
        const PixelDifference pixels = DifferingPixels(pa, pb);
        if (c.differs.empty()) {
            EXPECT_EQ(pixels.count, 0);
            EXPECT_TRUE(StateDifferences(a.State(), b.State()).empty());
            EXPECT_TRUE(ObjectDifferences(a.Steps(), b.Steps()).isEmpty());
        } else {
            EXPECT_GT(pixels.count, 0);
        }
    }
}

TEST(Compare, PerObjectTheClearValueDiffersInEveryObjectOf63)
{
    KeptFrameTarget a;
    KeptFrameTarget b;
    a.Picture(Fresh(kExample63, 0), kSize);
    b.Picture(Fresh(kExample63, -40), kSize);
    const QStringList lines = ObjectDifferences(a.Steps(), b.Steps(), QLocale(QLocale::German));
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral("glClearDepth 0,9800 | 0,9760"))) << line.toStdString();
}

TEST(Compare, TheKeptFrameIsTheFrameOfItsInputsAfterItsHistory)
{
    // B kept at 6.3 Value1 -40 after 6.5: the window has moved on to other
    // examples, B still shows its own cut tori.
    CarriedFrames window;
    window.Drawn(Inputs(kExample65, 1));
    window.Drawn(Inputs(kExample63, -40));
    const KeptFrame b = window.Keep(Inputs(kExample63, -40));
    window.Drawn(Inputs(kExample65, 0));
    window.Drawn(Inputs(kExample61, 1));
    KeptFrameTarget target;
    const QImage picture = target.Picture(b, kSize);
    ASSERT_EQ(b.before.size(), 1u);
    EXPECT_EQ(picture, Drawn({Inputs(kExample65, 1), Inputs(kExample63, -40), Inputs(kExample63, -40)}));
    EXPECT_NE(picture, Drawn({Inputs(kExample63, 0), Inputs(kExample63, 0)}));
    // Drawn once, however often it is asked for at the same size.
    target.Picture(b, kSize);
    EXPECT_EQ(target.Draws(), 1);
    target.Picture(b, ClientSize{80, 120});
    EXPECT_EQ(target.Draws(), 2);
    EXPECT_EQ(target.Picture(b, ClientSize{80, 120}).size(), QSize(80, 120));
}

TEST(Compare, AFrameKeptAtAStepIsDrawnUpToThatStep)
{
    FrameInputs inputs = Inputs(kExample61, 1);
    inputs.tools[ToolInput::FrameStep] = 2;  // step 1 shown: the first object alone
    KeptFrameTarget target;
    const QImage kept = target.Picture(KeptFrame{inputs, {}}, kSize);
    HeadlessTarget truth(kSize);
    for (int i = 0; i < 2; ++i) {
        ViewState view = inputs.view;
        truth.Draw(view, FieldsOf(inputs));
    }
    truth.Bind();
    DrawFrameUpToStep(1, inputs.view, FieldsOf(inputs), kSize, truth.Fonts());
    glFinish();
    EXPECT_EQ(kept, truth.RgbImage());
    EXPECT_NE(kept, Drawn({Inputs(kExample61, 1), Inputs(kExample61, 1)}));
}

TEST(Compare, TheLastFrameOfEachExampleCarriesWhatTheWholeRunCarries)
{
    // Against the run itself: every frame drawn in one context.
    const std::vector<FrameInputs> run{Inputs(kExample65, 1), Inputs(kExample63, -40), Inputs(kExample64, 1),
                                       Inputs(kExample65, 0),  Inputs(kExample65, 1),   Inputs(kExample61, 1),
                                       Inputs(kExample63, 7)};
    CarriedFrames carried;
    for (const FrameInputs& inputs : run)
        carried.Drawn(inputs);
    const FrameInputs kept = Inputs(kExample62, 0);
    std::vector<FrameInputs> whole = run;
    whole.push_back(kept);
    whole.push_back(kept);
    KeptFrameTarget target;
    EXPECT_EQ(target.Picture(carried.Keep(kept), kSize), Drawn(whole));
    HeadlessTarget truth(kSize);
    for (const FrameInputs& inputs : whole) {
        ViewState view = inputs.view;
        truth.Draw(view, FieldsOf(inputs));
    }
    truth.Bind();
    EXPECT_TRUE(StateDifferenceNames(target.State(), ReadGLState()).isEmpty());
}

TEST(Compare, TheMaskMarksExactlyThePixelsWhoseHistoriesEndDifferently)
{
    const KeptFrame a = Fresh(kExample61, 0);
    const KeptFrame b = Fresh(kExample61, 1);
    KeptFrameTarget ta;
    KeptFrameTarget tb;
    const PixelDifference mask = DifferingPixels(ta.Picture(a, kSize), tb.Picture(b, kSize));
    ASSERT_GT(mask.count, 0);
    // The histories from targets of their own, as --history takes them.
    HeadlessTarget ha(kSize);
    HeadlessTarget hb(kSize);
    ViewState va = a.inputs.view;
    ViewState vb = b.inputs.view;
    ha.Draw(va, FieldsOf(a.inputs));
    hb.Draw(vb, FieldsOf(b.inputs));
    int marked = 0;
    for (int y = 2; y < kSize.height; y += 6)
        for (int x = 3; x < kSize.width; x += 6) {
            const PixelHistory pa = TakePixelHistory(ha, va, FieldsOf(a.inputs), x, kSize.height - 1 - y);
            const PixelHistory pb = TakePixelHistory(hb, vb, FieldsOf(b.inputs), x, kSize.height - 1 - y);
            ASSERT_TRUE(pa.valid && pb.valid);
            const bool differ = !(pa.finalColour.r == pb.finalColour.r && pa.finalColour.g == pb.finalColour.g &&
                                  pa.finalColour.b == pb.finalColour.b);
            EXPECT_EQ(mask.At(x, y), differ) << x << "," << y;
            marked += differ ? 1 : 0;
        }
    EXPECT_GT(marked, 0);  // the grid meets the difference
}

TEST(Compare, BothHistoriesAreOfTheSamePixelOfTheirOwnFrames)
{
    KeptFrameTarget a;
    KeptFrameTarget b;
    a.Picture(Fresh(kExample63, 0), kSize);
    b.Picture(Fresh(kExample63, -40), kSize);
    const PixelHistory ha = a.History(80, 60);
    const PixelHistory hb = b.History(80, 60);
    ASSERT_TRUE(ha.valid && hb.valid);
    EXPECT_NEAR(ha.clearDepth, 0.98, 1e-6);
    EXPECT_NEAR(hb.clearDepth, 0.976, 1e-6);
}

TEST(Compare, LabelsNameWhatDiffersInTheirOwnHalf)
{
    const std::vector<ValueDifference> differences = InputDifferences(Fresh(kExample61, 0), Fresh(kExample61, 1));
    EXPECT_EQ(FrameLabel(differences, false).toStdString(), "A: Value1 = 0");
    EXPECT_EQ(FrameLabel(differences, true).toStdString(), "B: Value1 = 1");
    EXPECT_EQ(FrameLabel({}, true).toStdString(), "B");
    const KeptFrame after{Inputs(kExample62, 0), {Inputs(kExample65, 1)}};
    EXPECT_EQ(FrameLabel(InputDifferences(Fresh(kExample62, 0), after), true).toStdString(),
              "B: davor = 6.5 (Value1 = 1)");
}

TEST(Compare, TheWipeShowsBRightOfTheDividerAndADifferenceTintsOnlyDifferingPixels)
{
    KeptFrameTarget ta;
    KeptFrameTarget tb;
    const QImage a = ta.Picture(Fresh(kExample61, 0), kSize);
    const QImage b = tb.Picture(Fresh(kExample61, 1), kSize);
    FigureParts parts{a, b, QStringLiteral("A"), QStringLiteral("B"), 100, 1.0};
    const QImage wipe = CompareFigure(CompareLayout::Wipe, parts);
    const int below = kSize.height - 1;  // under the labels
    for (int x : {0, 50, 97})
        EXPECT_EQ(wipe.pixel(x, below), a.pixel(x, below)) << x;
    for (int x : {100, 130, kSize.width - 1})
        EXPECT_EQ(wipe.pixel(x, below), b.pixel(x, below)) << x;
    EXPECT_EQ(QColor(wipe.pixel(99, below)), kDividerColour);

    const QImage diff = CompareFigure(CompareLayout::Diff, parts);
    const PixelDifference mask = DifferingPixels(a, b);
    const QRect label(LabelPlace(0, 1.0), LabelPicture(DifferenceCount(mask.count), 1.0).size());
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x)
            if (!label.contains(x, y))
                ASSERT_EQ(diff.pixel(x, y) != a.pixel(x, y), mask.At(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace kalv

namespace kalv {
namespace {

FrameEdits ClearDepth(double d)
{
    FrameEdits e;
    e.clearDepth = d;
    return e;
}

// Edits change the parts a run of frames leaves: the examples with each
// set of edited states, last drawn, carry what the whole run carries,
// also across edits undone between frames.
TEST(CompareEdits, TheLastFrameOfEachExampleAndEditedStatesCarriesWhatTheWholeRunCarries)
{
    FrameEdits noCull;
    noCull.cull = false;
    FrameEdits cw = noCull;
    cw.frontFace = GL_CW;
    FrameEdits always;
    always.depthFunc = GL_ALWAYS;
    always.depthRange = std::array<double, 2>{0.2, 0.9};
    FrameEdits offMask;
    offMask.depthMask = false;
    offMask.polygonOffset = std::array<float, 2>{1.0f, 2.0f};
    const std::vector<FrameInputs> run{
        Inputs(kExample63, 0),          Edited(kExample63, 0, ClearDepth(0.9)), Edited(kExample63, 0, ClearDepth(0.95)),
        Inputs(kExample61, 1),          Edited(kExample65, 1, noCull),         Edited(kExample65, 0, cw),
        Edited(kExample65, 0, noCull),  Edited(kExample61, 1, always),         Inputs(kExample64, 1),
        Edited(kExample63, 7, ClearDepth(0.99)), Inputs(kExample65, 1),        Edited(kExample61, 0, always)};
    for (const FrameInputs& kept : {Inputs(kExample62, 0), Edited(kExample62, 0, offMask), Edited(kExample61, 0, always),
                                    Edited(kExample63, 0, ClearDepth(0.97))}) {
        CarriedFrames carried;
        for (const FrameInputs& inputs : run)
            carried.Drawn(inputs);
        std::vector<FrameInputs> whole = run;
        whole.push_back(kept);
        whole.push_back(kept);
        const RunDrawn truth = DrawnRun(whole);
        KeptFrameTarget target;
        const KeptFrame frame = carried.Keep(kept);
        EXPECT_LT(frame.before.size(), run.size());  // one per example and set of edited states
        EXPECT_EQ(target.Picture(frame, kSize), truth.picture) << kept.view.ExampleId;
        EXPECT_TRUE(StateDifferenceNames(target.State(), truth.state).isEmpty())
            << StateDifferenceNames(target.State(), truth.state).join(QLatin1Char(' ')).toStdString();
    }
}

// 6.3's clear depth edited to 0.976 is what Value1 -40 asks for: B kept so
// shows that picture (but for the parameter's text) after A's edit was
// reset and A moved on to 6.5, and its history clears to 0.976.
TEST(CompareEdits, BKeepsItsEditsAfterAsEditIsResetAndAMovesOn)
{
    CarriedFrames window;
    window.Drawn(Inputs(kExample63, 0));
    window.Drawn(Edited(kExample63, 0, ClearDepth(0.976)));
    window.Drawn(Edited(kExample63, 0, ClearDepth(0.976)));
    const KeptFrame b = window.Keep(Edited(kExample63, 0, ClearDepth(0.976)));
    window.Drawn(Inputs(kExample63, 0));
    window.Drawn(Inputs(kExample65, 1));
    KeptFrameTarget target;
    const QImage picture = target.Picture(b, kSize);
    const QImage expected = Drawn({Inputs(kExample63, -40), Inputs(kExample63, -40)});
    const test::Pixel glText = test::Project(kSize, true, -1.0, -11.8, 0.0);
    const QPoint text(glText.x, kSize.height - 1 - glText.y);
    int differing = 0;
    int outside = 0;
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) {
            const bool parameterText = x >= text.x() - 2 && y >= text.y() - 20 && y <= text.y() + 6;
            outside += parameterText ? 0 : 1;
            if (!parameterText && picture.pixel(x, y) != expected.pixel(x, y))
                ++differing;
        }
    EXPECT_GT(outside, kSize.width * kSize.height / 2);
    EXPECT_EQ(differing, 0);
    EXPECT_NE(picture, Drawn({Inputs(kExample63, 0), Inputs(kExample63, 0)}));
    const PixelHistory history = target.History(80, 60);
    ASSERT_TRUE(history.valid);
    EXPECT_NEAR(history.clearDepth, 0.976, 1e-6);
    EXPECT_NEAR(target.State().clearDepth, 0.976, 1e-9);
}

// An edit undone leaves the frames as the examples draw them: a B kept
// after it equals the frame of its inputs drawn after the same frames
// without the edit.
TEST(CompareEdits, BKeptAfterAnEditWasUndoneIsTheFrameWithoutIt)
{
    FrameEdits noCull;
    noCull.cull = false;
    noCull.depthFunc = GL_ALWAYS;
    CarriedFrames window;
    window.Drawn(Inputs(kExample65, 1));
    window.Drawn(Edited(kExample65, 1, noCull));
    window.Drawn(Edited(kExample61, 1, noCull));
    window.Drawn(Inputs(kExample61, 1));
    window.Drawn(Inputs(kExample61, 1));
    const KeptFrame b = window.Keep(Inputs(kExample61, 1));
    KeptFrameTarget target;
    const QImage picture = target.Picture(b, kSize);
    const RunDrawn truth = DrawnRun({Inputs(kExample65, 1), Inputs(kExample61, 1), Inputs(kExample61, 1)});
    EXPECT_EQ(picture, truth.picture);
    EXPECT_TRUE(StateDifferenceNames(target.State(), truth.state).isEmpty());
    EXPECT_TRUE(target.State().cullFace);  // 6.5's culling, carried again
}

// What an edit changes is named in the state diff by GL's names or the
// keys --state prints, and in the labels as the call it sets.
TEST(CompareEdits, TheStateDiffNamesWhatTheEditsChange)
{
    FrameEdits func;
    func.depthFunc = GL_ALWAYS;
    FrameEdits mask;
    mask.depthMask = false;
    FrameEdits range;
    range.depthRange = std::array<double, 2>{0.25, 0.75};
    FrameEdits offset;
    offset.polygonOffset = std::array<float, 2>{1.0f, 1.0f};
    FrameEdits nearPlane;
    nearPlane.zNear = 0.5;
    FrameEdits planes;
    planes.zNear = 2.0;
    planes.zFar = 50.0;
    FrameEdits front;
    front.frontFace = GL_CW;
    const struct {
        const char* what;
        FrameEdits edits;
        std::vector<std::string> differs;
    } cases[] = {
        {"depth func", func, {"GL_DEPTH_FUNC"}},
        {"depth mask", mask, {"glDepthMask"}},
        {"depth range", range, {"glDepthRange"}},
        {"polygon offset", offset, {"GL_POLYGON_OFFSET_FILL", "glPolygonOffset"}},
        {"near", nearPlane, {"near"}},
        {"near and far", planes, {"near", "far"}},
        {"front face", front, {"glFrontFace"}},
    };
    KeptFrameTarget ta;
    ta.Picture(Fresh(kExample61, 0), kSize);
    for (const auto& c : cases) {
        KeptFrameTarget tb;
        const KeptFrame b{Edited(kExample61, 0, c.edits), {}};
        tb.Picture(b, kSize);
        EXPECT_EQ(Names(StateDifferenceNames(ta.State(), tb.State())), c.differs) << c.what;
        const std::vector<ValueDifference> inputs = InputDifferences(Fresh(kExample61, 0), b, QLocale::c());
        ASSERT_EQ(inputs.size(), 1u) << c.what;
        EXPECT_EQ(inputs[0].a, QStringLiteral("keine"));
        EXPECT_FALSE(inputs[0].b.isEmpty());
    }
    const KeptFrame b{Edited(kExample63, 0, ClearDepth(0.976)), {}};
    EXPECT_EQ(FrameLabel(InputDifferences(Fresh(kExample63, 0), b, QLocale::c()), true),
              QStringLiteral("B: Änderungen = glClearDepth(0.976)"));
}

}  // namespace
}  // namespace kalv
