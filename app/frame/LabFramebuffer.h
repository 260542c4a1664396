#pragma once
// The depth lab's depth buffer in the window. While the learner has chosen
// one (16, 24 or 32 bits) the frame, the live frame under the steps and
// every tool's look into them go to a framebuffer object with that depth
// format, whose colour is then copied into the window's back buffer: the
// tools that read the frame's depth read that buffer's bits, as headless
// `--depth-bits` draws. With none chosen nothing is bound and the window
// draws into its own buffer as ever.

#include "Render.h"

#include <memory>

namespace kalv {

class Framebuffer;

class LabFramebuffer {
public:
    LabFramebuffer();
    ~LabFramebuffer();
    LabFramebuffer(const LabFramebuffer&) = delete;
    LabFramebuffer& operator=(const LabFramebuffer&) = delete;

    // With the window's context current: binds the buffer of `bits` for a
    // drawing area of `area` (made anew when either changed). False, with
    // nothing bound, for 0 bits or a buffer the driver refuses.
    bool Bind(ClientSize area, int bits);
    // The buffer's colour into the window's back buffer, the window's
    // framebuffer bound again and no other state changed.
    void Show();
    // The buffer goes: deleted with its context current, else only forgotten
    // (it went with its context).
    void Release(bool contextCurrent);

private:
    std::unique_ptr<Framebuffer> buffer_;
    ClientSize area_;
    int bits_ = 0;
};

}  // namespace kalv
