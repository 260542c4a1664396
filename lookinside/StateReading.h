#pragma once
// The GL state that one example hands on to the next, read back from the
// context with glGet after a frame - not taken from ViewState - and put
// into the lines the state panel shows.

#include "ViewState.h"

#include <GL/gl.h>

#include <QLocale>
#include <QString>

#include <vector>

namespace kalv {

struct GLStateReading {
    bool depthTest = false;
    GLenum depthFunc = GL_LESS;
    double clearDepth = 1.0;
    bool cullFace = false;
    GLenum cullFaceMode = GL_BACK;
    GLenum frontFace = GL_CCW;
    bool lighting = false;
    bool twoSidedLighting = false;
    bool perspective = true;  // from the projection matrix: w depends on z
};

// Reads the current context. Changes nothing.
GLStateReading ReadStateForPanel();

// The GL name of a depth function, cull-face mode or winding ("GL_LESS").
QString EnumName(GLenum value);

struct StateLine {
    QString name;
    QString value;
};

// One line per value, name then value, in German. The rotation is not GL
// state (it is folded into the matrix), so it comes from the view state.
std::vector<StateLine> DescribeState(const GLStateReading& gl, const ViewState& view,
                                     const QLocale& locale = QLocale());

}  // namespace kalv
