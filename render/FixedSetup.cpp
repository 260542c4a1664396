/*
 * Builds the two bitmap fonts as display lists, keeps them in step with the screen's pixel ratio
 * and the text scale, and sets the context's fixed lighting. GlyphLists owns the lists and the
 * metrics; it can be moved, and remembers the context it was built in because list names mean
 * nothing elsewhere. InitialiseContextState and Follow therefore need that context current.
 */
#include "Colors.h"
#include "GlyphRaster.h"
#include "Render.h"

#include <QOpenGLContext>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalv {

std::string TextFontFamily()
{
    return ResolvedFontFamily(kTextFace, 15);
}

// Rounds to the nearest pixel, halves upwards: 15 at a ratio of 1.5 is 22.5 and becomes 23. The
// result is at least 1, however small the ratio.
int GlyphPixelHeight(int logicalPixels, double devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::lround(logicalPixels * devicePixelRatio)));
}

// The metrics live on the heap so that the pointers to them in bases_ stay valid when the object
// is moved.
GlyphLists::GlyphLists(double devicePixelRatio, double textScale)
    : metrics_(std::make_unique<std::array<GlyphMetrics, 2>>()),
      ratio_(devicePixelRatio * textScale),
      builtIn_(QOpenGLContext::currentContext())
{
    bases_.FontBase15 = CreateBitmapFont(kTextFace, GlyphPixelHeight(15, ratio_), &(*metrics_)[0]);
    bases_.FontBase20 = CreateBitmapFont(kTextFace, GlyphPixelHeight(20, ratio_), &(*metrics_)[1]);
    bases_.TextScale = textScale;
    bases_.Metrics15 = &(*metrics_)[0];
    bases_.Metrics20 = &(*metrics_)[1];
}

GlyphLists::~GlyphLists()
{
    Delete();
}

GlyphLists::GlyphLists(GlyphLists&& other) noexcept
    : bases_(std::exchange(other.bases_, FontBases{})),
      metrics_(std::move(other.metrics_)),
      ratio_(std::exchange(other.ratio_, 0.0)),
      builtIn_(std::exchange(other.builtIn_, nullptr))
{
}

GlyphLists& GlyphLists::operator=(GlyphLists&& other) noexcept
{
    if (this != &other) {
        Delete();
        bases_ = std::exchange(other.bases_, FontBases{});
        metrics_ = std::move(other.metrics_);
        ratio_ = std::exchange(other.ratio_, 0.0);
        builtIn_ = std::exchange(other.builtIn_, nullptr);
    }
    return *this;
}

void GlyphLists::Delete()
{
    // Names belong to their context: with another one current they would
    // delete that context's lists.
    if (builtIn_ && QOpenGLContext::currentContext() == builtIn_) {
        if (bases_.FontBase15 != 0)
            glDeleteLists(bases_.FontBase15, 256);
        if (bases_.FontBase20 != 0)
            glDeleteLists(bases_.FontBase20, 256);
    }
    // With another context current the names are merely forgotten, not deleted.
    bases_ = FontBases{};
    metrics_.reset();
    builtIn_ = nullptr;
}

bool GlyphLists::Follow(double devicePixelRatio, double textScale)
{
    // Both are compared, since the product alone can hide a change: ratio 2 with scale 1 and ratio
    // 1 with scale 2 both give 2.
    if (devicePixelRatio * textScale == ratio_ && textScale == bases_.TextScale)
        return false;
    // The new blocks first: should the lists run out, the old ones stay.
    GlyphLists rebuilt(devicePixelRatio, textScale);
    // A block of 0 means creation failed; rebuilt's destructor then frees the one that did
    // succeed.
    if (rebuilt.bases_.FontBase15 == 0 || rebuilt.bases_.FontBase20 == 0)
        return false;
    *this = std::move(rebuilt);
    return true;
}

GlyphLists InitialiseContextState(double devicePixelRatio, double textScale)
{
    GlyphLists glyphs(devicePixelRatio, textScale);

    // Specified while the model-view matrix is the identity, so the position
    // is in eye coordinates: the light comes from the viewer.
    glLightfv(GL_LIGHT1, GL_AMBIENT, MatWhite.data());
    // Unlike GL_LIGHT0, this light starts with black diffuse and specular colours, so it would add
    // neither without these calls.
    glLightfv(GL_LIGHT1, GL_DIFFUSE, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_SPECULAR, MatWhite.data());
    glLightfv(GL_LIGHT1, GL_POSITION, Light1Position.data());
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    return glyphs;
}

}  // namespace kalv
