// The tools on a screen scaled by 2 (QT_SCALE_FACTOR=2 set by the test's
// environment), checked in what the real window presents: the depth view
// fills the drawing area in device pixels and marks exactly the pixels whose
// depth in the window's own depth buffer is the clear value; its legend and
// the state panel keep their places; the pixel history takes the device
// pixel under the pointer, which a logical position cannot name.

#include "DepthView.h"
#include "DrawingSurface.h"
#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Probe.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "DepthLegendPane.h"
#include "Panes.h"
#include "WindowPicture.h"
#include "FrameLoop.h"

#include <QAction>
#include <QDockWidget>
#include <QTest>
#include <QTimer>
#include <qtestmouse.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kalv {
namespace {

constexpr int kRatio = 2;

class ToolsScaledTest : public test::ShownWindow {
protected:
    void SetUp() override
    {
        test::ShownWindow::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(form.Surface()->devicePixelRatio(), kRatio) << "this test runs with QT_SCALE_FACTOR=2";
        form.Timer1->stop();  // only the frames the test draws
    }

    // Draws `frames` frames of the example; the examples hand state on from
    // one frame to the next (6.3 clears to its depth from its second frame).
    void Show(std::int8_t example, int value1, int frames = 3)
    {
        form.State().ExampleId = example;
        form.Wert1->SetValue(value1);
        for (int i = 0; i < frames; ++i)
            form.FormPaint();
    }

    // The drawing area's top left corner in the presented picture.
    QPoint AreaOrigin() const
    {
        return form.centralWidget()->mapFromGlobal(form.Surface()->mapToGlobal(QPoint(0, 0))) * kRatio;
    }

    // Device pixels of the presented picture that a native widget over the
    // drawing area hides (control groups, panels), relative to the area.
    std::vector<QRect> Covered() const
    {
        std::vector<QRect> covered;
        for (QWidget* child : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != form.DrawingArea && child->isVisible())
                covered.emplace_back(child->geometry().topLeft() * kRatio - AreaOrigin(),
                                     child->geometry().size() * kRatio);
        return covered;
    }
    static bool IsCovered(const std::vector<QRect>& covered, QPoint p)
    {
        for (const QRect& r : covered)
            if (r.contains(p))
                return true;
        return false;
    }
};

bool IsGrey(const Rgb& c)
{
    return c.r == c.g && c.g == c.b && c.r >= 16 && c.r <= 240;
}

// Ink of the legend: its white box, black frame and text; the view itself
// is grey from 16 to 240 or the marker colour, neither of these.
bool IsLegendInk(const Rgb& c)
{
    return c.r == c.g && c.g == c.b && (c.r < 16 || c.r > 240);
}

const Rgb kMarker{qRed(kClearMarkerColour), qGreen(kClearMarkerColour), qBlue(kClearMarkerColour)};
const Rgb kBehind{qRed(kBehindClearColour), qGreen(kBehindClearColour), qBlue(kBehindClearColour)};

// 6.3 at -40 clears to 0.9760: the tori are cut where they reach behind it.
// The window's depth buffer need not have the bits of the headless target's
// (here it has 32, the target 24), and the clear value must be found as the
// window stores it.
TEST_F(ToolsScaledTest, DepthViewFillsTheAreaMarksTheWindowsClearValueAndKeepsLegendAndPanelInPlace)
{
    Show(kExample63, -40);
    // At this window's logical size the groups leave the state panel room
    // only over the legend; without them it stands above it.
    for (QWidget* group : form.ControlGroups())
        group->hide();
    form.Depth().DepthViewItem->setChecked(true);  // draws and presents
    form.GLState().StateItem->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GLState().StateView()->isVisible(); }, 3000));
    Relayout();  // the state's pane and the readout's status bar have taken their room
    form.FormPaint();

    const ClientSize client = form.Frames().DrawingClientSize();
    ASSERT_EQ(client.width, kRatio * form.Surface()->width());
    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    RecordProperty("window_depth_bits", depthBits);
    // The depth of the frame just presented: the view replaces only its colour.
    std::vector<GLuint> depth(static_cast<std::size_t>(client.width) * client.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, client.width, client.height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depth.data());
    const GLuint clear = depth.back();  // the top right corner: nothing is drawn there
    ASSERT_NEAR(clear / 4294967295.0, 0.976, 1e-6) << depthBits << " depth bits";

    const QPoint origin = AreaOrigin();
    const QImage shown = test::Presented(form);
    const std::vector<QRect> covered = Covered();
    QRect legend;
    int marked = 0, behind = 0, grey = 0;
    for (int y = 0; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x) {
            if (IsCovered(covered, QPoint(x, y)))
                continue;
            const Rgb c = test::At(shown, origin + QPoint(x, y));
            if (IsLegendInk(c)) {
                legend |= QRect(x, y, 1, 1);
                continue;
            }
            const bool isClear = depth[static_cast<std::size_t>(client.height - 1 - y) * client.width + x] == clear;
            if (isClear && c == kMarker) {
                ++marked;
            } else if (isClear && c == kBehind) {
                ++behind;
            } else if (!isClear && IsGrey(c)) {
                ++grey;
            } else if (!legend.contains(x, y) || x < client.width / 2) {
                // The legend's grey scale and its marker patch lie inside its box.
                ADD_FAILURE() << c << " at device pixel (" << x << ", " << y << "), "
                              << (isClear ? "clear" : "written") << " depth";
                return;
            }
        }
    EXPECT_GT(marked, 10000);
    EXPECT_GT(grey, 5000);
    // The picture stands still: the cut parts and the text show why they hold the clear value.
    EXPECT_GT(behind, 500);

    // No legend over the picture: it stands in its pane, 290 x about 135
    // logical pixels drawn in device pixels.
    EXPECT_TRUE(legend.isEmpty()) << legend.x() << "," << legend.y() << " " << legend.width() << "x" << legend.height();
    const QPixmap inPane = form.Depth().LegendPane()->pixmap();
    EXPECT_TRUE(form.Depth().LegendPane()->isVisible());
    EXPECT_EQ(inPane.devicePixelRatio(), kRatio);
    EXPECT_NEAR(inPane.width(), 290 * kRatio, 2);
    EXPECT_NEAR(inPane.height(), 135 * kRatio, 20);

    // The state's pane beside the scene, right of it.
    const QDockWidget* pane = form.Panes().PaneOf(form.GLState().StateView());
    EXPECT_GE(pane->x(), form.DrawingArea->mapTo(&form, QPoint(form.DrawingArea->width(), 0)).x());
}

