#pragma once
// The GL state that one example hands on to the next, as read back from the
// context after a frame (GLStateReadout, not ViewState), put into the lines
// the state panel shows.

#include "GLStateReadout.h"
#include "ViewState.h"

#include <GL/gl.h>

#include <QLocale>
#include <QString>

#include <vector>

namespace kalv {

// The GL name of a depth function, cull-face mode or winding ("GL_LESS").
QString EnumName(GLenum value);

struct StateLine {
    QString name;
    QString value;
};

// One line per value, name then value, in German. The rotation is not GL
// state (it is folded into the matrix), so it comes from the view state.
std::vector<StateLine> DescribeState(const GLStateReadout& gl, const ViewState& view,
                                     const QLocale& locale = QLocale());

}  // namespace kalv
