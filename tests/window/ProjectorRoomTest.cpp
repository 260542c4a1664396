// At the projector, on the real window: the control groups beside the
// scene, Value1 by keyboard, F10 in full screen, the panels at the larger
// text sizes, and the hint before the first example.

#include "ControlStrip.h"
#include "ExampleMenu.h"
#include "Headless.h"
#include "HistoryPanel.h"
#include "DepthLegendPane.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "Settings.h"
#include "PanelsWindow.h"
#include "SpinEdit.h"
#include "GuideWindow.h"
#include "StartHint.h"
#include "StatePanel.h"
#include "ValueKeys.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <limits>

namespace kalv {
namespace {

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class ProjectorRoomTest : public test::PanelsWindow {
protected:
    void TearDown() override
    {
        RememberControlsBeside(false);  // the next window starts as designed
    }

    // The panes lie beside the scene; the legend and the shown groups cover
    // neither each other nor, beside the scene, the picture.
    void ExpectNothingCovered()
    {
        TForm1& tools = form;
        ExpectPaneBeside(tools.GLState().StateView());
        ExpectPaneBeside(tools.History().HistoryView());
        const QRect area = form.DrawingArea->geometry();
        std::vector<QRect> all;
        if (tools.Depth().On())
            ExpectPaneBeside(tools.Depth().LegendPane());
        for (QWidget* group : form.ControlGroups())
            if (group->isVisible()) {
                all.push_back(group->geometry());
                if (form.Strip().Beside()) {
                    EXPECT_FALSE(group->geometry().intersects(area)) << group->objectName().toStdString();
                }
            }
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i].intersects(all[j]))
                    << "rectangles " << i << " and " << j << ": " << Text(all[i]) << ", " << Text(all[j]) << " in "
                    << Text(area);
    }

    // A key pressed in the active window, wherever its focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, key, modifiers);
    }

    // A key pressed while the focus is on Value2, as after typing there.
    void PressAtValue2(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        form.activateWindow();
        form.Wert2->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert2->hasFocus(); }, 3000));
        QTest::keyClick(form.Wert2, key, modifiers);
    }
};

TEST_F(ProjectorRoomTest, BesideTheSceneTheGroupsCoverNothingHideWithCtrlHAndReturnAsDesigned)
{
    Resize(QSize(1024, 768));
    const QRect client = form.centralWidget()->rect();
    std::vector<QRect> designed;
    for (QWidget* group : form.ControlGroups())
        designed.push_back(group->geometry());
    ASSERT_EQ(form.DrawingArea->geometry(), client);

    form.Projector().ControlsBesideItem->trigger();
    EXPECT_TRUE(RememberedControlsBeside());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Surface()->size() == form.DrawingArea->size() &&
                                             form.DrawingArea->x() > 0; }, 5000));
    const QRect area = form.DrawingArea->geometry();
    EXPECT_EQ(area.right(), client.right());
    EXPECT_EQ(area.height(), client.height());
    for (QWidget* group : form.ControlGroups()) {
        EXPECT_TRUE(group->isVisible());
        EXPECT_TRUE(client.contains(group->geometry()));
        EXPECT_FALSE(group->geometry().intersects(area)) << group->objectName().toStdString();
    }
    OpenAllPanels();
    ExpectNothingCovered();
    // The panes stay beside the scene: the client area beside them is what the strip and the scene share.
    const QRect besidePanes = form.centralWidget()->rect();
    const QRect areaBesidePanes = form.DrawingArea->geometry();

    // Hidden, the strip gives its room back; shown, it takes it again.
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.DrawingArea->geometry() == besidePanes; }, 5000));
    for (QWidget* group : form.ControlGroups())
        EXPECT_FALSE(group->isVisible());
    ExpectPaneBeside(form.GLState().StateView());
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.DrawingArea->geometry() == areaBesidePanes; }, 5000));
    form.GLState().StateItem->setChecked(false);
    form.History().HistoryView()->Close();
    form.Depth().DepthViewItem->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.DrawingArea->geometry() == area; }, 5000));

    form.Projector().ControlsBesideItem->trigger();
    EXPECT_FALSE(RememberedControlsBeside());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.DrawingArea->geometry() == client; }, 5000));
    for (std::size_t i = 0; i < designed.size(); ++i)
        EXPECT_EQ(form.ControlGroups()[i]->geometry(), designed[i]);
}

TEST_F(ProjectorRoomTest, TheChoiceBesideIsRememberedForTheNextWindowTheCommandLinesIsNot)
{
    form.Projector().ControlsBesideItem->trigger();
    {
        TForm1 next;
        EXPECT_TRUE(next.Projector().ControlsBesideItem->isChecked());
        EXPECT_TRUE(next.Strip().Beside());
        next.Projector().ControlsBesideItem->setChecked(false);  // as --controls over does
    }
    EXPECT_TRUE(RememberedControlsBeside());
    form.Projector().ControlsBesideItem->trigger();
    TForm1 last;
    EXPECT_FALSE(last.Projector().ControlsBesideItem->isChecked());
}

