#define GL_GLEXT_PROTOTYPES 1
#include "FrameSteps.h"

#include "FrameRecording.h"
#include "Framebuffer.h"
#include "GLErrorLog.h"
#include "GLStateGuard.h"
#include "MarkedFrame.h"
#include "ObjectCounter.h"

#include <GL/glext.h>

#include <string>

namespace kalv {
namespace {

// Lets nothing more be written once step `last` is done; the guard around
// the frame puts the write masks back. With a log, the GL errors of the
// frame are checked around each object, as DrawFrame checks its stages:
// every object runs its calls in every step, so an error is told once, at
// the object that raised it.
class StepCut final : public ObjectCounter {
public:
    StepCut(int last, GLErrorLog* errors, int example) : last_(last), errors_(errors), example_(example) {}

    void Check(const std::string& stage) const
    {
        if (errors_)
            errors_->Check(stage + " (example id " + std::to_string(example_) + ")");
    }

private:
    // The clear always writes; what is drawn between two objects (nothing
    // today) belongs to the later one.
    void Began(int index, std::string_view name, ObjectKind) override
    {
        if (errors_) {
            Check("in a stepped frame, before object " + std::to_string(index));
            object_ = name;
        }
        if (index > last_)
            StopWriting();
    }
    void Ended(int index) override
    {
        if (errors_)
            Check("in a stepped frame, in object " + std::to_string(index) + " (" + object_ + ")");
        if (index >= last_)
            StopWriting();
    }
    static void StopWriting()
    {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        glStencilMask(0);
    }
    int last_;
    GLErrorLog* errors_;
    int example_;
    std::string object_;
};

}  // namespace

void StepRecorder::Began(int index, std::string_view name, ObjectKind kind)
{
    steps_.push_back(FrameStep{index, std::string(name), kind, ReadGLState()});
}

const char* StepFacing(const FrameStep& step)
{
    if (step.index == 0 || step.kind == ObjectKind::Flat)
        return "none";
    if (!step.state.cullFace)
        return "both";
    switch (step.state.cullFaceMode) {
    case GL_FRONT: return "back";
    case GL_BACK: return "front";
    default: return "neither";
    }
}

std::vector<FrameStep> ListFrameSteps(const ViewState& state, const FieldValues& fields, ClientSize client,
                                      const FontBases& fonts)
{
    std::vector<FrameStep> steps{FrameStep{0, {}, ObjectKind::Flat, ReadGLState()}};
    if (client.Empty())
        return steps;
    GLStateGuard guard;
    // Only the state matters here: one pixel is enough to draw into.
    const Framebuffer sink(1, 1, false);
    glBindFramebuffer(GL_FRAMEBUFFER, sink.Name());
    StepRecorder recorder(steps);
    DrawMarkedFrame(recorder, state, fields, client, fonts);
    // The sink has no depth buffer: each step is of the buffer the frame draws into.
    for (FrameStep& step : steps)
        step.state.depthBits = steps.front().state.depthBits;
    return steps;
}

void DrawFrameUpToStep(int last, const ViewState& state, const FieldValues& fields, ClientSize client,
                       const FontBases& fonts, const FrameRecording* recording, GLErrorLog* errors)
{
    StepCut cut(last, errors, state.ExampleId);
    cut.Check("before a stepped frame");
    {
        GLStateGuard guard;
        DrawMarkedFrame(cut, state, fields, client, fonts, recording);
    }
    cut.Check("in a stepped frame, after its last object");
}

}  // namespace kalv
