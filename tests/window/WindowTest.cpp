// The real window, driven through QTest events where a user would act.

#include "Animation.h"
#include "DrawingSurface.h"
#include "FramePixels.h"
#include "GlyphInk.h"
#include "Probe.h"
#include "Scenes.h"
#include "SpinEdit.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "WindowPicture.h"
#include "FrameLoop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>


namespace kalv {
namespace {

class WindowTest : public test::ShownWindow {
protected:
    void ClickRadio(QButtonGroup* group, int item)
    {
        QAbstractButton* button = group->button(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void OpenAndCloseMenu(QMenu* menu)
    {
        QMenuBar* bar = form.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
        menu->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 3000));
    }
};

TEST_F(WindowTest, CaptionMenuAndFillsTheWorkArea)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Projekt KALVEROTINEN"));
    const QList<QAction*> top = form.menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Beispiele 6.1-6.3  || "));
    EXPECT_EQ(top[1]->text(), QStringLiteral("Beispiele 6.4+6.5  ||"));
    EXPECT_EQ(top[2]->text(), QStringLiteral("Ende"));
    // The caption, then after a tab the key that chooses it (shortcut text).
    EXPECT_EQ(form.Fall11->text(), QStringLiteral("Beispiel 6.4 (Würfel mit innerer Kugel)\tStrg+4"));
    EXPECT_EQ(form.Fall11->toolTip(), QStringLiteral("Fall11"));
    EXPECT_EQ(form.Fall2->text(), QStringLiteral("Beispiel 6.2 Verschlungene Tori, mit und ohne Tiefentest)\tStrg+2"));

    const QRect work = form.screen()->availableGeometry();
    EXPECT_TRUE(form.isMaximized());
    EXPECT_GE(form.frameGeometry().width(), work.width() - 2);
    EXPECT_GE(form.frameGeometry().height(), work.height() - 2);
}

TEST_F(WindowTest, GroupsKeepTheirPlacesWhateverTheWindowSize)
{
    auto expectPlaces = [&](const char* when) {
        EXPECT_EQ(form.Panel1->pos(), QPoint(25, 46)) << when;
        EXPECT_EQ(form.RadioGroup1->pos(), QPoint(25, 145)) << when;
        EXPECT_EQ(form.RadioGroup2->pos(), QPoint(25, 260)) << when;
        EXPECT_EQ(form.Panel2->pos(), QPoint(350, 172)) << when;
        EXPECT_EQ(form.Panel1->size(), QSize(201, 89)) << when;
        EXPECT_EQ(form.Panel2->size(), QSize(193, 145)) << when;
        EXPECT_EQ(form.RadioGroup1->size(), QSize(201, 105)) << when;
        EXPECT_EQ(form.RadioGroup2->size(), QSize(201, 57)) << when;
        // Children of the client area lying over the drawing area, above it.
        EXPECT_EQ(form.Panel1->parentWidget(), form.centralWidget()) << when;
        EXPECT_TRUE(form.Panel2->testAttribute(Qt::WA_NativeWindow)) << when;
    };
    expectPlaces("maximised");
    form.showNormal();
    form.resize(700, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.centralWidget()->width() == 700; }, 3000));
    expectPlaces("restored and resized");
    form.resize(1200, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.centralWidget()->width() == 1200; }, 3000));
    expectPlaces("enlarged");
}

