// "Vergleichen" in the real window: B kept and drawn in a context of its
// own, beside A, over it right of a divider the pointer drags; A's frames
// and the state they carry are those of a window without B.

#include "CommandLine.h"
#include "CompareFigure.h"
#include "CompareTool.h"
#include "ComparePanel.h"
#include "GLStateReadout.h"
#include "HistoryTool.h"
#include "PointerReadout.h"
#include "VolumeTool.h"
#include "Headless.h"
#include "KeptFrame.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "StartOnWindow.h"

#include <QAction>
#include <QLabel>
#include "SpinEdit.h"
#include <QPushButton>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kalv {
namespace {

class CompareWindowTest : public test::ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        tool = form.centralWidget()->findChild<CompareTool*>();
        ASSERT_NE(tool, nullptr);
    }
    void Show(const QStringList& options)
    {
        ApplyPageState(*ParseCommandLine(QStringList{"kalverotinen", "--paused"} << options).options, form);
        form.Frames().Paint(FrameCause::Repaint);
    }
    void TurnOnAndKeep()
    {
        if (!tool->Item.isChecked())
            tool->Item.trigger();
        ASSERT_TRUE(tool->Item.isChecked());
        Relayout();
        QTest::mouseClick(tool->Panel()->KeepButton(), Qt::LeftButton);
        form.Frames().Paint(FrameCause::Repaint);
        ASSERT_TRUE(tool->Kept());
    }
    // The frame of these options from a fresh context, drawn twice (its fixed point).
    QImage Alone(const QStringList& options, ClientSize size)
    {
        const CommandLineOptions o = *ParseCommandLine(QStringList{"kalverotinen", "--paused"} << options).options;
        HeadlessTarget target(size);
        ViewState view;
        view.ExampleId = *o.example;
        FieldValues fields;
        fields.value1 = o.value1.value_or(0);
        for (int i = 0; i < 2; ++i) {
            ViewState drawn = view;
            target.Draw(drawn, fields);
        }
        return target.RgbImage();
    }
    GLStateReadout WindowState()
    {
        EXPECT_TRUE(form.Frames().MakeContextCurrent());
        return ReadGLState();
    }

    CompareTool* tool = nullptr;
};

// Pixels off by more than `tolerance` in a channel outside `skip` (the
// labels). The window's own frames and a headless target's differ by a
// level now and then (the lessons' window tests allow the same).
int Differing(const QImage& shown, QPoint at, const QImage& alone, const std::vector<QRect>& skip, int tolerance = 0)
{
    int differing = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            bool skipped = false;
            for (const QRect& r : skip)
                skipped = skipped || r.contains(x, y);
            const QRgb p = shown.pixel(at.x() + x, at.y() + y);
            const QRgb q = alone.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (!skipped && most > tolerance)
                ++differing;
        }
    return differing;
}

TEST_F(CompareWindowTest, SideBySideEachHalfIsTheFrameOfItsOwnInputsWithItsLabelInside)
{
    EXPECT_FALSE(tool->Item.isChecked());  // off by default
    Show({"--example", "6.1"});
    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(tool->Item.isChecked());
    TurnOnAndKeep();
    // The same frame twice: nothing differs.
    EXPECT_EQ(tool->Panel()->StateText().toStdString(), "gleich");
    Show({"--example", "6.1", "--value1", "1"});
    const QImage shown = form.Frames().Grab();
    ASSERT_FALSE(shown.isNull());
    const int w = shown.width();
    const int h = shown.height();
    const ClientSize left{w / 2, h};
    const ClientSize right{w - w / 2, h};
    const QImage labelA = LabelPicture(QStringLiteral("A: Value1 = 1"), 1.0);
    const QImage labelB = LabelPicture(QStringLiteral("B: Value1 = 0"), 1.0);
    const QRect placeA(LabelPlace(0, 1.0), labelA.size());
    const QRect placeB(LabelPlace(w / 2, 1.0), labelB.size());
    EXPECT_LE(placeA.right(), w / 2 - 1);
    EXPECT_LE(placeB.right(), w - 1);
    EXPECT_GE(placeB.left(), w / 2);
    EXPECT_EQ(shown.copy(placeA).convertToFormat(QImage::Format_RGB888), labelA);
    EXPECT_EQ(shown.copy(placeB).convertToFormat(QImage::Format_RGB888), labelB);
    EXPECT_EQ(Differing(shown, {0, 0}, Alone({"--example", "6.1", "--value1", "1"}, left), {placeA}, 1), 0);
    EXPECT_EQ(Differing(shown, {w / 2, 0}, Alone({"--example", "6.1"}, right), {placeB.translated(-w / 2, 0)}), 0);
    // Only the depth test differs after the frame.
    EXPECT_EQ(tool->Panel()->StateText().toStdString(), "GL_DEPTH_TEST: aus | an");
    // B is drawn again only when it or its size changes, not for every frame of A.
    const int draws = tool->BDraws();
    for (int i = 0; i < 3; ++i)
        form.Frames().Paint(FrameCause::Repaint);
    EXPECT_EQ(tool->BDraws(), draws);
}

