#pragma once
// Numbers as the tools show them: fixed decimals with the locale's decimal
// separator, as example 6.3 prints its clear depth.

#include <QLocale>
#include <QString>

namespace kalv {

inline QString FormatDecimal(double value, int decimals, const QLocale& locale = QLocale())
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1);  // "-0,0000": a rounding error is not a sign
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

}  // namespace kalv