TEST_F(WindowTest, ControlsChangeTheViewState)
{
    ViewState& state = form.State();
    ClickRadio(form.RadioGroup1Items, 1);
    EXPECT_TRUE(state.Moving);
    EXPECT_EQ(state.RotAxis[0], 1.0f);
    ClickRadio(form.RadioGroup1Items, 4);
    EXPECT_EQ(state.RotAxis[1], 1.0f);
    EXPECT_EQ(state.RotAxis[2], 1.0f);
    state.RotAngle = 50.0f;
    ClickRadio(form.RadioGroup1Items, 3);
    EXPECT_EQ(state.RotAngle, 50.0f) << "another axis keeps the angle";
    ClickRadio(form.RadioGroup1Items, 0);
    EXPECT_FALSE(state.Moving);
    EXPECT_EQ(state.RotAngle, 0.0f);

    ClickRadio(form.RadioGroup2Items, 1);
    EXPECT_FALSE(state.Perspective);
    ClickRadio(form.RadioGroup2Items, 0);
    EXPECT_TRUE(state.Perspective);

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(6, form.CheckBox1->height() / 2));
    EXPECT_TRUE(state.AxesVisible);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(6, form.CheckBox1->height() / 2));
    EXPECT_FALSE(state.AxesVisible);
    EXPECT_FALSE(form.CheckBox1->isChecked());

    EXPECT_TRUE(form.CheckBox2->isChecked());
    QTest::mouseClick(form.CheckBox2, Qt::LeftButton, {}, QPoint(6, form.CheckBox2->height() / 2));
    EXPECT_FALSE(state.MotionEnabled);
    QTest::mouseClick(form.CheckBox2, Qt::LeftButton, {}, QPoint(6, form.CheckBox2->height() / 2));
    EXPECT_TRUE(state.MotionEnabled);
}

TEST_F(WindowTest, ExampleItemsShareOneHandlerAndTellTheSenderApart)
{
    const std::pair<QAction*, int> items[] = {{form.Fall1, 1}, {form.Fall2, 2}, {form.Fall3, 3},
                                              {form.Fall11, 11}, {form.Fall12, 12}};
    for (auto [item, id] : items) {
        item->trigger();
        EXPECT_EQ(form.State().ExampleId, id) << item->text().toStdString();
    }
}

TEST_F(WindowTest, OpeningEitherSubmenuZeroesTheValueFields)
{
    for (QMenu* menu : {form.Fall1bis, form.Fall11bis}) {
        form.Wert1->SetValue(5);
        form.Wert2->SetValue(-6);
        form.Wert3->SetValue(7);
        OpenAndCloseMenu(menu);
        EXPECT_EQ(form.Wert1->Value(), 0);
        EXPECT_EQ(form.Wert2->Value(), 0);
        EXPECT_EQ(form.Wert3->Value(), 0);
        EXPECT_EQ(form.Wert1->text(), QStringLiteral("0"));
    }
    // Every time it opens, not only the first.
    form.Wert1->SetValue(9);
    OpenAndCloseMenu(form.Fall1bis);
    EXPECT_EQ(form.Wert1->Value(), 0);
}

TEST_F(WindowTest, SpinFieldsStepTypeAndReadInvalidTextAsZero)
{
    SpinEdit* field = form.Wert1;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12"));
    EXPECT_EQ(field->Value(), 12);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->Value(), 13);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->Value(), 11);

    // Letters are refused; the text stays as it was.
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_EQ(field->text(), QStringLiteral("11"));

    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("-"));
    EXPECT_EQ(field->text(), QStringLiteral("-"));
    EXPECT_EQ(field->Value(), 0) << "a lone sign is no integer";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("0")) << "the value used is the value shown";

    // The stepping saturates at the 32-bit limits.
    field->SetValue(2147483647);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->Value(), 2147483647);
}

TEST_F(WindowTest, TimerTickAdvancesThenPresentsSynchronously)
{
    QSignalSpy presented(&form, &TForm1::FramePresented);
    ClickRadio(form.RadioGroup1Items, 3);
    form.SpinEdit1->SetValue(5);
    form.Timer1Timer();  // Speed is still 1: the frame reads the field
    EXPECT_EQ(form.State().RotAngle, 1.0f);
    EXPECT_EQ(presented.count(), 1) << "the tick draws and presents before returning";
    form.Timer1Timer();
    EXPECT_EQ(form.State().RotAngle, 6.0f);
    EXPECT_EQ(form.State().Speed, 5);
}

