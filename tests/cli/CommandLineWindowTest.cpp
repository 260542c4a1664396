// The command line against the real window: options set the same state as
// a user's clicks, a snapshot is the window's own frame, and "Bild
// speichern …" writes exactly the drawing area or nothing at all.

#include "ChildProcess.h"
#include "FullDisk.h"
#include "PictureDifference.h"
#include "CommandLine.h"
#include "DrawingSurface.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "DepthLegendPane.h"
#include "DepthLegend.h"
#include "Panes.h"
#include "VolumeTool.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "ControlStrip.h"
#include "ProjectorItems.h"
#include "Preferences.h"
#include "StartOnWindow.h"
#include "Settings.h"
#include "TForm1.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "PictureSaving.h"
#include "HistoryPanel.h"
#include "ObjectStateTable.h"
#include "StatePanel.h"
#include "WindowPicture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace kalv {
namespace {

using test::DifferingPixels;

struct Observed {
    ViewState view;
    FieldValues fields;
};

Observed Observe(TForm1& form)
{
    return {form.State(), {form.SpinEdit1->Value(), form.Wert1->Value(), form.Wert2->Value(), form.Wert3->Value()}};
}

void ExpectSame(const Observed& a, const Observed& b, const std::string& what)
{
    EXPECT_EQ(a.view.ExampleId, b.view.ExampleId) << what;
    EXPECT_EQ(a.view.Moving, b.view.Moving) << what;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.view.RotAxis[i], b.view.RotAxis[i]) << what;
    EXPECT_EQ(a.view.RotAngle, b.view.RotAngle) << what;
    EXPECT_EQ(a.view.MotionEnabled, b.view.MotionEnabled) << what;
    EXPECT_EQ(a.view.Perspective, b.view.Perspective) << what;
    EXPECT_EQ(a.view.AxesVisible, b.view.AxesVisible) << what;
    EXPECT_EQ(a.fields.speed, b.fields.speed) << what;
    EXPECT_EQ(a.fields.value1, b.fields.value1) << what;
    EXPECT_EQ(a.fields.value2, b.fields.value2) << what;
    EXPECT_EQ(a.fields.value3, b.fields.value3) << what;
}

CommandLineOptions Options(QStringList arguments)
{
    arguments.prepend(QStringLiteral("kalverotinen"));
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_TRUE(parsed.options) << parsed.error.toStdString();
    return parsed.options.value_or(CommandLineOptions{});
}

// A user's way to the same state, with mouse and keyboard on the shown window.
class Clicks {
public:
    explicit Clicks(TForm1& form) : form_(form) {}

    void Example(QMenu* menu, QAction* item)
    {
        QMenuBar* bar = form_.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 3000));
    }
    void Type(SpinEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

private:
    TForm1& form_;
};

struct SameStateCase {
    const char* name;
    QStringList arguments;
    std::function<void(TForm1&, Clicks&)> clicks;
};

class CommandLineWindowTest : public test::ShownWindow {};

TEST_F(CommandLineWindowTest, OptionsSetTheStateClicksSet)
{
    const SameStateCase cases[] = {
        {"nothing", {}, [](TForm1&, Clicks&) {}},
        {"6.3 with a negative Value1",
         {"--example", "6.3", "--value1", "-40"},
         [](TForm1& f, Clicks& c) {
             c.Example(f.Fall1bis, f.Fall3);
             c.Type(f.Wert1, QStringLiteral("-40"));
         }},
        {"6.2 turned about y, paused, faster",
         {"--example", "6.2", "--motion", "y", "--speed", "5", "--paused"},
         [](TForm1& f, Clicks& c) {
             c.Example(f.Fall1bis, f.Fall2);
             c.Click(f.RadioGroup1Items->button(2));
             c.Type(f.SpinEdit1, QStringLiteral("5"));
             c.Click(f.CheckBox2);
         }},
        {"6.5 parallel with axes about all axes",
         {"--example", "6.5", "--value1", "1", "--value3", "2147483647", "--parallel", "--axes", "--motion", "all"},
         [](TForm1& f, Clicks& c) {
             c.Example(f.Fall11bis, f.Fall12);
             c.Type(f.Wert1, QStringLiteral("1"));
             c.Type(f.Wert3, QStringLiteral("2147483647"));
             c.Click(f.RadioGroup2Items->button(1));
             c.Click(f.CheckBox1);
             c.Click(f.RadioGroup1Items->button(4));
         }},
        {"6.4, then no motion after all",
         {"--example", "6.4", "--value2", "-2147483648", "--motion", "none"},
         [](TForm1& f, Clicks& c) {
             c.Example(f.Fall11bis, f.Fall11);
             c.Type(f.Wert2, QStringLiteral("-2147483648"));
             c.Click(f.RadioGroup1Items->button(0));
         }},
    };
    for (const SameStateCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Clicked on a fresh window each time, so one case cannot leak into the next.
        auto clicked = std::make_unique<TForm1>();
        clicked->ShowOnWorkArea();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(clicked.get()));
        clicked->Timer1->stop();  // the rotation angle must stay where the clicks left it
        Clicks clicks(*clicked);
        test.clicks(*clicked, clicks);

        const CommandLineOptions options = Options(test.arguments);
        TForm1 optioned;
        optioned.Timer1->stop();
        ApplyToWindow(options, optioned);

        ExpectSame(Observe(optioned), Observe(*clicked), test.name);
        const StartState start = StartStateFor(options);
        ExpectSame({start.view, start.fields}, Observe(*clicked), std::string(test.name) + " (without a window)");
    }
}

