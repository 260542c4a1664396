#include "Settings.h"

#include <mutex>

namespace kalv {

std::unique_ptr<QSettings> ProgramSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalverotinen"),
                                       QStringLiteral("kalverotinen"));
}

void SaveSetting(const QString& key, const QVariant& value)
{
    const std::unique_ptr<QSettings> settings = ProgramSettings();
    settings->setValue(key, value);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return;
    // Once a run: every later choice would fail the same way.
    static std::once_flag logged;
    std::call_once(logged, [&] {
        qWarning("kalverotinen: Einstellungen nicht gespeichert: %s ist nicht schreibbar; die Wahl gilt bis zum Ende "
                 "dieses Laufs",
                 qPrintable(settings->fileName()));
    });
}

}  // namespace kalv
