#include "FrameLoop.h"

#include "DrawingSurface.h"
#include "Tool.h"
#include "Preferences.h"
#include "SteppedFrames.h"

#include <GL/gl.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

namespace kalv {
namespace {

// What the scene shows: the inputs without the tools that only change how
// it is looked at. The facts a pane tells follow these.
FrameInputs SceneOf(const FrameInputs& inputs)
{
    FrameInputs scene = inputs;
    for (ToolInput look :
         {ToolInput::DepthView, ToolInput::LinearDepth, ToolInput::DepthScale, ToolInput::ProbePending})
        scene.tools[look] = 0;
    return scene;
}

// The frame as it runs underneath the steps: what it draws and the state it
// carries on, without the step shown.
FrameInputs LiveOf(const FrameInputs& inputs)
{
    FrameInputs live = SceneOf(inputs);
    live.tools[ToolInput::FrameStep] = 0;
    return live;
}

// A tool as the GL error log names it: its class, as it is written in the code.
std::string ToolName(const Tool& tool)
{
    const char* mangled = typeid(tool).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : mangled;
}

void CheckGL(const FrameContext& frame, const std::string& where)
{
    if (frame.errors)
        frame.errors->Check(where);
}

}  // namespace

FrameLoop::FrameLoop(DrawingSurface& surface, ViewState& state, std::vector<Tool*> tools, SteppedFrames& stepping,
                     const Preferences& preferences, std::function<FieldValues()> fields, QObject* parent)
    : QObject(parent), surface_(surface), state_(state), tools_(std::move(tools)), stepping_(stepping),
      preferences_(preferences), fields_(std::move(fields))
{
    for (const Tool* tool : tools_) {
        const std::string name = ToolName(*tool);
        toolStages_.push_back({"after " + name + "::BeforeFrame", "after " + name + "::AfterFrame"});
    }
    connect(&surface_, &DrawingSurface::nativeWindowDestroyed, this, [this] {
        if (surfaceLost_)
            return;
        surfaceLost_ = true;
        qWarning("kalverotinen: die Zeichenfläche wurde von außen zerstört, das Programm endet");
        emit surfaceLost();
    });
}

bool FrameLoop::PictureHeld() const
{
    return stepping_.Active();
}

bool FrameLoop::CreateContext(const QSurfaceFormat& request)
{
    startup_.constructed = StartupProfile::Clock::now();
    request_ = request;
    try {
        surface_.create();
        context_ = RenderContext::Create(&surface_, request);
        if (!context_->MakeCurrent())
            throw GLBindingError(tr("Der OpenGL-Kontext konnte nicht aktiviert werden.").toStdString());
        startup_.contextReady = StartupProfile::Clock::now();
        glyphs_ = InitialiseContextState(surface_.devicePixelRatio(), TextScale());
        startup_.glyphsReady = StartupProfile::Clock::now();
        const QString family = QString::fromStdString(TextFontFamily());
        if (family.compare(QLatin1String(kTextFace), Qt::CaseInsensitive) != 0)
            qInfo("Schriftart \"%s\" nicht vorhanden, verwendet wird \"%s\"", kTextFace, qPrintable(family));
        return true;
    } catch (const GLBindingError& error) {
        context_.reset();
        contextError_ = QString::fromUtf8(error.what());
        return false;
    }
}

void FrameLoop::ReleaseContext()
{
    // The edits' states go with the context; a new one starts from GL's defaults.
    edited_.reset();
    // On a destroyed window the context goes without a GL call.
    const bool current = context_ && !surfaceLost_ && context_->MakeCurrent();
    labBuffer_.Release(current);
    if (current) {
        glyphs_ = GlyphLists{};
        for (Tool* tool : tools_)
            tool->ReleaseContextObjects();
    }
    context_.reset();
}

bool FrameLoop::RestartContext()
{
    ReleaseContext();
    still_ = StillPicture{};
    scene_ = StillPicture{};
    live_ = StillPicture{};
    pictureScene_.reset();  // what the tools showed was of the old context's frames
    return CreateContext(request_);
}

ClientSize FrameLoop::DrawingClientSize() const
{
    if (!surface_.isExposed())
        return {};
    const QSize size = surface_.DevicePixelSize();
    const QSize full = surface_.FullDevicePixelSize();
    if (full == size)
        return ClientSize{size.width(), size.height()};
    return ClientSize{size.width(), size.height(), full.width(), full.height()};
}

bool FrameLoop::MakeContextCurrent()
{
    return context_ && !surfaceLost_ && context_->MakeCurrent();
}

bool FrameLoop::BuildGlyphsFor(double devicePixelRatio)
{
    if (!MakeContextCurrent())
        return false;
    glyphs_.Follow(devicePixelRatio, TextScale());
    return true;
}

double FrameLoop::TextScale() const
{
    // Glyphs are bitmaps in device pixels: the screen's scale times this
    // (the text size chosen); above 1 the scene texts are laid out anew.
    return preferences_.TextPercent() / 100.0;
}

FrameInputs FrameLoop::CurrentInputs(const FieldValues& fields) const
{
    ToolView tools;  // the tools' parts of the picture go here
    tools[ToolInput::TextPercent] = preferences_.TextPercent() - 100;  // 0 at the designed size
    tools[ToolInput::Language] = static_cast<std::int64_t>(preferences_.CurrentLanguage());
    for (const Tool* tool : tools_)
        tool->AddInputs(tools);
    FrameInputs inputs = GatherFrameInputs(state_, fields, DrawingClientSize(), surface_.devicePixelRatio(), tools);
    if (!inputs.client.Empty())
        for (const Tool* tool : tools_)
            tool->ShapeClient(inputs.client);
    inputs.pageEdits = pageEdits_;
    inputs.edits = Edits();
    return inputs;
}

FrameEdits FrameLoop::Edits() const
{
    FrameEdits edits = pageEdits_;
    for (const Tool* tool : tools_)
        tool->AddEdits(edits);
    return edits;
}

void FrameLoop::Gather(FrameContext& frame, const FieldValues& fields)
{
    frame.fields = fields;
    frame.inputs = CurrentInputs(fields);
    frame.fonts = &glyphs_.Bases();
    frame.errors = kCheckGLErrors ? &glErrors_ : nullptr;
}

void FrameLoop::Judge(FrameContext& frame)
{
    frame.changed = still_.FramesWith(frame.inputs) == 0;
    const FrameInputs scene = SceneOf(frame.inputs);
    frame.settled = scene_.FramesWith(scene) > 0;
    if (!pictureScene_ || !SameFrameInputs(*pictureScene_, scene)) {
        pictureScene_ = scene;
        ++picture_;
    }
    frame.picture = picture_;
}

void FrameLoop::EndPageEdits()
{
    if (!pageEdits_.Any())
        return;
    pageEdits_ = {};
    pageEditsEnded_ = true;
}

void FrameLoop::FollowEdits(FrameContext& frame)
{
    if (pageEditsEnded_) {
        pageEditsEnded_ = false;
        // The layer's saved states hold the pages' values: it goes whole, and
        // the learner's edits, if any, start a layer of their own below.
        edited_.reset();
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glDepthRange(0.0, 1.0);
        glPolygonOffset(0.0f, 0.0f);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glFrontFace(GL_CCW);
    }
    if (LayerForEdits(edited_, frame.inputs.edits, frame.inputs.pageEdits)) {
        editedBases_ = glyphs_.Bases();
        editedBases_.Calls = &*edited_;
        frame.fonts = &editedBases_;
    }
}

bool FrameLoop::Render(FrameContext& frame)
{
    Judge(frame);
    const bool current = context_->MakeCurrent();
    // Moved to a screen with another scale: the glyphs follow. Qt 6.4 has
    // no event for it, and comparing one number per frame costs nothing
    // (the ratio is one of the frame's inputs, so a change is always drawn).
    if (current) {
        glyphs_.Follow(surface_.devicePixelRatio(), TextScale());
        FollowEdits(frame);
    }
    // Unexposed (minimised, closing): keep the fields current, draw nothing.
    if (!current)
        frame.inputs.client = {};
    const ClientSize client = frame.inputs.client;
    // The lab's depth buffer, while one is chosen, holds the whole frame:
    // the live frame, the tools' looks and the frame itself; shown at the end.
    const bool intoLab = !client.Empty() && labBuffer_.Bind(DrawingClientSize(), frame.inputs.tools[ToolInput::DepthBits]);
    if (stepping_.Active() && !client.Empty()) {
        // The live frame, drawn (never shown) whenever its inputs are new:
        // from then on the GL state is the one every frame with them starts
        // from, and the steps are drawn inside guards that keep it.
        const FrameInputs live = LiveOf(frame.inputs);
        if (live_.FramesWith(live) == 0) {
            DrawFrame(state_, frame.fields, client, frame.Fonts(), frame.errors);
            live_.Presented(live);
        }
        // Each step starts from the state that live frame left: settled.
        frame.settled = true;
        frame.step = stepping_.TakeSteps(frame);
    } else {
        live_ = StillPicture{};
    }
    // Each tool's work is checked on its own, so that an error is told with
    // the tool that raised it and none is left for a later check to take.
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        tools_[i]->BeforeFrame(frame);
        CheckGL(frame, toolStages_[i].before);
    }
    // Besides drawing, DrawFrame copies the fields into the view state
    // (Speed, Value1-3): the speed read in this frame drives the next tick.
    FontBases bases = frame.Fonts();
    FrameCallList* listing = nullptr;
    for (Tool* tool : tools_) {
        if (ObjectMarker* marker = tool->FrameMarker())
            bases.Marker = marker;  // one tool asks for it (the per-object table)
        if (FrameCallList* calls = tool->FrameCalls())
            listing = calls;  // one tool asks for it (the calls pane)
    }
    // The listing comes from the frame itself, through the edits' layer
    // when there is one, else through a layer for this frame alone.
    std::optional<CallLayer> lister;
    CallLayer* listener = nullptr;
    if (listing && !frame.step) {
        listener = edited_ ? &*edited_ : &lister.emplace();
        listener->Listen(&listing->calls, bases.Marker);
        bases.Marker = listener;
        bases.Calls = listener;
    }
    const bool drawn = frame.step ? stepping_.Draw(frame)
                                  : DrawFrame(state_, frame.fields, client, bases, frame.errors);
    if (listener)
        listener->Listen(nullptr, nullptr);
    // Undone in the opposite order, as nested guards are (see Tool.h).
    if (drawn)
        for (std::size_t i = tools_.size(); i-- > 0;) {
            tools_[i]->AfterFrame(frame);
            CheckGL(frame, toolStages_[i].after);
        }
    if (intoLab)
        labBuffer_.Show();
    recordings_ += frame.Recordings();
    return drawn;
}

