#pragma once
// What the program remembers between starts (the projector's text size,
// the language): one INI file in the user's configuration directory.

#include <QSettings>

#include <memory>

namespace kalv {

std::unique_ptr<QSettings> ProgramSettings();

}  // namespace kalv
