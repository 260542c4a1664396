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
    return s;
}

}  // namespace kalv
