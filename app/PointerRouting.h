#pragma once
// What a press in the drawing area does. One slot decides: Ctrl+left, or a
// left press while the pixel probe is armed, probes; any other left press
// starts a drag that turns the objects. "Ansicht zurücksetzen" (Ctrl+0)
// undoes the turn.

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QAction;

namespace kalv {

class DrawingSurface;
class SceneMenu;

// The pixel probe as the routing sees it.
struct ProbeTarget {
    std::function<bool()> armed;
    std::function<void(const QPointF&)> probe;
};

class PointerRouting : public QObject {
    Q_OBJECT
public:
    // turn: the view state's user turn. drawNow draws at once as a tick
    // would (skipped when nothing changed); redraw always draws.
    PointerRouting(SceneMenu& menu, DrawingSurface& surface, float (&turn)[4], ProbeTarget probe,
                   std::function<void()> drawNow, std::function<void()> redraw);

    // Removes the user's turn: the frame is again the one never dragged.
    void ResetView();
    void Retranslate();

    QAction* ResetViewItem = nullptr;  // "Ansicht zurücksetzen", Ctrl+0

private:
    void Pressed(const QPointF& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Moved(const QPointF& pos, Qt::MouseButtons buttons);

    DrawingSurface& surface_;
    float (&turn_)[4];
    ProbeTarget probe_;
    std::function<void()> drawNow_;
    std::function<void()> redraw_;
    std::optional<QPointF> dragFrom_;  // where the pointer was at the drag's last step
};

}  // namespace kalv
