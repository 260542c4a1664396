// The look-inside panels tell the frame on screen: the history panel goes
// "veraltet" while the picture changes and is taken again at the same pixel
// once it stands still; it follows the step shown; the state panel names
// the moment it describes.

#include "DrawingSurface.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "ObjectStateTable.h"
#include "Scenes.h"
#include "StillWindow.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "WindowPicture.h"

#include <QAction>
#include <QDockWidget>
#include <QToolButton>
#include <QTimer>

#include <string>

namespace kalv {
namespace {

class PanelsFollowTest : public test::StillWindow {
protected:
    void SetUp() override
    {
        StillWindow::SetUp();
        KeepPaneColumn();  // the caption's and the tools' panes change no pixel's place
    }

    // Where world point (x, y, z) lies on the drawing surface, as the
    // surface's pixels count (device = logical pixels here).
    QPoint SurfacePixel(double x, double y, double z)
    {
        const QPoint origin = form.centralWidget()->mapFromGlobal(form.Surface()->mapToGlobal(QPoint(0, 0)));
        return test::OnScreen(form, x, y, z) - origin;
    }

    // The objects the history lists, each once, in order.
    static std::vector<std::string> Objects(const PixelHistory& h)
    {
        std::vector<std::string> out;
        for (const FragmentStep& s : h.steps)
            if (out.empty() || out.back() != s.object)
                out.push_back(s.object);
        return out;
    }
    // How many of an object's fragments were written, of how many.
    static std::pair<int, int> Written(const PixelHistory& h, const std::string& object)
    {
        std::pair<int, int> n{0, 0};
        for (const FragmentStep& s : h.steps)
            if (s.object == object) {
                n.first += s.outcome == Outcome::Written ? 1 : 0;
                ++n.second;
            }
        return n;
    }
};

// Where the sphere lies behind the cone in 6.1: with the depth test off
// (odd Value1) the sphere, drawn last, is written; with it on it fails.
TEST_F(PanelsFollowTest, TheHistoryGoesOutdatedAndIsTakenAgainOnceThePictureIsStill)
{
    Show(kExample61, 1);
    const QPoint overlap = SurfacePixel(-0.5, 0.0, 0.0);
    form.History().Probe(QPointF(overlap) + QPointF(0.5, 0.5));
    HistoryPanel* panel = form.History().HistoryView();
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->Title(), QStringLiteral("Pixel-Geschichte"));
    EXPECT_EQ(Objects(*form.History().LastHistory()), (std::vector<std::string>{"Kegel", "Kugel"}));
    EXPECT_EQ(Written(*form.History().LastHistory(), "Kugel"), std::make_pair(2, 2));  // front and back
    const QString before = panel->Text();

    form.Wert1->SetValue(2);
    form.FormPaint();  // the first frame with the new inputs: the picture moves
    EXPECT_TRUE(panel->Outdated());
    EXPECT_EQ(panel->Title(), QStringLiteral("Pixel-Geschichte – veraltet"));
    EXPECT_EQ(panel->Text(), before);
    form.FormPaint();  // still: taken again, same pixel
    EXPECT_FALSE(panel->Outdated());
    EXPECT_EQ(panel->Title(), QStringLiteral("Pixel-Geschichte"));
    EXPECT_EQ(Written(*form.History().LastHistory(), "Kugel"), std::make_pair(0, 2));
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("Pixel (%1, %2)").arg(overlap.x()).arg(overlap.y())));

    // Closed, it stays closed.
    panel->Close();
    form.Wert1->SetValue(1);
    form.FormPaint();
    form.FormPaint();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->isVisible());
}

// While stepping the history ends with the step shown.
TEST_F(PanelsFollowTest, TheHistoryFollowsTheStep)
{
    Show(kExample61, 1);
    const QPoint overlap = SurfacePixel(-0.5, 0.0, 0.0);
    form.History().Probe(QPointF(overlap) + QPointF(0.5, 0.5));
    HistoryPanel* panel = form.History().HistoryView();
    FrameStepping& stepping = form.Stepping();
    stepping.Start();
    int cone = 0;
    for (const FrameStep& s : stepping.Steps())
        if (s.object == "Kegel")
            cone = s.index;
    ASSERT_GT(cone, 0);
    stepping.GoTo(cone);
    EXPECT_EQ(panel->Title(), QStringLiteral("Pixel-Geschichte bis Schritt %1").arg(cone));
    EXPECT_EQ(Objects(*form.History().LastHistory()), (std::vector<std::string>{"Kegel"}));
    stepping.GoTo(0);
    EXPECT_TRUE(form.History().LastHistory()->steps.empty());
    stepping.Leave();
    form.FormPaint();
    EXPECT_EQ(panel->Title(), QStringLiteral("Pixel-Geschichte"));
    EXPECT_EQ(Objects(*form.History().LastHistory()), (std::vector<std::string>{"Kegel", "Kugel"}));
}