TEST_F(CompareWindowTest, BKeepsItsOwnCarriedStateAfterAMovedOn)
{
    Show({"--example", "6.3", "--value1", "-40"});
    TurnOnAndKeep();
    Show({"--example", "6.5", "--value1", "1"});
    Show({"--example", "6.2"});
    const QImage shown = form.Frames().Grab();
    const int w = shown.width();
    const ClientSize right{w - w / 2, shown.height()};
    // Still the cut tori of 6.3 at -40, not 6.3 at 0 nor after 6.5's culling.
    const QImage cut = Alone({"--example", "6.3", "--value1", "-40"}, right);
    const std::vector<QRect> label{QRect(0, 0, right.width, 40)};
    EXPECT_EQ(Differing(shown, {w / 2, 0}, cut, label), 0);
    EXPECT_GT(Differing(shown, {w / 2, 0}, Alone({"--example", "6.3"}, right), label), 0);
}

TEST_F(CompareWindowTest, AsFramesAndCarriedStateAreThoseOfAWindowWithoutB)
{
    const std::vector<QStringList> run{{"--example", "6.5", "--value1", "1"}, {"--example", "6.2"},
                                       {"--example", "6.3", "--value1", "-40"}, {"--example", "6.1"},
                                       {"--example", "6.2"}, {"--example", "6.4", "--value1", "1"}};
    // The panes' column stays, so the drawing area keeps its size when the compare pane opens.
    KeepPaneColumn();
    // Without B: each frame's state and picture.
    std::vector<GLStateReadout> states;
    std::vector<QImage> pictures;
    for (const QStringList& step : run) {
        Show(step);
        states.push_back(WindowState());
        pictures.push_back(form.Frames().Grab());
    }
    // B kept at 6.4 and shown in the wipe right of the middle, then the
    // run again from a fresh context, as the first.
    Show({"--example", "6.4"});
    TurnOnAndKeep();
    tool->SetLayout(CompareLayout::Wipe);
    Relayout();
    ASSERT_TRUE(form.Frames().RestartContext());
    for (std::size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(run[i].join(' ').toStdString());
        Show(run[i]);
        const GLStateReadout s = WindowState();
        EXPECT_EQ(s.depthTest, states[i].depthTest);
        EXPECT_EQ(s.clearDepth, states[i].clearDepth);
        EXPECT_EQ(s.cullFace, states[i].cullFace);
        EXPECT_EQ(s.cullFaceMode, states[i].cullFaceMode);
        EXPECT_EQ(s.lighting, states[i].lighting);
        EXPECT_EQ(s.twoSide, states[i].twoSide);
        const QImage shown = form.Frames().Grab();
        ASSERT_EQ(shown.size(), pictures[i].size());
        // Left of the divider and below the label, A is the picture without B.
        const int divider = tool->Divider() - kDividerWidth;
        const QImage a = pictures[i].copy(0, 0, divider, shown.height());
        EXPECT_EQ(Differing(shown, {0, 0}, a, {QRect(0, 0, divider, 60)}), 0);
    }
}

TEST_F(CompareWindowTest, TheWipesDividerIsWhereThePointerPutIt)
{
    Show({"--example", "6.1"});
    TurnOnAndKeep();
    tool->SetLayout(CompareLayout::Wipe);
    Show({"--example", "6.1", "--value1", "1"});
    Relayout();
    form.Frames().Paint(FrameCause::Repaint);
    DrawingSurface* surface = form.Surface();
    const double ratio = surface->devicePixelRatio();
    const QPoint from(static_cast<int>(tool->Divider() / ratio), surface->height() / 2);
    const QPoint to(surface->width() / 4, surface->height() / 2);
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    form.Frames().Paint(FrameCause::Repaint);
    EXPECT_EQ(tool->Divider(), static_cast<int>(to.x() * ratio));
    const QImage shown = form.Frames().Grab();
    const int y = shown.height() - 2;
    EXPECT_EQ(QColor(shown.pixel(tool->Divider() - 1, y)), kDividerColour);
    // B right of it: the frame of B's inputs at A's size (beside the pane, its full view kept).
    const ClientSize client = form.Frames().DrawingClientSize();
    HeadlessTarget target(client);
    ViewState view;
    view.ExampleId = 1;
    for (int i = 0; i < 2; ++i) {
        ViewState drawn = view;
        target.Draw(drawn, FieldValues{});
    }
    const QImage b = target.RgbImage();
    for (int x = tool->Divider(); x < shown.width(); x += 7)
        ASSERT_EQ(shown.pixel(x, y), b.pixel(x, y)) << x;
}

