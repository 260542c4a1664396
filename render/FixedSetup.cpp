#include "Colors.h"
#include "GlyphRaster.h"
#include "Render.h"

#include <algorithm>
#include <cmath>

namespace kalv {

std::string TextFontFamily()
{
    return ResolvedFontFamily(kTextFace, 15);
}

int GlyphPixelHeight(int logicalPixels, double devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::lround(logicalPixels * devicePixelRatio)));
}

FontBases BuildGlyphLists(double scale)
{
    FontBases fonts;
    fonts.FontBase15 = CreateBitmapFont(kTextFace, GlyphPixelHeight(15, scale));
    fonts.FontBase20 = CreateBitmapFont(kTextFace, GlyphPixelHeight(20, scale));
    return fonts;
}

void DeleteGlyphLists(const FontBases& fonts)
{
    for (GLuint base : {fonts.FontBase15, fonts.FontBase20})
        if (base != 0)
            glDeleteLists(base, 256);
}

FontBases InitialiseContextState(double devicePixelRatio)
{
    const FontBases fonts = BuildGlyphLists(devicePixelRatio);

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
