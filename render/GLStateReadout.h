#pragma once
// The visibility-related GL state of the current context, read with glGet:
// what the examples set and leave for the next frame. Reading changes nothing.
// The one reading of it: the command line prints it, the state panel shows it.

#include <string>

namespace kalv {

struct GLStateReadout {
    bool depthTest = false;
    unsigned depthFunc = 0;     // GLenum
    double clearDepth = 1.0;
    bool cullFace = false;
    unsigned cullFaceMode = 0;  // GLenum
    unsigned frontFace = 0;     // GLenum
    bool lighting = false;
    bool twoSide = false;       // GL_LIGHT_MODEL_TWO_SIDE
    bool perspective = true;    // from the projection matrix: w depends on z
};

// Needs a current context.
GLStateReadout ReadGLState();

// "GL_LESS", "GL_BACK", "GL_CCW" ... for the enums above; a hexadecimal
// number for anything else.
std::string GLEnumName(unsigned value);

}  // namespace kalv
