// Generates and deletes one texture or framebuffer name, the stored kind choosing the matching GL
// call at both ends.
#define GL_GLEXT_PROTOTYPES 1
#include "GLName.h"

#include <GL/glext.h>

namespace kalv {

GLName::GLName(Kind kind) : kind_(kind)
{
    if (kind_ == Kind::Texture)
        glGenTextures(1, &name_);
    else
        glGenFramebuffers(1, &name_);
}

GLName::~GLName()
{
    if (kind_ == Kind::Texture)
        glDeleteTextures(1, &name_);
    else
        glDeleteFramebuffers(1, &name_);
}

}  // namespace kalv
