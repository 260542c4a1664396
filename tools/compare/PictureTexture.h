#pragma once
// A picture kept on the window's context as a texture, drawn over the
// frame as a quad of exactly its pixels: B's half, its label, A's label.
// Uploaded only when the picture changes, so a frame that shows it costs a
// quad, not a transfer of the whole picture (glDrawPixels) as before.
// Made, drawn and released with the window's context current, inside a
// GLStateGuard; the texture goes with Release (the tool's
// ReleaseContextObjects) or with its context.

#include "Render.h"

#include <GL/gl.h>

#include <QImage>
#include <QRect>

namespace kalv {

class PictureTexture {
public:
    PictureTexture() = default;
    PictureTexture(const PictureTexture&) = delete;
    PictureTexture& operator=(const PictureTexture&) = delete;

    void Upload(const QImage& picture);
    // The part `source` of the picture (its pixels, origin top left) with
    // its top-left corner at (left, top) of a drawing area of size `whole`.
    void Draw(QRect source, int left, int top, ClientSize whole) const;
    void Draw(int left, int top, ClientSize whole) const { Draw(QRect(QPoint(0, 0), size_), left, top, whole); }
    QSize Size() const { return size_; }
    bool Empty() const { return name_ == 0; }
    void Release();

private:
    GLuint name_ = 0;
    QSize size_;
};

// The drawing area in pixels as the projection, with nothing that would
// change a quad's colours (depth test, lighting, culling, blending, the
// colour mask); inside a guard.
void UsePlainPixelQuads(ClientSize whole);
// A filled rectangle of the area (origin top left).
void FillRect(QRect rect, const QColor& colour, ClientSize whole);

}  // namespace kalv
