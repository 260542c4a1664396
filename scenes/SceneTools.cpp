#include "SceneTools.h"

#include "Cp1252.h"

namespace kalv {

void RotateByState(const ViewState& state)
{
    const float* axis = state.RotAxis;
    if (axis[0] == 0.0f && axis[1] == 0.0f && axis[2] == 0.0f)
        return;
    glRotatef(state.RotAngle, axis[0], axis[1], axis[2]);
}

void Material(GLenum face, GLenum pname, const Vec4& value)
{
    glMaterialfv(face, pname, value.data());
}

std::string Text(std::string_view utf8)
{
    return ToCp1252(utf8);
}

}  // namespace kalv
