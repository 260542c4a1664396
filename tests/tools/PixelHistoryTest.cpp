// Pixel histories of headless frames: what GL did to each object's
// fragments at one pixel, checked where the examples make the outcome plain,
// and the history's final colour and depth against the frame drawn next.

#include "HistoryPanel.h"
#include "HistoryText.h"
#include "Language.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{800, 600};

void Oblique() { gluLookAt(10, 10, 30, 0, 0, 0, 0, 1, 0); }

class PixelHistoryTest : public ::testing::Test {
protected:
    // Draws `frames` frames, then takes the history of the frame drawn next
    // at the projection of (x, y, z), draws that frame and checks the history
    // ends as the frame does.
    PixelHistory Take(std::int8_t example, int value1, int frames, double x, double y, double z,
                      const std::function<void()>& transform = {})
    {
        state.ExampleId = example;
        const FieldValues fields{1, value1, 0, 0};
        for (int i = 0; i < frames; ++i)
            target.Draw(state, fields);
        const test::Pixel p = test::Project(target, true, x, y, z, transform);
        const PixelHistory history = TakePixelHistory(target, state, fields, p.x, p.y);
        target.Draw(state, fields);
        EXPECT_TRUE(history.valid);
        const Rgb shown = target.Pixel(p.x, p.y);
        EXPECT_EQ(Rgb({history.finalColour.r, history.finalColour.g, history.finalColour.b}), shown);
        float depth = 1;
        glReadPixels(p.x, p.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        EXPECT_EQ(history.finalDepth, depth);
        lines = DescribeHistory(history, QLocale(QLocale::German)).join('\n').toStdString();
        return history;
    }

    static std::vector<FragmentStep> Of(const PixelHistory& h, const std::string& object)
    {
        std::vector<FragmentStep> out;
        for (const FragmentStep& s : h.steps)
            if (s.object == object)
                out.push_back(s);
        return out;
    }

    HeadlessTarget target{kSize};
    ViewState state;  // perspective, at rest
    std::string lines;
};

// At -40 the clear depth is 0.9760, just in front of z = 0 (0.9764): the red
// torus's tube shows only where it bulges forward; near its rim the tube's
// front lies behind the clear depth.
TEST_F(PixelHistoryTest, TorusBehindTheClearDepthFailsTheDepthTest)
{
    const PixelHistory h = Take(kExample63, -40, 2, -4.5, 2.55, 0.24);
    EXPECT_NEAR(h.clearDepth, 0.976, 1e-6);
    const auto red = Of(h, "Torus rot");
    ASSERT_FALSE(red.empty()) << lines;
    for (const FragmentStep& s : red) {
        EXPECT_EQ(s.outcome, Outcome::DepthFailed) << lines;
        EXPECT_GT(s.depth, 0.976) << lines;
        EXPECT_NEAR(s.storedBefore, 0.976, 1e-6);
        EXPECT_TRUE(s.depthTest);
    }
    EXPECT_EQ(h.finalColour, h.clearColour);
    EXPECT_NE(lines.find("Tiefentest nicht bestanden (0,97"), std::string::npos) << lines;
}

// The right pair of 6.2 is drawn with the depth test off: where the tori
// cross, both are written and the blue one, drawn later, is what shows.
TEST_F(PixelHistoryTest, WithoutDepthTestBothToriAreWrittenAndTheLaterWins)
{
    // The left part of the red ring of the right pair, where the blue ring passes in front.
    const PixelHistory h = Take(kExample62, 0, 2, 2.5, 0.0, 0.6);
    const auto red = Of(h, "Torus rot rechts"), blue = Of(h, "Torus blau rechts");
    ASSERT_FALSE(red.empty()) << lines;
    ASSERT_FALSE(blue.empty()) << lines;
    for (const auto* steps : {&red, &blue})
        for (const FragmentStep& s : *steps) {
            EXPECT_EQ(s.outcome, Outcome::Written) << lines;
            EXPECT_FALSE(s.depthTest);
        }
    EXPECT_EQ(h.steps.back().object, "Torus blau rechts") << lines;
    EXPECT_TRUE(test::IsBluish({h.finalColour.r, h.finalColour.g, h.finalColour.b})) << lines;
    // Nothing stored: the depth test being off, GL writes no depth at all.
    EXPECT_EQ(h.finalDepth, h.clearDepth);
}

// 6.4 with an odd value culls front and back faces of the right cube: only
// the sphere inside is written.
TEST_F(PixelHistoryTest, CubeCulledOnBothSidesLeavesOnlyTheSphere)
{
    const PixelHistory h = Take(kExample64, 1, 2, 0.3, 0.3, 0.0, [] {
        Oblique();
        glTranslatef(8, 0, 0);
    });
    const auto cube = Of(h, "Würfel rechts"), sphere = Of(h, "Kugel");
    ASSERT_EQ(cube.size(), 2u) << lines;
    for (const FragmentStep& s : cube)
        EXPECT_EQ(s.outcome, Outcome::Culled) << lines;
    EXPECT_NE(cube[0].facing, cube[1].facing) << lines;  // the near face and the far one
    ASSERT_FALSE(sphere.empty()) << lines;
    for (const FragmentStep& s : sphere)
        if (s.facing == Facing::Front)
            EXPECT_EQ(s.outcome, Outcome::Written) << lines;  // nearest, whatever came first
    EXPECT_NE(lines.find("weggeschnitten (Culling)"), std::string::npos) << lines;
}

// 6.5 with an even value culls back faces: through the nave, the outer wall
// facing the viewer is written, the inner side of the far wall is culled.
TEST_F(PixelHistoryTest, ChurchShowsItsOuterWallAndCullsTheInnerFaces)
{
    const PixelHistory h = Take(kExample65, 0, 2, 0.0, 0.0, 3.0, [] {
        Oblique();
        glTranslatef(0, -5, 10);
        glRotatef(-90, 1, 0, 0);
    });
    const auto nave = Of(h, "Kirche: Schiff");
    ASSERT_EQ(nave.size(), 2u) << lines;
    for (const FragmentStep& s : nave)
        EXPECT_EQ(s.outcome, s.facing == Facing::Front ? Outcome::Written : Outcome::Culled) << lines;
    EXPECT_NE(nave[0].facing, nave[1].facing) << lines;
}

// The clear is always first; text fragments have no facing; a pixel outside
// the frame has no history.
TEST_F(PixelHistoryTest, TextHasNoFacingAndAPixelOutsideHasNoHistory)
{
    state.ExampleId = kExample61;
    target.Draw(state, FieldValues{});
    // Scan the title's row for a glyph pixel.
    const test::Pixel title = test::Project(target, true, -4.0, 10.0, 0.0);
    target.Draw(state, FieldValues{});
    int x = title.x;
    const int y = title.y + 5;
    while (x < title.x + 200 && target.Pixel(x, y) != test::kBlack)
        ++x;
    ASSERT_LT(x, title.x + 200) << "no glyph pixel found";
    const PixelHistory h = TakePixelHistory(target, state, FieldValues{}, x, y);
    ASSERT_FALSE(h.steps.empty());
    EXPECT_EQ(h.steps[0].object, "Text");
    EXPECT_EQ(h.steps[0].facing, Facing::None);
    EXPECT_EQ(h.steps[0].outcome, Outcome::Written);
    EXPECT_EQ(h.finalColour, (ColourRgba{0, 0, 0, 255}));

    EXPECT_FALSE(TakePixelHistory(target, state, FieldValues{}, -1, 0).valid);
    EXPECT_FALSE(TakePixelHistory(target, state, FieldValues{}, kSize.width, 0).valid);
}

// The panel tells its history anew when the language changes, also while
// it is hidden (the controls put away): shown again, it is not left in the
// language it was taken in.
TEST_F(PixelHistoryTest, TheHiddenPanelFollowsALanguageSwitch)
{
    state.ExampleId = kExample62;
    const PixelHistory history = TakePixelHistory(target, state, FieldValues{}, kSize.width / 2, kSize.height / 2);
    ASSERT_TRUE(history.valid);
    QWidget area;
    area.resize(kSize.width, kSize.height);
    HistoryPanel panel(&area);
    area.show();
    ActiveLanguage language;
    panel.ShowHistory(history, QPoint(kSize.width / 2, kSize.height / 2));
    const QString german = panel.Text();
    panel.hide();
    language.Set(Language::English);
    panel.Retranslate();
    panel.show();
    EXPECT_NE(panel.Text(), german);
    EXPECT_EQ(panel.Text(), DescribeHistory(history).join(QLatin1Char('\n')));
}

}  // namespace
}  // namespace kalv
