// Holds GL state in two ways: the attribute, client and matrix stacks keep what GL can push, and
// members keep the framebuffer and renderbuffer bindings, which those stacks don't cover. The
// constructor pushes and the destructor pops, so code in between must leave the stacks at the
// depth it found them. UsePlainPixelTransfer changes modes that the two attribute stacks cover, so
// a guard around it undoes them.
#define GL_GLEXT_PROTOTYPES 1
#include "GLStateGuard.h"

#include <GL/glext.h>

#include <initializer_list>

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
    // The matrix mode these loops leave selected is temporary: the final glPopAttrib brings back
    // the one in force before the guard.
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

void UsePlainPixelTransfer()
{
    for (GLenum p : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS, GL_UNPACK_ROW_LENGTH,
                     GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_PACK_SWAP_BYTES, GL_UNPACK_SWAP_BYTES,
                     GL_PACK_LSB_FIRST, GL_UNPACK_LSB_FIRST})
        glPixelStorei(p, 0);
    // Rows start at multiples of 4 bytes: five RGB pixels of one byte per channel take 15 bytes,
    // so the next row begins at byte 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelTransferf(GL_DEPTH_SCALE, 1.0f);
    glPixelTransferf(GL_DEPTH_BIAS, 0.0f);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (GLenum p : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        glPixelTransferf(p, 1.0f);
    for (GLenum p : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS})
        glPixelTransferf(p, 0.0f);
}

}  // namespace kalv
