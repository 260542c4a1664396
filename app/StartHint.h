#pragma once
// Until the first example is chosen, a short hint lies over the empty
// scene: where the examples are, that the right button opens the tools, and
// F1 for the teaching guide. A native label (the GL picture stays as it
// is) that a screen reader reads. F1 opens the README in the desktop's
// viewer at any time.

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace kalv {

class StartHint : public QObject {
    Q_OBJECT
public:
    // window: where F1 works; area: the drawing area the hint lies over.
    StartHint(QWidget& window, QWidget& area);

    QLabel* Label() const { return label_; }
    // The first example was chosen: the hint goes for good.
    void Dismiss();
    void Retranslate();

    // The README beside the installed program, else the source tree's.
    static QString GuidePath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget& area_;
    QLabel* label_;
    bool dismissed_ = false;
};

}  // namespace kalv
