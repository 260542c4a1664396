/*
 * Fills the context menu with checkable items and keeps them in step with the window, the overlays
 * and the preferences. A choice goes out through an action's or group's signal, and the
 * preferences' change signals come back to set the check marks. Full screen has one route: F11,
 * Esc and the menu change FullScreenItem's check, and its toggled signal runs SetFullScreenView.
 * Captions other than the sizes and languages start empty, so Retranslate has to run before the
 * menu is shown.
 */
#include "ProjectorItems.h"

#include "OverlayGroups.h"
#include "Preferences.h"
#include "SceneMenu.h"
#include "Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kalv {

ProjectorItems::ProjectorItems(SceneMenu& menu, QMainWindow& window, OverlayGroups& overlays,
                               Preferences& preferences, QAction& quitItem)
    : QObject(&window), fullScreen_(&window), window_(window)
{
    FullScreenItem = menu.AddToggle({}, QKeySequence(Qt::Key_F11));
    connect(FullScreenItem, &QAction::toggled, this, &ProjectorItems::SetFullScreenView);
    HideControlsItem = menu.AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_H));
    // overlays is captured by reference, so it has to live as long as this item can be toggled.
    connect(HideControlsItem, &QAction::toggled, this, [&overlays](bool hide) { overlays.SetHidden(hide); });
    ControlsBesideItem = menu.AddToggle({});
    ControlsBesideItem->setChecked(RememberedControlsBeside());
    // Only a choice in the menu is remembered (the command line's is for one run).
    connect(ControlsBesideItem, &QAction::triggered, this, [](bool beside) { RememberControlsBeside(beside); });
    AddTextSizes(menu, preferences);
    AddLanguages(menu, preferences);

    // Esc leaves full screen; outside it the key stays free for the fields.
    leaveFullScreenKey_ = new QAction(&window);
    leaveFullScreenKey_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveFullScreenKey_->setShortcutContext(Qt::ApplicationShortcut);
    leaveFullScreenKey_->setEnabled(false);
    window.addAction(leaveFullScreenKey_);
    // Unchecking the item emits toggled, so Esc takes the same path as F11 and the check mark
    // stays right.
    connect(leaveFullScreenKey_, &QAction::triggered, FullScreenItem, [this] { FullScreenItem->setChecked(false); });

    quitItem.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitItem.setShortcutContext(Qt::ApplicationShortcut);
    // The window itself holds the action too, because a shortcut whose only widget is a hidden
    // menu bar does not fire.
    window.addAction(&quitItem);

    // Comes last because the copies are taken once from what the menu bar holds now; entries added
    // to it later get no copy.
    AddMenuBarCopies(menu, window);
}

void ProjectorItems::AddTextSizes(SceneMenu& menu, Preferences& preferences)
{
    textSizeMenu_ = menu.AddSubmenu({});
    TextSizeItems = new QActionGroup(this);
    for (int percent : kTextSizePercents) {
        QAction* item = textSizeMenu_->addAction(QStringLiteral("%1 %").arg(percent));
        item->setCheckable(true);
        item->setChecked(percent == preferences.TextPercent());
        item->setData(percent);
        TextSizeItems->addAction(item);
    }
    // triggered comes from a user's choice, not from setChecked, so the handler below can move the
    // check mark without calling SetTextPercent again.
    connect(TextSizeItems, &QActionGroup::triggered, &preferences,
            [&preferences](QAction* item) { preferences.SetTextPercent(item->data().toInt()); });
    connect(&preferences, &Preferences::textPercentChanged, this, [this](int percent) {
        for (QAction* item : TextSizeItems->actions())
            item->setChecked(item->data().toInt() == percent);
    });
}

void ProjectorItems::AddLanguages(SceneMenu& menu, Preferences& preferences)
{
    // Each language named in itself, so that it can be found whatever is shown.
    languageMenu_ = menu.AddSubmenu({});
    // No language is checked yet; ShowLanguage does that when languageChanged arrives.
    LanguageItems = new QActionGroup(this);
    for (auto [language, name] : {std::pair{Language::German, "Deutsch"}, std::pair{Language::English, "English"}}) {
        QAction* item = languageMenu_->addAction(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setData(static_cast<int>(language));
        LanguageItems->addAction(item);
    }
    connect(LanguageItems, &QActionGroup::triggered, &preferences, [&preferences](QAction* item) {
        preferences.SetLanguage(static_cast<Language>(item->data().toInt()), true);
    });
    connect(&preferences, &Preferences::languageChanged, this, &ProjectorItems::ShowLanguage);
}

void ProjectorItems::ShowLanguage(Language shown)
{
    for (QAction* item : LanguageItems->actions())
        item->setChecked(static_cast<Language>(item->data().toInt()) == shown);
}

void ProjectorItems::AddMenuBarCopies(SceneMenu& menu, QMainWindow& window)
{
    // In full screen the context menu reaches what the hidden menu bar did,
    // through the same handlers (opening a submenu zeroes the fields).
    menu.AddSeparator();
    // The separator just added is the menu's last action; it is kept so that it hides and shows
    // with the copies.
    fullScreenOnlyItems_.push_back(menu.Menu()->actions().constLast());
    for (QAction* original : window.menuBar()->actions()) {
        QAction* copied = nullptr;
        if (QMenu* barMenu = original->menu()) {
            QMenu* copy = menu.AddSubmenu({});
            if (!examplesCopy_)
                examplesCopy_ = copy;
            // Passing the signal on runs the original menu's aboutToShow handlers although that
            // menu does not open.
            connect(copy, &QMenu::aboutToShow, barMenu, &QMenu::aboutToShow);
            for (QAction* item : barMenu->actions()) {
                QAction* copiedItem = copy->addAction(QString());
                menuCopies_.emplace_back(copiedItem, item);
                connect(copiedItem, &QAction::triggered, item, &QAction::trigger);
            }
            copied = copy->menuAction();
        } else {
            copied = menu.AddItem({});
            connect(copied, &QAction::triggered, original, &QAction::trigger);
        }
        menuCopies_.emplace_back(copied, original);
        fullScreenOnlyItems_.push_back(copied);
    }
    for (QAction* item : fullScreenOnlyItems_)
        item->setVisible(false);
}

void ProjectorItems::SetFullScreenView(bool on)
{
    fullScreen_.Set(on);
    leaveFullScreenKey_->setEnabled(on);
    for (QAction* item : fullScreenOnlyItems_)
        item->setVisible(on);
    // Already equal when toggled led here, and setting an equal value emits nothing, so this does
    // not loop.
    FullScreenItem->setChecked(on);
}

void ProjectorItems::OpenExamplesCopy()
{
    // Stays null when the menu bar held no submenu while the copies were made.
    if (examplesCopy_)
        examplesCopy_->popup(window_.mapToGlobal(QPoint(0, 0)));
}

void ProjectorItems::Retranslate()
{
    FullScreenItem->setText(tr("Vollbild"));
    HideControlsItem->setText(tr("Bedienelemente ausblenden"));
    ControlsBesideItem->setText(tr("Bedienelemente neben der Szene"));
    textSizeMenu_->setTitle(tr("Textgröße"));
    languageMenu_->setTitle(tr("Sprache"));
    // Takes the texts as they are now, so the menu bar has to be translated before this runs.
    for (auto [copy, original] : menuCopies_)
        copy->setText(original->text());
}

}  // namespace kalv
