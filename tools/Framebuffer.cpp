// Builds an off-screen framebuffer from renderbuffers and picks a depth format that matches the
// current draw framebuffer. The constructor has to bind its new objects to set them up, so it
// notes the caller's draw, read and renderbuffer bindings first and restores them last. Whether
// the result can be drawn into is tested once, while it is still bound, and kept for Complete().
#define GL_GLEXT_PROTOTYPES 1
#include "Framebuffer.h"

#include <GL/glext.h>

#include <algorithm>

namespace kalv {

Framebuffer::Framebuffer(int width, int height, bool withColour, GLenum depthFormat)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    GLint drawBinding = 0, readBinding = 0, renderbufferBinding = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbufferBinding);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (withColour) {
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    } else {
        // Draw and read buffer selection belongs to the bound framebuffer, so this leaves the
        // caller's alone. With no colour attachment, neither may name one, or older GL rules count
        // the framebuffer as incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    const bool withStencil = depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, withStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, depthStencil_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // Binding GL_FRAMEBUFFER above replaced both targets, and the caller may have had different
    // ones, so each is restored separately.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbufferBinding));
}

Framebuffer::~Framebuffer()
{
    glDeleteRenderbuffers(1, &depthStencil_);
    if (colour_)
        glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
}

GLenum DrawDepthFormat()
{
    // If the query fails, bits keeps 24 and the default case applies, as it does for any depth
    // other than 16 or 32.
    GLint bits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    switch (bits) {
    case 16:
        return GL_DEPTH_COMPONENT16;
    case 32:
        return GL_DEPTH_COMPONENT32;
    default:
        return GL_DEPTH24_STENCIL8;
    }
}

}  // namespace kalv
