#pragma once
// A framebuffer object of the tools' own, with a colour and a combined
// depth/stencil renderbuffer, deleted with it. Needs its context current
// for its whole life.

#include <GL/gl.h>

namespace kalv {

class Framebuffer {
public:
    // Without colour, only depth and stencil can be drawn and read.
    Framebuffer(int width, int height, bool withColour = true);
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

}  // namespace kalv
