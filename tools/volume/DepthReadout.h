#pragma once
// What the pointer's pixel holds in the depth buffer of the frame on
// screen: the stored window depth, the eye distance it stands for, and
// whether the frame left the clear value there. The frame's depth values
// are kept after it is drawn, so that the pointer may move without a frame.

#include "Render.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kalv {

struct DepthReading {
    int x = 0, y = 0;          // device pixels from the top left, y down, as --history names them
    double depth = 1.0;        // the stored window depth, 0 .. 1
    double distance = 100.0;   // the eye distance along the view axis it stands for (near 1, far 100)
    bool clear = false;        // the pixel still holds the clear value
};

class FrameDepth {
public:
    // The depth buffer of the current draw framebuffer, which a frame
    // cleared to clearDepth drew with this projection. Leaves every GL state as it was.
    void Take(ClientSize client, double clearDepth, bool perspective);
    // The same from values another holds (rows from the bottom,
    // GL_UNSIGNED_INT scaling), not copied: they must stay until the next
    // Take or Forget. The depth view's are read anyway, 8 MB a frame.
    void Borrow(ClientSize client, const std::uint32_t* values, std::uint32_t storedClear, bool perspective);
    void Forget();

    // The pixel at (x, y) from the top left, if the frame has it.
    std::optional<DepthReading> At(int x, int y) const;
    ClientSize Client() const { return client_; }

private:
    ClientSize client_;
    std::vector<std::uint32_t> own_;
    const std::uint32_t* values_ = nullptr;  // own_'s, or borrowed
    std::uint32_t storedClear_ = 0;
    bool perspective_ = true;
    struct ClearProbe {
        double clearDepth;
        std::uint32_t stored;
    };
    std::optional<ClearProbe> clearProbe_;  // probed again only when the clear value changes
};

// "Pixel (812, 430)", "Tiefe 0,976000", "29,62 Einheiten vom Auge", "hält noch den Löschwert"
QString ReadoutText(const DepthReading& reading, const QLocale& locale = QLocale());

}  // namespace kalv
