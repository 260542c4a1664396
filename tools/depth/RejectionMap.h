#pragma once
// Why a pixel of a frame holds no depth of it: for every pixel, which
// fragments arrived there and were thrown away, and why. The frame is
// replayed into a framebuffer of the tools' own with the same depth format,
// object by object; before each object is drawn for real it is replayed
// under changed state that marks, each in a colour channel of its own:
//   - red: a fragment the depth test rejected against what was stored
//     before the object (the clear value, where nothing was written yet);
//   - green: a fragment drawn with the depth test off (its colour shows,
//     but it stores no depth);
//   - blue: a face that culling removed (bitmaps and lines are never culled).
// A replay costs about two frames: the depth view takes it only while the
// picture stands still.

#include "PixelHistory.h"
#include "Render.h"
#include "ViewState.h"

#include <cstdint>
#include <vector>

namespace kalv {

class FrameRecording;
class HeadlessTarget;

// The marks of one pixel as read back (GL_RGBA, GL_UNSIGNED_BYTE into a
// 32-bit word: red in the lowest byte).
inline constexpr std::uint32_t kMarkDepthFailed = 0x000000ffu;
inline constexpr std::uint32_t kMarkNoDepthTest = 0x0000ff00u;
inline constexpr std::uint32_t kMarkCulled = 0x00ff0000u;

// What a pixel that still holds the clear value shows: the first reason
// that applies, in this order.
enum class Rejection {
    None,          // nothing arrived: empty background
    BehindClear,   // the depth test rejected it against the clear value
    NoDepthTest,   // drawn, but with the depth test off: no depth stored
    Culled,        // only culled faces lay there
};

Rejection RejectionOf(std::uint32_t marks);

struct RejectionMap {
    ClientSize size;
    std::vector<std::uint32_t> marks;  // rows from the bottom, as GL's
    bool depthTestSeen = false;        // some object was drawn with the depth test on
    bool Valid() const { return !size.Empty() && marks.size() == static_cast<std::size_t>(size.width) * size.height; }
    // (x, y) in GL window coordinates, origin bottom left.
    std::uint32_t At(int x, int y) const { return marks[static_cast<std::size_t>(y) * size.width + x]; }
};

// The map of the frame DrawFrame draws next from the current context's
// state with these inputs, up to frame step `lastStep` (kWholeFrame: all of
// it; as DrawFrameUpToStep cuts it); every GL state is left as it was.
// Invalid for an empty client area or when the driver gives no framebuffer.
RejectionMap TakeRejectionMap(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, int lastStep = kWholeFrame,
                              const FrameRecording* recording = nullptr);
RejectionMap TakeRejectionMap(HeadlessTarget& target, const ViewState& state, const FieldValues& fields,
                              int lastStep = kWholeFrame);

}  // namespace kalv