TEST_F(CommandLineWindowTest, TheStartingAngleHasNoControlAndIsSetDirectly)
{
    form.Timer1->stop();
    ApplyToWindow(Options({"--motion", "z", "--angle", "30", "--paused"}), form);
    EXPECT_EQ(form.State().RotAngle, 30.0f);
    EXPECT_TRUE(form.RadioGroup1Items->button(3)->isChecked());
    EXPECT_FALSE(form.CheckBox2->isChecked());
    EXPECT_FALSE(form.State().MotionEnabled);
}

void WaitFrames(TForm1& form, int n)
{
    for (int i = 0; i < n; ++i)
        form.Timer1Timer();
}

// What the program writes with these options at the size of the window's
// drawing area; empty (and a test failure) when the run failed.
QImage SnapshotOf(const QStringList& arguments, QSize size, const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("snap.png"));
    QProcess program;
    program.setProcessEnvironment(test::ChildEnvironment());
    program.start(QStringLiteral(KALVEROTINEN_BINARY),
                  QStringList(arguments) << "--snapshot" << file << "--size"
                                         << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QImage(file);
}

// Also at a larger text size: the window lays its texts out as the picture does.
TEST_F(CommandLineWindowTest, SnapshotIsTheWindowsOwnFrame)
{
    const QStringList base = {"--example", "6.3", "--value1", "-20", "--motion", "x", "--angle", "25",
                              "--paused", "--axes"};
    for (const QStringList& arguments : {base, QStringList(base) << "--text-size" << "200"}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        ApplyToWindow(Options(arguments), form);  // the same options again change nothing else
        WaitFrames(form, 3);  // the fields copied and 6.3's clear depth in effect
        const QImage shown = form.Frames().Grab();
        ASSERT_FALSE(shown.isNull());

        QTemporaryDir dir;
        const QImage snapshot = SnapshotOf(arguments, shown.size(), dir);
        ASSERT_EQ(snapshot.size(), shown.size());
        // The window's buffer and the offscreen one have different pixel
        // formats, and the software rasteriser's conversions for them round a
        // rare lit pixel differently by one level: a changed state or frame
        // differs by far more.
        EXPECT_EQ(DifferingPixels(snapshot, shown, 1), "");
    }
}

// The depth view, legend and clear-value colour included.
TEST_F(CommandLineWindowTest, DepthSnapshotIsTheWindowsOwnDepthView)
{
    const QStringList arguments = {"--example", "6.2", "--motion", "y", "--angle", "40", "--paused", "--axes"};
    ApplyToWindow(Options(arguments), form);
    // Floating, the legend's pane leaves the scene its width.
    form.Panes().PaneOf(form.Depth().LegendPane())->setFloating(true);
    form.Depth().DepthViewItem->setChecked(true);
    WaitFrames(form, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Surface()->size() == form.DrawingArea->size(); }, 3000));
    WaitFrames(form, 2);
    const QImage shown = form.Frames().Grab().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());

    QTemporaryDir dir;
    QImage snapshot = SnapshotOf(QStringList(arguments) << "--depth", shown.size(), dir).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(snapshot.size(), shown.size());
    EXPECT_EQ(snapshot.pixel(0, 0), kClearMarkerColour);
    // The headless picture carries the legend in its corner; the window's
    // stands in its pane, pixel for pixel the same.
    const DepthRange& range = form.Depth().LegendPane()->Range();
    const std::optional<QRect> box = DepthLegendBox(shown.size(), 1.0, range);
    ASSERT_TRUE(box.has_value());
    const QImage paneLegend = form.Depth().LegendPane()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferingPixels(snapshot.copy(*box), paneLegend, 0), "");
    // The window's depth buffer has more bits than the offscreen one: a
    // grey can round one level apart, a missing view cannot. Under the
    // snapshot's legend the window shows the view itself.
    QImage picture = shown;
    for (QImage* image : {&snapshot, &picture})
        for (int y = box->top(); y <= box->bottom(); ++y)
            for (int x = box->left(); x <= box->right(); ++x)
                image->setPixel(x, y, qRgb(0, 0, 0));
    EXPECT_EQ(DifferingPixels(snapshot, picture, 1), "");
    int white = 0;  // the legend's box: none of it over the window's picture
    for (int y = box->top(); y <= box->bottom(); ++y)
        for (int x = box->left(); x <= box->right(); ++x)
            white += shown.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(white, 0);
}

