#pragma once
// A whole headless frame read back at once, for questions about regions
// ("is any text left?") that single-pixel reads would make slow.

#include "Headless.h"

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace kalv::test {

class FramePixels {
public:
    explicit FramePixels(HeadlessTarget& target)
        : width_(target.Size().width), height_(target.Size().height),
          rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
    {
        target.Pixel(0, 0);  // makes the context current and binds the frame's buffer
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba_.data());
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    // GL window coordinates: origin bottom-left.
    Rgb At(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)) * 4;
        return Rgb{rgba_[i], rgba_[i + 1], rgba_[i + 2]};
    }

    // Pixels matching `test` in [x0, x1) x [y0, y1), clipped to the frame.
    int Count(const std::function<bool(const Rgb&)>& test, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    int Count(const std::function<bool(const Rgb&)>& test) const { return Count(test, 0, 0, width_, height_); }

private:
    int width_;
    int height_;
    std::vector<unsigned char> rgba_;
};

inline bool IsBlack(const Rgb& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

}  // namespace kalv::test
