#pragma once
// A frame target without a window: an offscreen surface, its own context
// with the same fixed set-up as the window's, and a framebuffer object of a
// fixed size. Tests and benchmarks draw through DrawFrame into it.

#include "Render.h"

#include <QImage>
#include <QOffscreenSurface>

#include <array>
#include <cstdint>
#include <memory>

namespace kalv {

// The depth bits the window is granted here, and the headless target's unless asked otherwise.
inline constexpr int kWindowDepthBits = 24;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

class HeadlessTarget {
public:
    // Throws GLBindingError when no context or framebuffer can be had, and
    // std::bad_alloc before making the context when the address-space
    // limit leaves too little for it.
    // depthBits: the depth buffer's format (16, 24 or 32); DepthBits()
    // says what the driver gave.
    explicit HeadlessTarget(ClientSize size, int depthBits = kWindowDepthBits);
    ~HeadlessTarget();
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;

    // One frame through DrawFrame, finished (glFinish) before returning.
    // False when nothing was drawn, also when the context could not be made
    // current (drawing then would go into whatever context is).
    bool Draw(ViewState& state, const FieldValues& fields);
    // Throws GLBindingError when the context cannot be made current.
    void Resize(ClientSize size);
    // Rebuilds the glyphs at this multiple of their designed size
    // ("Textgröße": 1, 1.5, 2). Throws as Resize.
    void SetTextScale(double scale);

    // A pixel in window coordinates (origin bottom-left, as GL counts).
    // Reading throws GLBindingError when the context cannot be made current.
    Rgb Pixel(int x, int y) const;
    // The whole frame, top row first (for looking at it, not for asserting).
    QImage Image() const;
    // The same as three bytes a pixel, as a picture file stores it: read
    // straight into the image and turned upright in place, without the
    // mirrored and converted copies (5 MB each at slide size).
    QImage RgbImage() const;
    ClientSize Size() const { return size_; }
    // The bits of the depth buffer as the framebuffer holds them.
    int DepthBits() const;
    // Makes the context current with the frame's framebuffer bound, or
    // throws: for tools that read or draw over the frame just drawn.
    void Bind() const;
    // The glyph lists, with the call layer every frame drawn here goes
    // through (the learner's edits, a recording), when one is set.
    FontBases Fonts() const
    {
        FontBases bases = fonts_.Bases();
        bases.Calls = calls_;
        return bases;
    }
    // Not owned; nullptr: the frames call GL directly.
    void SetCallLayer(CallLayer* layer) { calls_ = layer; }
    CallLayer* Calls() const { return calls_; }
    RenderContext& Context() { return *context_; }

private:
    void CreateFramebuffer();
    void DeleteFramebuffer();

    ClientSize size_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<RenderContext> context_;
    GlyphLists fonts_;
    CallLayer* calls_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    int depthBits_;
};

}  // namespace kalv
