#define GL_GLEXT_PROTOTYPES 1
#include "LabFramebuffer.h"

#include "Framebuffer.h"
#include "GLStateGuard.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace kalv {
namespace {

// The formats the headless target's depth buffers have; 24 bits with the
// stencil the tools' own buffers copy depths to and from (the same 24 bits).
GLenum DepthFormat(int bits)
{
    return bits == 16 ? GL_DEPTH_COMPONENT16 : bits == 32 ? GL_DEPTH_COMPONENT32 : GL_DEPTH24_STENCIL8;
}

}  // namespace

LabFramebuffer::LabFramebuffer() = default;
LabFramebuffer::~LabFramebuffer() = default;

bool LabFramebuffer::Bind(ClientSize area, int bits)
{
    if (bits == 0 || area.Empty()) {
        Release(true);
        return false;
    }
    if (!buffer_ || bits != bits_ || area.width != area_.width || area.height != area_.height) {
        Release(true);
        buffer_ = std::make_unique<Framebuffer>(area.width, area.height, true, DepthFormat(bits));
        area_ = area;
        bits_ = bits;
    }
    if (!buffer_->Complete())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, buffer_->Name());
    return true;
}

void LabFramebuffer::Show()
{
    {
        GLStateGuard guard;
        glDisable(GL_SCISSOR_TEST);  // the one fragment operation besides ownership a copy meets
        glBindFramebuffer(GL_READ_FRAMEBUFFER, buffer_->Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, area_.width, area_.height, 0, 0, area_.width, area_.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void LabFramebuffer::Release(bool contextCurrent)
{
    if (!contextCurrent && buffer_)
        static_cast<void>(buffer_.release());  // its names went with the context
    buffer_.reset();
    bits_ = 0;
    area_ = {};
}

}  // namespace kalv