// The left torus pair of 6.2: its rings' edges give device pixels whose
// neighbours in the same logical pixel show another colour.
TEST_F(ToolsScaledTest, HistoryTakesTheOddDevicePixelUnderThePointer)
{
    KeepPaneColumn();  // the history's pane then leaves every pixel where it is
    Show(kExample62, 0);
    const QImage before = test::Presented(form);
    const QPoint origin = AreaOrigin();
    const std::vector<QRect> covered = Covered();
    const ClientSize client = form.Frames().DrawingClientSize();

    // An odd device pixel (the lower right one of its logical pixel) whose
    // colour differs from the upper left one's, from the middle third down.
    std::optional<QPoint> odd;
    for (int y = client.height / 3 | 1; y + 1 < client.height && !odd; y += 2)
        for (int x = 1; x + 1 < client.width && !odd; x += 2) {
            const QPoint p(x, y);
            if (IsCovered(covered, p) || IsCovered(covered, p - QPoint(1, 1)))
                continue;
            const Rgb c = test::At(before, origin + p);
            if (c != test::At(before, origin + p - QPoint(1, 1)) && c != test::kCream)
                odd = p;
        }
    ASSERT_TRUE(odd.has_value()) << "no object edge in the drawing area";

    // The press as the platform delivers it: half a logical pixel in.
    const QPointF pointer((odd->x() + 0.5) / kRatio, (odd->y() + 0.5) / kRatio);
    const QPointF global = form.Surface()->mapToGlobal(pointer);
    qt_handleMouseEvent(form.Surface(), pointer, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::ControlModifier, 1000);
    qt_handleMouseEvent(form.Surface(), pointer, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::ControlModifier, 1010);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.History().HistoryView()->isVisible(); }, 3000));
    ASSERT_TRUE(form.History().LastHistory().has_value());
    const PixelHistory& history = *form.History().LastHistory();
    ASSERT_TRUE(history.valid);
    EXPECT_EQ(history.x, odd->x());
    EXPECT_EQ(history.y, client.height - 1 - odd->y());

    // The final colour is what the screen shows there, then and now (the
    // crosshair leaves the pixel itself free).
    const Rgb screen = test::At(before, origin + *odd);
    EXPECT_EQ(test::At(test::Presented(form), origin + *odd), screen);
    EXPECT_EQ((Rgb{history.finalColour.r, history.finalColour.g, history.finalColour.b}), screen)
        << "device pixel (" << odd->x() << ", " << odd->y() << ")";
}

}  // namespace
}  // namespace kalv
