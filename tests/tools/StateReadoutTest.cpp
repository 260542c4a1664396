// The GL state panel's values are what GL reports after a frame, so they
// show what one example hands on to the next; a changed value is
// highlighted for a while, then fades.

#include "ChangeHighlight.h"
#include "Language.h"
#include "StateReading.h"
#include "Headless.h"
#include "Scenes.h"
#include "StatePanel.h"

#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kalv {
namespace {

// Draws sequences of example frames on a headless target, turns the GL state read back afterwards
// into name and value lines, and compares chosen lines with their German text. The highlighting is
// tested apart from GL: first its timing, with clock times passed in by hand, then the panel
// widget, fed lines directly or through DescribeState from a readout filled in by the test. In
// both, a reading is compared with the one given before it, so each test first supplies a
// baseline.
struct Step {
    int example;
    int value1;
};

// `expected` names just the lines a case is about; other lines of the panel are not compared.
// `perspective` holds for the whole sequence.
struct CarryOver {
    const char* name;
    std::vector<Step> steps;
    bool perspective;
    std::map<QString, QString> expected;
};

// googletest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CarryOver& c, std::ostream* out)
{
    *out << c.name;
}

std::map<QString, QString> Shown(const std::vector<Step>& steps, bool perspective)
{
    // One target and one ViewState serve the whole sequence: a new target per step would start
    // from fresh GL state and nothing could carry over.
    HeadlessTarget target({320, 240});
    ViewState state;
    state.Perspective = perspective;
    for (const Step& s : steps) {
        state.ExampleId = static_cast<std::int8_t>(s.example);
        target.Draw(state, FieldValues{1, s.value1, 0, 0});
    }
    std::map<QString, QString> shown;
    // Read once, after the last frame and while the target still exists. The German locale is
    // passed explicitly, so "0,9760" does not depend on the machine's settings.
    for (const StateLine& line : DescribeState(ReadGLState(), state, QLocale(QLocale::German)))
        shown[line.name] = line.value;
    return shown;
}

class StateCarryOverTest : public ::testing::TestWithParam<CarryOver> {};

TEST_P(StateCarryOverTest, PanelShowsWhatTheFramesLeft)
{
    const CarryOver& c = GetParam();
    const auto shown = Shown(c.steps, c.perspective);
    // at() throws for a name the panel does not list, so a renamed line fails the test instead of
    // comparing as an empty value.
    for (const auto& [name, value] : c.expected)
        EXPECT_EQ(shown.at(name).toStdString(), value.toStdString()) << name.toStdString();
}

// The last step of a case is the frame whose state is read. After {3, -40}, {12, 1}, {11, 1}
// culling is off, yet glCullFace still reads GL_FRONT_AND_BACK: the mode is kept apart from the
// switch. Case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateCarryOverTest,
    ::testing::Values(
        CarryOver{"StartUp", {{0, 0}}, true,
                  {{"GL_DEPTH_TEST", "aus"}, {"GL_CULL_FACE", "aus"}, {"GL_LIGHTING", "aus"},
                   {"GL_LIGHT_MODEL_TWO_SIDE", "an"}, {"glClearDepth", "1,0000"}, {"GL_DEPTH_FUNC", "GL_LESS"},
                   {"glFrontFace", "GL_CCW"}, {"Projektion", "perspektivisch"}, {"Drehachse", "keine"},
                   {"glDepthMask", "GL_TRUE"}, {"glDepthRange", "(0,0000; 1,0000)"},
                   {"GL_POLYGON_OFFSET_FILL", "aus"}, {"glPolygonOffset", "(0; 0)"}, {"Nahe Ebene", "1"},
                   {"Ferne Ebene", "100"}, {"Tiefenpuffer", "24 Bit"}}},
        CarryOver{"CullingFrom65ReachesThe62", {{12, 0}, {12, 0}, {2, 0}}, true,
                  {{"GL_CULL_FACE", "an"}, {"glCullFace", "GL_BACK"}, {"GL_DEPTH_TEST", "aus"}}},
        CarryOver{"FrontCullingFrom65Odd", {{12, 1}, {2, 0}}, true,
                  {{"GL_CULL_FACE", "an"}, {"glCullFace", "GL_FRONT"}}},
        CarryOver{"The64ResetsClearDepthAndCulling", {{3, -40}, {12, 1}, {11, 1}}, true,
                  {{"glClearDepth", "1,0000"}, {"GL_CULL_FACE", "aus"}, {"glCullFace", "GL_FRONT_AND_BACK"},
                   {"GL_DEPTH_TEST", "an"}}},
        CarryOver{"The63AtMinus40", {{3, -40}}, false,
                  {{"glClearDepth", "0,9760"}, {"GL_DEPTH_TEST", "an"}, {"GL_LIGHTING", "an"},
                   {"Projektion", "parallel"}, {"Nahe Ebene", "1"}, {"Ferne Ebene", "100"}}}),
    [](const ::testing::TestParamInfo<CarryOver>& info) { return std::string(info.param.name); });

