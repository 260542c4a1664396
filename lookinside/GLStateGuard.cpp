#define GL_GLEXT_PROTOTYPES 1
#include "GLStateGuard.h"

#include <GL/glext.h>

namespace kalv {
namespace {

GLuint Binding(GLenum which)
{
    GLint name = 0;
    glGetIntegerv(which, &name);
    return static_cast<GLuint>(name);
}

constexpr GLenum kMatrixModes[] = {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE};

}  // namespace

GLStateGuard::GLStateGuard()
    : drawFramebuffer_(Binding(GL_DRAW_FRAMEBUFFER_BINDING)),
      readFramebuffer_(Binding(GL_READ_FRAMEBUFFER_BINDING)),
      renderbuffer_(Binding(GL_RENDERBUFFER_BINDING))
{
    // The matrix mode is on the attribute stack, so push it before choosing modes.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    for (GLenum mode : kMatrixModes) {
        glMatrixMode(mode);
        glPushMatrix();
    }
}

GLStateGuard::~GLStateGuard()
{
    // Each mode has its own stack, so the order of modes is free. The loop changes the matrix
    // mode, which the attribute pop at the end puts back.
    for (GLenum mode : kMatrixModes) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    // Bindings first: popping the attributes sets the draw and read buffers
    // of whatever framebuffer is bound then.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
    glPopClientAttrib();
    glPopAttrib();
}

}  // namespace kalv
