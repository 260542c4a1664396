#pragma once
// Everything the program remembers between starts, each setting declared
// once here: its key, its default, and what a stored value must be to
// count. One INI file in the user's configuration directory; a value that
// is missing or not valid reads as the default.

#include "Language.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

namespace kalv {

std::unique_ptr<QSettings> ProgramSettings();

// Stores value under key at once. When the file cannot be written (a
// read-only configuration folder) the first failure of the run is logged
// in one line and the run goes on: the choice then holds until it ends.
void SaveSetting(const QString& key, const QVariant& value);

// "Darstellung/Sprache": "de" or "en"; German by default.
Language RememberedLanguage();
void RememberLanguage(Language language);

// "Darstellung/Textgroesse": the scene text's size at the projector, in
// percent of its designed height (on top of the screen's scale); one of
// kTextSizePercents, 100 by default.
inline constexpr std::array<int, 3> kTextSizePercents{100, 150, 200};
int RememberedTextPercent();
void RememberTextPercent(int percent);

// "Darstellung/Bedienelemente": "ueber" (over the scene, the default) or
// "neben" (in a strip beside it).
bool RememberedControlsBeside();
void RememberControlsBeside(bool beside);

// "Darstellung/Fensterbereiche": where the tools' panes lie and how large
// they are (the main window's own record of its docks); empty by default.
// Whether a pane shows is its tool's, and every tool starts off.
QByteArray RememberedPaneLayout();
void RememberPaneLayout(const QByteArray& layout);

}  // namespace kalv
