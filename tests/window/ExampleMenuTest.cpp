// Choosing an example from the real menu with the mouse and typing into
// Wert1, then reading what the window presents.

#include "DrawingSurface.h"
#include "Probe.h"
#include "Scenes.h"
#include "SpinEdit.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "WindowPicture.h"

#include <GL/gl.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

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
};

// The sphere of 6.1 lies behind the cone's middle: the running program shows
// the cone there while Wert1 is even and the sphere once Wert1 is odd.
TEST_F(ExampleMenuTest, ExampleChosenFromTheMenuFollowsWert1)
{
    form.Wert1->SetValue(3);
    ChooseFromMenu(form.Fall1bis, form.Fall1);
    EXPECT_EQ(form.State().ExampleId, kExample61);
    EXPECT_EQ(form.Wert1->Value(), 0) << "opening the menu zeroes the fields";

    const QPoint behindCone = test::OnScreen(form, -1, 0, -5);
    const QPoint title = test::OnScreen(form, -4, 10, 0);
    ASSERT_TRUE(form.centralWidget()->rect().contains(behindCone));
    // The timer presents the frames; wait for the one that shows the example.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsReddish(test::At(test::Presented(form), behindCone)); }, 3000))
        << "cone expected, saw " << test::At(test::Presented(form), behindCone);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    TypeIntoWert1(QStringLiteral("-1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsGreenish(test::At(test::Presented(form), behindCone)); }, 3000))
        << "sphere expected, saw " << test::At(test::Presented(form), behindCone);
    EXPECT_EQ(form.State().Value1, -1);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

    // The title's first letter starts at its raster position, in black.
    const QImage shown = test::Presented(form);
    int black = 0;
    for (int dy = -18; dy <= 2; ++dy)
        for (int dx = 0; dx < 40; ++dx)
            black += shown.pixel(title + QPoint(dx, dy)) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(black, 30) << "the title in black";
}

}  // namespace
}  // namespace kalv
