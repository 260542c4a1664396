#include "Settings.h"

#include <algorithm>

namespace kalv {
namespace {

const QString kLanguageKey = QStringLiteral("Darstellung/Sprache");
const QString kTextPercentKey = QStringLiteral("Darstellung/Textgroesse");

}  // namespace

std::unique_ptr<QSettings> ProgramSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalverotinen"),
                                       QStringLiteral("kalverotinen"));
}

Language RememberedLanguage()
{
    return ParseLanguage(ProgramSettings()->value(kLanguageKey).toString()).value_or(Language::German);
}

void RememberLanguage(Language language)
{
    ProgramSettings()->setValue(kLanguageKey, LanguageCode(language));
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
    ProgramSettings()->setValue(kTextPercentKey, percent);
}

}  // namespace kalv
