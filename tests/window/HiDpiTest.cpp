// The window on a screen scaled by 2 (QT_SCALE_FACTOR=2 set by the test's
// environment): the frame covers the drawing area in device pixels and the
// glyphs are built at twice the height, keeping their size beside the controls,
// and rebuilt when the ratio changes.

#include "DrawingSurface.h"
#include "FramePixels.h"
#include "GlyphInk.h"
#include "Render.h"
#include "ShownWindow.h"
#include "WindowPicture.h"
#include "FrameLoop.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

namespace kalv {
namespace {

TEST(GlyphPixelHeight, ScalesTheCharacterHeightToDevicePixels)
{
    struct Case {
        int logical;
        double ratio;
        int device;
    };
    for (const Case& c : {Case{15, 1.0, 15}, Case{20, 1.0, 20}, Case{15, 2.0, 30}, Case{15, 1.25, 19},
                          Case{20, 1.5, 30}, Case{15, 0.01, 1}})
        EXPECT_EQ(GlyphPixelHeight(c.logical, c.ratio), c.device) << c.logical << " x " << c.ratio;
}

using ScaledWindow = test::ShownWindow;

TEST_F(ScaledWindow, ViewportAndGlyphsAreInDevicePixels)
{
    const double ratio = form.Surface()->devicePixelRatio();
    ASSERT_EQ(ratio, 2.0) << "this test runs with QT_SCALE_FACTOR=2";
    const ClientSize client = form.Frames().DrawingClientSize();
    EXPECT_EQ(client.width, 2 * form.Surface()->width());
    EXPECT_EQ(client.height, 2 * form.Surface()->height());

    form.FormPaint();
    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], client.width);
    EXPECT_EQ(viewport[3], client.height);

    // A capital H drawn from the 20 px block is about 2 x its cap height tall.
    // Liberation Sans' cap height is about 0.73 em: 14-15 px at 20, 28-30 at 40.
    const int height = test::CapitalHHeight(form.Frames().Fonts().FontBase20);
    EXPECT_GE(height, 26) << "glyphs built at 2 x 20 px";
    EXPECT_LE(height, 32);
}

// Moving the window to a screen with another scale changes the drawing
// surface's device pixel ratio; the next frame rebuilds the glyphs for it.
// Here the window starts with glyphs built for an unscaled screen, as if it
// had been opened on one and then moved to this one.
TEST_F(ScaledWindow, GlyphsFollowTheScreenScaleFromTheNextFrameOn)
{
    // The title's ink, from the top of its capitals to the foot of its "j",
    // in the presented picture: about 0.94 em, 37-38 device pixels at 2 x 20.
    const int scale = qRound(form.Surface()->devicePixelRatio());
    const auto titleHeight = [&] {
        // Found afresh each time: the window may still be settling its size.
        const QPoint title = test::OnScreen(form, -4, 10, 0);
        const QRect region(title.x(), title.y() - 25 * scale, 60 * scale, 35 * scale);
        return test::InkRows(test::Presented(form), region, test::IsBlack);
    };
    const auto titleIsFull = [&] { int h = titleHeight(); return h >= 34 && h <= 42; };
    form.FormPaint();
    EXPECT_TRUE(QTest::qWaitFor(titleIsFull, 3000)) << "built at start-up for this screen: " << titleHeight();

    // While the ratio stays the same, frames leave the glyph blocks alone.
    const FontBases built = form.Frames().Fonts();
    for (int frame = 0; frame < 3; ++frame)
        form.FormPaint();
    EXPECT_EQ(form.Frames().Fonts().FontBase15, built.FontBase15);
    EXPECT_EQ(form.Frames().Fonts().FontBase20, built.FontBase20);

    ASSERT_TRUE(form.Frames().BuildGlyphsFor(1.0));
    ASSERT_EQ(form.Frames().GlyphRatio(), 1.0);
    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    const int unscaled = test::CapitalHHeight(form.Frames().Fonts().FontBase20);
    EXPECT_GE(unscaled, 13) << "glyphs built at 20 px";
    EXPECT_LE(unscaled, 16);
    EXPECT_FALSE(glIsList(built.FontBase20)) << "the old blocks are deleted";
    const FontBases small = form.Frames().Fonts();

    form.FormPaint();
    EXPECT_EQ(form.Frames().GlyphRatio(), 2.0);
    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    EXPECT_FALSE(glIsList(small.FontBase15));
    EXPECT_FALSE(glIsList(small.FontBase20));
    EXPECT_TRUE(QTest::qWaitFor(titleIsFull, 3000)) << "presented after the move: " << titleHeight();
}

}  // namespace
}  // namespace kalv