TEST_F(WindowTest, TimerDrawsAFrameAboutEveryHundredMilliseconds)
{
    // Ticks and frames over two seconds. Qt keeps a timer's phase, so a late
    // tick is followed by a sooner one: single gaps say little, the count
    // does. A coarse timer fires up to 5 % early, so no more than one tick
    // per 95 ms; a slow, shared machine may delay ticks, so the lower bound
    // only tells a 100 ms timer from one several times slower.
    int ticks = 0;
    QObject::connect(form.Timer1, &QTimer::timeout, &form, [&] { ++ticks; });
    QSignalSpy presented(&form, &TForm1::FramePresented);
    ClickRadio(form.RadioGroup1Items, 2);  // turning: a still picture would not be redrawn
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2000);
    const qint64 elapsed = clock.elapsed();
    EXPECT_LE(ticks, elapsed / 95 + 1) << ticks << " ticks in " << elapsed << " ms";
    EXPECT_GE(ticks, elapsed / 400) << ticks << " ticks in " << elapsed << " ms";
    EXPECT_GE(presented.count(), ticks) << "every tick presents a frame";
}

TEST_F(WindowTest, StillPictureIsPresentedTwiceThenNotUntilSomethingChanges)
{
    form.Timer1->stop();  // ticks by hand, counted exactly
    QCoreApplication::processEvents();
    QSignalSpy presented(&form, &TForm1::FramePresented);
    const auto ticks = [&](int count) {
        presented.clear();
        for (int i = 0; i < count; ++i)
            form.Timer1Timer();
        return presented.count();
    };
    form.Fall2->trigger();
    EXPECT_EQ(ticks(5), 2);
    form.Wert1->SetValue(1);
    EXPECT_EQ(ticks(5), 2) << "a changed field";
    form.SpinEdit1->SetValue(0);
    form.RadioGroup1Items->button(4)->click();
    EXPECT_EQ(ticks(5), 2) << "motion on at speed 0: one more turn at the old speed, then still";
    form.SpinEdit1->SetValue(3);
    EXPECT_EQ(ticks(5), 5) << "turning";
    EXPECT_EQ(form.State().RotAngle, 13.0f);
    form.CheckBox2->click();
    EXPECT_EQ(ticks(5), 1) << "paused: the last turned frame was drawn once";
    presented.clear();
    form.FormPaint();
    EXPECT_EQ(presented.count(), 1) << "asked to repaint, it always draws";
}

TEST_F(WindowTest, AnExposeRedrawsTheStillSceneWithTheGroupsOverIt)
{
    form.Timer1->stop();  // nothing but the expose may draw
    form.Fall2->trigger();
    form.Timer1Timer();
    form.Timer1Timer();
    QImage before;
    // The driver presents on its own X connection: wait until the tori show.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        before = test::Presented(form);
        return test::At(before, QPoint(before.width() / 2, before.height() / 2)) != test::kCream;
    }, 3000));

    // The submenu drops over the scene and the upper groups; closing it
    // exposes what lay beneath.
    QSignalSpy presented(&form, &TForm1::FramePresented);
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form.Fall1bis->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Fall1bis->isVisible(); }, 3000));
    ASSERT_TRUE(form.Fall1bis->geometry().intersects(form.Panel1->geometry().translated(form.centralWidget()->mapToGlobal(QPoint()))));
    form.Fall1bis->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return presented.count() > 0; }, 3000)) << "no frame after the expose";
    QImage after;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        after = test::Presented(form);
        return after == before;
    }, 3000)) << "the picture under the menu did not come back";
    for (QWidget* group : {static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.Panel2),
                           static_cast<QWidget*>(form.RadioGroup1), static_cast<QWidget*>(form.RadioGroup2)})
        EXPECT_NE(test::At(after, group->geometry().center()), test::kCream) << group->metaObject()->className();
}

