#include "Settings.h"

#include "InputFile.h"
#include "WriteFailure.h"

#include <QStandardPaths>

#include <algorithm>
#include <mutex>

namespace kalv {
namespace {

const QString kLanguageKey = QStringLiteral("Darstellung/Sprache");
const QString kTextPercentKey = QStringLiteral("Darstellung/Textgroesse");
const QString kControlsKey = QStringLiteral("Darstellung/Bedienelemente");
const QString kControlsBeside = QStringLiteral("neben");
const QString kControlsOver = QStringLiteral("ueber");
const QString kPaneLayoutKey = QStringLiteral("Darstellung/Fensterbereiche");

}  // namespace

namespace {

// Where the toolkit keeps an INI file for this program and user. Named
// explicitly, so that only this file is read: the toolkit's own search
// would read fallbacks beside it as well, any of which could be a pipe.
QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kalverotinen/kalverotinen.ini");
}

}  // namespace

std::unique_ptr<QSettings> ProgramSettings()
{
    const QString path = SettingsPath();
    // A pipe or a device in the file's place would block the toolkit's
    // reading it, and the start with it: then nothing is remembered, as
    // from a folder that cannot be written (a name below the pipe cannot be
    // opened, at once).
    if (!IsFileOrMissing(path))
        return std::make_unique<QSettings>(path + QStringLiteral("/kalverotinen.ini"), QSettings::IniFormat);
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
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
                 qPrintable(ShownName(SettingsPath())));
    });
}

Language RememberedLanguage()
{
    return ParseLanguage(ProgramSettings()->value(kLanguageKey).toString()).value_or(Language::German);
}

void RememberLanguage(Language language)
{
    SaveSetting(kLanguageKey, LanguageCode(language));
}

int RememberedTextPercent()
{
    bool ok = false;
    const int stored = ProgramSettings()->value(kTextPercentKey, 100).toInt(&ok);
    const bool known = std::find(kTextSizePercents.begin(), kTextSizePercents.end(), stored) != kTextSizePercents.end();
    return ok && known ? stored : 100;
}

void RememberTextPercent(int percent)
{
    SaveSetting(kTextPercentKey, percent);
}

bool RememberedControlsBeside()
{
    return ProgramSettings()->value(kControlsKey).toString() == kControlsBeside;
}

void RememberControlsBeside(bool beside)
{
    SaveSetting(kControlsKey, beside ? kControlsBeside : kControlsOver);
}

QByteArray RememberedPaneLayout()
{
    // QMainWindow::restoreState refuses a record it does not know.
    return ProgramSettings()->value(kPaneLayoutKey).toByteArray();
}

void RememberPaneLayout(const QByteArray& layout)
{
    SaveSetting(kPaneLayoutKey, layout);
}

}  // namespace kalv
