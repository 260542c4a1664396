// The running window under faults: bad text, an unexposed drawing area,
// closing mid-animation, no display.

#include "DrawingSurface.h"
#include "SpinEdit.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "FrameLoop.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <xcb/xcb.h>

namespace kalv {
namespace {

using WindowFaultsTest = test::ShownWindow;

TEST_F(WindowFaultsTest, PastedTextIsRefusedUnlessItIsMadeOfAllowedCharacters)
{
    struct Case {
        const char* pasted;
        const char* shown;    // the field's text after the paste
        std::int32_t value;   // what the frame reads
    };
    const Case cases[] = {
        {"abc", "7", 7},
        {"1e5", "7", 7},
        {" 12", "7", 7},
        {"12\t", "7", 7},
        {"123456789012", "123456789012", 0},
        {"2147483647", "2147483647", 2147483647},
        {"-2147483648", "-2147483648", -2147483647 - 1},
        {"-", "-", 0},
        {"+", "+", 0},
    };
    SpinEdit* field = form.Wert1;
    for (const Case& c : cases) {
        field->SetValue(7);
        field->setFocus();
        field->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << "pasted \"" << c.pasted << '"';
        EXPECT_EQ(field->Value(), c.value) << "pasted \"" << c.pasted << '"';
        form.FormPaint();
        EXPECT_EQ(form.State().Value1, c.value) << "pasted \"" << c.pasted << '"';
        // Once editing ends the field shows the value the frame uses.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QString::number(c.value)) << "pasted \"" << c.pasted << '"';
    }
}

TEST_F(WindowFaultsTest, DecimalSeparatorIsTypableButReadsAsZero)
{
    SpinEdit* field = form.SpinEdit1;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(field->text(), QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(field->Value(), 0);
}

// A minimised window, or one shrunk to its menu bar, leaves the drawing
// surface unmapped. Without a window manager (Xvfb) neither can be had
// reliably, so the test unmaps the surface the direct way, by hiding the
// widget that holds it: the frame path sees the same unexposed surface.
TEST_F(WindowFaultsTest, UnexposedDrawingAreaSkipsFramesKeepsTheFieldsAndRecovers)
{
    QWidget* area = form.centralWidget()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(area && area->inherits("QWindowContainer"));
    area->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Frames().DrawingClientSize().Empty(); }, 3000));

    QSignalSpy presented(&form, &TForm1::FramePresented);
    form.State().ExampleId = 2;
    form.RadioGroup1Items->button(3)->click();  // turning about z
    form.SpinEdit1->SetValue(4);
    form.Wert1->SetValue(7);
    for (int tick = 0; tick < 5; ++tick)
        form.Timer1Timer();
    EXPECT_EQ(presented.count(), 0) << "nothing is drawn while the surface is unexposed";
    EXPECT_EQ(form.State().Value1, 7) << "the fields are still read";
    EXPECT_EQ(form.State().Speed, 4);
    EXPECT_EQ(form.State().RotAngle, 1.0f + 4 * 4.0f) << "the first tick turns by the speed read before it";
    EXPECT_TRUE(form.Frames().GLErrors().Reports().empty());

    area->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Frames().DrawingClientSize().Empty(); }, 3000));
    form.Timer1Timer();
    EXPECT_GE(presented.count(), 1);
    EXPECT_TRUE(form.Frames().GLErrors().Reports().empty());
}

TEST_F(WindowFaultsTest, ClosingWhileTheTimerRunsEndsWithExitCodeZero)
{
    form.State().ExampleId = 2;
    QSignalSpy presented(&form, &TForm1::FramePresented);
    ASSERT_TRUE(presented.wait(3000)) << "the timer is animating";
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QTimer::singleShot(30000, &form, [] { QCoreApplication::exit(99); });  // guard, wide for a loaded sanitised run, gone with the window
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.Timer1->isActive());
    form.Timer1Timer();  // a late tick after closing draws nothing and does not crash
}

