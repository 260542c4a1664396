/*
 * Draws one frame with fixed-function GL and works out how much of the scene its client area
 * shows. DrawFrame clears, sets the viewport, loads projection and camera, draws the axes if
 * wanted, copies the input fields into ViewState and draws the example. Its GL calls go through a
 * FrameGL built on the call layer in the fonts, while the viewport is read back from GL directly.
 * GL state carries over between frames, so the order of these steps matters.
 */
#include "GLErrorLog.h"
#include "Render.h"
#include "Scenes.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

constexpr double kHalfFieldOfViewDegrees = 25.0;

// The client keeps a full picture's view of other proportions.
bool KeepsFullView(ClientSize client)
{
    // Compares the proportions by cross-multiplying, which avoids rounding; long long keeps the
    // products from overflowing. 800x600 within 1600x1200 gives 960000 on both sides, so the
    // ordinary projection serves. A full size of zero counts as not given.
    return client.fullWidth > 0 && client.fullHeight > 0 &&
           static_cast<long long>(client.fullWidth) * client.height !=
               static_cast<long long>(client.width) * client.fullHeight;
}

// Half width and half height of the view: for perspective at distance 1 from the eye, for parallel
// in world units, 20 to each side.
ViewExtent OwnExtent(bool perspective, double aspect)
{
    if (perspective) {
        const double half = std::tan(kHalfFieldOfViewDegrees * M_PI / 180.0);
        return {half * aspect, half};
    }
    return {20.0, 20.0 / aspect};
}

}  // namespace

// The client's height must not be zero; DrawFrame returns early for an empty client before it gets
// here.
ViewExtent FrameExtent(bool perspective, ClientSize client)
{
    const double aspect = static_cast<double>(client.width) / static_cast<double>(client.height);
    if (!KeepsFullView(client))
        return OwnExtent(perspective, aspect);
    const ViewExtent full = OwnExtent(perspective, static_cast<double>(client.fullWidth) / client.fullHeight);
    // Takes the larger height so that the full view fits both ways. Parallel, full size 800x400,
    // client 400x400: the full view is 20 by 10, the client's aspect 1, so max(10, 20 / 1) gives
    // 20 by 20.
    const double halfHeight = std::max(full.halfHeight, full.halfWidth / aspect);
    return {halfHeight * aspect, halfHeight};
}

void LoadProjection(bool perspective, ClientSize client, FrameGL gl)
{
    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    if (KeepsFullView(client)) {
        const ViewExtent view = FrameExtent(perspective, client);
        // The extents are measured at distance 1 and the near plane lies at 1.0, so they can serve
        // as the frustum's sides unscaled. Moving the near plane would mean scaling them.
        if (perspective)
            gl.Frustum(-view.halfWidth, view.halfWidth, -view.halfHeight, view.halfHeight, 1.0, 100.0);
        else
            gl.Ortho(-view.halfWidth, view.halfWidth, -view.halfHeight, view.halfHeight, 1.0, 100.0);
        return;
    }
    if (perspective) {
        // The 50 degrees are twice kHalfFieldOfViewDegrees; change both together, or FrameExtent
        // no longer matches the projection loaded here.
        gl.Perspective(50.0, static_cast<double>(client.width) / static_cast<double>(client.height), 1.0, 100.0);
    } else {
        // Always 40 units wide; the height follows the client's proportions.
        const double halfHeight = 20.0 * client.height / client.width;
        gl.Ortho(-20.0, 20.0, -halfHeight, halfHeight, 1.0, 100.0);
    }
}

// Leaves GL_MODELVIEW as the matrix mode, so transformations made while drawing build on the
// camera. With the eye at z = 30 and planes at 1 and 100, depths from z = 29 down to -70 are
// visible.
void LoadCamera(FrameGL gl)
{
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadIdentity();
    gl.LookAt(0.0, 0.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
}

void CopyFields(const FieldValues& fields, ViewState& state)
{
    state.Speed = fields.speed;
    state.Value1 = fields.value1;
    state.Value2 = fields.value2;
    state.Value3 = fields.value3;
}

bool DrawFrame(ViewState& state, const FieldValues& fields, ClientSize client, const FontBases& fonts,
               GLErrorLog* errorLog)
{
    auto check = [errorLog](const char* stage, int example = -1) {
        if (!errorLog)
            return;
        std::string where = std::string("after ") + stage;
        if (example >= 0)
            where += " (example id " + std::to_string(example) + ")";
        errorLog->Check(where);
    };
    // Drains what was left pending, so that older errors are not blamed on this frame's first
    // stage.
    check("the previous frame");

    // The frame is where the fields reach ViewState: the next tick turns by
    // the speed this frame read.
    if (client.Empty()) {
        // A minimised window has no projection; keep the timer's speed current.
        CopyFields(fields, state);
        return false;
    }

    const FrameGL gl(fonts.Calls);
    gl.ClearColor(1.0f, 1.0f, 0.9f, 1.0f);
    // Clears to whatever clear depth the last example left.
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    gl.Viewport(0, 0, client.width, client.height);
    // Starts with the requested size, which stays in place if the query writes nothing.
    GLint viewport[4] = {0, 0, client.width, client.height};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The driver may clamp the viewport to its maximum; project with what it took.
    LoadProjection(state.Perspective, ClientSize{viewport[2], viewport[3], client.fullWidth, client.fullHeight}, gl);
    LoadCamera(gl);
    check("clear, viewport, projection and camera");

    if (state.AxesVisible) {
        MarkedObject axes(fonts.Marker, "Koordinatenachsen", ObjectKind::Flat);
        DrawAxes(5.0f, 5.0f, 5.0f, 2.0f, gl);
        check("the coordinate axes");
    }

    gl.Enable(GL_AUTO_NORMAL);
    gl.Enable(GL_NORMALIZE);

    // Must come before DrawExample, which receives its values through the state.
    CopyFields(fields, state);
    if (KeepsFullView(client)) {
        // A copy, so that the flag does not reach the caller's fonts.
        FontBases smaller = fonts;
        smaller.LayOutAlways = true;
        DrawExample(state, smaller);
    } else {
        DrawExample(state, fonts);
    }
    check("the title and example", state.ExampleId);
    return true;
}

}  // namespace kalv
