#pragma once
// Whether a tool's panel is on screen is not the panel's decision alone: the
// window may keep every panel out of the way while the controls are hidden
// at the projector. A panel says what it wants; the window's answer shows or
// hides it. Without a window that cares, a panel simply shows as it wants.

#include <QWidget>

#include <functional>

namespace kalv {

using PanelVisibility = std::function<void(QWidget* panel, bool wanted)>;

inline PanelVisibility ShowAsWanted()
{
    return [](QWidget* panel, bool wanted) { panel->setVisible(wanted); };
}

}  // namespace kalv
