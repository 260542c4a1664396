/*
 * Keeps the chosen text size in the program settings and lets only a listed percentage back out.
 */
#include "TextSize.h"

#include "Settings.h"

#include <algorithm>

namespace kalv {
namespace {
const QString kKey = QStringLiteral("Darstellung/Textgroesse");
}

int RememberedTextPercent()
{
    bool ok = false;
    const int stored = ProgramSettings()->value(kKey, 100).toInt(&ok);
    const bool known = std::find(kTextSizePercents.begin(), kTextSizePercents.end(), stored) != kTextSizePercents.end();
    // A stored 120 or "abc" both read as 100.
    return ok && known ? stored : 100;
}

void RememberTextPercent(int percent)
{
    SaveSetting(kKey, percent);
}

}  // namespace kalv
