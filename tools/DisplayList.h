#pragma once
// One display list name, deleted with the object. The tools that take a
// frame apart compile each drawn object into one, to replay it under
// changed state as often as they need.

#include <GL/gl.h>

namespace kalv {

class DisplayList {
public:
    DisplayList() : name_(glGenLists(1)) {}
    ~DisplayList()
    {
        if (name_)
            glDeleteLists(name_, 1);
    }
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;
    GLuint Name() const { return name_; }

private:
    GLuint name_;
};

}  // namespace kalv
