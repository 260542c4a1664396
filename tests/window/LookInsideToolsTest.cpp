// The tools in the real window, driven as a user does: the right click opens
// the menu with the tools' items, Ctrl+T and Ctrl+G toggle the depth view
// and the state panel wherever the focus is, Ctrl+click opens the history.

#include "DrawingSurface.h"
#include "HistoryPanel.h"
#include "LookInsideTools.h"
#include "SceneMenu.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "StatePanel.h"

#include <QAction>
#include <QMenu>

namespace kalv {
namespace {

class InspectToolsTest : public test::ShownWindow {
protected:
    QPoint SceneCentre() const { return QPoint(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2); }
    InspectTools& Tools() { return *form.Inspect(); }
};

TEST_F(InspectToolsTest, RightClickOffersTheToolsAllOff)
{
    QTest::mouseClick(form.Surface(), Qt::RightButton, {}, SceneCentre());
    QMenu* menu = form.ContextMenu()->Menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
    QStringList captions;
    for (QAction* item : menu->actions())
        // The other tools' items (saving a picture) share the menu.
        if (item == Tools().DepthViewItem || item == Tools().LinearDepthItem || item == Tools().StateItem ||
            item == Tools().HistoryItem)
            captions << item->text();
    EXPECT_EQ(captions, (QStringList{"Tiefenpuffer anzeigen", "Tiefe linear anzeigen", "GL-Zustand anzeigen",
                                     "Pixel-Geschichte"}));
    EXPECT_EQ(Tools().DepthViewItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(Tools().StateItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    for (QAction* item : {Tools().DepthViewItem, Tools().LinearDepthItem, Tools().StateItem}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
    }
    EXPECT_FALSE(Tools().StateView()->isVisible());
    EXPECT_FALSE(Tools().HistoryView()->isVisible());
    menu->close();
}

TEST_F(InspectToolsTest, ShortcutsToggleTheDepthViewAndTheStatePanelFromASpinField)
{
    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));

    QTest::keyClick(form.Wert1, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(Tools().FrameInputs().depthView);
    QTest::keyClick(form.Wert1, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Tools().StateView()->isVisible(); }, 3000));
    EXPECT_EQ(Tools().StateView()->Name(0), QStringLiteral("GL_DEPTH_TEST"));
    // At the right edge of the drawing area, clear of the control groups.
    const QRect panel = Tools().StateView()->geometry();
    EXPECT_GT(panel.left(), form.Panel2->geometry().right());

    QTest::keyClick(form.Wert1, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(form.Wert1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(Tools().FrameInputs().depthView);
    EXPECT_FALSE(Tools().StateView()->isVisible());
}

TEST_F(InspectToolsTest, CtrlClickOpensTheHistoryNearThePixelAndTheMenuItemArmsTheNextClick)
{
    form.State().ExampleId = kExample61;
    const QPoint where = SceneCentre();
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier, where);
    HistoryPanel* panel = Tools().HistoryView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000));
    EXPECT_TRUE(Tools().LastHistory().has_value() && Tools().LastHistory()->valid);
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("Löschen")));
    EXPECT_LT((panel->geometry().topLeft() - where).manhattanLength(), 80);
    for (QWidget* bar : panel->CrosshairBars()) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_FALSE(bar->geometry().contains(where));  // the pixel itself stays visible
    }
    panel->Close();

    // A plain click probes only after the menu item; Esc gives that up.
    QTest::mouseClick(form.Surface(), Qt::LeftButton, {}, where);
    EXPECT_FALSE(panel->isVisible());
    Tools().HistoryItem->trigger();
    EXPECT_TRUE(Tools().ProbeArmed());
    form.Surface()->requestActivate();
    QTest::keyClick(form.Surface(), Qt::Key_Escape);
    EXPECT_FALSE(Tools().ProbeArmed());
    Tools().HistoryItem->trigger();
    QTest::mouseClick(form.Surface(), Qt::LeftButton, {}, where);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000));
    EXPECT_FALSE(Tools().ProbeArmed());
}

}  // namespace
}  // namespace kalv
