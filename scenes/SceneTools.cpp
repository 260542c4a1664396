/*
 * Multiplies rotations onto the current model-view matrix, sets materials and converts texts to
 * Windows-1252. The rotations affect only what is drawn after them. Changes go through the given
 * FrameGL, while the matrix is read directly from GL.
 */
#include "SceneTools.h"

#include "Cp1252.h"

#include <QCoreApplication>

namespace kalv {

void ApplyUserTurn(const float turn[4], FrameGL gl)
{
    if (IsIdentityTurn(turn))
        return;
    const double w = turn[0], x = turn[1], y = turn[2], z = turn[3];
    // Needs a unit quaternion: w = y = 0.7071, a quarter turn about y, sends the x axis to -z.
    const double t[3][3] = {
        {1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
        {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
        {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)},
    };
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    // r: the model-view's rotation (column-major in m). M * (r^T t r) turns
    // by t in eye space about the point M maps the origin to.
    double r[3][3];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r[row][col] = m[col * 4 + row];
    double tr[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                tr[i][j] += t[i][k] * r[k][j];
    GLdouble x4[16] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            // r[k][i] is r transposed, which equals its inverse only while the model-view holds no
            // scaling.
            for (int k = 0; k < 3; ++k)
                sum += r[k][i] * tr[k][j];
            x4[j * 4 + i] = sum;
        }
    x4[15] = 1.0;
    gl.MultMatrixd(x4);
}

void RotateByState(const ViewState& state, FrameGL gl)
{
    // Multiplied first, so it acts on vertices after the RotAxis rotation.
    ApplyUserTurn(state.Turn, gl);
    const float* axis = state.RotAxis;
    if (axis[0] == 0.0f && axis[1] == 0.0f && axis[2] == 0.0f)
        return;
    gl.Rotatef(state.RotAngle, axis[0], axis[1], axis[2]);
}

void Material(GLenum face, GLenum pname, const Vec4& value, FrameGL gl)
{
    gl.Materialfv(face, pname, value.data());
}

std::string Text(std::string_view utf8)
{
    return ToCp1252(utf8);
}

// Without a matching translation, Qt returns the source text itself.
std::string Translated(const char* source)
{
    return ToCp1252(QCoreApplication::translate("Scenes", source).toStdString());
}

}  // namespace kalv
