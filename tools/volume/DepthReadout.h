#pragma once
// What the pointer's pixel holds in the depth buffer of the frame on
// screen: the stored window depth, the depth before the eye it stands for
// (and in perspective the distance along the pixel's ray), and
// whether the frame left the clear value there. The frame's depth buffer is
// kept after it is drawn, so that the pointer may move without a frame, and
// only the pixel under the pointer is read from it.

#include "Framebuffer.h"
#include "Render.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kalv {

class GLErrorLog;

struct DepthReading {
    int x = 0, y = 0;          // device pixels from the top left, y down, as --history names them
    double depth = 1.0;        // the stored window depth, 0 .. 1
    double eyeDepth = 100.0;   // the depth before the eye it stands for, -z in eye space (the frame's planes)
    // In perspective, how far the point lies from the eye along the pixel's
    // ray (through its centre): longer than eyeDepth off the view axis.
    std::optional<double> rayDistance;
    bool clear = false;        // the pixel still holds the clear value
    int depthBits = 24;        // of the frame's depth buffer
    std::int64_t stored = 0;   // the integer it holds there: round(depth (2^bits - 1))
};

class FrameDepth {
public:
    // The depth buffer of the current draw framebuffer, which a frame
    // cleared to clearDepth drew with this projection, kept on the GL side
    // (the driver copies it; nothing is read back): At reads the one pixel
    // asked for, with the same context current. Leaves every GL state as it
    // was. GL errors pending before it go to `errors` (the frame's log, if checked).
    void Keep(ClientSize client, double clearDepth, bool perspective, GLErrorLog* errors = nullptr);
    // The same from values another holds (rows from the bottom,
    // GL_UNSIGNED_INT scaling), not copied: they must stay until the next
    // Keep or Forget. The depth view's are read anyway, 8 MB a frame.
    void Borrow(ClientSize client, const std::uint32_t* values, std::uint32_t storedClear, bool perspective);
    // With the context current, when something was kept.
    void Forget();
    // The near and far planes of the frame's projection (the examples' 1
    // and 100 until told) and the depth range the window depth was mapped
    // to (glDepthRange, 0 and 1 until told), which the depth before the eye
    // is worked back through.
    void SetPlanes(double zNear, double zFar, double rangeNear = 0.0, double rangeFar = 1.0)
    {
        zNear_ = zNear;
        zFar_ = zFar;
        rangeNear_ = rangeNear;
        rangeFar_ = rangeFar;
    }

    // The pixel at (x, y) from the top left, if the frame has it.
    std::optional<DepthReading> At(int x, int y);
    ClientSize Client() const { return client_; }
    bool Holds() const { return values_ || kept_; }
    // How many pixels were read back since the frame was kept.
    int PixelsRead() const { return pixelsRead_; }

private:
    std::optional<std::uint32_t> Stored(int x, int y);

    ClientSize client_;
    std::unique_ptr<Framebuffer> kept_;
    ClientSize keptSize_;
    GLenum keptFormat_ = 0;
    std::vector<std::uint32_t> own_;         // where the driver cannot copy depth: read whole
    const std::uint32_t* values_ = nullptr;  // own_'s, or borrowed
    std::uint32_t storedClear_ = 0;
    bool perspective_ = true;
    double zNear_ = 1.0, zFar_ = 100.0;
    double rangeNear_ = 0.0, rangeFar_ = 1.0;
    int depthBits_ = 24;  // the kept buffer's, read from it
    int pixelsRead_ = 0;
    struct Pixel {
        int x, y;
        std::uint32_t stored;
    };
    std::optional<Pixel> lastRead_;  // pointer moves within a pixel read nothing
    struct ClearProbe {
        double clearDepth;
        std::uint32_t stored;
    };
    std::optional<ClearProbe> clearProbe_;  // probed again only when the clear value changes
};

// How far from the eye, along the ray through the centre of pixel (x, y)
// (from the top left) of a frame of `client` in perspective (50 degrees up),
// the point lies whose depth before the eye is eyeDepth.
double RayDistance(double eyeDepth, int x, int y, ClientSize client);

// "Pixel (812, 430)", "Fenstertiefe 0,976000", "Tiefe vor dem Auge 29,62 (z im Augenraum)",
// "Abstand längs des Strahls 29,80" (in perspective), "hält noch den Löschwert"
QString ReadoutText(const DepthReading& reading, const QLocale& locale = QLocale());

}  // namespace kalv
