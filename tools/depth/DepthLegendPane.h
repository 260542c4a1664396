#pragma once
// The depth view's legend in the window: the same legend a headless
// picture (--depth) carries in its bottom right corner, in a pane beside
// the scene instead, where it hides none of the picture it explains.

#include "DepthView.h"

#include <QLabel>
#include <QLocale>

namespace kalv {

class DepthLegendPane : public QLabel {
    Q_OBJECT
public:
    explicit DepthLegendPane(QWidget* parent = nullptr);

    // The legend of the picture just shown. scale: device pixels per
    // logical pixel times the text size (as the picture's legend takes it);
    // ratio: the screen's device pixels per logical pixel.
    void ShowRange(const DepthRange& range, double scale, double ratio, const QLocale& locale = QLocale());
    const DepthRange& Range() const { return range_; }
    void Retranslate();

private:
    DepthRange range_;
    double scale_ = 1.0;
    double ratio_ = 1.0;
    bool shown_ = false;
};

}  // namespace kalv
