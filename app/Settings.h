#pragma once
// What the program remembers between starts (the projector's text size,
// the language): one INI file in the user's configuration directory.

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace kalv {

std::unique_ptr<QSettings> ProgramSettings();

// Stores value under key at once. When the file cannot be written (a
// read-only configuration folder) the first failure of the run is logged
// in one line and the run goes on: the choice then holds until it ends.
void SaveSetting(const QString& key, const QVariant& value);

}  // namespace kalv
