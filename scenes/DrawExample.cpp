#include "Scenes.h"
#include "SceneTools.h"
#include "TextBlock.h"

namespace kalv {

const char* ExampleTitle(std::int8_t exampleId)
{
    switch (exampleId) {
    case kExample61: return QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.1: Kegel und Kugel");
    case kExample62: return QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.2: Verschlungene Tori mit und ohne Tiefentest");
    case kExample63: return QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.3: Verschlungene Tori, Tiefentest");
    case kExample64: return QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel.");
    case kExample65: return QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.5: Culling bei der Darstellung der Kirche");
    default: return nullptr;
    }
}

const char* ExampleNumber(std::int8_t exampleId)
{
    switch (exampleId) {
    case kExample61: return "6.1";
    case kExample62: return "6.2";
    case kExample63: return "6.3";
    case kExample64: return "6.4";
    case kExample65: return "6.5";
    default: return nullptr;
    }
}

void DrawExample(const ViewState& state, const FontBases& fonts)
{
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);  // the colour of every text this frame
    {
        MarkedObject marked(fonts.Marker, "Text");
        const std::string title = Translated(kProgramTitle);
        TextBlock block(fonts);
        block.Line(fonts.FontBase20, title, -4.0, 10.0);
        block.Draw();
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
