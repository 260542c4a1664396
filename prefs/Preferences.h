#pragma once
// The choices a user makes for the room rather than the lesson: the
// interface's language and the scene text's size. Both are frame inputs
// and both are remembered for the next start when chosen in the window.

#include "Language.h"

#include <QObject>

namespace kalv {

class Preferences : public QObject {
    Q_OBJECT
public:
    // Starts with what was remembered; nothing is installed until SetLanguage.
    explicit Preferences(QObject* parent = nullptr);

    Language CurrentLanguage() const { return language_.Current(); }
    // Switches the application's language; `remember` keeps the choice for
    // the next start (the context menu does, the command line does not).
    // Returns the language in effect (German when the catalogue cannot be read).
    Language SetLanguage(Language language, bool remember);

    // "Textgröße" in percent: 100, 150 or 200; `remember` as for the language.
    int TextPercent() const { return textPercent_; }
    void SetTextPercent(int percent, bool remember = true);

signals:
    // After every SetLanguage, with the language in effect.
    void languageChanged(Language shown);
    // Only when the size differs from the one before.
    void textPercentChanged(int percent);

private:
    ActiveLanguage language_;
    int textPercent_;
};

}  // namespace kalv
