// Every tool that looks into a frame must leave the frames that follow
// exactly as they would have been: the examples hand GL state on from frame
// to frame (clear depth, culling, depth test, materials). Each tool is used
// in the middle of carry-over sequences, which are then compared pixel for
// pixel - and state by state - with the same sequences never touched.

#define GL_GLEXT_PROTOTYPES 1
#include "DepthView.h"
#include "FrameRecording.h"
#include "FrameSteps.h"
#include "StateReading.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "RejectionMap.h"
#include "Scenes.h"
#include "StepMark.h"
#include "VolumeFigure.h"

#include <GL/glext.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{400, 300};

struct Step {
    int example;
    int value1;
};

// Applied around one frame: before (state the frame starts with) and after
// (the frame drawn, not yet presented).
struct Tool {
    std::string name;
    std::function<void(HeadlessTarget&, const ViewState&, const FieldValues&)> before;
    std::function<void(HeadlessTarget&, const ViewState&)> after;
};

std::vector<Tool> Tools()
{
    auto clearDepth = std::make_shared<double>(1.0);
    auto map = std::make_shared<RejectionMap>();
    return {
        {"DepthView",
         [clearDepth](HeadlessTarget&, const ViewState&, const FieldValues&) { *clearDepth = CurrentClearDepth(); },
         [clearDepth](HeadlessTarget& t, const ViewState&) { ShowDepthView(t.Size(), *clearDepth, {}); }},
        {"LinearDepthView",
         [clearDepth](HeadlessTarget&, const ViewState&, const FieldValues&) { *clearDepth = CurrentClearDepth(); },
         [clearDepth](HeadlessTarget& t, const ViewState&) {
             DepthViewOptions linear;
             linear.linear = true;
             ShowDepthView(t.Size(), *clearDepth, linear);
         }},
        {"StatePanel", {}, [](HeadlessTarget&, const ViewState& s) { DescribeState(ReadGLState(), s); }},
        {"PixelHistory",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             TakePixelHistory(t, s, f, kSize.width / 2 - 40, kSize.height / 2);
         },
         {}},
        {"RejectionMap",
         [clearDepth, map](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             *clearDepth = CurrentClearDepth();
             *map = TakeRejectionMap(t, s, f);
         },
         [clearDepth, map](HeadlessTarget& t, const ViewState&) {
             ShowDepthView(t.Size(), *clearDepth, {}, 1.0, QLocale(), &*map);
         }},
        {"VolumeFigure",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             t.Bind();
             DrawVolumeFigure(s, f, t.Size(), t.Fonts(), QSize(500, 400));
         },
         {}},
        {"PixelHistoryUpToAStep",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             TakePixelHistory(t, s, f, kSize.width / 2 - 40, kSize.height / 2, 3);
         },
         {}},
        {"FrameSteps",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             t.Bind();
             ListFrameSteps(s, f, t.Size(), t.Fonts());
         },
         {}},
        // A stepping session: the frames at its inputs, each cut after another step.
        {"SteppedFrames",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             t.Bind();
             for (int step : {0, 2, 3, 99})
                 DrawFrameUpToStep(step, s, f, t.Size(), t.Fonts());
         },
         {}},
        // One recording of the frame, replayed by every tool that takes it apart.
        {"SharedRecording",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             t.Bind();
             const FrameRecording recording(s, f, t.Size(), t.Fonts());
             TakePixelHistory(s, f, t.Size(), t.Fonts(), kSize.width / 2 - 40, kSize.height / 2, kWholeFrame,
                              &recording);
             TakeRejectionMap(s, f, t.Size(), t.Fonts(), kWholeFrame, &recording);
             DrawVolumeFigure(s, f, t.Size(), t.Fonts(), QSize(500, 400), nullptr, QLocale(), nullptr, &recording);
             for (int step : {0, 2, 99})
                 DrawFrameUpToStep(step, s, f, t.Size(), t.Fonts(), &recording);
             MarkStep(2, s, f, t.Size(), t.Fonts(), &recording);
         },
         {}},
        // The ring around a step's object: its footprint drawn, read and ringed.
        {"StepMark",
         [](HeadlessTarget& t, const ViewState& s, const FieldValues& f) {
             t.Bind();
             for (int step : {1, 2, 3})
                 MarkStep(step, s, f, t.Size(), t.Fonts());
         },
         {}},
    };
}

