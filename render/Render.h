#pragma once
// The rendering core: the GL context bound to a window, the fixed set-up
// every example relies on, and the composition of one frame. The window,
// headless tests and benchmarks all draw through the same frame code.

#include "DrawTools.h"
#include "ViewState.h"

#include <QSurfaceFormat>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class QOpenGLContext;
class QSurface;

namespace kalv {

class GLErrorLog;

// ---- window-system binding --------------------------------------------------

// A failure of the binding, carrying the system's reason.
class GLBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Double-buffered RGBA with a depth buffer and nothing else; the closest
// format the system offers is accepted.
QSurfaceFormat ContextRequest();

// Owns one GL context for its whole life; destroying it deletes the context
// whether or not it is current.
class RenderContext {
public:
    // Creates a context for surface; throws GLBindingError when the system
    // cannot give one. The surface must be created (native) already.
    static std::unique_ptr<RenderContext> Create(QSurface* surface,
                                                 const QSurfaceFormat& request = ContextRequest());
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // Binds to the surface on the calling thread; false when the surface is
    // gone (a closed window), so a late frame can be skipped.
    bool MakeCurrent();
    void SwapBuffers();   // presents the back buffer
    QOpenGLContext* Native() const { return context_.get(); }

private:
    RenderContext(std::unique_ptr<QOpenGLContext> context, QSurface* surface);
    std::unique_ptr<QOpenGLContext> context_;
    QSurface* surface_;
};

// ---- fixed set-up -------------------------------------------------------------

// The two glyph blocks (FontBase15, FontBase20), built for one device pixel
// ratio and text scale. Glyphs are bitmaps in device pixels, so on a scaled
// screen they are built devicePixelRatio times larger to keep their size
// beside the controls, and textScale times larger again at the projector
// ("Textgröße"). Owns the display lists: they are deleted with this object
// when the context that built them is current then; otherwise they go with
// that context.
class GlyphLists {
public:
    GlyphLists() = default;  // none built: bases 0
    // Builds both blocks with a context current.
    explicit GlyphLists(double devicePixelRatio, double textScale = 1.0);
    ~GlyphLists();
    GlyphLists(GlyphLists&& other) noexcept;
    GlyphLists& operator=(GlyphLists&& other) noexcept;
    GlyphLists(const GlyphLists&) = delete;
    GlyphLists& operator=(const GlyphLists&) = delete;

    const FontBases& Bases() const { return bases_; }
    // The scale the glyphs are built for: devicePixelRatio times textScale.
    double DevicePixelRatio() const { return ratio_; }

    // With the building context current: when the glyphs' scale or the
    // text scale differ from the ones these were built for (the window moved
    // to a screen with another scale, another text size), builds new blocks
    // and then deletes the old ones. Returns whether it rebuilt; the same
    // scales change nothing at all.
    bool Follow(double devicePixelRatio, double textScale = 1.0);

private:
    void Delete();

    FontBases bases_;
    std::unique_ptr<std::array<GlyphMetrics, 2>> metrics_;  // where bases_ points
    double ratio_ = 0.0;
    QOpenGLContext* builtIn_ = nullptr;
};

// Run once with the new context current: builds both glyph blocks, then sets
// light 1 and the two-sided lighting model. Returns the glyph blocks.
GlyphLists InitialiseContextState(double devicePixelRatio = 1.0, double textScale = 1.0);

// The glyph height in device pixels for a character height in logical pixels.
int GlyphPixelHeight(int logicalPixels, double devicePixelRatio);

// The face the texts ask for, and the family the font system gives for it.
inline constexpr const char* kTextFace = "Arial";
std::string TextFontFamily();

// ---- one frame ------------------------------------------------------------------

// The integer fields as the window shows them (invalid text already read as 0).
struct FieldValues {
    std::int32_t speed = 1;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
};

// The one place the fields reach the view state (Speed, Value1-3): the
// frame does it before drawing, and the frame's inputs are gathered with it,
// so both always agree.
void CopyFields(const FieldValues& fields, ViewState& state);

// Client area in device pixels.
struct ClientSize {
    int width = 0;
    int height = 0;
    // The picture whose whole view this one keeps, in the same pixels: the
    // drawing area as it is with no pane beside it. 0: the client's own.
    int fullWidth = 0;
    int fullHeight = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Clear, viewport, projection, camera, axes, field values, example - into
// the current draw buffer, without presenting. Returns whether anything was
// drawn. Not a pure function of its arguments:
// - it writes `fields` into `state` (Speed, Value1-3) before the example is
//   drawn, also when the client area is empty and nothing is drawn; the speed
//   read in one frame drives the next timer tick, so the copy belongs here;
// - what it draws also depends on the GL state earlier frames left (see
//   docs/scene-state.md), and it leaves its own for the next.
// With errorLog, GL errors are checked after each stage and reported once.
bool DrawFrame(ViewState& state, const FieldValues& fields, ClientSize client, const FontBases& fonts,
               GLErrorLog* errorLog = nullptr);

// How far the view reaches from its middle: perspective, the tangents of
// the half angles; parallel, scene units. A client of its own proportions
// sees 50 degrees high (perspective) or 40 units wide (parallel). A client
// with a full size keeps all of the full picture's view and widens it
// along the side where it is relatively longer, so nothing is cut off and
// the scene is drawn smaller.
struct ViewExtent {
    double halfWidth = 0.0;
    double halfHeight = 0.0;
};
ViewExtent FrameExtent(bool perspective, ClientSize client);

// The projection DrawFrame sets, for callers that need to map world points
// to pixels.
void LoadProjection(bool perspective, ClientSize client, FrameGL gl = FrameGL(nullptr));
void LoadCamera(FrameGL gl = FrameGL(nullptr));

}  // namespace kalv
