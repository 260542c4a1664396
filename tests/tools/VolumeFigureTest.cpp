// The view volume from the side: the plane of the clear value where the
// projection's own formula puts it, and the objects where their geometry
// puts them this frame.

#include "CompiledObjects.h"
#include "DepthView.h"
#include "GLStateGuard.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"
#include "VolumeFigure.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{640, 480};
const QSize kFigure(1000, 800);

// The eye distance where window depth d lies, near 1 and far 100, written
// out: perspective 1 / (1 - 0.99 d), parallel 1 + 99 d.
double ExpectedCut(double d, bool perspective)
{
    return perspective ? 1.0 / (1.0 - 0.99 * d) : 1.0 + 99.0 * d;
}

// The mean column of the cut plane's colour on a row of the figure, or -1.
double CutColumn(const QImage& image, int row, int left, int right)
{
    double sum = 0.0;
    int n = 0;
    for (int x = left; x <= right; ++x)
        if ((image.pixel(x, row) & 0xffffff) == (kCutPlaneColour & 0xffffff)) {
            sum += x;
            ++n;
        }
    return n ? sum / n : -1.0;
}

VolumeFigure FigureOf(HeadlessTarget& target, ViewState& state, int value1)
{
    const FieldValues fields{1, value1, 0, 0};
    for (int i = 0; i < 2; ++i)
        target.Draw(state, fields);  // 6.3's clear value in effect
    target.Bind();
    return DrawVolumeFigure(state, fields, kSize, target.Fonts(), kFigure, nullptr, QLocale(QLocale::German));
}

class CutPlaneTest : public ::testing::TestWithParam<bool> {};

