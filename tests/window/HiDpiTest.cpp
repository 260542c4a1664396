// The window on a screen scaled by 2 (QT_SCALE_FACTOR=2 set by the test's
// environment): the frame covers the drawing area in device pixels and the
// glyphs are built at twice the height, keeping their size beside the controls.

#include "Render.h"
#include "ShownWindow.h"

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
    const ClientSize client = form.DrawingClientSize();
    EXPECT_EQ(client.width, 2 * form.Surface()->width());
    EXPECT_EQ(client.height, 2 * form.Surface()->height());

    form.FormPaint();
    ASSERT_TRUE(form.MakeContextCurrent());
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], client.width);
    EXPECT_EQ(viewport[3], client.height);

    // A capital H drawn from the 20 px block is about 2 x its cap height tall.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, client.width, 0, client.height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    DrawText2D(form.Fonts().FontBase20, "H", 10, 10);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(60 * 60 * 4));
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 60, 60, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int top = -1, bottom = 60;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (pixels[static_cast<std::size_t>((y * 60 + x) * 4)] < 128) {
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
    const int height = top - bottom + 1;
    // Liberation Sans' cap height is about 0.73 em: 14-15 px at 20, 28-30 at 40.
    EXPECT_GE(height, 26) << "glyphs built at 2 x 20 px";
    EXPECT_LE(height, 32);
}

}  // namespace
}  // namespace kalv
