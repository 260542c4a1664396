/*
 * Builds the scene state a command line asks for and tells whether two such states match. An
 * option not given leaves the view's own default standing, while speed and the three values get
 * theirs here. The comparison names its fields one by one, so a new field counts only once it is
 * added there.
 */
#include "StartState.h"

#include "Animation.h"

#include <algorithm>
#include <iterator>

namespace kalv {

StartState StartStateFor(const CommandLineOptions& o)
{
    StartState s;
    if (o.example)
        s.view.ExampleId = *o.example;
    // Comes before the angle and the turn, so that those options have the last word over anything
    // ChooseMotion sets.
    if (o.motion)
        ChooseMotion(s.view, *o.motion);
    if (o.angle)
        s.view.RotAngle = *o.angle;
    if (o.turn)
        std::copy(o.turn->begin(), o.turn->end(), std::begin(s.view.Turn));
    s.view.MotionEnabled = !o.paused;
    s.view.Perspective = !o.parallel;
    s.view.AxesVisible = o.axes;
    s.fields.speed = o.speed.value_or(1);
    s.fields.value1 = o.value1.value_or(0);
    s.fields.value2 = o.value2.value_or(0);
    s.fields.value3 = o.value3.value_or(0);
    s.edits = o.edits;
    return s;
}

namespace {

bool SameEdits(const FrameEdits& a, const FrameEdits& b)
{
    return a.clearDepth == b.clearDepth && a.depthFunc == b.depthFunc && a.depthMask == b.depthMask &&
           a.depthRange == b.depthRange && a.polygonOffset == b.polygonOffset && a.zNear == b.zNear &&
           a.zFar == b.zFar && a.frontFace == b.frontFace && a.cull == b.cull && a.cullFace == b.cullFace;
}

}  // namespace

bool SameScene(const StartState& a, const StartState& b)
{
    const ViewState& x = a.view;
    const ViewState& y = b.view;
    // Reading only a is enough: Moving and MotionEnabled must match below anyway. Angles 10 and 50
    // are thus equal while both states turn, but differ when both are paused.
    const bool turning = x.Moving && x.MotionEnabled;
    return x.ExampleId == y.ExampleId && a.fields.value1 == b.fields.value1 && a.fields.value2 == b.fields.value2 &&
           a.fields.value3 == b.fields.value3 && x.Moving == y.Moving &&
           std::equal(std::begin(x.RotAxis), std::end(x.RotAxis), std::begin(y.RotAxis)) &&
           x.MotionEnabled == y.MotionEnabled && (turning || x.RotAngle == y.RotAngle) &&
           std::equal(std::begin(x.Turn), std::end(x.Turn), std::begin(y.Turn)) && x.Perspective == y.Perspective &&
           x.AxesVisible == y.AxesVisible && SameEdits(a.edits, b.edits);
}

}  // namespace kalv
