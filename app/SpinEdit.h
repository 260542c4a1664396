#pragma once
// An integer field with up/down buttons over the whole 32-bit range. Typing
// accepts digits, signs and the locale's decimal separator only; text that
// is no valid integer reads as 0, and is shown as 0 once editing finishes.

#include "IntegerText.h"

#include <QAbstractSpinBox>

#include <cstdint>
#include <limits>
#include <optional>

namespace kalv {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // The names Qt's accessibility bridge asks a spin box for: without them
    // a screen reader would read every field's number as 0.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ Minimum CONSTANT)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)
    Q_PROPERTY(int stepSize READ SingleStep CONSTANT)
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    std::int32_t Value() const;
    void SetValue(std::int32_t value);
    static constexpr std::int32_t Minimum() { return std::numeric_limits<std::int32_t>::min(); }
    static constexpr std::int32_t Maximum() { return std::numeric_limits<std::int32_t>::max(); }
    static constexpr std::int32_t SingleStep() { return 1; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // On every change of the shown text: typing, stepping or SetValue.
    void TextChanged();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsAllowed(QChar c) const;
    void ShowValueUsed();
};

}  // namespace kalv
