// Keeps the depth view's GL objects, probed depths and pixel memory from one frame to the next.
// StoredClear, StoredText and Prepare go through Adopt, which starts afresh when another context
// is current. For a picture, Prepare comes first: it sets the width that Slot and Upload use and
// leaves the texture bound for Upload. BindForRead follows once the bands are up.
#define GL_GLEXT_PROTOTYPES 1
#include "DepthCanvas.h"

#include "DepthView.h"

#include <GL/glext.h>

#include <QOpenGLContext>

#include <new>

namespace kalv {

DepthCanvas::~DepthCanvas()
{
    Drop();
}

// The depth values stay, being plain memory tied to no context. The zeroed size makes the next
// Prepare allocate texture storage again.
void DepthCanvas::Drop()
{
    // On another context the same numbers may name that context's objects.
    if (context_ && QOpenGLContext::currentContext() == context_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
    context_ = nullptr;
    texture_ = framebuffer_ = 0;
    width_ = height_ = 0;
    probe_.reset();
    textProbe_.reset();
    slots_.clear();
}

void DepthCanvas::Adopt()
{
    // A null context_ can equal a null current context, so texture_ is tested too.
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (texture_ != 0 && context_ == current)
        return;
    Drop();
    context_ = current;
    glGenTextures(1, &texture_);
    glGenFramebuffers(1, &framebuffer_);
}

std::uint32_t DepthCanvas::StoredClear(double clearDepth)
{
    Adopt();
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    if (!probe_ || probe_->clearDepth != clearDepth || probe_->depthBits != bits)
        probe_ = Probe{clearDepth, bits, StoredClearValue(clearDepth)};
    return probe_->stored;
}

std::uint32_t DepthCanvas::StoredText()
{
    Adopt();
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // GL stores matrices by column: these are the z and w rows of columns three and four, which
    // turn eye depth into window depth.
    const std::array<double, 4> terms{projection[10], projection[11], projection[14], projection[15]};
    if (!textProbe_ || textProbe_->depthTerms != terms || textProbe_->depthBits != bits)
        textProbe_ = TextProbe{terms, bits, StoredTextDepth()};
    return textProbe_->stored;
}

std::uint32_t* DepthCanvas::DepthValues(ClientSize client)
{
    const auto count = static_cast<std::size_t>(client.width) * static_cast<std::size_t>(client.height);
    // Only the product counts: going from 800 x 600 to 600 x 800 keeps the block, old values
    // included.
    if (count != depthCount_) {
        // Not zeroed: the read-back writes every element.
        depth_.reset(new std::uint32_t[count]);
        depthCount_ = count;
    }
    return depth_.get();
}

void DepthCanvas::Prepare(ClientSize client)
{
    Adopt();
    // Bound before the early return, since Upload needs the binding even when the size stays.
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (client.width == width_ && client.height == height_)
        return;
    // An unsized GL_RGBA texture takes the format of the data, the window's
    // own (BGRA): with it the blit that follows is a copy of memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, client.width, client.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    width_ = client.width;
    height_ = client.height;
}

QImage& DepthCanvas::Slot(int slot, int rows)
{
    // Growing may move the images, so references from earlier calls end here.
    if (slot >= static_cast<int>(slots_.size()))
        slots_.resize(slot + 1);
    QImage& image = slots_[slot];
    // A taller image is kept, so a shorter last band reuses its slot.
    if (image.width() != width_ || image.height() < rows)
        image = QImage(width_, rows, QImage::Format_RGB32);
    if (image.isNull() && rows > 0)
        throw std::bad_alloc();  // before pixels are made into it
    return image;
}

void DepthCanvas::Upload(int slot, int top, int rows)
{
    // Format_RGB32 rows are whole pixels apart, as GL's unpacking expects.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, rows, GL_BGRA, GL_UNSIGNED_BYTE, slots_[slot].constBits());
}

void DepthCanvas::BindForRead()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

}  // namespace kalv
