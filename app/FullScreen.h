#pragma once
// Full screen for a window at the projector: the window covers its screen
// with the menu bar hidden, and comes back to the size and state it had.
// Without a window manager nobody acts on the full-screen request, so the
// geometry is set to the screen's as well (as for the maximised start).

#include <QRect>

class QMainWindow;

namespace kalv {

class FullScreenSwitch {
public:
    explicit FullScreenSwitch(QMainWindow* window) : window_(window) {}

    bool Active() const { return active_; }
    void Enter();
    void Leave();
    void Set(bool on) { on ? Enter() : Leave(); }

private:
    QMainWindow* window_;
    bool active_ = false;
    bool wasMaximised_ = false;
    QRect normalGeometry_;
};

}  // namespace kalv