TEST_F(WindowTest, PresentsTheFrameThroughTheChosenProjection)
{
    // The title's raster position is a world point: each projection puts it
    // elsewhere, so ink at one place and none at the other's tells which
    // projection the presented frame used.
    // Rows of ink in the title's right half ("KALVEROTINEN"), clear of the
    // control groups; the capitals stand on the raster position.
    const auto titleInk = [](const QImage& shown, QPoint at) {
        return test::InkRows(shown, QRect(at.x() + 120, at.y() - 16, 80, 18), test::IsBlack);
    };
    for (int item : {0, 1}) {
        ClickRadio(form.RadioGroup2Items, item);
        form.FormPaint();
        // The driver presents on its own X connection, so the server may
        // show the frame a moment after the swap returns: wait for it.
        QImage shown;
        QPoint title, otherTitle;
        const auto presented = [&] {
            ViewState& state = form.State();
            title = test::OnScreen(form, -4, 10, 0);
            state.Perspective = !state.Perspective;
            otherTitle = test::OnScreen(form, -4, 10, 0);
            state.Perspective = !state.Perspective;
            shown = test::Presented(form);
            // Right of the controls and away from the title in the middle.
            for (QPoint p : {QPoint(shown.width() - 10, 10), QPoint(shown.width() - 10, shown.height() - 10),
                             QPoint(10, shown.height() - 10)})
                if (test::At(shown, p) != test::kCream)
                    return false;
            return titleInk(shown, title) > 10;
        };
        EXPECT_TRUE(QTest::qWaitFor(presented, 3000)) << "projection item " << item;
        ASSERT_GT(std::abs(title.y() - otherTitle.y()), 20) << "the projections must be told apart";
        EXPECT_EQ(titleInk(shown, otherTitle), 0) << "projection item " << item;
        // The control groups lie over the scene and stay visible.
        for (QWidget* group : {static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.Panel2)})
            EXPECT_NE(test::At(shown, group->geometry().center()), test::kCream) << "projection item " << item;
    }
}

TEST_F(WindowTest, ShownAgainAfterClosingItAnimatesAgain)
{
    ClickRadio(form.RadioGroup1Items, 2);  // turning, so every tick presents
    form.close();
    EXPECT_FALSE(form.Timer1->isActive());
    form.ShowOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.Timer1->isActive());
    QSignalSpy presented(&form, &TForm1::FramePresented);
    const float angle = form.State().RotAngle;
    EXPECT_TRUE(QTest::qWaitFor([&] { return presented.count() >= 2; }, 3000));
    EXPECT_GT(form.State().RotAngle, angle);
}

TEST_F(WindowTest, EndeEndsTheEventLoopWithExitCodeZero)
{
    QTimer::singleShot(0, &form, [&] { form.Ende1->trigger(); });
    // The guard goes with the window: left to the application, it would end
    // the event loop of whatever test runs five seconds later.
    QTimer::singleShot(5000, &form, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST(WindowWithoutContext, ReportsTheReasonAndStillOpensWithItsControls)
{
    // No such version exists: the system either refuses it or falls back to
    // a core profile, which cannot draw the examples either.
    QSurfaceFormat impossible = ContextRequest();
    impossible.setVersion(99, 0);
    TForm1 form(impossible);
    form.ShowOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.Frames().HasContext());
    // The reason names what was asked of which window system.
    EXPECT_TRUE(form.Frames().ContextError().contains(QStringLiteral("OpenGL 99.0"))) << form.Frames().ContextError().toStdString();
    EXPECT_TRUE(form.Frames().ContextError().contains(QGuiApplication::platformName())) << form.Frames().ContextError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<QMessageBox*>() != nullptr; }, 3000));
    QMessageBox* box = form.findChild<QMessageBox*>();
    EXPECT_EQ(box->text(), form.Frames().ContextError());
    EXPECT_TRUE(form.Panel1->isVisible());
    form.Timer1Timer();  // ticks go on without drawing
    form.Fall2->trigger();
    EXPECT_EQ(form.State().ExampleId, 2);
    box->close();
}

}  // namespace
}  // namespace kalv
