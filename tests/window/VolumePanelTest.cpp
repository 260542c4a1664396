// "Sichtvolumen" in the window: off until chosen, the figure of the very
// frame on screen - its clear value where the projection's formula puts
// it, turning with the animation and the drag - and nothing of it in the
// scene or in what a frame hands on to the next.

#include "DrawingSurface.h"
#include "FrameLoop.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "SceneMenu.h"
#include "Scenes.h"
#include "StillWindow.h"
#include "SpinEdit.h"
#include "Panes.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QButtonGroup>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cmath>

namespace kalv {
namespace {

class VolumePanelTest : public test::StillWindow {
protected:
    VolumeTool& Volume() { return form.Volume(); }
    VolumePanel& Panel() { return *Volume().Panel(); }
};

TEST_F(VolumePanelTest, OffUntilChosenThenCtrlBShowsTheFigureOfTheFrame)
{
    QAction* item = Volume().Item;
    EXPECT_EQ(item->text(), QStringLiteral("Sichtvolumen"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(form.SceneMenu().Menu()->actions().contains(item));
    EXPECT_FALSE(Panel().isVisible());

    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(item->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().isVisible(); }, 3000));
    ASSERT_TRUE(Panel().Figure().has_value());
    EXPECT_EQ(Panel().Figure()->image.size(), Panel().FigureSize());
    // Its pane beside the drawing area, titled by the tool.
    const QDockWidget* pane = form.Panes().PaneOf(&Panel());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->windowTitle(), QStringLiteral("Sichtvolumen"));
    EXPECT_FALSE(pane->geometry().intersects(QRect(form.DrawingArea->mapTo(&form, QPoint()), form.DrawingArea->size())));

    QTest::keyClick(form.Wert1, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Panel().isVisible());
}

// The figure follows Value1 and the projection: its cut lies where the
// formula puts the clear value the frame on screen cleared with.
TEST_F(VolumePanelTest, TheCutFollowsValue1AndTheProjection)
{
    form.State().ExampleId = kExample63;
    Volume().Item->setChecked(true);
    for (int projection : {0, 1}) {
        form.RadioGroup2Items->button(projection)->click();
        for (int value1 : {-40, 0, 60}) {
            SCOPED_TRACE(testing::Message() << "projection " << projection << ", Value1 " << value1);
            form.Wert1->SetValue(value1);
            Settle();  // 6.3's clear value acts from the frame after it was set
            ASSERT_TRUE(Panel().Figure().has_value());
            const VolumeFigure& f = *Panel().Figure();
            const double d = 0.98 + value1 * 0.0001;
            EXPECT_EQ(f.perspective, projection == 0);
            EXPECT_NEAR(f.clearDepth, d, 1e-7);
            EXPECT_NEAR(f.cutDepth, test::ExpectedEyeDistance(d, projection == 0), 1e-5);
        }
    }
    Volume().Item->setChecked(false);
}

// The objects turn with the animation and the drag: the side view of a
// turned frame differs, and turned back it is the same again.
TEST_F(VolumePanelTest, TheObjectsTurnWithTheAnimationAndTheDrag)
{
    form.State().ExampleId = kExample64;  // cubes: no turn leaves them as they were
    form.Wert1->SetValue(0);
    Volume().Item->setChecked(true);
    Settle();
    const QImage atRest = Panel().Figure()->side.objects;

    const float angle = form.State().RotAngle;
    form.State().RotAxis[1] = 1.0f;  // "Bewegungen": about y
    form.State().RotAngle = angle + 30.0f;
    Settle();
    EXPECT_NE(Panel().Figure()->side.objects, atRest) << "the animation's turn did not reach the figure";
    form.State().RotAxis[1] = 0.0f;
    form.State().RotAngle = angle;
    Settle();
    EXPECT_EQ(Panel().Figure()->side.objects, atRest);

    // A drag to the right turns the objects about the vertical axis.
    const QPoint from(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2);
    QTest::mousePress(form.Surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(form.Surface(), from + QPoint(120, 0));
    QTest::mouseRelease(form.Surface(), Qt::LeftButton, {}, from + QPoint(120, 0));
    Settle();
    EXPECT_NE(Panel().Figure()->side.objects, atRest) << "the drag did not reach the figure";
    Volume().Item->setChecked(false);
}

// The pane changes the drawing area, never what the frames hand on: opened
// for each example's frames and closed again, the frames that follow are
// those of a window that never opened it (6.5 at Value1 1 leaves culling
// on for 6.2, and 6.3 its clear value).
TEST_F(VolumePanelTest, FramesWithThePanelAreTheFramesWithout)
{
    auto sequence = [&](bool panel) {
        // Both from the same state: 6.2 sets the clear value 6.3 lowers.
        form.State().ExampleId = kExample62;
        form.Wert1->SetValue(0);
        Settle();
        const QSize area = form.DrawingArea->size();
        std::vector<QImage> frames;
        for (auto [example, value1] : {std::pair{kExample65, 1}, {kExample62, 0}, {kExample63, -40}, {kExample61, 1}}) {
            form.State().ExampleId = example;
            form.Wert1->SetValue(value1);
            Volume().Item->setChecked(panel);
            form.FormPaint();
            form.FormPaint();
            Volume().Item->setChecked(false);
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.DrawingArea->size() == area &&
                                                     form.Surface()->size() == area; }, 3000));
            frames.push_back(form.Frames().Grab());
            frames.push_back(form.Frames().Grab());
        }
        return frames;
    };
    const std::vector<QImage> without = sequence(false);
    const std::vector<QImage> with = sequence(true);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 0; i < with.size(); ++i) {
        ASSERT_FALSE(with[i].isNull());
        EXPECT_TRUE(with[i] == without[i]) << "frame " << i << " differs with the panel on";
    }
}