void FrameLoop::Present(const FrameContext& frame)
{
    context_->SwapBuffers();
    still_.Presented(frame.inputs);
    scene_.Presented(SceneOf(frame.inputs));
    emit presented();
}

void FrameLoop::Paint(FrameCause cause)
{
    if (!context_ || surfaceLost_)
        return;  // no context: the controls still work, nothing can be drawn
    FrameContext frame;
    Gather(frame, fields_());
    if (!still_.MustDraw(frame.inputs, cause))
        return;  // the picture on screen is the one this frame would draw
    if (Render(frame))
        Present(frame);
}

QImage FrameLoop::Grab()
{
    // After a swap the back buffer's contents are undefined, so the frame is
    // drawn again (a repaint, as an expose would cause) and read before it
    // is presented: the same pixels the area shows, without the controls
    // that lie over it in windows of their own.
    if (!context_ || surfaceLost_)
        return {};
    FrameContext frame;
    Gather(frame, fields_());
    if (!Render(frame))
        return {};
    // The whole area, also where a tool put a picture beside the frame's.
    const ClientSize client = DrawingClientSize();
    // Read and turned upright here, into buffers of our own: short of memory
    // the toolkit's images come out null, and its conversion of a large
    // image waits forever for helper threads that could not be started.
    const std::size_t width = static_cast<std::size_t>(client.width);
    const std::size_t height = static_cast<std::size_t>(client.height);
    const std::unique_ptr<uchar, decltype(&std::free)> rgba(static_cast<uchar*>(std::malloc(width * height * 4)),
                                                            &std::free);
    // Rows of four-byte pixels meet any pack alignment.
    if (rgba)
        glReadPixels(0, 0, client.width, client.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.get());
    Present(frame);
    const std::size_t row = (width * 3 + 3) / 4 * 4;
    auto* pixels = static_cast<uchar*>(rgba ? std::malloc(row * height) : nullptr);
    if (!pixels)
        throw std::bad_alloc();
    for (std::size_t y = 0; y < height; ++y) {
        const uchar* from = rgba.get() + (height - 1 - y) * width * 4;
        uchar* to = pixels + y * row;
        for (std::size_t x = 0; x < width; ++x)
            std::copy_n(from + 4 * x, 3, to + 3 * x);
    }
    return QImage(pixels, client.width, client.height, static_cast<qsizetype>(row), QImage::Format_RGB888, std::free,
                  pixels);
}

}  // namespace kalv
