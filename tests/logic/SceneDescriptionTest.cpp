// What the drawing area tells a screen reader for each example and Value1.

#include "SceneDescription.h"
#include "Scenes.h"

#include <QLocale>

#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

namespace kalv {
namespace {

// One example and Value1 with the full text expected; all of it is compared, so a change of
// wording has to be made here too.
struct DescriptionCase {
    std::int8_t example;
    std::int32_t value1;
    const char* expected;  // UTF-8
};

// The conversion to int matters: a stream treats std::int8_t as a character, so example 42 would
// otherwise be printed as an asterisk.
void PrintTo(const DescriptionCase& c, std::ostream* out)
{
    *out << "example " << int{c.example} << ", Value1 " << c.value1;
}

class SceneDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(SceneDescriptionTest, SaysTitleAndDecidingState)
{
    const DescriptionCase c = GetParam();
    // The locale is passed in, so the decimal comma in the expected texts does not depend on the
    // machine that runs the test.
    EXPECT_EQ(DescribeScene(c.example, c.value1, QLocale(QLocale::German, QLocale::Germany)).toStdString(),
              c.expected);
}

// An unknown example such as 42 gets the bare project title. The rows for 6.1 go by odd and even:
// -3 disables the depth test, although -3 % 2 is -1 in C++ and not 1, and INT32_MIN, which has no
// positive counterpart, is even and enables it. Those for 6.3 fit 0.98 + Value1 / 10000: -40 gives
// 0.976 and 200 gives 1.
INSTANTIATE_TEST_SUITE_P(
    EveryExample, SceneDescriptionTest,
    ::testing::Values(
        DescriptionCase{kExampleNone, 0, "Projekt KALVEROTINEN"},
        DescriptionCase{kExampleNone, 7, "Projekt KALVEROTINEN"},
        DescriptionCase{42, 1, "Projekt KALVEROTINEN"},
        DescriptionCase{kExample61, 0, "Beispiel 6.1: Kegel und Kugel. glEnable(GL_DEPTH_TEST)."},
        DescriptionCase{kExample61, -3, "Beispiel 6.1: Kegel und Kugel. glDisable(GL_DEPTH_TEST)."},
        DescriptionCase{kExample61, INT32_MIN, "Beispiel 6.1: Kegel und Kugel. glEnable(GL_DEPTH_TEST)."},
        DescriptionCase{kExample62, 1,
                        "Beispiel 6.2: Verschlungene Tori mit und ohne Tiefentest. "
                        "Links glEnable(GL_DEPTH_TEST), rechts glDisable(GL_DEPTH_TEST)."},
        DescriptionCase{kExample63, 0, "Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 0,9800."},
        DescriptionCase{kExample63, -40, "Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 0,9760."},
        DescriptionCase{kExample63, 200, "Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 1,0000."},
        DescriptionCase{kExample64, 0,
                        "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel. "
                        "glCullFace(GL_FRONT)."},
        DescriptionCase{kExample64, 1,
                        "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel. "
                        "glCullFace(GL_FRONT_AND_BACK)."},
        DescriptionCase{kExample65, 2, "Beispiel 6.5: Culling bei der Darstellung der Kirche. glCullFace(GL_BACK)."},
        DescriptionCase{kExample65, -1,
                        "Beispiel 6.5: Culling bei der Darstellung der Kirche. glCullFace(GL_FRONT)."}));

// A Value1 of 5 adds 0.0005 to 0.98, and the C locale writes the result with a point.
TEST(SceneDescription, ClearDepthUsesTheLocalesSeparator)
{
    EXPECT_EQ(DescribeScene(kExample63, 5, QLocale::c()).toStdString(),
              "Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 0.9805.");
}

}  // namespace
}  // namespace kalv
