#pragma once
// The depth view's grey scale in the drawing area's context menu: one
// submenu of three exclusive items, each carrying its DepthScale in its
// data, one slot for all. Choosing a scale asks for the depth view.

#include "DepthView.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace kalv {

class DepthScaleItems : public QObject {
    Q_OBJECT
public:
    // menu: the submenu the window made for the scale, filled here.
    explicit DepthScaleItems(QMenu& menu);

    DepthScale Chosen() const;
    QAction* ItemFor(DepthScale scale) const;
    void Retranslate();

    QActionGroup* Items = nullptr;

signals:
    void chosen(DepthScale scale);

private:
    QMenu* menu_;
};

}  // namespace kalv
