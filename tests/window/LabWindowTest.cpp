// The depth lab in the real window: the z-fighting scene chosen in the
// calls pane and the depth buffer of 16, 24 or 32 bits the frame is drawn
// into, against the depth buffer's arithmetic and the headless frames.

#include "CallsPanel.h"
#include "CallsTool.h"
#include "Headless.h"
#include "HistoryTool.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "ZFightOverlap.h"
#include "Scenes.h"
#include "StartOnWindow.h"
#include "StatePanel.h"
#include "StateTool.h"
#include "StillWindow.h"
#include "WindowPicture.h"

#include <GL/gl.h>

#include <QAction>
#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

class LabWindowTest : public test::StillWindow {
protected:
    void SetUp() override
    {
        StillWindow::SetUp();
        if (HasFatalFailure())
            return;
        KeepPaneColumn();  // the pane opens beside the scene and leaves its size
    }

    CallsPanel& Panel() { return *form.Calls().Panel(); }
    void Open(bool open = true)
    {
        form.Calls().Item->setChecked(open);
        Settle();
    }
    // As the learner picks an entry of the pane's list.
    void Pick(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
        Settle();
    }
    void Restart() { ASSERT_TRUE(form.Frames().RestartContext()); }

    using Overlap = test::ZFightOverlap;
    // The overlap of the window's picture.
    Overlap CountOverlap(const QImage& picture)
    {
        const ClientSize client = form.Frames().DrawingClientSize();
        EXPECT_TRUE(form.Frames().MakeContextCurrent());
        const Overlap o = test::CountZFightOverlap(picture, client, [&](double x, double y, double z, auto turn) {
            return test::Project(client, true, x, y, z, turn);
        });
        EXPECT_GT(o.width, 50);
        EXPECT_GT(o.height, 50);
        return o;
    }
};

// The table of z-fighting: at eye distance 30 two stored depths are
// 30^2 / (n 2^bits) apart, so quads 0.1 apart are told apart where that is
// less and fight where it is more - in the window's chosen buffer.
TEST_F(LabWindowTest, TheOverlapFollowsTheChosenBuffersDepthStep)
{
    struct Case {
        const char* bits;
        double zNear;
        bool fights;
    };
    const Case cases[] = {{"16 Bit", 1.0, false}, {"16 Bit", 0.1, true}, {"24 Bit", 0.01, false}};
    Show(kExample62, 0);
    Open();
    Pick(Panel().SceneChoice(), QStringLiteral("Z-Fighting-Szene"));
    ASSERT_EQ(form.State().ExampleId, kLabZFight);
    ASSERT_EQ(form.Wert1->Value(), 10) << "0.1 apart, as --lab starts";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bits) + " near " + std::to_string(c.zNear));
        const int bits = std::atoi(c.bits);
        const double step = 30.0 * 30.0 / (c.zNear * std::pow(2.0, bits));
        ASSERT_EQ(step > 0.1, c.fights) << "the case contradicts the formula: step " << step;
        FrameEdits edits;
        edits.zNear = c.zNear;
        form.Calls().SetEdits(edits);
        Pick(Panel().DepthBitsChoice(), QString::fromLatin1(c.bits));
        ASSERT_EQ(form.Calls().DepthBits(), bits);
        const Overlap o = CountOverlap(form.Frames().Grab());
        EXPECT_EQ(o.red + o.blue, o.total) << "only the two quads' colours in the overlap";
        if (c.fights) {
            EXPECT_GE(o.red, o.total / 10) << "step " << step;
            EXPECT_GE(o.blue, o.total / 10) << "step " << step;
        } else {
            EXPECT_GE(o.blue, o.total * 99 / 100) << "step " << step << ", red " << o.red;
        }
    }
    // The window's own 32 bits tell them apart even at near 0.1.
    Pick(Panel().DepthBitsChoice(), QStringLiteral("des Fensters"));
    const Overlap own = CountOverlap(form.Frames().Grab());
    EXPECT_GE(own.blue, own.total * 99 / 100);

    // Back to the example shown before, its fields as the menu leaves them.
    Pick(Panel().SceneChoice(), QStringLiteral("Beispiel"));
    EXPECT_EQ(form.State().ExampleId, kExample62);
    EXPECT_EQ(form.Wert1->Value(), 0);
    // The menu's example shows in the pane's choice too.
    Show(kLabZFight, 10);
    EXPECT_EQ(Panel().SceneChoice()->currentIndex(), 1);
    Show(kExample63, 0);
    EXPECT_EQ(Panel().SceneChoice()->currentIndex(), 0);
}