// The lesson's options act through the context menu's own items and leave
// nothing remembered for the next start.
TEST_F(CommandLineWindowTest, LessonOptionsSetTheMenusItemsAndNothingIsRemembered)
{
    ApplyToWindow(Options({"--example", "6.4", "--text-size", "150", "--controls", "hidden", "--tools",
                           "linear,state,volume", "--probe", "200,150"}),
                  form);
    EXPECT_EQ(form.Preferences().TextPercent(), 150);
    EXPECT_EQ(RememberedTextPercent(), 100);
    EXPECT_TRUE(form.Projector().HideControlsItem->isChecked());
    EXPECT_FALSE(form.Panel2->isVisible());
    EXPECT_TRUE(form.Depth().DepthViewItem->isChecked());
    EXPECT_TRUE(form.Depth().LinearDepthItem->isChecked());
    EXPECT_TRUE(form.GLState().StateItem->isChecked());
    EXPECT_TRUE(form.Volume().Item->isChecked());
    WaitFrames(form, 2);
    const std::optional<PixelHistory>& history = form.History().LastHistory();
    ASSERT_TRUE(history && history->valid);
    EXPECT_EQ(history->x, 200);
    EXPECT_EQ(history->y, form.Frames().DrawingClientSize().height - 1 - 150);
}

TEST_F(CommandLineWindowTest, ControlsBesideMovesTheGroupsOutOfTheSceneForThisRunOnly)
{
    ApplyToWindow(Options({"--controls", "beside"}), form);
    EXPECT_TRUE(form.Projector().ControlsBesideItem->isChecked());
    EXPECT_TRUE(form.Strip().Beside());
    EXPECT_FALSE(RememberedControlsBeside());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.DrawingArea->x() > 0; }, 5000));
    EXPECT_FALSE(form.Panel2->geometry().intersects(form.DrawingArea->geometry()));
    ApplyToWindow(Options({"--controls", "over"}), form);
    EXPECT_FALSE(form.Strip().Beside());
}

TEST_F(CommandLineWindowTest, SavePictureWritesTheDrawingAreaOnly)
{
    ApplyToWindow(Options({"--example", "6.4", "--value1", "1"}), form);
    WaitFrames(form, 2);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(form.Pictures().Save(file));
    const QImage saved(file);
    const QImage shown = form.Frames().Grab();
    EXPECT_EQ(DifferingPixels(saved, shown), "");
    const ClientSize client = form.Frames().DrawingClientSize();
    EXPECT_EQ(saved.width(), client.width);
    EXPECT_EQ(saved.height(), client.height);
    // Where the control groups lie over the scene, the picture has the scene's cream.
    EXPECT_EQ(saved.pixel(60, 60), qRgb(255, 255, 230));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bild.png")});
}

// Closes the message box the window opened and returns its text.
QString TakeMessageBox()
{
    QString text;
    static_cast<void>(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                text = box->text();
                box->close();
                return true;
            }
        return false;
    }, 3000));  // an empty text says there was none
    return text;
}

TEST_F(CommandLineWindowTest, SavePictureWithTheDepthViewOnSavesTheDepthView)
{
    ApplyToWindow(Options({"--example", "6.2"}), form);
    WaitFrames(form, 2);
    const QImage colour = form.Frames().Grab();
    form.Depth().DepthViewItem->setChecked(true);
    WaitFrames(form, 2);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tiefe.png"));
    ASSERT_TRUE(form.Pictures().Save(file));
    const QImage saved(file);
    EXPECT_EQ(DifferingPixels(saved, form.Frames().Grab()), "");
    EXPECT_NE(DifferingPixels(saved, colour), "");
    // Cream where nothing was drawn in the colour frame, the clear value's colour in the saved one.
    EXPECT_EQ(saved.pixel(60, 60), kClearMarkerColour);
}

