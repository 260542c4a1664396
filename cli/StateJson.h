#pragma once
// The GL state and the frame's steps as JSON for the command line, with
// enums by their GL names.

#include "FrameSteps.h"
#include "GLStateReadout.h"

#include <QByteArray>

#include <vector>

namespace kalv {

// {"clear_depth":0.98,"cull_face":false,...,"objects":[{"step":1,
//  "object":"Text","depth_test":true,...}, ...]}: `state` as a whole, then
// for each drawn object of `steps` the state it was drawn with (what GL
// holds per draw: depth test, function, mask, range, polygon offset,
// culling, front face, clear value; the projection's planes and the
// buffer's bits belong to the frame).
QByteArray GLStateJson(const GLStateReadout& state, const std::vector<FrameStep>& steps = {});

// {"steps":[{"index":0,"object":null,"facing":"none","state":{...}}, ...]}:
// the clear and every drawn object, each with the state in force for it.
QByteArray FrameStepsJson(const std::vector<FrameStep>& steps);

}  // namespace kalv
