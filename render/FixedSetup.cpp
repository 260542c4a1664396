#include "Colors.h"
#include "GlyphRaster.h"
#include "Render.h"

namespace kalv {

std::string TextFontFamily()
{
    return ResolvedFontFamily(kTextFace, 15);
}

FontBases InitialiseContextState()
{
    FontBases fonts;
    fonts.FontBase15 = CreateBitmapFont(kTextFace, 15);
    fonts.FontBase20 = CreateBitmapFont(kTextFace, 20);

    // Specified while the model-view matrix is the identity, so the position
    // is in eye coordinates: the light comes from the viewer.
    glLightfv(GL_LIGHT1, GL_AMBIENT, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_DIFFUSE, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_SPECULAR, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_POSITION, Light1Position.data());
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    return fonts;
}

}  // namespace kalv