TEST_F(WindowFaultsTest, EndeChosenDuringAFrameEndsCleanly)
{
    form.State().ExampleId = 1;
    QObject::connect(&form, &TForm1::FramePresented, form.Ende1, &QAction::trigger);
    QTimer::singleShot(30000, &form, [] { QCoreApplication::exit(99); });  // guard, wide for a loaded sanitised run, gone with the window
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

// Another program destroys a native window of ours while the scene turns
// (as `xdotool windowclose` does, with XDestroyWindow on its own
// connection): no frame is drawn into it any more, and the run ends as
// closing the window ends it, with one line saying why and exit code 0.
void DestroyedFromOutsideEndsTheRun(TForm1& form, WId window)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
    form.State().ExampleId = 2;
    form.RadioGroup1Items->button(3)->click();  // about z
    QSignalSpy presented(&form, &TForm1::FramePresented);
    ASSERT_TRUE(presented.wait(3000)) << "the timer is animating";
    static std::string destroyError;
    destroyError.clear();
    QTimer::singleShot(0, &form, [window] {
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        if (const int error = xcb_connection_has_error(other))
            destroyError = "no connection to the display: " + std::to_string(error);
        else if (xcb_generic_error_t* error =
                     xcb_request_check(other, xcb_destroy_window_checked(other, static_cast<xcb_window_t>(window)))) {
            destroyError = "XDestroyWindow failed: " + std::to_string(error->error_code);
            std::free(error);
        }
        xcb_disconnect(other);
    });
    QTimer::singleShot(30000, &form, [] { QCoreApplication::exit(99); });  // guard, wide for a loaded sanitised run
    const int exitCode = QApplication::exec();
    const int framesAfter = presented.count();
    form.Timer1Timer();  // a late tick draws nothing into the destroyed window
    qInstallMessageHandler(previous);
    ASSERT_EQ(destroyError, "");
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(presented.count(), framesAfter);
    EXPECT_TRUE(form.Frames().Grab().isNull());
    // A tick may draw into the window between its destruction and the
    // notice of it: the driver's error for that frame comes first then.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), QStringLiteral("kalverotinen: die Zeichenfläche wurde von außen zerstört, das Programm endet"));
    for (qsizetype i = 0; i + 1 < messages.size(); ++i)
        EXPECT_TRUE(messages[i].startsWith(QStringLiteral("GL error"))) << messages.join('\n').toStdString();
}

TEST_F(WindowFaultsTest, TheMainWindowDestroyedByAnotherProgramEndsTheRunWithOneLine)
{
    DestroyedFromOutsideEndsTheRun(form, form.winId());
}

TEST_F(WindowFaultsTest, TheDrawingSurfaceDestroyedByAnotherProgramEndsTheRunWithOneLine)
{
    DestroyedFromOutsideEndsTheRun(form, form.Surface()->winId());
}

TEST(ProgramEnvironment, WithoutADisplayItSaysSoOnOneLineAndExitsWithOne)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KALVEROTINEN_BINARY), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
    EXPECT_EQ(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    EXPECT_TRUE(error.contains(QStringLiteral("DISPLAY ist nicht gesetzt"))) << error.toStdString();  // German, as every message
    EXPECT_EQ(error.count(QLatin1Char('\n')), 0) << error.toStdString();
}

TEST(ProgramEnvironment, MissingArialFallsBackAndIsLoggedOnce)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
    {
        TForm1 form;
        ASSERT_TRUE(form.Frames().HasContext());
    }
    qInstallMessageHandler(previous);
    const QString family = QString::fromStdString(TextFontFamily());
    const QStringList fallbacks = messages.filter(QStringLiteral("Arial"));
    if (family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        EXPECT_TRUE(fallbacks.isEmpty());
    } else {
        ASSERT_EQ(fallbacks.size(), 1) << messages.join('\n').toStdString();
        EXPECT_TRUE(fallbacks[0].contains(family)) << fallbacks[0].toStdString();
    }
}

}  // namespace
}  // namespace kalv
