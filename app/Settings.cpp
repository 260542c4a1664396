#include "Settings.h"

namespace kalv {

std::unique_ptr<QSettings> ProgramSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalverotinen"),
                                       QStringLiteral("kalverotinen"));
}

}  // namespace kalv
