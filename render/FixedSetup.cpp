#include "Colors.h"
#include "GlyphRaster.h"
#include "Render.h"

namespace kalv {

std::string TextFontFamily()
{
    return ResolvedFontFamily(kTextFace, 15);
}

SceneResources InitialiseContextState()
{
    const SceneResources scene = BuildSceneResources();

    // Specified while the model-view matrix is the identity, so the position
    // is in eye coordinates: the light comes from the viewer.
    glLightfv(GL_LIGHT1, GL_AMBIENT, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_DIFFUSE, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_SPECULAR, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_POSITION, Light1Position.data());
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    return scene;
}

}  // namespace kalv
