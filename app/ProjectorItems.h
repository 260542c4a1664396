#pragma once
// The context menu's items for teaching at a projector: full screen (F11,
// Esc leaves it), hiding the controls (Ctrl+H), the text size and the
// language, and - while full screen hides the menu bar - copies of the
// menu bar's items that act through the originals.

#include "FullScreen.h"
#include "Language.h"

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace kalv {

class OverlayGroups;
class Preferences;
class SceneMenu;

class ProjectorItems : public QObject {
    Q_OBJECT
public:
    // quitItem keeps its key (Ctrl+Q) when the menu bar is hidden.
    ProjectorItems(SceneMenu& menu, QMainWindow& window, OverlayGroups& overlays, Preferences& preferences,
                   QAction& quitItem);

    bool IsFullScreenView() const { return fullScreen_.Active(); }
    // Captions in the language installed; the copies follow their originals.
    void Retranslate();

    QAction* FullScreenItem = nullptr;     // "Vollbild", F11
    QAction* HideControlsItem = nullptr;   // "Bedienelemente ausblenden", Ctrl+H
    QActionGroup* TextSizeItems = nullptr; // "Textgröße": 100 %, 150 %, 200 %
    QActionGroup* LanguageItems = nullptr; // "Sprache": Deutsch, English

private:
    void AddTextSizes(SceneMenu& menu, Preferences& preferences);
    void AddLanguages(SceneMenu& menu, Preferences& preferences);
    void AddMenuBarCopies(SceneMenu& menu, QMainWindow& window);
    void SetFullScreenView(bool on);
    void ShowLanguage(Language shown);

    FullScreenSwitch fullScreen_;
    QAction* leaveFullScreenKey_ = nullptr;      // Esc, only while full screen
    std::vector<QAction*> fullScreenOnlyItems_;  // the menu bar's reach, in the context menu
    std::vector<std::pair<QAction*, QAction*>> menuCopies_;  // (copy in the context menu, menu bar original)
    QMenu* textSizeMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
};

}  // namespace kalv
