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
#include "WindowPicture.h"

#include <QAction>
#include <QMenu>

#include <GL/gl.h>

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

// With the view on, the window draws its frames with colour writes off (the
// view replaces their colours). What it hands on must be what a frame never
// viewed hands on: 6.5 at Value1 1 leaves culling on, and 6.2 after it shows
// half-tori; with the colour writes left off it would show nothing at all.
TEST_F(InspectToolsTest, FramesAfterTheDepthViewAreTheFramesNeverViewed)
{
    auto sequence = [&](bool view) {
        form.State().ExampleId = kExample65;
        form.Wert1->SetValue(1);
        form.FormPaint();
        Tools().DepthViewItem->setChecked(view);  // draws and presents
        form.FormPaint();
        form.FormPaint();
        Tools().DepthViewItem->setChecked(false);
        form.State().ExampleId = kExample62;
        form.Wert1->SetValue(0);
        form.FormPaint();
        return test::Presented(form);
    };
    const QImage never = sequence(false);
    const QImage viewed = sequence(true);
    ASSERT_EQ(viewed.size(), never.size());
    EXPECT_TRUE(viewed == never) << "the frame after the view differs from the frame never viewed";

    ASSERT_TRUE(form.MakeContextCurrent());
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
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
    // Named as --history names it: from the top left, y down.
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("Pixel (%1, %2)").arg(where.x()).arg(where.y())))
        << panel->Text().toStdString();
    EXPECT_EQ(panel->accessibleDescription(), panel->Text());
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
