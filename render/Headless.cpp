// Draws frames into a framebuffer object on an offscreen context and reads them back as pixels or
// images. The constructor builds surface, context, glyph lists and framebuffer in that order,
// since each GL step needs the context current. Draw runs DrawFrame at the stored size, and the
// readers bind the same framebuffer again before they touch it, so other contexts may be used in
// between. GL_GLEXT_PROTOTYPES has to be defined before the GL headers, or the framebuffer
// functions are not declared.
#define GL_GLEXT_PROTOTYPES 1
#include "Headless.h"

#include "AddressSpace.h"
#include "GLErrorLog.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace kalv {

// If a step throws, the destructor does not run; the members built so far are released, and any GL
// objects go with the context.
HeadlessTarget::HeadlessTarget(ClientSize size, int depthBits) : size_(size), depthBits_(depthBits)
{
    if (!AddressSpaceFits(size))
        throw std::bad_alloc();
    // The surface must outlive the context, which holds a plain pointer to it; the members'
    // declaration order sees to that on destruction.
    surface_ = std::make_unique<QOffscreenSurface>();
    surface_->setFormat(ContextRequest());
    surface_->create();
    context_ = RenderContext::Create(surface_.get());
    if (!context_->MakeCurrent())
        throw GLBindingError(
            QCoreApplication::translate("Headless", "Der Offscreen-Kontext konnte nicht aktiviert werden.").toStdString());
    fonts_ = InitialiseContextState();
    CreateFramebuffer();
}

HeadlessTarget::~HeadlessTarget()
{
    // Without its context current the names would hit another context's
    // objects; the framebuffer then goes with its own context.
    if (context_ && context_->MakeCurrent())
        DeleteFramebuffer();
}

void HeadlessTarget::Bind() const
{
    if (!context_->MakeCurrent())
        throw GLBindingError(
            QCoreApplication::translate("Headless", "Der Offscreen-Kontext konnte nicht aktiviert werden.").toStdString());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Needs this target's context current and leaves the new framebuffer bound. When it throws during
// Resize, the names stay in the members for a later Resize or the destructor to delete.
void HeadlessTarget::CreateFramebuffer()
{
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    // At least one pixel each way, as an attachment without width or height would make the
    // framebuffer incomplete.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, std::max(size_.width, 1), std::max(size_.height, 1));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // A depth other than 16 or 32 falls back to 24 bits.
    const GLenum format = depthBits_ == 16   ? GL_DEPTH_COMPONENT16
                          : depthBits_ == 32 ? GL_DEPTH_COMPONENT32
                                             : GL_DEPTH_COMPONENT24;
    glRenderbufferStorage(GL_RENDERBUFFER, format, std::max(size_.width, 1), std::max(size_.height, 1));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // The driver refuses storage it cannot allocate with GL_OUT_OF_MEMORY,
    // and a side beyond its limit with GL_INVALID_VALUE: either way the
    // framebuffer stays incomplete, and the size is what the user can change.
    const GLenum refused = glGetError();
    if (refused != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Clears the errors still pending, so that a later check does not report them as its own.
        DiscardGLErrors();
        const QString why = refused == GL_OUT_OF_MEMORY
                                ? QCoreApplication::translate("Headless", "zu wenig Speicher")
                                : QCoreApplication::translate("Headless", "Framebuffer unvollständig");
        throw GLBindingError(
            QCoreApplication::translate("Headless", "Ein Bild von %1x%2 Pixeln ist zu groß für den Grafiktreiber (%3).")
                .arg(size_.width)
                .arg(size_.height)
                .arg(why)
                .toStdString());
    }
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

// The caller makes the context current first. Names of 0 are ignored by the glDelete calls, so
// zeroing them allows a second call.
void HeadlessTarget::DeleteFramebuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = colour_ = depth_ = 0;
}

// Only the framebuffer is replaced; context and glyph lists stay. The old one is deleted before
// the new one is made, so the two never take memory at once, but a failure does not bring the old
// one back.
void HeadlessTarget::Resize(ClientSize size)
{
    Bind();
    DeleteFramebuffer();
    size_ = size;
    CreateFramebuffer();
}

void HeadlessTarget::SetTextScale(double scale)
{
    Bind();
    fonts_.Follow(1.0, scale);
}

// Activates the context itself instead of calling Bind, because here a failure is a return value
// and not an exception.
bool HeadlessTarget::Draw(ViewState& state, const FieldValues& fields)
{
    if (!context_->MakeCurrent())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const bool drawn = DrawFrame(state, fields, size_, Fonts());
    glFinish();
    return drawn;
}

int HeadlessTarget::DepthBits() const
{
    // Asks the attachment rather than the context's format, since the offscreen surface may have
    // another depth than this framebuffer.
    Bind();
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits;
}

// The coordinates are not checked; GL leaves values outside the framebuffer undefined.
Rgb HeadlessTarget::Pixel(int x, int y) const
{
    Bind();
    std::array<unsigned char, 4> rgba{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return Rgb{rgba[0], rgba[1], rgba[2]};
}

}  // namespace kalv

namespace kalv {

QImage HeadlessTarget::Image() const
{
    Bind();
    QImage image(size_.width, size_.height, QImage::Format_RGBA8888);
    // Set on each read because Pixel leaves the alignment at 1. Four bytes a pixel fill the rows
    // exactly, so no padding arises.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL delivers the bottom row first, QImage keeps the top row first.
    return image.mirrored();
}

QImage HeadlessTarget::RgbImage() const
{
    Bind();
    // Allocated here so that a failure is an exception before any pixel is
    // read, not a null image (and the toolkit's own warning). Rows padded to
    // four bytes, as QImage expects and this alignment makes GL write them.
    const qsizetype row = (static_cast<qsizetype>(size_.width) * 3 + 3) / 4 * 4;
    // A width of 5 needs 15 bytes, which the rounding above makes 16; a width of 4 stays at 12.
    // The product is formed in size_t, so large pictures do not overflow int.
    auto* pixels = static_cast<uchar*>(std::malloc(static_cast<std::size_t>(row) * size_.height));
    if (!pixels)
        throw std::bad_alloc();
    // The image uses this buffer without copying it and calls std::free on it when its last copy
    // goes, so it must not be freed here.
    QImage image(pixels, size_.width, size_.height, row, QImage::Format_RGB888, std::free, pixels);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGB, GL_UNSIGNED_BYTE, image.bits());
    // Swaps rows from both ends inwards, padding included; with an odd height the middle row stays
    // where it is.
    for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.scanLine(top), image.scanLine(top) + row, image.scanLine(bottom));
    return image;
}

}  // namespace kalv
