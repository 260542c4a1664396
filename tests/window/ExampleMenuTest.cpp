// Choosing an example from the real menu with the mouse and typing into
// Wert1, then reading what the window presents.

#include "DrawingSurface.h"
#include "Probe.h"
#include "Scenes.h"
#include "SpinEdit.h"
#include "ShownWindow.h"
#include "TForm1.h"

#include <GL/gl.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

namespace kalv {
namespace {

class ExampleMenuTest : public test::ShownWindow {
protected:
    void ChooseFromMenu(QMenu* menu, QAction* item)
    {
        QMenuBar* bar = form.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 3000));
    }

    void TypeIntoWert1(const QString& text)
    {
        form.Wert1->setFocus();
        form.Wert1->selectAll();
        QTest::keyClicks(form.Wert1, text);
        QTest::keyClick(form.Wert1, Qt::Key_Return);
    }

    // Where a world point appears in the grab of the client area, through
    // the projection and camera the window's frame uses.
    QPoint OnScreen(double x, double y, double z)
    {
        const ClientSize client = form.DrawingClientSize();
        EXPECT_TRUE(form.MakeContextCurrent());
        const test::Pixel p = test::Project(client, form.State().Perspective, x, y, z);
        const qreal ratio = form.Surface()->devicePixelRatio();
        const QPoint surface = form.centralWidget()->mapFromGlobal(form.Surface()->mapToGlobal(QPoint(0, 0)));
        return surface + QPoint(qFloor(p.x / ratio), qFloor((client.height - 1 - p.y) / ratio));
    }

    Rgb Presented(QPoint p)
    {
        const QRgb c = form.screen()->grabWindow(form.centralWidget()->winId()).toImage().pixel(p);
        return Rgb{qRed(c), qGreen(c), qBlue(c)};
    }

};

// The sphere of 6.1 lies behind the cone's middle: the running program shows
// the cone there while Wert1 is even and the sphere once Wert1 is odd.
TEST_F(ExampleMenuTest, ExampleChosenFromTheMenuFollowsWert1)
{
    form.Wert1->SetValue(3);
    ChooseFromMenu(form.Fall1bis, form.Fall1);
    EXPECT_EQ(form.State().ExampleId, kExample61);
    EXPECT_EQ(form.Wert1->Value(), 0) << "opening the menu zeroes the fields";

    const QPoint behindCone = OnScreen(-1, 0, -5);
    const QPoint title = OnScreen(-4, 10, 0);
    ASSERT_TRUE(form.centralWidget()->rect().contains(behindCone));
    // The timer presents the frames; wait for the one that shows the example.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsReddish(Presented(behindCone)); }, 3000))
        << "cone expected, saw " << Presented(behindCone);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    TypeIntoWert1(QStringLiteral("-1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsGreenish(Presented(behindCone)); }, 3000))
        << "sphere expected, saw " << Presented(behindCone);
    EXPECT_EQ(form.State().Value1, -1);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

    // The title's first letter starts at its raster position, in black.
    const QImage shown = form.screen()->grabWindow(form.centralWidget()->winId()).toImage();
    int black = 0;
    for (int dy = -18; dy <= 2; ++dy)
        for (int dx = 0; dx < 40; ++dx)
            black += shown.pixel(title + QPoint(dx, dy)) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(black, 30) << "the title in black";
}

}  // namespace
}  // namespace kalv