// The window's picture in a chosen buffer is the headless frame drawn into
// a framebuffer of those bits (`--depth-bits`): the same calls into the same
// depth format round to the same stored depths, so pixel for pixel, even
// where the quads fight.
TEST_F(LabWindowTest, TheChosenBufferDrawsTheHeadlessPicture)
{
    struct Case {
        std::int8_t example;
        int value1;
        int bits;
        double zNear;
    };
    const Case cases[] = {{kLabZFight, 10, 16, 0.1}, {kLabZFight, 3, 24, 0.01}, {kExample63, 0, 32, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.example) + " " + std::to_string(c.bits) + " bits");
        Restart();
        CommandLineOptions options;
        if (c.example == kLabZFight)
            options.example = kLabZFight;
        options.value1 = c.value1;
        options.depthBits = c.bits;
        options.edits.zNear = c.zNear;
        ApplyToWindow(options, form);
        if (c.example != kLabZFight)
            form.State().ExampleId = c.example;
        ASSERT_TRUE(form.Calls().Item->isChecked()) << "the lab's options open the pane";
        Settle();
        const QImage shown = form.Frames().Grab();

        const ClientSize client = form.Frames().DrawingClientSize();
        HeadlessTarget target(client, c.bits);
        ASSERT_EQ(target.DepthBits(), c.bits);
        CallLayer layer(options.edits);
        target.SetCallLayer(&layer);
        ViewState state;
        state.ExampleId = c.example;
        FieldValues fields;
        fields.value1 = c.value1;
        ASSERT_TRUE(target.Draw(state, fields));
        ASSERT_TRUE(target.Draw(state, fields));
        const QImage headless = target.Image().convertToFormat(shown.format());
        ASSERT_EQ(headless.size(), shown.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != headless.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

// The tools that read the frame's depth read the chosen buffer's bits: the
// state pane and the history say them.
TEST_F(LabWindowTest, TheToolsReadTheChosenBuffersBits)
{
    Show(kExample63, 0);
    Open();
    Pick(Panel().DepthBitsChoice(), QStringLiteral("16 Bit"));
    form.GLState().StateItem->setChecked(true);
    Settle();
    auto stateSays = [&] {
        const StatePanel& panel = *form.GLState().StateView();
        for (int i = 0; i < panel.LineCount(); ++i)
            if (panel.Name(i) == QStringLiteral("Tiefenpuffer"))
                return panel.Value(i);
        return QString();
    };
    EXPECT_EQ(stateSays(), QStringLiteral("16 Bit"));

    const ClientSize client = form.Frames().DrawingClientSize();
    form.History().Probe(QPointF(client.width / 2, client.height / 2));
    Settle();
    ASSERT_TRUE(form.History().LastHistory());
    const PixelHistory& history = *form.History().LastHistory();
    EXPECT_EQ(history.depthBits, 16);

    Pick(Panel().DepthBitsChoice(), QStringLiteral("des Fensters"));
    EXPECT_EQ(stateSays(), QStringLiteral("32 Bit")) << "the window's own buffer here";
}

// The history replays the fighting quads as the 16-bit buffer holds them:
// its replay needs stencil, which no 16-bit format has, so it must not
// tell apart in its own buffer the depths the frame's 16 bits hold alike.
TEST_F(LabWindowTest, TheHistoryOfAFightingPixelIsThePictures)
{
    Show(kExample62, 0);
    Open();
    Pick(Panel().SceneChoice(), QStringLiteral("Z-Fighting-Szene"));
    FrameEdits edits;
    edits.zNear = 0.1;
    form.Calls().SetEdits(edits);
    Pick(Panel().DepthBitsChoice(), QStringLiteral("16 Bit"));
    const QImage picture = form.Frames().Grab();
    const ClientSize client = form.Frames().DrawingClientSize();
    int checked = 0, agree = 0;
    for (int y = client.height / 2 - 20; y < client.height / 2 + 20 && checked < 12; y += 3) {
        const int x = client.width / 2;
        const QRgb p = picture.pixel(x, y);
        form.History().Probe(QPointF(x + 0.5, y + 0.5));
        Settle();
        ASSERT_TRUE(form.History().LastHistory());
        const PixelHistory& history = *form.History().LastHistory();
        const ColourRgba c = history.finalColour;
        ++checked;
        agree += (qRed(p) > 200) == (c.r > 200) ? 1 : 0;
        EXPECT_EQ(history.finalDepth * 65535.0, std::nearbyint(history.finalDepth * 65535.0));
        ASSERT_FALSE(history.steps.empty());
        const bool bothAlike = history.steps.front().depth == history.steps.back().depth;
        EXPECT_EQ(bothAlike, qRed(p) > 200) << "red keeps the pixel exactly where both are stored alike";
    }
    EXPECT_EQ(agree, checked);
}

// With no buffer chosen the window draws into its own as ever, and a
// choice taken back leaves the frames as never chosen.
TEST_F(LabWindowTest, WithoutAChoiceTheFramesAreTheWindowsOwn)
{
    const std::vector<std::pair<std::int8_t, int>> after = {
        {kExample61, 0}, {kExample64, 0}, {kExample65, 1}, {kExample62, 0}, {kExample63, 1}};
    auto frames = [&](bool open, bool chosen) {
        Restart();
        Open(open);
        Show(kExample63, 0);
        if (chosen) {
            Pick(Panel().DepthBitsChoice(), QStringLiteral("16 Bit"));
            Show(kExample61, 0);
            Pick(Panel().DepthBitsChoice(), QStringLiteral("des Fensters"));
        }
        std::vector<QImage> shown;
        for (const auto& [example, value1] : after) {
            Show(example, value1);
            shown.push_back(test::Presented(form));
        }
        return shown;
    };
    const std::vector<QImage> closed = frames(false, false);
    const std::vector<QImage> open = frames(true, false);
    const std::vector<QImage> back = frames(true, true);
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(std::to_string(after[i].first) + " " + std::to_string(after[i].second));
        EXPECT_TRUE(open[i] == closed[i]) << "the pane open changed the frame";
        EXPECT_TRUE(back[i] == closed[i]) << "the frame after the choice was taken back differs";
    }
}

}  // namespace
}  // namespace kalv
