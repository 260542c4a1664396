#pragma once
// A pixel history as German lines for the history panel.

#include "PixelHistory.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kalv {

// An object's name as the scene gives it (German), in the language installed.
QString ObjectName(const std::string& name);
QString FacingName(Facing facing);
QString OutcomeText(const FragmentStep& step, const QLocale& locale = QLocale());
QStringList DescribeHistory(const PixelHistory& history, const QLocale& locale = QLocale());

}  // namespace kalv