TEST_F(ProjectorRoomTest, CtrlUpAndDownStepValue1FromAnywhereAndANoteTellsTheValue)
{
    form.Wert1->SetValue(2);
    form.Wert2->SetValue(7);
    PressAtValue2(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(form.Wert1->Value(), 3);
    EXPECT_EQ(form.Wert2->Value(), 7);
    QLabel* note = form.ValueKeys().Note();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Value1 = 3"));
    EXPECT_TRUE(form.DrawingArea->geometry().contains(note->geometry()));

    // With the groups hidden and in full screen, from the window itself.
    Key(Qt::Key_H, Qt::ControlModifier);
    Key(Qt::Key_F11);
    Key(Qt::Key_Down, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(form.Wert1->Value(), 1);
    EXPECT_EQ(note->text(), QStringLiteral("Value1 = 1"));
    form.FormPaint();
    EXPECT_EQ(form.State().Value1, 1);  // the frame reads the field as after its arrows

    // As the field's arrows do, it stops at the largest value.
    form.Wert1->SetValue(std::numeric_limits<std::int32_t>::max());
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(form.Wert1->Value(), std::numeric_limits<std::int32_t>::max());

    // Gone after two seconds.
    EXPECT_TRUE(note->isVisible());
    QTest::qWait(1500);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !note->isVisible(); }, 1500));
    Key(Qt::Key_F11);
    Key(Qt::Key_H, Qt::ControlModifier);
}

TEST_F(ProjectorRoomTest, F10InFullScreenOpensTheExamplesAndZeroesTheFields)
{
    form.Wert1->SetValue(5);
    form.Wert3->SetValue(4);
    Key(Qt::Key_F11);
    ASSERT_TRUE(form.Projector().IsFullScreenView());
    Key(Qt::Key_F10);
    QMenu* examples = form.Projector().ExamplesCopy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return examples->isVisible(); }, 3000));
    EXPECT_EQ(QApplication::activePopupWidget(), examples);
    EXPECT_EQ(form.Wert1->Value(), 0);
    EXPECT_EQ(form.Wert3->Value(), 0);
    // The first item chooses 6.1 as the menu bar's does.
    QTest::keyClick(examples, Qt::Key_Down);
    QTest::keyClick(examples, Qt::Key_Return);
    EXPECT_EQ(form.State().ExampleId, kExample61);
    Key(Qt::Key_F11);
}

TEST_F(ProjectorRoomTest, AtTheLargerTextSizesThePanelsAndTheLegendGrowAndStillCoverNothing)
{
    form.State().ExampleId = kExample64;
    OpenAllPanels();
    TForm1& tools = form;
    // What each asks its pane for (the pane decides what it gets).
    const QSize state100 = tools.GLState().StateView()->sizeHint();
    const QSize history100 = tools.History().HistoryView()->sizeHint();
    const QSize legend100 = tools.Depth().LegendPane()->sizeHint();
    for (const int percent : {150, 200}) {
        SCOPED_TRACE(testing::Message() << percent << " %");
        form.Preferences().SetTextPercent(percent, false);
        const double scale = percent / 100.0;
        EXPECT_EQ(tools.GLState().StateView()->font().pixelSize(), std::lround(13 * scale));
        EXPECT_EQ(tools.History().HistoryView()->font().pixelSize(), std::lround(13 * scale));
        // Text takes about its size's share (margins do not grow).
        EXPECT_GT(tools.GLState().StateView()->sizeHint().height(), state100.height() * (scale - 0.25));
        EXPECT_GT(tools.History().HistoryView()->sizeHint().width(), history100.width() * (scale - 0.25));
        form.FormPaint();
        EXPECT_GT(tools.Depth().LegendPane()->sizeHint().width(), legend100.width() * (scale - 0.25));
        for (const QSize outer : {QSize(1024, 768), QSize(1920, 1080)}) {
            SCOPED_TRACE(testing::Message() << outer.width() << "x" << outer.height());
            Resize(outer);
            form.FormPaint();
            QTest::qWait(50);
            ExpectNothingCovered();
        }
    }
    // At 200 % in a 1024 x 768 window the panes still stand beside the scene.
    Resize(QSize(1024, 768));
    form.FormPaint();
    QTest::qWait(50);
    ExpectNothingCovered();

    form.Preferences().SetTextPercent(100, false);
    EXPECT_EQ(tools.GLState().StateView()->sizeHint(), state100);
}

TEST_F(ProjectorRoomTest, TheStartHintTellsWhereToBeginUntilTheFirstExampleAndF1OpensTheGuide)
{
    QLabel* hint = form.StartHint().Label();
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(form.DrawingArea->geometry().contains(hint->geometry()));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Strg+1"))) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Rechte Maustaste")));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("F1")));
    EXPECT_FALSE(hint->accessibleName().isEmpty());
    EXPECT_EQ(hint->accessibleDescription(), hint->text());

    // Over the picture, not in it: the frame is the one drawn without any hint.
    form.FormPaint();
    const QImage shown = form.Frames().Grab().convertToFormat(QImage::Format_RGB32);
    const ClientSize size = form.Frames().DrawingClientSize();
    HeadlessTarget target(size);
    ViewState state = form.State();
    target.Draw(state, FieldValues{1, 0, 0, 0});
    EXPECT_TRUE(shown == target.Image().convertToFormat(QImage::Format_RGB32));

    Key(Qt::Key_F1);
    ASSERT_TRUE(form.StartHint().Guide());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.StartHint().Guide()->isVisible(); }, 3000));
    form.StartHint().Guide()->close();

    Key(Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hint->isVisible(); }, 3000));
    Key(Qt::Key_2, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_FALSE(hint->isVisible());
}

}  // namespace
}  // namespace kalv