TEST_F(CommandLineWindowTest, AFailedSaveTellsWhyAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    // A missing folder: the system's reason in the message box, and the
    // name the picture would have had (".png" appended as when it is written).
    const QString missing = dir.filePath(QStringLiteral("fehlt/bild"));
    EXPECT_FALSE(form.Pictures().Save(missing));
    const QString text = TakeMessageBox();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(missing + QStringLiteral(".png")) + u'\n'))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(QFile::exists(missing + QStringLiteral(".png")));

    // The temporary file is written, but cannot replace a folder of the
    // same name: it must not stay behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bild.png")));
    EXPECT_FALSE(form.Pictures().Save(dir.filePath(QStringLiteral("bild.png"))));
    EXPECT_FALSE(TakeMessageBox().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("bild.png")});
}

// "Bild speichern …" on a full disk (test::LimitFileSize), in a child
// process of this test program. The child saves where kSaveUnderLimit says
// and prints what the save returned and what the message box said.
constexpr char kSaveUnderLimit[] = "KALV_TEST_SAVE_UNDER_LIMIT";

TEST_F(CommandLineWindowTest, SavesUnderAFileSizeLimitAsAChild)
{
    const QString path = qEnvironmentVariable(kSaveUnderLimit);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of AFullDiskKeepsWhatWasThereAndSaysSo";
    ApplyToWindow(Options({"--example", "6.2"}), form);
    WaitFrames(form, 2);
    const bool saved = form.Pictures().Save(path);
    const QString box = TakeMessageBox();
    std::printf("saved: %d\nbox: %s\n", saved ? 1 : 0, QString(box).replace(u'\n', u'|').toUtf8().constData());
}

TEST_F(CommandLineWindowTest, AFullDiskKeepsWhatWasThereAndSaysSo)
{
    // The picture the child saves (the same scene in a window of the same size) is beyond the limit.
    ApplyToWindow(Options({"--example", "6.2"}), form);
    WaitFrames(form, 2);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && form.Frames().Grab().save(&buffer, "PNG"));
    ASSERT_GT(png.size(), test::kFileSizeLimit);
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over a picture" : "a new picture");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bild.png"));
        if (existing)
            ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(path));
        const std::map<QString, QByteArray> before = test::FolderContents(dir.path());
        QProcess child;
        QProcessEnvironment environment = test::ChildEnvironment();
        environment.insert(QLatin1String(kSaveUnderLimit), path);
        child.setProcessEnvironment(environment);
        test::LimitFileSize(child);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=CommandLineWindowTest.SavesUnderAFileSizeLimitAsAChild")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("saved: 0\n"))) << out.toStdString();
        const QString box = out.section(QStringLiteral("box: "), 1).section(u'\n', 0, 0);
        EXPECT_TRUE(box.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden.|") +
                                   QDir::toNativeSeparators(path) + QStringLiteral("|Der Datenträger ist voll.")))
            << out.toStdString();
        EXPECT_TRUE(test::FolderContents(dir.path()) == before) << test::EntryNames(test::FolderContents(dir.path()));
    }
}

TEST_F(CommandLineWindowTest, ControlSProposesANameAndSavesWhereTheDialogSays)
{
    ApplyToWindow(Options({"--example", "6.3", "--value1", "-40"}), form);
    WaitFrames(form, 2);
    EXPECT_EQ(PictureName(form.State().ExampleId, form.Wert1->Value()), QStringLiteral("Beispiel-6.3-Value1--40.png"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("folie.png"));
    QString proposed;
    form.activateWindow();
    form.Wert2->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert2->hasFocus(); }, 3000));
    // Answers the dialog from inside its own event loop.
    QTimer::singleShot(0, [&] {
        static_cast<void>(QTest::qWaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                    proposed = dialog->selectedFiles().value(0);
                    dialog->selectFile(file);
                    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
                    return true;
                }
            return false;
        }, 5000));  // an empty proposal says there was none
    });
    QTest::keyClick(form.Wert2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Beispiel-6.3-Value1--40.png"))) << proposed.toStdString();
    EXPECT_TRUE(QFile::exists(file));
}

}  // namespace
}  // namespace kalv

