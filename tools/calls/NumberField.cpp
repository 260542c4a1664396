#include "NumberField.h"

#include <QMouseEvent>

#include <cstdlib>

namespace kalv {
namespace {

// How far the pointer goes before a press becomes a drag, not a place for the cursor.
constexpr int kDragStart = 3;

}  // namespace

NumberField::NumberField(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setCursor(Qt::SizeHorCursor);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    // As wide as its number, so that the call reads as one line of C.
    const auto fit = [this](const QString& shown) {
        setFixedWidth(fontMetrics().horizontalAdvance(shown + QLatin1Char(' ')) + 4);
    };
    fit(text);
    connect(this, &QLineEdit::textChanged, this, fit);
}

void NumberField::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    dragging_ = false;
    pressX_ = event->position().toPoint().x();
    QLineEdit::mousePressEvent(event);
}

void NumberField::mouseMoveEvent(QMouseEvent* event)
{
    const int pixels = event->position().toPoint().x() - pressX_;
    if (pressed_ && (dragging_ || std::abs(pixels) > kDragStart)) {
        dragging_ = true;
        emit dragged(pixels, event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void NumberField::mouseReleaseEvent(QMouseEvent* event)
{
    const bool ended = dragging_;
    pressed_ = dragging_ = false;
    QLineEdit::mouseReleaseEvent(event);
    if (ended)
        emit dragEnded();
}

}  // namespace kalv