// A pixel history taken of the frame: the figure draws the pixel's ray and
// its fragments; while the frame moves the history no longer tells of it,
// and once it stands still the open history is taken again, ray and all.
TEST_F(VolumePanelTest, AHistoryTakenAddsThePixelsRayUntilTheFrameChanges)
{
    form.State().ExampleId = kExample63;
    form.Wert1->SetValue(-40);
    Volume().Item->setChecked(true);
    Settle();
    EXPECT_FALSE(Panel().Figure()->ray);
    const QPoint where(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2);
    form.History().Probe(where);
    ASSERT_TRUE(form.History().LastHistory().has_value());
    const PixelHistory& history = *form.History().LastHistory();
    ASSERT_TRUE(Panel().Figure()->ray);
    EXPECT_EQ(Panel().Figure()->rayRow, history.y);
    form.FormPaint();
    EXPECT_TRUE(Panel().Figure()->ray) << "the same frame drawn again";

    // A moved frame: the figure of the frame before stays, said to be
    // behind, until the picture stands still.
    form.State().RotAngle += 30.0f;
    form.FormPaint();
    EXPECT_TRUE(Panel().BehindTheMotion()) << "the frame moved";
    form.FormPaint();
    EXPECT_FALSE(Panel().BehindTheMotion());
    ASSERT_TRUE(Panel().Figure()->ray) << "the frame stands still again";
    EXPECT_EQ(Panel().Figure()->rayRow, form.History().LastHistory()->y);
    Volume().Item->setChecked(false);
}

// While the picture moves the figure follows every third frame, saying so
// over the figure; the first frame that stands still has its own figure
// again, the same as one drawn afresh of it.
TEST_F(VolumePanelTest, WhileMovingTheFigureFollowsEveryThirdFrame)
{
    form.State().ExampleId = kExample62;
    form.Wert1->SetValue(0);
    Volume().Item->setChecked(true);
    Settle();
    qint64 shown = Panel().Figure()->image.cacheKey();
    int figures = 0;
    for (int frame = 0; frame < 9; ++frame) {
        form.State().RotAngle += 5.0f;
        form.FormPaint();
        const qint64 now = Panel().Figure()->image.cacheKey();
        figures += now != shown;
        shown = now;
        EXPECT_TRUE(Panel().BehindTheMotion()) << frame;
    }
    EXPECT_EQ(figures, 3);
    const QImage note = Panel().grab().toImage();
    form.FormPaint();
    EXPECT_FALSE(Panel().BehindTheMotion());
    EXPECT_NE(Panel().Figure()->image.cacheKey(), shown) << "the still frame has a figure of its own";
    const QImage still = Panel().Figure()->side.objects;
    Volume().Item->setChecked(false);
    Volume().Item->setChecked(true);
    Settle();
    EXPECT_EQ(Panel().Figure()->side.objects, still);
    // The note stands at the left of the top row, where the still figure has none.
    const QImage plain = Panel().grab().toImage();
    const QRect room(Panel().contentsRect().topLeft() + QPoint(8, 4), QSize(60, 20));
    int differ = 0;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x)
            differ += note.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(differ, 50);
    Volume().Item->setChecked(false);
}

// The panel's context menu saves the figure shown, its words as text; a
// name that cannot be written is said on the window and leaves nothing.
TEST_F(VolumePanelTest, ThePanelSavesTheFigureShownAsSvgOrPdf)
{
    form.State().ExampleId = kExample63;
    form.Wert1->SetValue(-40);
    Volume().Item->setChecked(true);
    Settle();
    QAction* save = Panel().SaveItem();
    EXPECT_EQ(save->text(), QStringLiteral("Als SVG speichern …"));
    EXPECT_EQ(Panel().contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(Panel().actions().contains(save));

    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("volumen.svg"));
    ASSERT_TRUE(Volume().SaveFigure(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<svg"));
    EXPECT_TRUE(bytes.contains(QStringLiteral(">Löschwert 0,9760 ↔ Tiefe 29,6 vor dem Auge</text>").toUtf8()));
    const QString pdf = dir.filePath(QStringLiteral("volumen.pdf"));
    ASSERT_TRUE(Volume().SaveFigure(pdf));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");

    EXPECT_FALSE(Volume().SaveFigure(dir.filePath(QStringLiteral("fehlt/volumen.svg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt"))));
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = form.findChild<QMessageBox*>()) != nullptr; }, 3000));
    EXPECT_TRUE(box->text().contains(QStringLiteral("fehlt"))) << box->text().toStdString();
    box->close();
    Volume().Item->setChecked(false);
}

TEST(VolumePanelSize, FitsAnyAreaWithItsMargins)
{
    for (QSize area : {QSize(1920, 1150), QSize(1280, 950), QSize(1024, 700), QSize(568, 330), QSize(300, 200)}) {
        SCOPED_TRACE(testing::Message() << area.width() << " x " << area.height());
        const QSize size = VolumePanelSize(area);
        EXPECT_FALSE(size.isEmpty());
        EXPECT_LE(size.width(), area.width() - 16);
        EXPECT_LE(size.height(), area.height() - 16);
    }
    // Wide enough for the figure's labels wherever the area allows it.
    EXPECT_GE(VolumePanelSize(QSize(1024, 700)).width(), 440);
}

}  // namespace
}  // namespace kalv
