#pragma once
// A framebuffer object of the tools' own, with a colour and a combined
// depth/stencil renderbuffer (or a depth one of another format), deleted
// with it. Needs its context current for its whole life.

#include <GL/gl.h>
#include <GL/glext.h>

namespace kalv {

class Framebuffer {
public:
    // Without colour, only depth and stencil can be drawn and read.
    // depthFormat: GL_DEPTH24_STENCIL8 (24 bits, as the headless target's),
    // or a GL_DEPTH_COMPONENT* format, then without stencil.
    Framebuffer(int width, int height, bool withColour = true, GLenum depthFormat = GL_DEPTH24_STENCIL8);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    GLuint Name() const { return framebuffer_; }
    bool Complete() const { return complete_; }

private:
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depthStencil_ = 0;
    bool complete_ = false;
};

// The depth format of the current draw framebuffer, so that a buffer of the
// tools' own stores depths and clear values exactly as the frame's does.
// The window's depth buffer here has 32 bits, the tools' and the headless
// target's 24: a clear value rounded to 24 bits never matches a 32-bit one.
GLenum DrawDepthFormat();

}  // namespace kalv
