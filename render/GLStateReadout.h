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
    bool depthMask = true;      // glDepthMask
    double depthRange[2] = {0.0, 1.0};  // glDepthRange(near, far)
    bool polygonOffsetFill = false;     // GL_POLYGON_OFFSET_FILL
    double polygonOffsetFactor = 0.0, polygonOffsetUnits = 0.0;
    // The near and far planes of the projection matrix loaded, worked back
    // from the matrix glFrustum or glOrtho makes (whichever `perspective` says).
    double zNear = 1.0, zFar = 100.0;
    int depthBits = 0;          // of the framebuffer drawn into
};

// The near and far planes of a projection matrix (column-major, as
// glGetDoublev gives it) made by glFrustum or gluPerspective (perspective)
// or glOrtho.
void ProjectionPlanes(const double matrix[16], bool perspective, double& zNear, double& zFar);

// Needs a current context.
GLStateReadout ReadGLState();

// "GL_LESS", "GL_BACK", "GL_CCW" ... for the enums above; a hexadecimal
// number for anything else.
std::string GLEnumName(unsigned value);

}  // namespace kalv
