// The drawing area's context menu and the tools' window-wide shortcuts, on
// the real window: a right click opens the menu, and a shortcut reaches its
// item wherever the focus is.

#include "DrawingSurface.h"
#include "SceneMenu.h"
#include "ShownWindow.h"
#include "SpinEdit.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

namespace kalv {
namespace {

// Each window test adds its own checkable item through AddToggle, then sends real mouse or key
// events and reads the result from the menu or the item. The item's toggled signal serves as
// evidence that a shortcut arrived exactly once. A menu without items is tried on a bare widget,
// without the form.
class SceneMenuTest : public test::ShownWindow {
protected:
    // Right of the middle at half height: a surface of 800 x 600 gives (600, 300).
    QPoint SceneCentre() const { return QPoint(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2); }
};

TEST(SceneMenuAlone, WithoutItemsItStaysClosed)
{
    QWidget window;
    SceneMenu menu(&window);
    menu.Popup(QPoint(10, 10));
    // Gives a menu that opens late time to appear; checked at once, the expectation could pass too
    // early.
    QTest::qWait(50);
    EXPECT_FALSE(menu.Menu()->isVisible());
}

TEST_F(SceneMenuTest, RightClickOnTheSceneOpensTheMenuThere)
{
    QAction* item = form.SceneMenu().AddToggle(QStringLiteral("Probe"));
    QTest::mouseClick(form.Surface(), Qt::RightButton, {}, SceneCentre());
    QMenu* menu = form.SceneMenu().Menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
    // Two pixels right of and below the click, so a menu whose corner lies at the click still
    // contains the point.
    EXPECT_TRUE(menu->geometry().contains(form.Surface()->mapToGlobal(SceneCentre()) + QPoint(2, 2)));
    EXPECT_TRUE(item->isCheckable());
    menu->close();
}

TEST_F(SceneMenuTest, ShortcutsWorkWhileASpinFieldOrTheSceneHasTheFocus)
{
    QAction* item = form.SceneMenu().AddToggle(QStringLiteral("Probe"), QKeySequence(Qt::CTRL | Qt::Key_J));
    QSignalSpy toggled(item, &QAction::toggled);

    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(item->isChecked());

    form.Surface()->requestActivate();
    QTest::keyClick(form.Surface(), Qt::Key_J, Qt::ControlModifier);
    // The count runs on from the first press, so 2 means one more toggle, which unchecks the item
    // again.
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_FALSE(item->isChecked());
}

}  // namespace
}  // namespace kalv
