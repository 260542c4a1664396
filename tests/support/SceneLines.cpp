/*
 * Builds the table of expected scene texts that tests compare with a drawn frame. Each call
 * assembles it afresh from literals, with one shared title line at the head of each case. A single
 * string depends on the machine: the 6.3 parameter takes its decimal separator from the system
 * locale.
 */
#include "SceneLines.h"

#include "Cp1252.h"

#include <QLocale>

namespace kalv::test {
namespace {

const SceneLine kTitle{20, "Projekt KALVEROTINEN", -4, 10};

std::string DecimalPoint()
{
    const std::string separator = ToCp1252(QLocale::system().decimalPoint().toStdString());
    // One byte is one glyph in Cp1252, so a longer or empty result, or a "?", gives way to a
    // point. A comma passes, and 6.3 then expects "0,9805".
    return separator.size() == 1 && separator != "?" ? separator : ".";
}

}  // namespace

std::vector<ExampleText> SceneTextExamples()
{
    // Lines run by falling y, and from left to right where y is equal, as with the two at -11.8 in
    // 6.3; the order check in TextFitTest.cpp relies on this. A case's Value1 and its strings
    // belong together: 5 goes with 9805.
    return {
        {"None", kExampleNone, 0, true, {kTitle}},
        {"Cone61", kExample61, 0, true,
         {kTitle,
          {15, "Beispiel 6.1: Kegel und Kugel", -3, -8},
          {15, "Value1 gerade:        \tglEnable(GL_DEPTH_TEST)", -5, -10},
          {15, "            ungerade:    \tglDisable(GL_DEPTH_TEST)", -5, -11}}},
        // Parallel: the perspective view ends above the footer line.
        {"Tori62", kExample62, 0, false,
         {kTitle,
          {15, "glEnable(GL_DEPTH_TEST)      \tglDisable(GL_DEPTH_TEST)", -8, -7},
          {15, "Beispiel 6.2: Verschlungene Tori mit und ohne Tiefentest", -7, -10},
          {20, "z-Buffer aktiviert und deaktiviert", -7, -15}}},
        {"Tori63", kExample63, 5, true,
         {kTitle,
          {15, "Beispiel 6.3: Verschlungene Tori, Tiefentest", -7, -8},
          {15, "z-Buffer mit glClearDepth(0.98) initialisiert", -7, -10},
          {15, "Value1: Änderung des Parameters von glClearDepth(..)", -7, -11},
          {15, " Parameter = ", -5, -11.8},
          {15, "0" + DecimalPoint() + "9805", -1, -11.8}}},
        {"Cubes64", kExample64, 0, true,
         {kTitle,
          {15, "glDisable(GL_CULL_FACE)       \tglEnable(GL_CULL_FACE)", -7, -5},
          {15, "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel.", -10, -8},
          {15, "  Im Würfelinneren befindet sich eine blaue Kugel.", -7, -8.8},
          {15, "Value1 gerade:        \tglCullFace(GL_FRONT)", -5, -11},
          {15, "            ungerade:    \tglCullFace(GL_FRONT_AND_BACK)", -5, -11.8}}},
        {"Church65", kExample65, 1, true,
         {kTitle,
          {15, "Beispiel 6.5: Culling bei der Darstellung der Kirche", -4.5, -8},
          {15, "Value1  gerade:      \tglCullFace(GL_BACK)", -5, -10},
          {15, "             ungerade:  \tglCullFace(GL_FRONT)", -5, -11}}},
    };
}

}  // namespace kalv::test
