#pragma once
// What the depth view keeps from frame to frame while it is on: the texture
// its picture goes up into, the framebuffer that blits it, the stored clear
// value last probed, the memory for the depth values and the slots the
// picture's bands are made in. At 1920 x 1080 the texture and the depth
// values are 8 MB each: made anew every frame, each would first be zeroed
// (by llvmpipe, by the kernel) in a view whose whole cost is moving such
// blocks.
//
// The names belong to the context current when they were made. They are
// deleted only while that context is current; otherwise they go with it.
// Frames never see them: they are bound only inside a GLStateGuard.

#include "Render.h"

#include <QImage>
#include <QPointer>

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QOpenGLContext;

namespace kalv {

class DepthCanvas {
public:
    DepthCanvas() = default;
    ~DepthCanvas();
    DepthCanvas(const DepthCanvas&) = delete;
    DepthCanvas& operator=(const DepthCanvas&) = delete;

    // The value a clear to clearDepth leaves in the current draw
    // framebuffer's depth buffer, probed again only when the value or the
    // buffer's depth bits change.
    std::uint32_t StoredClear(double clearDepth);
    // The depth the scene text stores (StoredTextDepth), probed again only
    // when the projection's depth terms or the buffer's depth bits change.
    std::uint32_t StoredText();

    // Room for the depth values of a client area, kept while its size stays.
    std::uint32_t* DepthValues(ClientSize client);

    // The picture goes up in bands of rows (from the top), made in a few
    // slots in turn: Prepare sizes the texture for the whole, Slot gives a
    // picture of the client's width with room for at least `rows` rows,
    // Upload sends a slot's first `rows` rows to the texture from row `top` on.
    void Prepare(ClientSize client);
    QImage& Slot(int slot, int rows);
    void Upload(int slot, int top, int rows);
    // Binds the read framebuffer that holds the picture; the caller's guard
    // puts the binding back.
    void BindForRead();

private:
    void Adopt();  // makes the names on the current context, if not already there
    void Drop();

    QPointer<QOpenGLContext> context_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    struct Probe {
        double clearDepth;
        GLint depthBits;
        std::uint32_t stored;
    };
    std::optional<Probe> probe_;
    struct TextProbe {
        std::array<double, 4> depthTerms;  // projection entries 10, 11, 14, 15
        GLint depthBits;
        std::uint32_t stored;
    };
    std::optional<TextProbe> textProbe_;
    std::unique_ptr<std::uint32_t[]> depth_;
    std::size_t depthCount_ = 0;
    std::vector<QImage> slots_;
};

}  // namespace kalv