// The GL state a frame can hand on, and what the tools touch, as numbers.
std::vector<double> StateSnapshot()
{
    std::vector<double> out;
    auto ints = [&](GLenum what, int n) {
        GLint v[16] = {};
        glGetIntegerv(what, v);
        out.insert(out.end(), v, v + n);
    };
    auto doubles = [&](GLenum what, int n) {
        GLdouble v[16] = {};
        glGetDoublev(what, v);
        out.insert(out.end(), v, v + n);
    };
    for (GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_LIGHT1, GL_SCISSOR_TEST, GL_STENCIL_TEST,
                       GL_BLEND, GL_NORMALIZE, GL_AUTO_NORMAL, GL_TEXTURE_2D})
        out.push_back(glIsEnabled(cap));
    for (GLenum e : {GL_DEPTH_FUNC, GL_CULL_FACE_MODE, GL_FRONT_FACE, GL_DEPTH_WRITEMASK, GL_MATRIX_MODE,
                     GL_LIST_BASE, GL_DRAW_FRAMEBUFFER_BINDING, GL_READ_FRAMEBUFFER_BINDING, GL_RENDERBUFFER_BINDING,
                     GL_DRAW_BUFFER, GL_READ_BUFFER, GL_PACK_ALIGNMENT, GL_UNPACK_ALIGNMENT, GL_LIGHT_MODEL_TWO_SIDE,
                     GL_STENCIL_WRITEMASK, GL_CURRENT_RASTER_POSITION_VALID})
        ints(e, 1);
    ints(GL_VIEWPORT, 4);
    ints(GL_SCISSOR_BOX, 4);
    ints(GL_COLOR_WRITEMASK, 4);
    doubles(GL_DEPTH_CLEAR_VALUE, 1);
    doubles(GL_COLOR_CLEAR_VALUE, 4);
    doubles(GL_CURRENT_COLOR, 4);
    doubles(GL_CURRENT_RASTER_POSITION, 4);
    doubles(GL_MODELVIEW_MATRIX, 16);
    doubles(GL_PROJECTION_MATRIX, 16);
    doubles(GL_ZOOM_X, 1);
    doubles(GL_ZOOM_Y, 1);
    for (GLenum face : {GL_FRONT, GL_BACK})
        for (GLenum what : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) {
            GLfloat v[4] = {};
            glGetMaterialfv(face, what, v);
            out.insert(out.end(), v, v + 4);
        }
    return out;
}

class ToolsLeaveFramesTest : public ::testing::TestWithParam<std::size_t> {};

// 6.3 leaves a clear depth below 1, 6.5 with an odd value front-face culling;
// both reach 6.1 and 6.2. The tool is used on the frames marked `tool`.
TEST_P(ToolsLeaveFramesTest, FramesAfterTheToolAreTheFramesWithoutIt)
{
    const Tool tool = Tools().at(GetParam());
    struct Frame {
        Step step;
        bool tool;
    };
    const std::vector<Frame> sequence{
        {{kExample63, -40}, false}, {{kExample63, -40}, true},  {{kExample65, 1}, false},
        {{kExample65, 1}, true},    {{kExample65, 1}, true},    {{kExample65, 1}, false},
        {{kExample61, 0}, false},   {{kExample62, 0}, false},   {{kExample64, 1}, true},
        {{kExample62, 0}, false},   {{kExample63, 5}, false},
    };

    HeadlessTarget touched(kSize), untouched(kSize);
    ViewState a, b;
    for (ViewState* s : {&a, &b}) {
        s->Moving = true;
        s->RotAxis[0] = s->RotAxis[1] = 1.0f;
    }
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const Frame& f = sequence[i];
        const FieldValues fields{1, f.step.value1, 0, 0};
        for (ViewState* s : {&a, &b}) {
            s->ExampleId = static_cast<std::int8_t>(f.step.example);
            s->RotAngle += 7.0f;
        }
        touched.Context().MakeCurrent();
        if (f.tool && tool.before) {
            const std::vector<double> beforeTool = StateSnapshot();
            tool.before(touched, a, fields);
            EXPECT_EQ(StateSnapshot(), beforeTool) << tool.name << " changed GL state before frame " << i;
        }
        ASSERT_TRUE(touched.Draw(a, fields));
        const std::vector<double> beforeTool = StateSnapshot();
        if (f.tool && tool.after) {
            tool.after(touched, a);
            glFinish();
        }
        EXPECT_EQ(StateSnapshot(), beforeTool) << tool.name << " changed GL state in frame " << i;
        ASSERT_TRUE(untouched.Draw(b, fields));

        if (f.tool && tool.after)
            continue;  // a frame the tool itself drew over
        EXPECT_TRUE(touched.Image() == untouched.Image()) << tool.name << ": frame " << i << " differs";
    }
    touched.Context().MakeCurrent();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << tool.name << " left a GL error";
}