TEST(ChangeHighlightTest, MarksOnlyChangedLinesAndFadesAfterTheHoldTime)
{
    using namespace std::chrono_literals;
    ChangeHighlight h(2s);
    const auto t0 = ChangeHighlight::Clock::time_point{} + 100s;
    h.Update({"an", "GL_LESS"}, t0);
    EXPECT_FALSE(h.Highlighted(0, t0));  // the first reading has nothing to compare with
    h.Update({"aus", "GL_LESS"}, t0 + 1s);
    EXPECT_TRUE(h.Highlighted(0, t0 + 1s));
    EXPECT_FALSE(h.Highlighted(1, t0 + 1s));
    // The change came at t0 + 1s and is held 2s, so it ends at t0 + 3s; this equal reading must
    // not move that to t0 + 4s. The end is exclusive: lit at 2.9s, dark at exactly 3s, after which
    // there is no next fade.
    h.Update({"aus", "GL_LESS"}, t0 + 2s);  // unchanged: the mark stays until it fades
    EXPECT_TRUE(h.Highlighted(0, t0 + 2900ms));
    EXPECT_EQ(h.NextFade(t0 + 2s), t0 + 3s);
    EXPECT_FALSE(h.Highlighted(0, t0 + 3s));
    EXPECT_FALSE(h.NextFade(t0 + 3s).has_value());
}

TEST(StatePanelTest, HighlightShowsOnAChangeAndFadesWithoutAnotherFrame)
{
    QWidget area;
    area.resize(600, 400);
    StatePanel panel(&area, std::chrono::milliseconds(200));
    area.show();
    panel.ShowLines({{"GL_CULL_FACE", "aus"}, {"glCullFace", "GL_BACK"}});
    EXPECT_TRUE(panel.isVisible());
    panel.ShowLines({{"GL_CULL_FACE", "an"}, {"glCullFace", "GL_BACK"}});
    EXPECT_TRUE(panel.IsHighlighted(0));
    EXPECT_FALSE(panel.IsHighlighted(1));
    EXPECT_EQ(panel.Value(0), QStringLiteral("an"));
    // 350 ms against a hold time of 200 ms leaves the timer 150 ms to be late. qWait keeps the
    // event loop running, without which the timer could not fire.
    QTest::qWait(350);  // no further reading: the panel's own timer fades it
    EXPECT_FALSE(panel.IsHighlighted(0));
}

// A language switch tells the same state in other words ("aus" becomes
// "off", 0,9800 becomes 0.9800): nothing in GL changed, so nothing lights
// up; a real change right after it still does.
TEST(StatePanelTest, ALanguageSwitchMarksNoValueAsChanged)
{
    QWidget area;
    area.resize(600, 400);
    StatePanel panel(&area);
    area.show();
    GLStateReadout gl;
    gl.depthTest = true;
    gl.depthFunc = GL_LESS;
    gl.clearDepth = 0.98;
    gl.cullFaceMode = GL_BACK;
    gl.frontFace = GL_CCW;
    const ViewState view;
    ActiveLanguage language;
    panel.ShowLines(DescribeState(gl, view));
    ASSERT_EQ(panel.Value(2), QStringLiteral("0,9800"));
    language.Set(Language::English);
    panel.ShowLines(DescribeState(gl, view));
    ASSERT_EQ(panel.Value(2), QStringLiteral("0.9800"));  // the switch reached the values
    ASSERT_EQ(panel.Value(3), QStringLiteral("off"));
    for (int line = 0; line < panel.LineCount(); ++line)
        EXPECT_FALSE(panel.IsHighlighted(line)) << panel.Name(line).toStdString();

    gl.cullFace = true;
    panel.ShowLines(DescribeState(gl, view));
    for (int line = 0; line < panel.LineCount(); ++line)
        EXPECT_EQ(panel.IsHighlighted(line), line == 3) << panel.Name(line).toStdString();
}

}  // namespace
}  // namespace kalv
