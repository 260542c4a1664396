#pragma once
// A whole headless frame read back at once, for questions about regions
// ("is any text left?") that single-pixel reads would make slow.

#include "Headless.h"

#include <QImage>

#include <algorithm>
#include <functional>

namespace kalv::test {

class FramePixels {
public:
    explicit FramePixels(const HeadlessTarget& target) : image_(target.Image()) {}

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // GL window coordinates: origin bottom-left (the image's rows run top-down).
    Rgb At(int x, int y) const
    {
        const QRgb c = image_.pixel(x, image_.height() - 1 - y);
        return Rgb{qRed(c), qGreen(c), qBlue(c)};
    }

    // Pixels matching `test` in [x0, x1) x [y0, y1), clipped to the frame.
    int Count(const std::function<bool(const Rgb&)>& test, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, Height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, Width()); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    int Count(const std::function<bool(const Rgb&)>& test) const { return Count(test, 0, 0, Width(), Height()); }

private:
    QImage image_;
};

inline bool IsBlack(const Rgb& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

}  // namespace kalv::test
