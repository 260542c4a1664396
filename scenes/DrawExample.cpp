#include "Scenes.h"
#include "Examples.h"
#include "SceneTools.h"

namespace kalv {

const char* ExampleTitle(std::int8_t exampleId)
{
    const Example* example = FindExample(exampleId);
    return example ? example->title : nullptr;
}

const char* ExampleNumber(std::int8_t exampleId)
{
    const Example* example = FindExample(exampleId);
    return example ? example->number : nullptr;
}

void DrawExample(const ViewState& state, const FontBases& fonts)
{
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);  // the colour of every text this frame
    {
        MarkedObject title(fonts.Marker, "Text", ObjectKind::Flat);
        DrawText2D(fonts.FontBase20, Translated(kProgramTitle), -4.0, 10.0);
    }

    if (const Example* example = FindExample(state.ExampleId))
        example->draw(state, fonts);
}

}  // namespace kalv
