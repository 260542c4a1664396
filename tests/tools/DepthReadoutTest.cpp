// The readout's words and numbers: the depth before the eye is the plane's
// (z in eye space), the distance is the point's along the pixel's ray, as
// GLU's own unprojection of the pixel's centre puts the point.

#include "DepthReadout.h"
#include "GLErrorLog.h"
#include "Headless.h"
#include "Scenes.h"
#include "SideView.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

#include <QLocale>

#include <cmath>

namespace kalv {
namespace {

// The eye-space point under the centre of pixel (x, y) (from the top left)
// at window depth d, through the frame's perspective (50 degrees up, near 1,
// far 100), unprojected by GLU with the eye at the origin.
double UnprojectedDistance(int x, int y, double d, ClientSize client)
{
    GLdouble projection[16];
    {
        // gluPerspective's matrix, written out for the frame's projection.
        const double f = 1.0 / std::tan(25.0 * M_PI / 180.0), aspect = double(client.width) / client.height;
        const double n = 1.0, far = 100.0;
        const GLdouble m[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + n) / (n - far), -1, 0, 0,
                                2 * far * n / (n - far), 0};
        std::copy(m, m + 16, projection);
    }
    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const GLint viewport[4] = {0, 0, client.width, client.height};
    GLdouble px = 0, py = 0, pz = 0;
    EXPECT_EQ(gluUnProject(x + 0.5, client.height - y - 0.5, d, identity, projection, viewport, &px, &py, &pz),
              GL_TRUE);
    return std::sqrt(px * px + py * py + pz * pz);
}

TEST(DepthReadoutTest, TheRaysDistanceIsTheUnprojectedPointsFromTheEye)
{
    const ClientSize client{1280, 1005};
    for (const auto& [x, y] : {std::pair{790, 452}, {0, 0}, {1279, 1004}, {640, 502}, {100, 900}})
        for (double d : {0.5, 0.9762, 0.999}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y << " at " << d);
            const double depth = EyeDepthOfDepth(d, true);
            const double expected = UnprojectedDistance(x, y, d, client);
            EXPECT_NEAR(RayDistance(depth, x, y, client), expected, 1e-6 * expected);
            EXPECT_GE(RayDistance(depth, x, y, client), depth);
        }
    // Where the readout said 29,43 as if it were the distance.
    EXPECT_NEAR(RayDistance(29.43, 790, 452, client), 29.75, 0.01);
}

