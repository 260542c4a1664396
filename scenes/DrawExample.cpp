/*
 * Draws what a frame shows on top of the camera set-up: first the program's title line, then the
 * scene that the state's ExampleId selects, with titles and numbers looked up in the example
 * table.
 */
#include "Scenes.h"
#include "Examples.h"
#include "SceneTools.h"
#include "TextBlock.h"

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
    const FrameGL gl(fonts.Calls);
    gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);  // the colour of every text this frame
    {
        MarkedObject marked(fonts.Marker, "Text", ObjectKind::Flat);
        const std::string title = Translated(kProgramTitle);
        TextBlock block(fonts);
        block.Line(fonts.FontBase20, title, kProgramTitleAnchor[0], kProgramTitleAnchor[1]);
        block.Draw();
    }

    // The lab scene is drawn directly, without a table lookup. An id that matches no row leaves
    // just the title line.
    if (state.ExampleId == kLabZFight)
        DrawZFight(state, fonts);
    else if (const Example* example = FindExample(state.ExampleId))
        example->draw(state, fonts);
}

}  // namespace kalv
