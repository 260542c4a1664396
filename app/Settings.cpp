/*
 * Keeps the display choices in an INI file between runs. The writing functions go through
 * SaveSetting, and the reading ones open the file afresh through ProgramSettings and turn a
 * missing or unusable entry into a default. No QSettings object outlives the call that made it, so
 * the file is the state they share.
 */
#include "Settings.h"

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

std::unique_ptr<QSettings> ProgramSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalverotinen"),
                                       QStringLiteral("kalverotinen"));
}

void SaveSetting(const QString& key, const QVariant& value)
{
    const std::unique_ptr<QSettings> settings = ProgramSettings();
    settings->setValue(key, value);
    // setValue changes the copy in memory; sync writes it out now, so the status read next tells
    // whether that write worked.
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

Language RememberedLanguage()
{
    // A missing entry reads as an empty string; whatever ParseLanguage does not recognise becomes
    // German.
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
    // Text that is no number clears ok, and a number outside kTextSizePercents fails the lookup;
    // both give 100.
    return ok && known ? stored : 100;
}

void RememberTextPercent(int percent)
{
    SaveSetting(kTextPercentKey, percent);
}

bool RememberedControlsBeside()
{
    // A missing or unknown entry counts as not beside.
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