TEST_P(CutPlaneTest, DrawnWhereTheProjectionPutsTheClearValue)
{
    const bool perspective = GetParam();
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = kExample63;
    state.Perspective = perspective;
    for (int value1 : {-40, 0, 60, 200}) {
        SCOPED_TRACE(value1);
        const VolumeFigure f = FigureOf(target, state, value1);
        const double d = std::min(1.0, 0.98 + value1 * 0.0001);
        EXPECT_NEAR(f.clearDepth, d, 1e-7);
        const double expected = ExpectedCut(d, perspective);
        EXPECT_NEAR(f.cutDepth, expected, 1e-6 * expected);

        // The whole volume: 0 .. 105 units across the inset; the line is 2 pixels wide.
        const QRect inset = f.insetArea;
        const double unitsPerPixel = kInsetDistance / (inset.right() - inset.left());
        const double column = CutColumn(f.image, inset.top() + 3, inset.left(), inset.right());
        ASSERT_GE(column, 0.0) << "no cut plane in the inset";
        EXPECT_NEAR((column + 0.5 - inset.left()) * unitsPerPixel, expected, 1.5 * unitsPerPixel);

        // The side view, where the plane lies in its part of the axis.
        const SideViewWindow& w = f.side.window;
        const QRect side = f.sideArea;
        const double sideColumn = CutColumn(f.image, side.bottom() - 30, side.left(), side.right());
        if (expected > w.nearest && expected < w.farthest) {
            ASSERT_GE(sideColumn, 0.0) << "no cut plane in the side view";
            const double perPixel = (w.farthest - w.nearest) / side.width();
            EXPECT_NEAR(w.nearest + (sideColumn + 0.5 - side.left()) * perPixel, expected, 1.5 * perPixel);
        } else {
            EXPECT_LT(sideColumn, 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projections, CutPlaneTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Perspective" : "Parallel";
                         });

TEST(CutPlaneLabelTest, BothNumbersWithTheLocalesSeparator)
{
    EXPECT_EQ(CutLabel(0.976, ExpectedCut(0.976, true), QLocale(QLocale::German)),
              QStringLiteral("Löschwert 0,9760 ↔ Tiefe 29,6 vor dem Auge"));
}

// The pair of 6.3: the blue torus lies in the xz-plane 7.3 units left of the
// origin, the red one in the xy-plane 4.5 units left, both of ring radius 2
// and tube radius 0.6. At rest the blue tube reaches from z = 2.6 to -2.6
// (27.4 to 32.6 units from the eye); turned by 90 degrees about y the pair
// swings round the origin towards the eye: the blue torus from 20.1 to 25.3,
// the red from 22.9 to 28.1.
TEST(SideViewObjectsTest, LieAtTheEyeDistancesOfTheFramesGeometry)
{
    struct Pose {
        float angle;
        double nearest, farthest, high;
    };
    HeadlessTarget target(kSize);
    for (const Pose pose : {Pose{0.0f, 27.4, 32.6, 2.6}, Pose{90.0f, 20.1, 28.1, 2.6}}) {
        SCOPED_TRACE(pose.angle);
        ViewState state;
        state.ExampleId = kExample63;
        state.RotAxis[1] = 1.0f;
        state.RotAngle = pose.angle;
        const VolumeFigure f = FigureOf(target, state, 200);  // a clear value of 1 cuts nothing
        const QImage& objects = f.side.objects;
        int left = objects.width(), right = -1, top = objects.height(), bottom = -1;
        for (int y = 0; y < objects.height(); ++y)
            for (int x = 0; x < objects.width(); ++x)
                if (qAlpha(objects.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "no object drawn";
        const SideViewWindow& w = f.side.window;
        const double perPixel = (w.farthest - w.nearest) / objects.width();
        EXPECT_NEAR(w.nearest + left * perPixel, pose.nearest, 2.0 * perPixel);
        EXPECT_NEAR(w.nearest + (right + 1) * perPixel, pose.farthest, 2.0 * perPixel);
        const double heightPerPixel = (w.high - w.low) / objects.height();
        EXPECT_NEAR(w.high - top * heightPerPixel, pose.high, 2.0 * heightPerPixel);
        EXPECT_NEAR(w.high - (bottom + 1) * heightPerPixel, -pose.high, 2.0 * heightPerPixel);
        // Equal units both ways: a torus keeps its round shape from the side.
        EXPECT_NEAR(perPixel, heightPerPixel, 1e-9);
        // The extents the figure tells (the inset's box, the curve's band)
        // are the geometry's too.
        EXPECT_NEAR(f.side.objectsNearest, pose.nearest, 2.0 * perPixel);
        EXPECT_NEAR(f.side.objectsFarthest, pose.farthest, 2.0 * perPixel);
        EXPECT_NEAR(f.side.objectsHigh, pose.high, 2.0 * heightPerPixel);
        EXPECT_NEAR(f.side.objectsLow, -pose.high, 2.0 * heightPerPixel);
        // Found afresh in the whole volume, then drawn once more in its window.
        EXPECT_EQ(f.side.passes, 2);
    }
}

// The figure before is only a guess: from whatever pose it was drawn, the
// figure of a frame is the one drawn afresh, and when the guess is right the
// objects are drawn only once.
TEST(SideViewObjectsTest, TheFigureBeforeChangesNothingButTheCost)
{
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = kExample63;
    state.RotAxis[1] = 1.0f;
    const FieldValues fields{1, -40, 0, 0};
    auto figure = [&](float angle, const VolumeFigure* before) {
        state.RotAngle = angle;
        for (int i = 0; i < 2; ++i)
            target.Draw(state, fields);
        target.Bind();
        return DrawVolumeFigure(state, fields, kSize, target.Fonts(), kFigure, nullptr, QLocale(QLocale::German),
                                before);
    };
    const VolumeFigure atRest = figure(0.0f, nullptr);
    for (float from : {0.0f, 2.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(from);
        const VolumeFigure before = figure(from, nullptr);
        const VolumeFigure again = figure(0.0f, &before);
        EXPECT_TRUE(again.side.window == atRest.side.window);
        EXPECT_EQ(again.side.objects, atRest.side.objects);
        EXPECT_EQ(again.image, atRest.image);
        if (before.side.window == atRest.side.window)
            EXPECT_EQ(again.side.passes, 1);
    }
}

// Objects a tool caught already (each in a display list, with the
// model-view matrix, colour and depth test it was drawn with) make the same
// side view as the frame's own replay.
class Catcher final : public CompiledObjects {
public:
    std::vector<std::unique_ptr<DisplayList>> lists;
    std::vector<SideViewObject> objects;
    bool text = false;

private:
    void Starting(std::string_view name) override { isText_ = name == "Text"; }
    void Compiled(std::unique_ptr<DisplayList>& list) override
    {
        glCallList(list->Name());
        if (isText_) {
            text = true;
            return;
        }
        SideViewObject o;
        o.list = list->Name();
        glGetDoublev(GL_MODELVIEW_MATRIX, o.modelView.data());
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, o.colour.data());
        o.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
        objects.push_back(o);
        lists.push_back(std::move(list));
    }
    bool isText_ = false;
};

TEST(SideViewObjectsTest, CaughtObjectsGiveTheReplaysPicture)
{
    HeadlessTarget target(kSize);
    for (std::int8_t example : {kExample61, kExample62, kExample63, kExample64, kExample65}) {
        SCOPED_TRACE(int(example));
        ViewState state;
        state.ExampleId = example;
        state.RotAxis[0] = 1.0f;
        state.RotAngle = 35.0f;
        const FieldValues fields{1, -40, 0, 0};
        for (int i = 0; i < 2; ++i)
            target.Draw(state, fields);
        target.Bind();
        const VolumeFigure replayed = DrawVolumeFigure(state, fields, kSize, target.Fonts(), kFigure);
        Catcher catcher;
        {
            FontBases fonts = target.Fonts();
            fonts.Marker = &catcher;
            ViewState copy = state;
            GLStateGuard guard;
            DrawFrame(copy, fields, kSize, fonts);
        }
        const VolumeFigure caught =
            DrawVolumeFigure(catcher.objects, catcher.text, state.Perspective, kSize, kFigure);
        EXPECT_EQ(caught.side.text, replayed.side.text);
        EXPECT_TRUE(caught.side.window == replayed.side.window);
        EXPECT_EQ(caught.side.objects, replayed.side.objects);
    }
}

// At 6.3 with Value1 -40 the plane cuts the pair at rest: what lies beyond
// it is hatched in the colour of fragments behind the clear value, what
// lies before it keeps its own.
TEST(SideViewObjectsTest, PartsBeyondTheClearValueAreHatched)
{
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = kExample63;
    const VolumeFigure f = FigureOf(target, state, -40);
    const SideViewWindow& w = f.side.window;
    const QImage& objects = f.side.objects;
    const int cut = static_cast<int>((f.cutDepth - w.nearest) / (w.farthest - w.nearest) * objects.width());
    int hatched = 0, beyondOther = 0, nearerHatched = 0;
    for (int y = 0; y < objects.height(); ++y)
        for (int x = 0; x < objects.width(); ++x) {
            const QRgb c = objects.pixel(x, y);
            if (qAlpha(c) == 0 || std::abs(x - cut) <= 1)
                continue;
            const bool isHatch = (c & 0xffffff) == (kBehindClearColour & 0xffffff);
            if (x > cut) {
                isHatch ? ++hatched : ++beyondOther;
            } else if (isHatch) {
                ++nearerHatched;
            }
        }
    EXPECT_GT(hatched, 200);
    EXPECT_EQ(beyondOther, 0);
    EXPECT_EQ(nearerHatched, 0);
}

}  // namespace
}  // namespace kalv

namespace kalv {
namespace {

// A pixel's ray from the side: the row a world point projects to, as the
// frame projects it, carries the ray at the point's height where the point
// lies. The figure draws it when given that pixel's history.
TEST(SideViewRayTest, ThroughThePixelsRowAtTheHeightsItsPointsLie)
{
    HeadlessTarget target(kSize);
    for (bool perspective : {true, false}) {
        SCOPED_TRACE(perspective ? "perspective" : "parallel");
        for (const double y : {-9.0, 0.5, 6.0}) {
            const test::Pixel p = test::Project(target, perspective, 0.0, y, -4.0);
            // Half a pixel's height at the point's distance (34 units) is the rounding.
            const double halfPixel = RayHeight(34.0, kSize.height, perspective, kSize) / kSize.height;
            EXPECT_NEAR(RayHeight(34.0, p.y, perspective, kSize), y, std::abs(halfPixel) * 1.01) << y;
        }
    }
    ViewState state;
    state.ExampleId = kExample63;
    const FieldValues fields{1, -40, 0, 0};
    target.Draw(state, fields);
    const test::Pixel onTorus = test::Project(target, true, -4.5, 2.0, 0.6);
    const PixelHistory history = TakePixelHistory(target, state, fields, onTorus.x, onTorus.y);
    target.Bind();
    const VolumeFigure f = DrawVolumeFigure(state, fields, kSize, target.Fonts(), kFigure, &history);
    ASSERT_TRUE(f.ray);
    int rayPixels = 0;
    for (int y = f.sideArea.top(); y <= f.sideArea.bottom(); ++y)
        for (int x = f.sideArea.left(); x <= f.sideArea.right(); ++x)
            rayPixels += (f.image.pixel(x, y) & 0xffffff) == (kRayColour & 0xffffff);
    EXPECT_GT(rayPixels, 100);
}

}  // namespace
}  // namespace kalv
