/*
 * Draws a kept frame together with its history in an offscreen context and answers questions about
 * the result. Picture compares the request with the frame and size last drawn and calls Draw only
 * when they differ; Draw replaces the target and refreshes picture, state and depth, while the
 * steps are listed on first request. State, Steps, History and DepthAt all refer to that last
 * drawing. Entry points that switch contexts hold a CurrentContextKept, which gives the caller's
 * context back when they return.
 */
#include "KeptFrameTarget.h"

#include "Headless.h"

#include <QOpenGLContext>

#include <GL/gl.h>

namespace kalv {
namespace {

// Puts back the context current when it was made, on the surface it was current on.
class CurrentContextKept {
public:
    CurrentContextKept()
        : context_(QOpenGLContext::currentContext()), surface_(context_ ? context_->surface() : nullptr)
    {
    }
    // When no context was current before, the one made current in between is released, so the
    // caller again finds none.
    ~CurrentContextKept()
    {
        if (context_ && surface_)
            context_->makeCurrent(surface_);
        else if (QOpenGLContext* now = QOpenGLContext::currentContext())
            now->doneCurrent();
    }
    CurrentContextKept(const CurrentContextKept&) = delete;
    CurrentContextKept& operator=(const CurrentContextKept&) = delete;

private:
    QOpenGLContext* context_;
    QSurface* surface_;
};

bool SameSize(ClientSize a, ClientSize b)
{
    return a.width == b.width && a.height == b.height && a.fullWidth == b.fullWidth && a.fullHeight == b.fullHeight;
}

// The size's own picture is what matters, not the window the inputs were gathered in.
FrameInputs WithoutClient(FrameInputs inputs)
{
    // Sizes are compared separately in Picture; left in, a mere resize of the window would make
    // equal frames look different.
    inputs.client = {};
    return inputs;
}

double TextScaleOf(const FrameInputs& inputs)
{
    // The screen's ratio and the text size multiply: a ratio of 2 with a stored 25 gives 2 * 125 /
    // 100 = 2.5.
    return inputs.devicePixelRatio * (100 + static_cast<double>(inputs.tools[ToolInput::TextPercent])) / 100.0;
}

}  // namespace

bool SameKeptFrame(const KeptFrame& a, const KeptFrame& b)
{
    // Equal lengths are settled first, so the loop below can index both histories with one
    // counter.
    if (a.depthBits != b.depthBits || a.before.size() != b.before.size() || !SameFrameInputs(WithoutClient(a.inputs), WithoutClient(b.inputs)))
        return false;
    for (std::size_t i = 0; i < a.before.size(); ++i)
        if (!SameFrameInputs(WithoutClient(a.before[i]), WithoutClient(b.before[i])))
            return false;
    return true;
}

KeptFrameTarget::KeptFrameTarget() = default;

KeptFrameTarget::~KeptFrameTarget()
{
    // Declared before Release, which makes the target's context current, so that the caller's is
    // put back afterwards.
    const CurrentContextKept kept;
    Release();
}

void KeptFrameTarget::Release()
{
    if (target_) {
        // The depth copy lives in the target's context, so it has to be let go while that context
        // still exists and is current.
        target_->Bind();
        depth_.Forget();
    }
    target_.reset();
    edited_.reset();  // its states went with the context
}

const QImage& KeptFrameTarget::Picture(const KeptFrame& frame, ClientSize size)
{
    if (!drawn_ || !SameKeptFrame(*drawn_, frame) || !SameSize(size_, size))
        Draw(frame, size);
    return picture_;
}

int KeptFrameTarget::Step() const
{
    // Gives -1 for a frame kept whole, as the input is 0 then; a stored 4 gives step 3. A frame
    // must have been drawn before.
    return static_cast<int>(drawn_->inputs.tools[ToolInput::FrameStep]) - 1;
}

void KeptFrameTarget::Draw(const KeptFrame& frame, ClientSize size)
{
    const CurrentContextKept kept;
    // Every run starts from a fresh context, as the window's first frame
    // did: what an earlier kept frame left must not reach this one.
    Release();
    target_ = std::make_unique<HeadlessTarget>(size, frame.depthBits);
    textScale_ = TextScaleOf(frame.inputs);
    if (textScale_ != 1.0)
        target_->SetTextScale(textScale_);
    const auto draw = [&](const FrameInputs& inputs) {
        // Frames of the history may have been drawn at another text size, so the scale is set
        // again whenever it changes from one frame to the next.
        if (TextScaleOf(inputs) != textScale_) {
            textScale_ = TextScaleOf(inputs);
            target_->SetTextScale(textScale_);
        }
        target_->Bind();  // an edit undone is undone in this context
        target_->SetCallLayer(LayerForEdits(edited_, inputs.edits, inputs.pageEdits));
        ViewState view = inputs.view;
        target_->Draw(view, FieldsOf(inputs));
    };
    for (const FrameInputs& before : frame.before)
        draw(before);
    draw(frame.inputs);
    draw(frame.inputs);
    drawn_ = frame;
    size_ = size;
    // The old list describes the previous drawing; Steps makes a new one when asked.
    steps_.reset();
    target_->Bind();
    // Read before the partial drawing below, so the state is the one the whole frame leaves even
    // when the picture stops at a step.
    state_ = ReadGLState();
    if (Step() >= 0) {
        DrawFrameUpToStep(Step(), frame.inputs.view, FieldsOf(frame.inputs), size, target_->Fonts());
        glFinish();
    }
    target_->Bind();
    // Taken after the partial drawing, so that depth and picture show the same step.
    depth_.Keep(size, state_.clearDepth, frame.inputs.view.Perspective);
    picture_ = target_->RgbImage();
    ++draws_;
}

const std::vector<FrameStep>& KeptFrameTarget::Steps()
{
    if (!steps_) {
        const CurrentContextKept kept;
        target_->Bind();
        steps_ = ListFrameSteps(drawn_->inputs.view, FieldsOf(drawn_->inputs), size_, target_->Fonts());
    }
    return *steps_;
}

PixelHistory KeptFrameTarget::History(int x, int y)
{
    const CurrentContextKept kept;
    const int step = Step();
    return TakePixelHistory(*target_, drawn_->inputs.view, FieldsOf(drawn_->inputs), x, y,
                            step >= 0 ? step : kWholeFrame);
}

}  // namespace kalv

namespace kalv {

// Before the first drawing there is no target and no depth to read, hence no reading.
std::optional<DepthReading> KeptFrameTarget::DepthAt(int x, int y)
{
    if (!target_)
        return std::nullopt;
    const CurrentContextKept kept;
    target_->Bind();
    return depth_.At(x, y);
}

}  // namespace kalv
