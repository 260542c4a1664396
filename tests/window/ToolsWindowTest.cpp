// The tools in the real window, driven as a user does: the right click opens
// the menu with the tools' items, Ctrl+T and Ctrl+G toggle the depth view
// and the state panel wherever the focus is, Ctrl+click opens the history.

#include "DrawingSurface.h"
#include "HistoryPanel.h"
#include "HistoryText.h"
#include "Language.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Panes.h"
#include "ProjectorItems.h"
#include "SceneMenu.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "WindowPicture.h"
#include "FrameLoop.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QDockWidget>
#include <QActionGroup>
#include <QMenu>

#include <GL/gl.h>

namespace kalv {
namespace {

class ToolsWindowTest : public test::ShownWindow {
protected:
    QPoint SceneCentre() const { return QPoint(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2); }
};

TEST_F(ToolsWindowTest, RightClickOffersTheToolsAllOff)
{
    QTest::mouseClick(form.Surface(), Qt::RightButton, {}, SceneCentre());
    QMenu* menu = form.SceneMenu().Menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
    QStringList captions;
    for (QAction* item : menu->actions())
        // The other tools' items (saving a picture) share the menu.
        if (item == form.Depth().DepthViewItem || item == form.Depth().LinearDepthItem || item == form.GLState().StateItem ||
            item == form.History().HistoryItem)
            captions << item->text();
    EXPECT_EQ(captions, (QStringList{"Tiefenpuffer anzeigen", "Tiefe linear anzeigen", "GL-Zustand anzeigen",
                                     "Pixel-Geschichte"}));
    EXPECT_EQ(form.Depth().DepthViewItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(form.GLState().StateItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    for (QAction* item : {form.Depth().DepthViewItem, form.Depth().LinearDepthItem, form.GLState().StateItem}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
    }
    EXPECT_FALSE(form.GLState().StateView()->isVisible());
    EXPECT_FALSE(form.History().HistoryView()->isVisible());
    menu->close();
}

TEST_F(ToolsWindowTest, ShortcutsToggleTheDepthViewAndTheStatePanelFromASpinField)
{
    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));

    QTest::keyClick(form.Wert1, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(form.Depth().On());
    QTest::keyClick(form.Wert1, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GLState().StateView()->isVisible(); }, 3000));
    EXPECT_EQ(form.GLState().StateView()->Name(0), QStringLiteral("GL_DEPTH_TEST"));
    // Beside the drawing area, right of it.
    const QDockWidget* pane = form.Panes().PaneOf(form.GLState().StateView());
    ASSERT_NE(pane, nullptr);
    EXPECT_GE(pane->x(), form.DrawingArea->mapTo(&form, QPoint(form.DrawingArea->width(), 0)).x());

