/*
 * Holds the table of built-in examples and the lookup by id. Each row joins an example's captions
 * and key with two functions: one draws the scene, the other words the GL setting that belongs to
 * the same Value1. Those wordings repeat choices made in the draw functions, so a changed case
 * there has to be changed here too.
 */
#include "Examples.h"

#include "SceneTools.h"
#include "Scenes.h"

#include <QCoreApplication>

namespace kalv {
namespace {

// Has to follow the branch in DrawExample61: Value1 = 3 reads as glDisable.
QString DepthTestByValue1(std::int32_t value1, const QLocale&)
{
    return IsOdd(value1) ? QStringLiteral("glDisable(GL_DEPTH_TEST)") : QStringLiteral("glEnable(GL_DEPTH_TEST)");
}

// Ignores Value1, because example 6.2 shows both settings side by side.
QString DepthTestLeftAndRight(std::int32_t, const QLocale&)
{
    return QCoreApplication::translate("SceneDescription",
                                       "Links glEnable(GL_DEPTH_TEST), rechts glDisable(GL_DEPTH_TEST)");
}

// Uses the same two functions as DrawExample63, so the spoken number and the drawn one are
// calculated alike.
QString ClearDepthByValue1(std::int32_t value1, const QLocale& locale)
{
    // Digits and one separator: Latin-1 reads those bytes as the code page does.
    return QStringLiteral("glClearDepth ") + QString::fromLatin1(FormatClearDepth(ClearDepthFor(value1), locale));
}

// Describes the right cube of example 6.4; the left one is drawn without culling.
QString CubeCullFaceByValue1(std::int32_t value1, const QLocale&)
{
    return IsOdd(value1) ? QStringLiteral("glCullFace(GL_FRONT_AND_BACK)") : QStringLiteral("glCullFace(GL_FRONT)");
}

// The even case is GL_BACK here but GL_FRONT for the cube, so the two functions cannot be merged.
QString ChurchCullFaceByValue1(std::int32_t value1, const QLocale&)
{
    return IsOdd(value1) ? QStringLiteral("glCullFace(GL_FRONT)") : QStringLiteral("glCullFace(GL_BACK)");
}

}  // namespace

// clang-format off
const std::array<Example, 5> kBuiltInExamples{{
    {kExample61, "6.1", 0, "Fall1", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiel 6.1 (Kegel und Kugel)"), nullptr, 1,
     QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.1: Kegel und Kugel"), DrawExample61, DepthTestByValue1},
    {kExample62, "6.2", 0, "Fall2", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiel 6.2 Verschlungene Tori, mit und ohne Tiefentest)"), nullptr, 2,
     QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.2: Verschlungene Tori mit und ohne Tiefentest"), DrawExample62, DepthTestLeftAndRight},
    {kExample63, "6.3", 0, "Fall3", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiel 6.3 (Verschlungene Tori, Tiefenwert 0.98)"), nullptr, 3,
     QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.3: Verschlungene Tori, Tiefentest"), DrawExample63, ClearDepthByValue1},
    {kExample64, "6.4", 1, "Fall11", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiel 6.4 (Würfel mit innerer Kugel)"), "Fall11", 4,
     QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel."), DrawExample64, CubeCullFaceByValue1},
    {kExample65, "6.5", 1, "Fall12", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiel 6.5 (Kirche, Culling)"), nullptr, 5,
     QT_TRANSLATE_NOOP("Scenes", "Beispiel 6.5: Culling bei der Darstellung der Kirche"), DrawExample65, ChurchCullFaceByValue1},
}};
// clang-format on

const Example* FindExample(std::int8_t id)
{
    // Searches kExamples, not kBuiltInExamples, so rows of a substituted table are found too. The
    // first match wins, and the pointer refers to the table's own row.
    for (const Example& example : kExamples)
        if (example.id == id)
            return &example;
    return nullptr;
}

}  // namespace kalv