// The state panel says what it shows, and its table shows 6.4's right cube
// drawn with culling (GL_FRONT) though the frame ends with culling off.
TEST_F(PanelsFollowTest, TheStatePanelNamesItsMomentAndListsEachObject)
{
    Show(kExample64, 0);
    form.GLState().StateItem->setChecked(true);
    StatePanel* panel = form.GLState().StateView();
    EXPECT_EQ(panel->Moment(), QStringLiteral("nach dem Bild"));
    // Folded away at first: the panel is as small as its lines.
    const ObjectStateTable& table = panel->Objects();
    EXPECT_FALSE(table.isVisible());
    const int folded = panel->width();
    QTest::mouseClick(panel->ObjectsButton(), Qt::LeftButton);
    EXPECT_TRUE(table.isVisible());
    EXPECT_GE(panel->width(), folded);
    // Still in its pane, right of the scene.
    EXPECT_GE(form.Panes().PaneOf(panel)->x(), form.DrawingArea->mapTo(&form, QPoint(form.DrawingArea->width(), 0)).x());
    EXPECT_EQ(table.Cell(0, 0), QStringLiteral("Objekt"));
    int cube = 0;
    for (int row = 1; row <= table.RowCount(); ++row)
        if (table.Cell(row, 0) == QStringLiteral("Würfel rechts"))
            cube = row;
    ASSERT_GT(cube, 0);
    EXPECT_EQ(table.Cell(cube, 2), QStringLiteral("GL_FRONT"));
    EXPECT_EQ(panel->Value(3), QStringLiteral("aus"));  // GL_CULL_FACE after the frame

    form.Stepping().Start();
    int rightCube = -1;  // found first: a step drawn lists the steps anew
    for (const FrameStep& s : form.Stepping().Steps())
        if (s.object == "Würfel rechts")
            rightCube = s.index;
    ASSERT_GT(rightCube, 0);
    form.Stepping().GoTo(rightCube);
    EXPECT_EQ(panel->Moment(), QStringLiteral("während: Würfel rechts"));
    form.Stepping().GoTo(0);
    EXPECT_EQ(panel->Moment(), QStringLiteral("während: Löschen"));
    form.Stepping().Leave();
    EXPECT_EQ(panel->Moment(), QStringLiteral("nach dem Bild"));
    QTest::mouseClick(panel->ObjectsButton(), Qt::LeftButton);
    EXPECT_FALSE(table.isVisible());
    form.GLState().StateItem->setChecked(false);
}

// Without a pointer: armed, the arrow keys move a crosshair (Shift: ten
// pixels), Enter takes the history there - the pixel a click there takes.
// While stepping, the armed probe has the arrows; Esc gives it up first.
TEST_F(PanelsFollowTest, ArrowKeysMoveTheCrosshairAndEnterTakesTheHistory)
{
    Show(kExample61, 1);
    form.Stepping().Start();
    const int step = form.Stepping().Step();
    TForm1& tools = form;
    tools.History().HistoryItem->trigger();
    ASSERT_TRUE(tools.History().ProbeArmed());
    const ClientSize client = form.Frames().DrawingClientSize();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.Surface(), Qt::Key_Right);
    QTest::keyClick(form.Surface(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.Surface(), Qt::Key_Left);
    EXPECT_EQ(form.Stepping().Step(), step);
    const QPoint expected(client.width / 2 + 2, client.height / 2 + 10);
    for (QWidget* bar : tools.History().HistoryView()->CrosshairBars()) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_FALSE(bar->geometry().contains(expected));
        EXPECT_LT((bar->geometry().center() - expected).manhattanLength(), 15);
    }
    QTest::keyClick(form.Surface(), Qt::Key_Return);
    EXPECT_FALSE(tools.History().ProbeArmed());
    ASSERT_TRUE(tools.History().HistoryView()->IsOpen());
    EXPECT_TRUE(tools.History().HistoryView()->Text().startsWith(
        QStringLiteral("Pixel (%1, %2)").arg(expected.x()).arg(expected.y())))
        << tools.History().HistoryView()->Text().toStdString();
    const PixelHistory byKeys = *tools.History().LastHistory();
    form.Stepping().Leave();

    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier, expected);
    EXPECT_EQ(tools.History().LastHistory()->x, byKeys.x);
    EXPECT_EQ(tools.History().LastHistory()->y, byKeys.y);

    // Esc gives up the crosshair; the bars go back to the history's pixel.
    tools.History().HistoryItem->trigger();
    QTest::keyClick(form.Surface(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(form.Surface(), Qt::Key_Escape);
    EXPECT_FALSE(tools.History().ProbeArmed());
    for (QWidget* bar : tools.History().HistoryView()->CrosshairBars())
        EXPECT_LT((bar->geometry().center() - expected).manhattanLength(), 15);
}

}  // namespace
}  // namespace kalv
