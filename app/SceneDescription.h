#pragma once
// What the drawing area shows, in words a screen reader can speak: the
// chosen example's title line and the setting of Value1 that decides which
// surfaces are visible. Only the example and Value1 change it, so it stays
// the same while the scene turns.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kalv {

QString DescribeScene(std::int8_t exampleId, std::int32_t value1, const QLocale& locale = QLocale());

}  // namespace kalv
