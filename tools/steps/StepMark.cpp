// Finds the pixels one step of the frame writes and draws a ring around them. StepFootprint
// redraws the frame into a private framebuffer, where FootprintMarker lets the chosen step alone
// write the stencil, and reads that back as a mask. FootprintRing grows the mask twice to get the
// two ring rows, and MarkStep lays them over the picture. Masks hold one byte per pixel without
// padding, rows from the bottom.
#define GL_GLEXT_PROTOTYPES 1
#include "StepMark.h"

#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "FrameRecording.h"
#include "MarkedFrame.h"
#include "ObjectCounter.h"

#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace kalv {
namespace {

// The ring's two rows: dark next to the object, light outside, so that it
// shows on the cream background as well as on any object beside it.
constexpr std::array<std::uint8_t, 4> kInner{200, 0, 200, 255};
constexpr std::array<std::uint8_t, 4> kOuter{255, 255, 255, 255};

// Every fragment step `step` writes sets the stencil to 1; the objects
// before it draw their depth (they hide parts of it), nothing after it writes.
class FootprintMarker final : public ObjectCounter {
public:
    explicit FootprintMarker(int step) : step_(step) {}

private:
    void Began(int index, std::string_view, ObjectKind) override
    {
        if (index == step_) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            // Replaces only where the depth test passes too: a fragment hidden by an earlier
            // object leaves the stencil at 0.
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glStencilMask(0xFF);
        } else if (index > step_) {
            StopWriting();
        }
    }
    void Ended(int index) override
    {
        if (index == step_) {
            glDisable(GL_STENCIL_TEST);
            StopWriting();
        }
    }
    static void StopWriting()
    {
        glDepthMask(GL_FALSE);
        glStencilMask(0);
    }
    int step_;
};

// Grows a mask by one pixel in all eight directions.
std::vector<unsigned char> Grown(const std::vector<unsigned char>& mask, int width, int height)
{
    // Two passes do for eight directions: a lone pixel at (5, 5) first becomes x 4 to 6 in row 5,
    // then the second pass spreads that run to rows 4 to 6, a 3 by 3 block. Neighbours beyond the
    // picture's edge are skipped.
    std::vector<unsigned char> across(mask.size(), 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = &mask[static_cast<std::size_t>(y) * width];
        unsigned char* out = &across[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x)
            out[x] = row[x] | (x > 0 ? row[x - 1] : 0) | (x + 1 < width ? row[x + 1] : 0);
    }
    std::vector<unsigned char> grown(mask.size(), 0);
    for (int y = 0; y < height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            unsigned char v = across[at + x];
            if (y > 0)
                v |= across[at - width + x];
            if (y + 1 < height)
                v |= across[at + width + x];
            grown[at + x] = v;
        }
    }
    return grown;
}

}  // namespace

std::vector<unsigned char> StepFootprint(int step, const ViewState& state, const FieldValues& fields,
                                         ClientSize client, const FontBases& fonts, const FrameRecording* recording)
{
    if (client.Empty())
        return {};
    std::vector<unsigned char> footprint(static_cast<std::size_t>(client.width) * client.height, step == 0 ? 1 : 0);
    if (step == 0)
        return footprint;
    // Declared before the framebuffer and so destroyed after it: the state is put back once the
    // target is gone.
    GLStateGuard guard;
    const Framebuffer target(client.width, client.height, false, GL_DEPTH24_STENCIL8);
    // The mask is still all zeros here, so MarkStep draws no ring.
    if (!target.Complete())
        return footprint;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    // glClear obeys the stencil mask; a narrower one left by the caller would keep old bits in the
    // buffer.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    FootprintMarker marker(step);
    DrawMarkedFrame(marker, state, fields, client, fonts, recording);
    UsePlainPixelTransfer();
    // Rows in footprint are exactly width bytes. With GL's default alignment of 4, a width of 5
    // would take 8 bytes a row and run past the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, client.width, client.height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, footprint.data());
    for (unsigned char& v : footprint)
        v = v != 0 ? 1 : 0;
    return footprint;
}

std::vector<unsigned char> FootprintRing(const std::vector<unsigned char>& footprint, ClientSize client)
{
    if (footprint.size() != static_cast<std::size_t>(client.width) * std::max(client.height, 0))
        return {};
    const std::vector<unsigned char> once = Grown(footprint, client.width, client.height);
    const std::vector<unsigned char> twice = Grown(once, client.width, client.height);
    std::vector<unsigned char> ring(footprint.size(), 0);
    // The order of the tests matters, since each grown mask contains the one before. For a lone
    // pixel at (5, 5), (5, 5) gives 0, (4, 5) gives 1 and (3, 5) gives 2.
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = footprint[i] ? 0 : once[i] ? 1 : twice[i] ? 2 : 0;
    return ring;
}

void MarkStep(int step, const ViewState& state, const FieldValues& fields, ClientSize client,
              const FontBases& fonts, const FrameRecording* recording)
{
    if (step <= 0 || client.Empty())
        return;
    // The client is not empty here, so the footprint has its full size and so has the ring, which
    // the loops below index without a check.
    const std::vector<unsigned char> ring =
        FootprintRing(StepFootprint(step, state, fields, client, fonts, recording), client);
    // Only the rows and columns the ring touches go up.
    int left = client.width, right = -1, bottom = client.height, top = -1;
    // left and bottom start past the picture and right and top at -1, so the first ring pixel sets
    // all four; right stays -1 if there is none.
    for (int y = 0; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x)
            if (ring[static_cast<std::size_t>(y) * client.width + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
    // A footprint that fills the whole picture ends here too, as no pixel is left outside it for a
    // ring.
    if (right < 0)
        return;  // the step wrote nothing (hidden, culled, or off the picture)
    // Both bounds are inclusive: left 10 and right 14 make a width of 5.
    const int width = right - left + 1, height = top - bottom + 1;
    std::vector<std::array<std::uint8_t, 4>> pixels(static_cast<std::size_t>(width) * height, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char r = ring[static_cast<std::size_t>(bottom + y) * client.width + left + x];
            if (r)
                pixels[static_cast<std::size_t>(y) * width + x] = r == 1 ? kInner : kOuter;
        }
    GLStateGuard guard;
    UsePlainPixelTransfer();
    // glDrawPixels makes fragments that pass through texturing, fog and the per-fragment tests
    // like any others, so whatever the frame left enabled could hide or recolour the ring.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Transparent pixels keep the picture under them.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glPixelZoom(1.0f, 1.0f);
    // Sets the raster position in window pixels from the bottom left, past the matrices and the
    // viewport, which matches how the ring's rows are counted.
    glWindowPos2i(left, bottom);
    glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace kalv
