#pragma once
// The frame's objects seen from the side: every object the frame draws is
// caught as it is drawn (its GL calls, the model-view matrix it is drawn
// with, its diffuse colour), and drawn again in plain lit colours by a
// camera that looks across the view axis, so that the distance from the eye
// runs to the right and the height up. They lie exactly where the frame
// puts them this frame: turned by the animation and the user's drag. The
// scene text is not drawn (a bitmap has no side); only that it lies in the
// plane 30 units from the eye.

#include "Render.h"
#include "ViewState.h"

#include <QImage>
#include <QSize>

namespace kalv {

class FrameRecording;

// Where window depth d puts a point, in units from the eye along the view
// axis, for the frame's projections (near 1, far 100), and back.
double EyeDistanceOfDepth(double windowDepth, bool perspective);
double WindowDepthOfDistance(double distance, bool perspective);

struct SideViewWindow {
    double nearest = 0.0, farthest = 0.0;  // the part of the distance axis shown
    double low = 0.0, high = 0.0;          // the heights shown
};

struct SideViewPicture {
    bool anyObject = false;
    double objectsNearest = 0.0;  // the objects' eye distances, as drawn from the side
    double objectsFarthest = 0.0;
    double objectsLow = 0.0, objectsHigh = 0.0;
    bool text = false;            // the frame drew scene text
    SideViewWindow window;        // what `objects` shows
    QImage objects;               // transparent where no object lies
};

// The frame DrawFrame draws next from the current context's state with these
// inputs, its objects drawn from the side into a picture of `size` pixels,
// over a distance window chosen around them (and around `cutDistance` when
// it lies near them) with equal units both ways. The parts farther than
// cutDistance of objects drawn with the depth test on are hatched in the
// colour of fragments behind the clear value. Every GL state is left as it
// was.
// With a recording of this frame its objects are replayed from it.
SideViewPicture DrawSideView(const ViewState& state, const FieldValues& fields, ClientSize client,
                             const FontBases& fonts, double cutDistance, QSize size,
                             const FrameRecording* recording = nullptr);

}  // namespace kalv