TEST_F(CompareWindowTest, ACtrlClickShowsTheSamePixelsHistoryInBoth)
{
    Show({"--example", "6.3"});
    TurnOnAndKeep();
    Show({"--example", "6.3", "--value1", "-40"});
    DrawingSurface* surface = form.Surface();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, QPoint(surface->width() / 4, surface->height() / 2));
    EXPECT_TRUE(tool->Panel()->HistoryText(false).startsWith(QStringLiteral("A\n")));
    EXPECT_TRUE(tool->Panel()->HistoryText(true).startsWith(QStringLiteral("B\n")));
    EXPECT_TRUE(tool->Panel()->HistoryText(false).contains(QStringLiteral("0,976")))
        << tool->Panel()->HistoryText(false).toStdString();
    EXPECT_TRUE(tool->Panel()->HistoryText(true).contains(QStringLiteral("0,98")));
}

// Over B's half the pointer's tools are B's: the readout tells the depth
// B stored there (against a fresh frame of B's inputs read by GL), not
// A's; the armed probe's click there shows B's history of that pixel
// beside A's, and the probe is given up.
TEST_F(CompareWindowTest, OverBsHalfTheReadoutAndTheArmedProbeAreBs)
{
    Show({"--example", "6.3", "--value1", "-40"});
    TurnOnAndKeep();
    Show({"--example", "6.3"});
    form.Volume().Item->setChecked(true);  // the readout shows
    Relayout();
    form.Frames().Paint(FrameCause::Repaint);
    DrawingSurface* surface = form.Surface();
    ASSERT_DOUBLE_EQ(surface->devicePixelRatio(), 1.0);
    // The first reading shows the status bar, which takes its room from the scene.
    QTest::mouseMove(surface, QPoint(surface->width() * 3 / 4, surface->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Readout().ReadingBeside().has_value(); }, 3000));
    Relayout();
    form.Frames().Paint(FrameCause::Repaint);
    const int w = surface->DevicePixelSize().width();  // the part shown (at ratio 1)
    const int h = surface->DevicePixelSize().height();
    const QPoint overB(w / 2 + w / 4, h / 2 + 1);
    QTest::mouseMove(surface, overB);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Readout().ReadingBeside() && form.Readout().ReadingBeside()->y == overB.y(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Readout().ReadingBeside().has_value(); }, 3000));
    EXPECT_FALSE(form.Readout().Reading().has_value());
    const DepthReading ofB = *form.Readout().ReadingBeside();
    EXPECT_EQ(QPoint(ofB.x, ofB.y), QPoint(overB.x() - w / 2, overB.y()));
    EXPECT_TRUE(form.Readout().Label()->text().startsWith(QStringLiteral("Bild B: ")))
        << form.Readout().Label()->text().toStdString();
    // The truth: B's frame drawn alone, its depth read by GL at that pixel.
    const ClientSize sizeB{w - w / 2, h};
    HeadlessTarget target(sizeB, tool->KeptB()->depthBits);
    ViewState view;
    view.ExampleId = kExample63;
    FieldValues fields;
    fields.value1 = -40;
    for (int i = 0; i < 2; ++i) {
        ViewState drawn = view;
        target.Draw(drawn, fields);
    }
    target.Bind();
    float depth = 0.0f;
    glReadPixels(ofB.x, sizeB.height - 1 - ofB.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(ofB.depth, depth, 1e-6);
    // A corner of B that kept B's clear value, 0.976, not A's 0.98.
    QTest::mouseMove(surface, QPoint(w - 2, h - 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Readout().ReadingBeside() && form.Readout().ReadingBeside()->x == w - 2 - w / 2; }, 3000));
    EXPECT_TRUE(form.Readout().ReadingBeside()->clear);
    EXPECT_NEAR(form.Readout().ReadingBeside()->depth, 0.976, 1e-6);
    // Over A's half the readout is A's again.
    QTest::mouseMove(surface, QPoint(w - 2 - w / 2 - 1, h - 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Readout().Reading().has_value(); }, 3000));
    EXPECT_FALSE(form.Readout().ReadingBeside().has_value());
    EXPECT_NEAR(form.Readout().Reading()->depth, 0.98, 1e-6);

    // The armed probe on B.
    form.History().HistoryItem->trigger();
    ASSERT_TRUE(form.History().ProbeArmed());
    QTest::mouseClick(surface, Qt::LeftButton, {}, overB);
    EXPECT_FALSE(form.History().ProbeArmed());
    EXPECT_TRUE(tool->Panel()->HistoryText(true).startsWith(QStringLiteral("B\n")));
    EXPECT_TRUE(tool->Panel()->HistoryText(true).contains(QStringLiteral("0,976")))
        << tool->Panel()->HistoryText(true).toStdString();
    EXPECT_TRUE(tool->Panel()->HistoryText(false).contains(QStringLiteral("0,98")));
    // On A's half the armed probe is the history's own, as without B.
    form.History().HistoryItem->trigger();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(w / 4, h / 2));
    form.Frames().Paint(FrameCause::Repaint);
    ASSERT_TRUE(form.History().LastHistory().has_value());
    EXPECT_TRUE(form.History().LastHistory()->valid);
    EXPECT_NEAR(form.History().LastHistory()->clearDepth, 0.98, 1e-6);
}

}  // namespace
}  // namespace kalv