    QTest::keyClick(form.Wert1, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(form.Wert1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form.Depth().On());
    EXPECT_FALSE(form.GLState().StateView()->isVisible());
}

// Ticking the linear view alone used to change nothing on screen: it asks
// for the depth view, which it switches on; unticked, the view stays.
TEST_F(ToolsWindowTest, TheLinearViewSwitchesTheDepthViewOn)
{
    TForm1& tools = form;
    tools.Depth().LinearDepthItem->setChecked(true);
    EXPECT_TRUE(tools.Depth().On());
    EXPECT_TRUE(tools.Depth().Options().linear);
    tools.Depth().LinearDepthItem->setChecked(false);
    EXPECT_TRUE(tools.Depth().On());
    EXPECT_FALSE(tools.Depth().Options().linear);
    tools.Depth().DepthViewItem->setChecked(false);
}

// With the view on, the window draws its frames with colour writes off (the
// view replaces their colours). What it hands on must be what a frame never
// viewed hands on: 6.5 at Value1 1 leaves culling on, and 6.2 after it shows
// half-tori; with the colour writes left off it would show nothing at all.
TEST_F(ToolsWindowTest, FramesAfterTheDepthViewAreTheFramesNeverViewed)
{
    auto sequence = [&](bool view) {
        form.State().ExampleId = kExample65;
        form.Wert1->SetValue(1);
        form.FormPaint();
        form.Depth().DepthViewItem->setChecked(view);  // draws and presents
        form.FormPaint();
        form.FormPaint();
        form.Depth().DepthViewItem->setChecked(false);
        // The readout's status bar gone, the area is as never viewed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.statusBar()->isVisible(); }, 3000));
        QApplication::processEvents();
        form.State().ExampleId = kExample62;
        form.Wert1->SetValue(0);
        form.FormPaint();
        return test::Presented(form);
    };
    const QImage never = sequence(false);
    const QImage viewed = sequence(true);
    ASSERT_EQ(viewed.size(), never.size());
    EXPECT_TRUE(viewed == never) << "the frame after the view differs from the frame never viewed";

    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
}

TEST_F(ToolsWindowTest, CtrlClickOpensTheHistoryMarksThePixelAndTheMenuItemArmsTheNextClick)
{
    // The history's pane then joins a column and leaves the pixel where it is
    // (PanesTest follows a probe that opens the first pane).
    KeepPaneColumn();
    form.State().ExampleId = kExample61;
    const QPoint where = SceneCentre();
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier, where);
    HistoryPanel* panel = form.History().HistoryView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000));
    EXPECT_TRUE(form.History().LastHistory().has_value() && form.History().LastHistory()->valid);
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("Löschen")));
    // Named as --history names it: from the top left, y down.
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("Pixel (%1, %2)").arg(where.x()).arg(where.y())))
        << panel->Text().toStdString();
    EXPECT_EQ(panel->accessibleDescription(), panel->Text());
    // In its pane beside the scene (PanesTest places it), the bars around the pixel.
    const QDockWidget* pane = form.Panes().PaneOf(panel);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->windowTitle().startsWith(QStringLiteral("Pixel-Geschichte")));
    const QPoint onBars = form.DrawingArea->mapTo(form.centralWidget(), where);
    for (QWidget* bar : panel->CrosshairBars()) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_FALSE(bar->geometry().contains(onBars));  // the pixel itself stays visible
        const QRect b = bar->geometry();
        EXPECT_TRUE(b.left() == onBars.x() || b.top() == onBars.y()) << "on the pixel's row or column";
    }
    panel->Close();

    // A plain click probes only after the menu item; Esc gives that up.
    QTest::mouseClick(form.Surface(), Qt::LeftButton, {}, where);
    EXPECT_FALSE(panel->isVisible());
    form.History().HistoryItem->trigger();
    EXPECT_TRUE(form.History().ProbeArmed());
    form.Surface()->requestActivate();
    QTest::keyClick(form.Surface(), Qt::Key_Escape);
    EXPECT_FALSE(form.History().ProbeArmed());
    form.History().HistoryItem->trigger();
    QTest::mouseClick(form.Surface(), Qt::LeftButton, {}, where);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000));
    EXPECT_FALSE(form.History().ProbeArmed());
}

// A language switch while the controls and the tools' panels are put away:
// shown again, the history is told in the new language, and the state
// panel's values, reworded but unchanged in GL, do not light up as changed.
TEST_F(ToolsWindowTest, ALanguageSwitchRewordsTheHiddenHistoryAndMarksNoStateAsChanged)
{
    form.State().ExampleId = kExample61;
    form.GLState().StateItem->setChecked(true);
    StatePanel* state = form.GLState().StateView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->isVisible() && state->LineCount() > 0; }, 3000));
    const auto anyHighlighted = [&] {
        for (int line = 0; line < state->LineCount(); ++line)
            if (state->IsHighlighted(line))
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anyHighlighted(); }, 5000));  // the example's own start has faded
    const QString germanValue = state->Value(0);
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier, SceneCentre());
    HistoryPanel* history = form.History().HistoryView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->isVisible(); }, 3000));
    ASSERT_TRUE(history->Text().contains(QStringLiteral("Löschen")));

    // The controls hidden: the history's pane stays beside the scene, its crosshair goes.
    form.Projector().HideControlsItem->setChecked(true);
    ASSERT_FALSE(history->CrosshairBars()[0]->isVisible());
    QAction* english = nullptr;
    for (QAction* item : form.Projector().LanguageItems->actions())
        if (static_cast<Language>(item->data().toInt()) == Language::English)
            english = item;
    ASSERT_NE(english, nullptr);
    english->trigger();
    form.Timer1Timer();  // frames read the state in the new words, well within the highlight's hold
    form.Timer1Timer();
    form.Projector().HideControlsItem->setChecked(false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return history->isVisible() && state->isVisible(); }, 3000));
    ASSERT_TRUE(form.History().LastHistory().has_value());
    EXPECT_EQ(history->Text(), DescribeHistory(*form.History().LastHistory()).join(QLatin1Char('\n')));
    EXPECT_TRUE(history->Text().contains(QStringLiteral("1. Clear: colour"))) << history->Text().toStdString();
    EXPECT_NE(state->Value(0), germanValue) << "the state panel is told in English";
    for (int line = 0; line < state->LineCount(); ++line)
        EXPECT_FALSE(state->IsHighlighted(line)) << state->Name(line).toStdString() << " = "
                                                 << state->Value(line).toStdString();
}

}  // namespace
}  // namespace kalv
