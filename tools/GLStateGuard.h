#pragma once
// Saves the whole GL state a frame hands on to the next - everything on the
// attribute stacks (enables, depth, clear values, scissor, viewport,
// lighting and materials, raster position, read and draw buffers, pixel
// modes), the client state (pixel store, vertex arrays), both matrices and
// the framebuffer bindings - and puts it back when it goes out of scope.
// The tools that look into a frame work only inside one.

#include <GL/gl.h>

namespace kalv {

class GLStateGuard {
public:
    GLStateGuard();
    ~GLStateGuard();
    GLStateGuard(const GLStateGuard&) = delete;
    GLStateGuard& operator=(const GLStateGuard&) = delete;

    // The draw framebuffer bound when the guard was made (0: the window's own).
    GLuint DrawFramebuffer() const { return drawFramebuffer_; }

private:
    GLuint drawFramebuffer_ = 0;
    GLuint readFramebuffer_ = 0;
    GLuint renderbuffer_ = 0;
};

// Pixel store and transfer as GL starts them, for reads and uploads inside
// a guard: the frame never changes them, but a tool's pixels must not
// depend on that.
void UsePlainPixelTransfer();

}  // namespace kalv
