// The listing of the frame's calls against what GL really received (the
// test's own interposer), and the lab's edits against GL's rules and the
// frames the examples draw without them.

#include "FrameCallList.h"
#include "GLInterposer.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"
#include "Sequence.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{320, 250};

struct FrameCase {
    const char* name;
    std::int8_t example;
    int value1;
    bool axes = false;
    bool parallel = false;
    double textScale = 1.0;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

std::vector<double> Values(const CallRecord& call)
{
    return std::vector<double>(call.values.begin(), call.values.begin() + call.count);
}

class CallTrace : public ::testing::TestWithParam<FrameCase> {};

// Every call of the frame, in order, with its arguments, as GL received
// them; and the frame with the layer receives exactly the calls of the
// frame without it.
TEST_P(CallTrace, TheListingIsWhatGLReceives)
{
    const FrameCase& c = GetParam();
    HeadlessTarget target(kSize);
    if (c.textScale != 1.0)
        target.SetTextScale(c.textScale);
    ViewState state;
    state.ExampleId = c.example;
    state.AxesVisible = c.axes;
    state.Perspective = !c.parallel;
    state.RotAngle = 37.0f;
    FieldValues fields;
    fields.value1 = c.value1;
    ASSERT_TRUE(target.Draw(state, fields));

    test::StartTrace();
    ASSERT_TRUE(target.Draw(state, fields));
    const std::vector<test::TracedCall> bare = test::StopTrace();

    target.Bind();
    test::StartTrace();
    const FrameCallList list = RecordFrameCalls(state, fields, kSize, target.Fonts(), FrameEdits{});
    const std::vector<test::TracedCall> traced = test::StopTrace();

    ASSERT_EQ(bare.size(), traced.size());
    for (std::size_t i = 0; i < bare.size(); ++i) {
        ASSERT_EQ(bare[i].function, traced[i].function) << "call " << i;
        ASSERT_EQ(bare[i].values, traced[i].values) << "call " << i << " " << bare[i].function;
        ASSERT_EQ(bare[i].text, traced[i].text) << "call " << i;
    }
    ASSERT_EQ(list.calls.size(), traced.size());
    int draws = 0;
    for (std::size_t i = 0; i < traced.size(); ++i) {
        const CallRecord& call = list.calls[i];
        ASSERT_EQ(traced[i].function, call.function) << "call " << i << ": " << CallText(call);
        ASSERT_EQ(traced[i].values, Values(call)) << "call " << i << ": " << CallText(call);
        ASSERT_EQ(traced[i].text, call.text) << "call " << i;
        draws += call.draws ? 1 : 0;
    }
    // The clear, the texts and the example's solids at least.
    EXPECT_GE(draws, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CallTrace,
    ::testing::Values(FrameCase{"E61even", kExample61, 0}, FrameCase{"E61odd", kExample61, 1},
                      FrameCase{"E62even", kExample62, 0}, FrameCase{"E62odd", kExample62, 1},
                      FrameCase{"E63even", kExample63, 0}, FrameCase{"E63odd", kExample63, 1},
                      FrameCase{"E64even", kExample64, 0}, FrameCase{"E64odd", kExample64, 1},
                      FrameCase{"E65even", kExample65, 0}, FrameCase{"E65odd", kExample65, 1},
                      FrameCase{"E61AxesParallel", kExample61, 0, true, true},
                      FrameCase{"E64LargeText", kExample64, 1, false, false, 1.5}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// A frame target with a lab's edits in force.
struct Lab {
    explicit Lab(FrameEdits edits = {}) : layer(edits) {}
    void Edit() { target.SetCallLayer(&layer); }
    void Undo()
    {
        target.Bind();
        layer.Undo();
        target.SetCallLayer(nullptr);
    }
    QImage Frame(std::int8_t example, int value1)
    {
        state.ExampleId = example;
        fields.value1 = value1;
        EXPECT_TRUE(target.Draw(state, fields));
        return target.Image();
    }
    std::vector<float> Depths()
    {
        target.Bind();
        std::vector<float> depths(static_cast<std::size_t>(kSize.width * kSize.height));
        glReadPixels(0, 0, kSize.width, kSize.height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
        return depths;
    }

    HeadlessTarget target{kSize};
    CallLayer layer;
    ViewState state;
    FieldValues fields;
};

// The clear depth 0.976 in place of 6.3's 0.98 is what Value1 -40 asks
// for: the frames agree pixel for pixel from the next frame on, but for
// the scene's text of the parameter, which still tells Value1's value.
TEST(DepthLab, ClearDepthEditIsValue1MinusForty)
{
    FrameEdits edits;
    edits.clearDepth = 0.976;
    Lab edited(edits), minusForty;
    edited.Frame(kExample63, 0);
    edited.Edit();
    const QImage first = edited.Frame(kExample63, 0);
    const QImage second = edited.Frame(kExample63, 0);
    minusForty.Frame(kExample63, -40);
    const QImage expected = minusForty.Frame(kExample63, -40);

    // The parameter's text: the line at y = -11.8 from x = -1 on.
    const test::Pixel text = test::Project(edited.target, true, -1.0, -11.8, 0.0);
    auto inParameterText = [&](int x, int y) {  // image rows run top-down
        const int glY = kSize.height - 1 - y;
        return x >= text.x - 2 && glY >= text.y - 6 && glY <= text.y + 20;
    };
    int differing = 0, firstDiffering = 0;
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) {
            if (inParameterText(x, y))
                continue;
            differing += second.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
            firstDiffering += first.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    // The first edited frame still clears with the 0.98 the frame before left.
    EXPECT_GT(firstDiffering, 0);
    EXPECT_EQ(edited.Depths(), minusForty.Depths());
}

// GL_ALWAYS lets every fragment through, as the depth test off does, but
// every fragment writes its depth.
TEST(DepthLab, DepthFuncAlwaysPaintsAsNoTestButStoresEveryFragment)
{
    FrameEdits edits;
    edits.depthFunc = GL_ALWAYS;
    Lab always(edits), noTest;
    always.Edit();
    always.Frame(kExample61, 0);
    const QImage picture = always.Frame(kExample61, 0);
    noTest.Frame(kExample61, 1);
    EXPECT_EQ(picture, noTest.Frame(kExample61, 1));

    // Where the sphere lies behind the cone: both reach the pixel.
    const test::Pixel overlap = test::Project(always.target, true, -0.5, 0.0, 0.0);
    const PixelHistory history =
        TakePixelHistory(always.target, always.state, always.fields, overlap.x, overlap.y);
    ASSERT_TRUE(history.valid);
    int solids = 0;
    for (const FragmentStep& step : history.steps) {
        EXPECT_EQ(step.outcome, Outcome::Written) << step.object << " " << step.order;
        EXPECT_TRUE(step.depthTest);
        EXPECT_EQ(step.depthFunc, static_cast<GLenum>(GL_ALWAYS));
        solids += step.object == "Kegel" || step.object == "Kugel" ? 1 : 0;
    }
    EXPECT_GE(solids, 2);
    ASSERT_FALSE(history.steps.empty());
    EXPECT_DOUBLE_EQ(history.finalDepth, history.steps.back().depth);
}

// With the mask off nothing writes depth: the buffer holds the clear value
// everywhere, though the objects are drawn.
TEST(DepthLab, DepthMaskOffLeavesTheClearValue)
{
    FrameEdits edits;
    edits.depthMask = false;
    for (std::int8_t example : {kExample61, kExample63, kExample65}) {
        SCOPED_TRACE(int(example));
        Lab lab(edits);
        lab.Frame(example, 0);
        lab.target.Bind();
        GLdouble clear = 0.0;
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clear);
        lab.Edit();
        lab.Frame(example, 0);
        lab.Frame(example, 0);
        for (float d : lab.Depths())
            ASSERT_EQ(d, static_cast<float>(clear));
    }
}

// Clockwise fronts turn every face's side: 6.5 even (back faces culled)
// then culls what 6.5 odd (front faces culled) culls.
TEST(DepthLab, FrontFaceClockwiseCoversWhatTheOtherFaceCovers)
{
    FrameEdits edits;
    edits.frontFace = GL_CW;
    Lab cw(edits), odd;
    cw.Edit();
    cw.Frame(kExample65, 0);
    const QImage turned = cw.Frame(kExample65, 0);
    odd.Frame(kExample65, 1);
    const QImage expected = odd.Frame(kExample65, 1);
    const QRgb background = qRgb(255, 255, 230);
    int covered = 0;
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) {
            const bool a = turned.pixel(x, y) != background, b = expected.pixel(x, y) != background;
            ASSERT_EQ(a, b) << x << "," << y;
            covered += a ? 1 : 0;
        }
    EXPECT_GT(covered, 1000);
}

// What the next frame inherits is what the edited calls set.
TEST(DepthLab, EditsLeaveTheStateTheirCallsSet)
{
    FrameEdits edits;
    edits.clearDepth = 0.5;
    edits.depthFunc = GL_GEQUAL;
    edits.depthMask = false;
    edits.depthRange = std::array<double, 2>{0.25, 0.75};
    edits.polygonOffset = std::array<float, 2>{1.5f, 2.0f};
    edits.frontFace = GL_CW;
    edits.cull = true;
    edits.cullFace = GL_FRONT_AND_BACK;
    for (std::int8_t example : {kExample61, kExample62, kExample63, kExample64, kExample65}) {
        SCOPED_TRACE(int(example));
        Lab lab(edits);
        lab.Edit();
        lab.Frame(example, 0);
        lab.target.Bind();
        GLdouble clear = 0.0, range[2] = {};
        GLint func = 0, front = 0, cullMode = 0;
        GLboolean mask = GL_TRUE;
        GLfloat factor = 0.0f, units = 0.0f;
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clear);
        glGetDoublev(GL_DEPTH_RANGE, range);
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        glGetIntegerv(GL_FRONT_FACE, &front);
        glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
        glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
        glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
        EXPECT_EQ(clear, 0.5);
        EXPECT_EQ(func, GL_GEQUAL);
        EXPECT_EQ(mask, GL_FALSE);
        EXPECT_EQ(range[0], 0.25);
        EXPECT_EQ(range[1], 0.75);
        EXPECT_EQ(factor, 1.5f);
        EXPECT_EQ(units, 2.0f);
        EXPECT_EQ(front, GL_CW);
        EXPECT_EQ(cullMode, GL_FRONT_AND_BACK);
        EXPECT_EQ(glIsEnabled(GL_POLYGON_OFFSET_FILL), GL_TRUE);
        EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_TRUE);
    }
}

// Undoing every edit gives back the sequence the examples draw: 6.1 after
// 6.3 with its carried clear depth, 6.5's culling after 6.4.
TEST(DepthLab, UndoingEveryEditGivesTodaysFrames)
{
    FrameEdits edits;
    edits.clearDepth = 0.3;
    edits.depthFunc = GL_ALWAYS;
    edits.depthMask = false;
    edits.depthRange = std::array<double, 2>{0.1, 0.9};
    edits.polygonOffset = std::array<float, 2>{2.0f, 4.0f};
    edits.frontFace = GL_CW;
    edits.cull = false;
    edits.cullFace = GL_FRONT;
    edits.zNear = 5.0;
    edits.zFar = 50.0;
    const std::vector<std::pair<std::int8_t, int>> before = {{kExample63, 0}, {kExample65, 1}, {kExample63, 0}};
    const std::vector<std::pair<std::int8_t, int>> after = {{kExample61, 0}, {kExample61, 1}, {kExample64, 0},
                                                            {kExample65, 0}, {kExample62, 0}};
    Lab today, undone(edits);
    for (const auto& [example, value1] : before) {
        today.Frame(example, value1);
        undone.Frame(example, value1);
    }
    undone.Edit();
    undone.Frame(kExample61, 0);
    undone.Frame(kExample64, 1);
    undone.Undo();
    for (const auto& [example, value1] : after) {
        SCOPED_TRACE(std::to_string(example) + " " + std::to_string(value1));
        EXPECT_EQ(undone.Frame(example, value1), today.Frame(example, value1));
        EXPECT_EQ(undone.Depths(), today.Depths());
    }
}

// A lesson page's edits are kept: undoing the learner's edits over them
// puts back what the page set, as the frames with the page's alone leave
// it (6.1 with GL_ALWAYS still in force), not what came before the page.
TEST(DepthLab, UndoingOverAPagesEditsKeepsWhatThePageSet)
{
    FrameEdits page;
    page.depthFunc = GL_ALWAYS;
    FrameEdits both = page;
    both.depthFunc = GL_GREATER;
    both.clearDepth = 0.3;
    Lab pageAlone(page), undone(both);
    undone.layer.Change(both, page);
    pageAlone.Edit();
    pageAlone.Frame(kExample61, 0);
    pageAlone.target.SetCallLayer(nullptr);  // the next page: nothing undone
    undone.Edit();
    undone.Frame(kExample61, 0);
    undone.Frame(kExample61, 0);
    undone.Undo();
    EXPECT_EQ(undone.Frame(kExample61, 0), pageAlone.Frame(kExample61, 0));
    EXPECT_EQ(undone.Depths(), pageAlone.Depths());
    Lab plain;
    EXPECT_NE(plain.Frame(kExample61, 0), pageAlone.Frame(kExample61, 0)) << "the page's edit shows nowhere";
}

}  // namespace
}  // namespace kalv
