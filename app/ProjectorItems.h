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
    // Opens the context menu's copy of the first examples submenu at the
    // window's top left, where the hidden menu bar would drop it (F10 in
    // full screen); opening it zeroes the fields as the original does.
    void OpenExamplesCopy();
    QMenu* ExamplesCopy() const { return examplesCopy_; }

    QAction* FullScreenItem = nullptr;     // "Vollbild", F11
    QAction* HideControlsItem = nullptr;   // "Bedienelemente ausblenden", Ctrl+H
    QAction* ControlsBesideItem = nullptr; // "Bedienelemente neben der Szene", remembered when chosen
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
    QMainWindow& window_;
    QMenu* examplesCopy_ = nullptr;  // the copy of the menu bar's first submenu
    QMenu* textSizeMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
};

}  // namespace kalv
