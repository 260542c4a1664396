#pragma once
// Where the four control groups lie: over the scene, as designed, or
// ("Bedienelemente neben der Szene") in a strip at the window's left edge,
// the drawing area taking the rest of the window so that nothing covers the
// scene. Hidden ("Bedienelemente ausblenden") the strip gives its room back.

#include <QObject>
#include <QRect>

#include <vector>

class QWidget;

namespace kalv {

class OverlayGroups;

class ControlStrip : public QObject {
    Q_OBJECT
public:
    // client: the window's client area, whose layout holds the drawing area;
    // groups: in the order they stand in the strip, top to bottom.
    ControlStrip(QWidget& client, std::vector<QWidget*> groups, const OverlayGroups& overlays);

    bool Beside() const { return beside_; }
    void SetBeside(bool beside);
    // The groups were hidden or shown: the strip follows.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& client_;
    std::vector<QWidget*> groups_;
    std::vector<QRect> over_;  // where each group lies over the scene
    const OverlayGroups& overlays_;
    bool beside_ = false;
};

}  // namespace kalv
