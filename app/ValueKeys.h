#pragma once
// Value1 by keyboard at the projector: Ctrl+Up and Ctrl+Down step the field
// by 1 as its arrows do, from anywhere in the window (also in full screen
// and with the controls hidden), and a note over the scene shows the new
// value for two seconds - a native widget, not drawn into the picture.

#include <QObject>

class QLabel;
class QTimer;
class QWidget;

namespace kalv {

class SpinEdit;

class ValueKeys : public QObject {
    Q_OBJECT
public:
    // window: where the keys work; area: the drawing area the note lies over.
    ValueKeys(QWidget& window, SpinEdit& value1, QWidget& area);

    QLabel* Note() const { return note_; }
    void Retranslate();

private:
    void Step(int steps);

    SpinEdit& value1_;
    QWidget& area_;
    QLabel* note_;
    QTimer* hide_;
};

}  // namespace kalv
