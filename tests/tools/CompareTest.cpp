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
#include "Scenes.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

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