INSTANTIATE_TEST_SUITE_P(EachTool, ToolsLeaveFramesTest, ::testing::Range<std::size_t>(0, Tools().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return Tools().at(info.param).name; });

// The recording is the frame: replayed where the frame would be drawn it
// leaves the same picture and the same state for the next frame as the
// frame code, through the carry-over sequence, and lists the same steps.
TEST(FrameRecordingTest, ReplayedItIsTheFrameAndItsSteps)
{
    class NoMarks final : public ObjectMarker {
        void BeginObject(std::string_view, ObjectKind) override {}
        void EndObject() override {}
    } none;
    const std::vector<Step> sequence{{kExample63, -40}, {kExample65, 1}, {kExample61, 0}, {kExample62, 0},
                                     {kExample64, 1},   {kExample62, 0}, {kExample63, 5}};
    HeadlessTarget replayed(kSize), drawn(kSize);
    ViewState a, b;
    for (ViewState* s : {&a, &b}) {
        s->Moving = true;
        s->RotAxis[0] = s->RotAxis[1] = 1.0f;
        s->AxesVisible = true;
    }
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const FieldValues fields{1, sequence[i].value1, 0, 0};
        for (ViewState* s : {&a, &b}) {
            s->ExampleId = static_cast<std::int8_t>(sequence[i].example);
            s->RotAngle += 7.0f;
            CopyFields(fields, *s);
        }
        replayed.Bind();
        const std::vector<double> before = StateSnapshot();
        const FrameRecording recording(a, fields, kSize, replayed.Fonts());
        EXPECT_EQ(StateSnapshot(), before) << "the recording changed GL state in frame " << i;
        const std::vector<FrameStep> listed = ListFrameSteps(a, fields, kSize, replayed.Fonts());
        ASSERT_EQ(recording.Steps().size(), listed.size());
        for (std::size_t k = 0; k < listed.size(); ++k) {
            EXPECT_EQ(recording.Steps()[k].object, listed[k].object);
            EXPECT_EQ(recording.Steps()[k].index, listed[k].index);
            EXPECT_EQ(StepFacing(recording.Steps()[k]), std::string(StepFacing(listed[k])));
        }
        recording.Replay(none);
        glFinish();
        // A display list keeps the clear value as a float. The frame's one
        // clear comes before it sets a new value, so every replay clears with
        // the value in force; only the value left behind is rounded, and the
        // replays put it back.
        GLdouble clearReplayed = 1.0, clearDrawn = 1.0;
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clearReplayed);
        glClearDepth(clearReplayed);
        std::vector<double> afterReplay = StateSnapshot();
        ASSERT_TRUE(drawn.Draw(b, fields));
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clearDrawn);
        EXPECT_EQ(static_cast<float>(clearReplayed), static_cast<float>(clearDrawn)) << "frame " << i;
        glClearDepth(clearReplayed);
        EXPECT_EQ(StateSnapshot(), afterReplay) << "the replay hands on other state than frame " << i;
        drawn.Bind();
        glClearDepth(clearDrawn);
        replayed.Bind();
        glClearDepth(clearDrawn);  // as the window's own frame leaves it
        EXPECT_TRUE(replayed.Image() == drawn.Image()) << "frame " << i << " replayed differs from the frame drawn";
    }
}

}  // namespace
}  // namespace kalv
