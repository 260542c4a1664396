#pragma once
// The caption beside the scene while the frame is shown step by step: which
// step of how many, the object it drew, and the state that object was drawn
// with (depth test, clear value, culling). A panel like the others; where
// it lies is the window's panes'.

#include "FrameSteps.h"
#include "PanelVisibility.h"

#include <QFrame>
#include <QLocale>
#include <QString>

class QLabel;

namespace kalv {

// "Schritt 3 von 8: Kugel"; step 0 is the clear.
QString StepTitle(const FrameStep& step, int lastIndex);
// "Tiefentest an (GL_LESS) · Löschwert 1 · Culling aus"
QString StepStateLine(const FrameStep& step, const QLocale& locale = QLocale());

class StepCaption : public QFrame {
    Q_OBJECT
public:
    explicit StepCaption(QWidget* area);
    void SetVisibility(PanelVisibility visibility) { visibility_ = std::move(visibility); }

    // lastIndex: the last step's index (the whole frame).
    void ShowStep(const FrameStep& step, int lastIndex);
    void Withdraw();
    QString Title() const;
    QString StateLine() const;

private:
    PanelVisibility visibility_ = ShowAsWanted();
    QLabel* title_;
    QLabel* state_;
};

}  // namespace kalv
