/*
 * Applies the language and text size choices, stores them when asked and announces them by signal.
 */
#include "Preferences.h"

#include "Settings.h"

namespace kalv {

Preferences::Preferences(QObject* parent) : QObject(parent), textPercent_(RememberedTextPercent()) {}

Language Preferences::SetLanguage(Language language, bool remember)
{
    const Language shown = language_.Set(language);
    // Stores the language in effect: English that failed to load is remembered as German.
    if (remember)
        RememberLanguage(shown);
    emit languageChanged(shown);
    return shown;
}

void Preferences::SetTextPercent(int percent, bool remember)
{
    // Comes before the comparison, so an unchanged size is still stored.
    if (remember)
        RememberTextPercent(percent);
    if (percent == textPercent_)
        return;
    textPercent_ = percent;
    emit textPercentChanged(percent);
}

}  // namespace kalv
