/*
 * Holds a picture in a GL texture and puts parts of it on the window pixel for pixel, along with
 * plain filled rectangles. Positions come in with the origin at the top left and are flipped to
 * GL's bottom-left origin using the height of the whole area. UsePlainPixelQuads has to run first,
 * since Draw and FillRect count on its one-unit-per-pixel projection.
 */
#include "PictureTexture.h"

#include <QColor>

namespace kalv {

void PictureTexture::Upload(const QImage& picture)
{
    if (!name_)
        glGenTextures(1, &name_);
    // Four bytes a pixel leave no padding between rows, so the data can be handed over in one
    // block.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBX8888);
    size_ = rgba.size();
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.width(), size_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.constBits());
}

void PictureTexture::Draw(QRect source, int left, int top, ClientSize whole) const
{
    // Without an upload, or after Release, there is no texture and nothing is drawn.
    if (!name_ || source.isEmpty())
        return;
    const double w = size_.width();
    const double h = size_.height();
    // Rows top first, as the picture holds them: t = 0 is its top row.
    const double u0 = source.left() / w, u1 = (source.left() + source.width()) / w;
    const double v0 = source.top() / h, v1 = (source.top() + source.height()) / h;
    const int x0 = left, x1 = left + source.width();
    // With a height of 600, top 10 and a source 100 high, the quad runs from y = 490 up to 590.
    const int yTop = whole.height - top, yBottom = whole.height - top - source.height();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name_);
    // GL_REPLACE keeps the current colour, such as one FillRect set, from tinting the picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2d(u0, v1);
    glVertex2i(x0, yBottom);
    glTexCoord2d(u1, v1);
    glVertex2i(x1, yBottom);
    glTexCoord2d(u1, v0);
    glVertex2i(x1, yTop);
    glTexCoord2d(u0, v0);
    glVertex2i(x0, yTop);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void PictureTexture::Release()
{
    if (name_)
        glDeleteTextures(1, &name_);
    // With the name back at 0, a later Upload creates a new texture.
    name_ = 0;
    size_ = {};
}

// Nothing is put back here; the caller has to guard the state its frames carry.
void UsePlainPixelQuads(ClientSize whole)
{
    glViewport(0, 0, whole.width, whole.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, whole.width, 0.0, whole.height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void FillRect(QRect rect, const QColor& colour, ClientSize whole)
{
    glColor3ub(static_cast<GLubyte>(colour.red()), static_cast<GLubyte>(colour.green()),
               static_cast<GLubyte>(colour.blue()));
    // In a height of 600, a rectangle with top 20 and height 30 covers y from 550 to 580.
    glRecti(rect.left(), whole.height - rect.top() - rect.height(), rect.left() + rect.width(), whole.height - rect.top());
}

}  // namespace kalv
