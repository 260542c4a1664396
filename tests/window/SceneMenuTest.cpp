// The drawing area's context menu and the tools' window-wide shortcuts, on
// the real window: a right click opens the menu, and a shortcut reaches its
// item wherever the focus is.

#include "CommandLine.h"
#include "DrawingSurface.h"
#include "FrameStepping.h"
#include "LessonPlayer.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "OptionTable.h"
#include "SceneMenu.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "ToolMenu.h"
#include "ToolRegistry.h"
#include "VolumeTool.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <vector>

namespace kalv {
namespace {

// Opens the scene's context menu with a real right click, sends key presses to different focus
// owners, and compares the menu's items with the rows of ToolTable(). The window tests share the
// fixture's `form`; the tests of the empty menu and of the tool names need no such window. Items
// are looked up by tool id through ToolItemsMade(), so the table is the reference that menu order,
// shortcuts and lesson locking are checked against.
class SceneMenuTest : public test::ShownWindow {
protected:
    // In the surface's own coordinates, right of the middle: a surface of 800 x 600 gives (600,
    // 300). Map it to global before comparing it with a popup's geometry.
    QPoint SceneCentre() const { return QPoint(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2); }
};

TEST(SceneMenuAlone, WithoutItemsItStaysClosed)
{
    QWidget window;
    SceneMenu menu(&window);
    menu.Popup(QPoint(10, 10));
    // Lets the event loop run, so that a menu shown with a delay would be caught too.
    QTest::qWait(50);
    EXPECT_FALSE(menu.Menu()->isVisible());
}

TEST_F(SceneMenuTest, RightClickOnTheSceneOpensTheMenuThere)
{
    QAction* item = form.SceneMenu().AddToggle(QStringLiteral("Probe"));
    QTest::mouseClick(form.Surface(), Qt::RightButton, {}, SceneCentre());
    QMenu* menu = form.SceneMenu().Menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
    // Two pixels in from the click, so the check does not hang on the menu's exact corner.
    EXPECT_TRUE(menu->geometry().contains(form.Surface()->mapToGlobal(SceneCentre()) + QPoint(2, 2)));
    EXPECT_TRUE(item->isCheckable());
    menu->close();
}

TEST_F(SceneMenuTest, ShortcutsWorkWhileASpinFieldOrTheSceneHasTheFocus)
{
    QAction* item = form.SceneMenu().AddToggle(QStringLiteral("Probe"), QKeySequence(Qt::CTRL | Qt::Key_J));
    // Counts the changes, so a key press handled twice shows up even though the item would end in
    // its old state.
    QSignalSpy toggled(item, &QAction::toggled);

    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(item->isChecked());

    // The surface takes the focus as a window of its own; the same key must now switch the item
    // back, giving two changes in all.
    form.Surface()->requestActivate();
    QTest::keyClick(form.Surface(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_FALSE(item->isChecked());
}

// The tools' items come from their registry: one per row that has one, in
// its order, with the row's caption, shortcut and id, and the tool behind
// it answers.
TEST_F(SceneMenuTest, EveryToolsRowIsAnItemThatReachesItsTool)
{
    const ToolItems& items = form.ToolItemsMade();
    const QList<QAction*> menu = form.SceneMenu().Menu()->actions();
    // Starts at -1 so that index 0 passes, while indexOf's -1 for an absent item fails the same
    // comparison. Gaps between the indexes are allowed: 2, 3, 6 passes, 3, 2 does not.
    qsizetype last = -1;
    for (const ToolDescription& tool : ToolTable()) {
        SCOPED_TRACE(tool.caption);
        if (tool.kind == ToolItemKind::None) {
            EXPECT_FALSE(items.Item(tool.id) || items.Menu(tool.id));
            continue;
        }
        // A submenu row has no item of its own; the action that stands for it in the parent menu
        // is its menuAction().
        QAction* item = items.Item(tool.id) ? items.Item(tool.id) : items.Menu(tool.id)->menuAction();
        const qsizetype at = menu.indexOf(item);
        ASSERT_GT(at, last) << "not in the menu, or out of the table's order";
        last = at;
        EXPECT_EQ(item->text(), QString::fromUtf8(tool.caption));
        if (tool.kind == ToolItemKind::Submenu)
            continue;
        EXPECT_EQ(item->data().toInt(), static_cast<int>(tool.id));
        EXPECT_EQ(item->isCheckable(), tool.kind == ToolItemKind::Toggle);
        // A row whose key is 0 must leave the item with an empty sequence.
        EXPECT_EQ(item->shortcut(), tool.shortcut.key() ? QKeySequence(tool.shortcut) : QKeySequence());
    }
    // The items are the tools' own.
    EXPECT_EQ(items.Item(ToolId::DepthView), form.Depth().DepthViewItem);
    EXPECT_EQ(items.Item(ToolId::Volume), form.Volume().Item);
    EXPECT_EQ(items.Item(ToolId::Steps), form.Stepping().SteppingItem);
    items.Item(ToolId::Steps)->setChecked(true);
    EXPECT_TRUE(form.Stepping().Active());
    items.Item(ToolId::Steps)->setChecked(false);
    EXPECT_FALSE(form.Stepping().Active());
}

// A lesson's question switches off every tool whose row says it reveals the
// answer, and only those.
TEST_F(SceneMenuTest, AQuestionSwitchesOffTheToolsTheTableSaysReveal)
{
    const ToolItems& items = form.ToolItemsMade();
    // All are switched on first; otherwise an item that was off from the start would pass the
    // unchecked test below.
    for (const ToolDescription& tool : ToolTable())
        if (QAction* item = items.Item(tool.id); item && item->isCheckable())
            item->setChecked(true);
    SetRevealingToolItemsAvailable(items, false);
    for (const ToolDescription& tool : ToolTable()) {
        QAction* item = items.Item(tool.id);
        if (!item)
            continue;
        SCOPED_TRACE(tool.caption);
        EXPECT_EQ(item->isEnabled(), !tool.revealsAnswer);
        if (tool.revealsAnswer) {
            EXPECT_FALSE(item->isChecked());
        }
    }
    EXPECT_FALSE(form.Stepping().Active());
    SetRevealingToolItemsAvailable(items, true);
    // Only availability is tested here, not whether the items regain their check marks.
    for (const ToolDescription& tool : ToolTable()) {
        if (QAction* item = items.Item(tool.id)) {
            EXPECT_TRUE(item->isEnabled());
        }
    }
}

// `--tools` takes the registry's names, every one and no other.
TEST(ToolRegistry, EveryNameIsOneTheCommandLineTakes)
{
    std::vector<std::string> options;
    for (const ToolOption& option : ToolOptions())
        options.emplace_back(option.name);
    std::vector<std::string> names = ToolNames();
    // Sorted because the two lists may differ in order; comparing whole vectors also catches a
    // name listed twice on one side.
    std::sort(options.begin(), options.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(options, names);
    for (const std::string& name : ToolNames()) {
        const ParsedCommandLine parsed = ParseCommandLine(
            {QStringLiteral("kalverotinen"), QStringLiteral("--tools"), QString::fromStdString(name)});
        EXPECT_TRUE(parsed.options.has_value()) << name << ": " << parsed.error.toStdString();
        // EXPECT_TRUE does not end the test, so the optional is tested again before it is
        // dereferenced.
        if (parsed.options) {
            EXPECT_TRUE(parsed.options->tools.Any()) << name;
        }
    }
}

}  // namespace
}  // namespace kalv
