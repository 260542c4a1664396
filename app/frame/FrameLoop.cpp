#include "FrameLoop.h"

#include "DrawingSurface.h"
#include "FrameStepping.h"
#include "LookInside.h"
#include "Preferences.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace kalv {

FrameLoop::FrameLoop(DrawingSurface& surface, ViewState& state, LookInside& lookInside, FrameStepping& stepping,
                     const Preferences& preferences, std::function<FieldValues()> fields, QObject* parent)
    : QObject(parent), surface_(surface), state_(state), lookInside_(lookInside), stepping_(stepping),
      preferences_(preferences), fields_(std::move(fields))
{
    connect(&surface_, &DrawingSurface::nativeWindowDestroyed, this, [this] {
        if (surfaceLost_)
            return;
        surfaceLost_ = true;
        qWarning("kalverotinen: die Zeichenfläche wurde von außen zerstört, das Programm endet");
        emit surfaceLost();
    });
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
    // On a destroyed window the context goes without a GL call.
    if (context_ && !surfaceLost_ && context_->MakeCurrent()) {
        glyphs_ = GlyphLists{};
        lookInside_.ReleaseContextObjects();
    }
    context_.reset();
}

bool FrameLoop::RestartContext()
{
    ReleaseContext();
    still_ = StillPicture{};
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
    const LookInsideInputs lookInside = lookInside_.FrameInputs();
    tools[ToolInput::DepthView] = lookInside.depthView;
    tools[ToolInput::LinearDepth] = lookInside.depthOptions.linear;
    tools[ToolInput::DepthScale] = static_cast<std::int64_t>(lookInside.depthOptions.scale);
    tools[ToolInput::ProbePending] = lookInside.probePending;
    tools[ToolInput::Language] = static_cast<std::int64_t>(preferences_.CurrentLanguage());
    tools[ToolInput::FrameStep] = stepping_.FrameInput();
    return GatherFrameInputs(state_, fields, DrawingClientSize(), surface_.devicePixelRatio(), tools);
}

bool FrameLoop::Render(const FrameInputs& inputs, const FieldValues& fields)
{
    const bool current = context_->MakeCurrent();
    // Moved to a screen with another scale: the glyphs follow. Qt 6.4 has
    // no event for it, and comparing one number per frame costs nothing
    // (the ratio is one of the frame's inputs, so a change is always drawn).
    if (current)
        glyphs_.Follow(surface_.devicePixelRatio(), TextScale());
    // Unexposed (minimised, closing): keep the fields current, draw nothing.
    const ClientSize client = current ? inputs.client : ClientSize{};
    GLErrorLog* const errors = kCheckGLErrors ? &glErrors_ : nullptr;
    if (stepping_.Active() && current)
        stepping_.BeforeFrame(state_, inputs, fields, glyphs_.Bases(), errors);
    lookInside_.BeforeFrame(state_, fields, client, glyphs_.Bases());
    // Besides drawing, DrawFrame copies the fields into the view state
    // (Speed, Value1-3): the speed read in this frame drives the next tick.
    if (stepping_.Active() ? !stepping_.Draw(state_, fields, client, glyphs_.Bases())
                           : !DrawFrame(state_, fields, client, glyphs_.Bases(), errors))
        return false;
    lookInside_.AfterFrame(state_, client);
    stepping_.AfterFrame(state_, fields, client, glyphs_.Bases());
    return true;
}

void FrameLoop::Present(const FrameInputs& inputs)
{
    context_->SwapBuffers();
    still_.Presented(inputs);
    emit presented();
}

void FrameLoop::Paint(FrameCause cause)
{
    if (!context_ || surfaceLost_)
        return;  // no context: the controls still work, nothing can be drawn
    const FieldValues fields = fields_();
    const FrameInputs inputs = CurrentInputs(fields);
    if (!still_.MustDraw(inputs, cause))
        return;  // the picture on screen is the one this frame would draw
    if (Render(inputs, fields))
        Present(inputs);
}

QImage FrameLoop::Grab()
{
    // After a swap the back buffer's contents are undefined, so the frame is
    // drawn again (a repaint, as an expose would cause) and read before it
    // is presented: the same pixels the area shows, without the controls
    // that lie over it in windows of their own.
    if (!context_ || surfaceLost_)
        return {};
    const FieldValues fields = fields_();
    const FrameInputs inputs = CurrentInputs(fields);
    if (!Render(inputs, fields))
        return {};
    const ClientSize client = inputs.client;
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
    Present(inputs);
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
