#pragma once
// Until the first example is chosen, a short hint lies over the empty
// scene: where the examples are, that the right button opens the tools, and
// F1 for the teaching guide. A native label (the GL picture stays as it
// is) that a screen reader reads. F1 opens the guide in the program's own
// help window at any time.

#include "Language.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace kalv {

class GuideWindow;

class StartHint : public QObject {
    Q_OBJECT
public:
    // window: where F1 works; area: the drawing area the hint lies over;
    // language: the interface's.
    StartHint(QWidget& window, QWidget& area, std::function<Language()> language);

    QLabel* Label() const { return label_; }
    // The first example was chosen: the hint goes for good.
    void Dismiss();
    void Retranslate();

    // The guide's window once F1 opened it, else null.
    GuideWindow* Guide() const { return guide_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void ShowGuide();

    QWidget& window_;
    QWidget& area_;
    std::function<Language()> language_;
    QLabel* label_;
    GuideWindow* guide_ = nullptr;
    bool dismissed_ = false;
};

}  // namespace kalv
