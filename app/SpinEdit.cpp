/*
 * Edits a 32-bit integer whose one store is the line edit's text: Value parses it on each call and
 * SetValue writes it. Keys pass keyPressEvent first and changed text passes validate, both relying
 * on IsAllowed. Half-typed text may stand until editing finishes, when ShowValueUsed replaces it
 * with the number in use.
 */
#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <limits>

namespace kalv {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit::ShowValueUsed);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
}

std::int32_t SpinEdit::Value() const
{
    return ParseInteger(text()).value_or(0);
}

void SpinEdit::SetValue(std::int32_t value)
{
    lineEdit()->setText(QString::number(value));
}

void SpinEdit::ShowValueUsed()
{
    const QString shown = QString::number(Value());
    // Setting even the same text would move the cursor and clear the undo history.
    if (lineEdit()->text() != shown)
        lineEdit()->setText(shown);
}

void SpinEdit::stepBy(int steps)
{
    // Saturates at the 32-bit limits rather than wrapping round to the other end.
    const std::int64_t next = std::int64_t{Value()} + steps;
    // The sum is 64 bits wide: 2147483647 + 1 gives 2147483648, which the clamp brings back to
    // 2147483647.
    const std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    const std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    SetValue(static_cast<std::int32_t>(std::clamp(next, lo, hi)));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both directions stay enabled at the limits, where stepBy leaves the value unchanged.
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::IsAllowed(QChar c) const
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           QLocale().decimalPoint() == QString(c);
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    for (QChar c : input)
        if (!IsAllowed(c))
            return QValidator::Invalid;
    // Characters are checked, not their order, so "1-2" passes here and Value settles what it
    // counts as.
    return QValidator::Acceptable;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (QChar c : typed)
            if (!IsAllowed(c)) {
                QApplication::beep();
                event->accept();
                return;
            }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace kalv
