#pragma once
// A number of a call in the calls pane: typed (Enter takes it), or dragged
// with the mouse to the right and left (Shift: fine steps).

#include <QLineEdit>

namespace kalv {

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(const QString& text, QWidget* parent);

    bool Dragging() const { return dragging_; }

signals:
    // The pointer went `pixels` to the right of where the drag began.
    void dragged(int pixels, bool fine);
    void dragEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pressX_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace kalv
