#pragma once
// A pixel history as German lines for the history panel.

#include "PixelHistory.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kalv {

QString FacingName(Facing facing);
QString OutcomeText(const FragmentStep& step, const QLocale& locale = QLocale());
QStringList DescribeHistory(const PixelHistory& history, const QLocale& locale = QLocale());

}  // namespace kalv