namespace kalv {
namespace {

// What the program prints with these options at the drawing area's size.
QList<QJsonObject> PrintedBy(const QStringList& arguments, QSize size)
{
    QProcess program;
    program.setProcessEnvironment(test::ChildEnvironment());
    program.start(QStringLiteral(KALVEROTINEN_BINARY),
                  QStringList(arguments) << "--size" << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    QList<QJsonObject> lines;
    for (const QByteArray& line : program.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// A pixel read off the window's history panel gives the same history on
// the command line (top left, y down, device pixels), and the state panel's
// table is --state's "objects".
TEST_F(CommandLineWindowTest, TheWindowsHistoryAndObjectStatesAreTheCommandLines)
{
    const QStringList arguments = {"--example", "6.3", "--value1", "-20", "--paused"};
    ApplyToWindow(Options(arguments), form);
    // Floating (as on a second screen) the panes take no room from the
    // scene: the picture is the one the command line draws at its size.
    form.Panes().PaneOf(form.GLState().StateView())->setFloating(true);
    form.Panes().PaneOf(form.History().HistoryView())->setFloating(true);
    form.GLState().StateItem->setChecked(true);
    form.GLState().StateView()->ObjectsButton()->setChecked(true);  // "Je Objekt"
    WaitFrames(form, 3);
    // On the blue torus' left, where its faces overlap (device = logical pixels here).
    const QPoint origin = form.centralWidget()->mapFromGlobal(form.Surface()->mapToGlobal(QPoint(0, 0)));
    const QPoint pixel = test::OnScreen(form, -2.0, 0.0, 0.0) - origin;
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier, pixel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.History().HistoryView()->isVisible(); }, 3000));
    const PixelHistory& shown = *form.History().LastHistory();
    ASSERT_GE(shown.steps.size(), 2u);
    const QString named = QStringLiteral("Pixel (%1, %2)").arg(pixel.x()).arg(pixel.y());
    EXPECT_TRUE(form.History().HistoryView()->Text().startsWith(named)) << form.History().HistoryView()->Text().toStdString();

    const ClientSize client = form.Frames().DrawingClientSize();
    const QList<QJsonObject> printed =
        PrintedBy(QStringList(arguments) << "--state" << "--history" << QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y()),
                  QSize(client.width, client.height));
    ASSERT_EQ(printed.size(), 2);
    const QJsonObject history = printed[1];
    EXPECT_EQ(history["pixel"].toArray(), (QJsonArray{pixel.x(), pixel.y()}));
    const QJsonArray fragments = history["fragments"].toArray();
    ASSERT_EQ(fragments.size(), static_cast<qsizetype>(shown.steps.size()));
    for (qsizetype i = 0; i < fragments.size(); ++i) {
        const FragmentStep& s = shown.steps[static_cast<std::size_t>(i)];
        const QJsonObject f = fragments[i].toObject();
        SCOPED_TRACE("fragment " + std::to_string(i + 1));
        EXPECT_EQ(f["order"].toInt(), s.order);
        EXPECT_EQ(f["object"].toString().toStdString(), s.object);
        EXPECT_EQ(f["result"].toString(),
                  s.outcome == Outcome::Written ? "written" : s.outcome == Outcome::Culled ? "culled" : "depth-failed");
        // The window's depth buffer has more bits than the program's offscreen one.
        EXPECT_NEAR(f["depth"].toDouble(), s.depth, 1e-6);
    }

    const QJsonArray objects = printed[0]["objects"].toArray();
    const ObjectStateTable& table = form.GLState().StateView()->Objects();
    ASSERT_EQ(table.RowCount(), objects.size());
    for (int row = 1; row <= table.RowCount(); ++row) {
        const QJsonObject o = objects[row - 1].toObject();
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(table.Cell(row, 0), o["object"].toString());
        EXPECT_EQ(table.Cell(row, 1), o["depth_test"].toBool() ? o["depth_func"].toString() : "aus");
        EXPECT_EQ(table.Cell(row, 2), o["cull_face"].toBool() ? o["cull_face_mode"].toString() : "aus");
        EXPECT_EQ(table.Cell(row, 3), o["front_face"].toString());
        EXPECT_EQ(table.Cell(row, 4), QString::number(o["clear_depth"].toDouble(), 'f', 4).replace('.', ','));
        EXPECT_EQ(table.Cell(row, 5), o["depth_mask"].toBool() ? "an" : "aus");
        EXPECT_EQ(table.Cell(row, 6), o["polygon_offset_fill"].toBool()
                                          ? QStringLiteral("(%1; %2)")
                                                .arg(o["polygon_offset_factor"].toDouble())
                                                .arg(o["polygon_offset_units"].toDouble())
                                                .replace('.', ',')
                                          : "aus");
    }
    form.GLState().StateItem->setChecked(false);
}

TEST_F(CommandLineWindowTest, ToolsStepsOpensTheWindowStepping)
{
    ApplyToWindow(Options({"--example", "6.1", "--tools", "steps"}), form);
    EXPECT_TRUE(form.Stepping().Active());
    EXPECT_TRUE(form.Stepping().SteppingItem->isChecked());
    form.Stepping().Leave();
}

}  // namespace
}  // namespace kalv
