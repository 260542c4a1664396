#pragma once
// One GL object name owned like any other resource: generated with its
// owner, deleted with it. Needs its context current for its whole life.

#include <GL/gl.h>

namespace kalv {

class GLName {
public:
    enum class Kind { Texture, Framebuffer };
    explicit GLName(Kind kind);
    ~GLName();
    GLName(const GLName&) = delete;
    GLName& operator=(const GLName&) = delete;

    GLuint Get() const { return name_; }

private:
    Kind kind_;
    GLuint name_ = 0;
};

}  // namespace kalv
