/*
 * Measures text by its pixels: a letter is drawn into a small corner, read back, and the rows
 * holding ink are counted.
 */
#include "GlyphInk.h"

#include "DrawTools.h"

#include <algorithm>

namespace kalv::test {

int InkRows(const QImage& image, const QRect& region, const std::function<bool(const Rgb&)>& ink)
{
    // A region wholly outside the image leaves an empty rectangle, so the count is 0.
    const QRect clipped = region & image.rect();
    int rows = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (ink(Rgb{qRed(c), qGreen(c), qBlue(c)})) {
                ++rows;
                // One ink pixel settles the row; going on would count it again.
                break;
            }
        }
    return rows;
}

int CapitalHHeight(GLuint listBase)
{
    constexpr int kSide = 64;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // glPushAttrib does not save matrix contents, so both stacks are pushed separately.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, kSide, 0, kSide, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, kSide, kSide);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // glClear ignores the viewport; only the scissor confines it to the corner.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kSide, kSide);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    DrawText2D(listBase, "H", 10, 10);
    glFinish();
    QImage image(kSide, kSide, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Rows arrive bottom-up, so the picture is upside down, which leaves the row count unchanged.
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    return InkRows(image, image.rect(), [](const Rgb& c) { return c.r < 128; });
}

}  // namespace kalv::test