// Beside panes the frame keeps the full picture's view: the frustum is not
// 50 degrees high, and the ray through a pixel is the one that frustum gives.
TEST(DepthReadoutTest, TheRaysDistanceFollowsTheFrustumBesidePanes)
{
    HeadlessTarget target({64, 64});
    target.Bind();
    for (const ClientSize client : {ClientSize{700, 1005, 1280, 1005}, ClientSize{1280, 500, 1280, 1005}}) {
        LoadProjection(true, client);
        GLdouble projection[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glMatrixMode(GL_MODELVIEW);
        const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const GLint viewport[4] = {0, 0, client.width, client.height};
        for (const auto& [x, y] : {std::pair{0, 0}, {client.width - 1, client.height - 1}, {client.width / 3, 40}}) {
            const double d = 0.9762;
            GLdouble px = 0, py = 0, pz = 0;
            ASSERT_EQ(gluUnProject(x + 0.5, client.height - y - 0.5, d, identity, projection, viewport, &px, &py, &pz),
                      GL_TRUE);
            const double expected = std::sqrt(px * px + py * py + pz * pz);
            SCOPED_TRACE(testing::Message() << client.width << "x" << client.height << " at " << x << ", " << y);
            EXPECT_NEAR(RayDistance(-pz, x, y, client), expected, 1e-6 * expected);
        }
    }
}

// glDepthRange(rn, rf) maps the planes' 0-1 onto rn-rf: the depth before
// the eye is the one the unmapped value gives, z = f·n / (f − d'(f − n))
// with d' = (d − rn)/(rf − rn), and z = n + d'(f − n) in parallel.
TEST(DepthReadoutTest, TheDepthBeforeTheEyeUndoesTheDepthRange)
{
    const ClientSize client{2, 1};
    struct Case {
        bool perspective;
        double n, f, rn, rf, d;
    };
    for (const Case& c : {Case{true, 1, 100, 0.2, 0.5, 0.45}, Case{true, 0.5, 40, 0.0, 1.0, 0.9},
                          Case{true, 1, 100, 1.0, 0.0, 0.3}, Case{false, 1, 100, 0.25, 0.75, 0.6}}) {
        const auto stored = static_cast<std::uint32_t>(std::llround(c.d * 4294967295.0));
        const std::uint32_t values[2] = {stored, 0u};
        FrameDepth depth;
        depth.Borrow(client, values, 0xFFFFFFFFu, c.perspective);
        depth.SetPlanes(c.n, c.f, c.rn, c.rf);
        const std::optional<DepthReading> reading = depth.At(0, 0);
        ASSERT_TRUE(reading);
        const double unmapped = (stored / 4294967295.0 - c.rn) / (c.rf - c.rn);
        const double expected =
            c.perspective ? c.f * c.n / (c.f - unmapped * (c.f - c.n)) : c.n + unmapped * (c.f - c.n);
        SCOPED_TRACE(testing::Message() << "range " << c.rn << "-" << c.rf << " at " << c.d);
        EXPECT_NEAR(reading->eyeDepth, expected, 1e-6 * expected);
    }
}

TEST(DepthReadoutTest, SaysDepthBeforeTheEyeAndTheDistanceAlongTheRay)
{
    DepthReading reading;
    reading.x = 790;
    reading.y = 452;
    reading.depth = 0.976;
    reading.eyeDepth = 29.4312;
    reading.rayDistance = 29.7479;
    reading.clear = true;
    reading.stored = 16374562;  // round(0.976 (2^24 - 1))
    const QLocale german(QLocale::German);
    EXPECT_EQ(ReadoutText(reading, german),
              QStringLiteral("Pixel (790, 452)\nFenstertiefe 0,976000 = 16374562 (24 Bit)\nTiefe vor dem Auge 29,43 (z im Augenraum)\n"
                             "Abstand längs des Strahls 29,75\nhält noch den Löschwert"));
    // In the parallel projection every ray runs along the axis: no distance of its own.
    reading.rayDistance.reset();
    reading.clear = false;
    EXPECT_EQ(ReadoutText(reading, german),
              QStringLiteral("Pixel (790, 452)\nFenstertiefe 0,976000 = 16374562 (24 Bit)\nTiefe vor dem Auge 29,43 (z im Augenraum)\n"
                             "Tiefe geschrieben"));
}

// The readout learns whether the driver refused its copy from the error
// flag, which it must find clear; what is pending then belongs to the calls
// before it and goes to the frame's log, named, once per kind - and the
// readout still copies and reads as without it.
TEST(DepthReadoutTest, HandsAnErrorPendingBeforeItsCopyToTheFramesLog)
{
    HeadlessTarget target(ClientSize{160, 120});
    ViewState state;
    state.ExampleId = kExample61;
    const FieldValues fields;
    ASSERT_TRUE(target.Draw(state, fields));
    GLErrorLog log;
    FrameDepth clean;
    clean.Keep(target.Size(), 1.0, true, &log);
    EXPECT_TRUE(log.Reports().empty());
    const std::optional<DepthReading> truth = clean.At(80, 60);
    ASSERT_TRUE(truth);

    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        target.Bind();
        glEnable(0x7fff);  // what a tool after the frame might have left: an invalid enumerant
        FrameDepth kept;
        kept.Keep(target.Size(), 1.0, true, &log);
        ASSERT_EQ(log.Reports().size(), 1u);
        EXPECT_EQ(log.Reports().front(), "GL error invalid enumerant (0x500) before the depth readout's copy");
        const std::optional<DepthReading> reading = kept.At(80, 60);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->stored, truth->stored);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
}  // namespace kalv
