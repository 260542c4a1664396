#include "Scenes.h"
#include "SceneTools.h"

namespace kalv {

void DrawExample(const ViewState& state, const FontBases& fonts)
{
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);  // the colour of every text this frame
    {
        MarkedObject title(fonts.Marker, "Text");
        DrawText2D(fonts.FontBase20, "Projekt KALVEROTINEN", -4.0, 10.0);
    }

    switch (state.ExampleId) {
    case kExample61: DrawExample61(state, fonts); break;
    case kExample62: DrawExample62(state, fonts); break;
    case kExample63: DrawExample63(state, fonts); break;
    case kExample64: DrawExample64(state, fonts); break;
    case kExample65: DrawExample65(state, fonts); break;
    default: break;
    }
}

}  // namespace kalv
