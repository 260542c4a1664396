#pragma once
// The frame's objects seen from the side: every object the frame draws is
// drawn, as the frame draws it, a second time by a camera that looks across
// the view axis, in plain lit colours, so that the depth before the eye (z
// in eye space) runs to the right and the height up. They lie exactly where
// the frame puts them this frame: turned by the animation and the user's
// drag. The scene text is not drawn (a bitmap has no side); only that it
// lies in the plane 30 units before the eye.

#include "Render.h"
#include "ViewState.h"

#include <GL/gl.h>

#include <QImage>
#include <QSize>

#include <array>
#include <vector>

namespace kalv {

class FrameRecording;

// Where window depth d puts a point, as its depth before the eye (-z in eye
// space, the same for the whole plane of that depth), for the frame's
// projections (near 1, far 100), and back.
double EyeDepthOfDepth(double windowDepth, bool perspective);
double WindowDepthOfEyeDepth(double eyeDepth, bool perspective);

struct SideViewWindow {
    double nearest = 0.0, farthest = 0.0;  // the part of the depth axis shown
    double low = 0.0, high = 0.0;          // the heights shown
    bool operator==(const SideViewWindow& o) const
    {
        return nearest == o.nearest && farthest == o.farthest && low == o.low && high == o.high;
    }
    bool operator!=(const SideViewWindow& o) const { return !(*this == o); }
};

struct SideViewPicture {
    bool anyObject = false;
    double objectsNearest = 0.0;  // the objects' depths before the eye, as drawn from the side
    double objectsFarthest = 0.0;
    double objectsLow = 0.0, objectsHigh = 0.0;
    bool text = false;            // the frame drew scene text
    SideViewWindow window;        // what `objects` shows
    QImage objects;               // transparent where no object lies
    int passes = 0;               // how often the objects were drawn for it
};

// One object of a frame as a tool caught it: its calls in a display list,
// the model-view matrix and the diffuse colour it was drawn with, and
// whether the depth test was on for it.
struct SideViewObject {
    GLuint list = 0;
    std::array<GLdouble, 16> modelView{};
    std::array<GLfloat, 4> colour{};
    bool depthTest = true;
};

// The frame DrawFrame draws next from the current context's state with these
// inputs, its objects drawn from the side into a picture of `size` pixels,
// over a depth window chosen around them (and around `cutDepth` when it lies
// near them) with equal units both ways. The parts deeper than cutDepth of
// objects drawn with the depth test on are hatched in the colour of
// fragments behind the clear value. guess: the window of the figure before,
// if any; when the new one is the same, the objects are drawn only once.
// Every GL state is left as it was. With a recording of this frame its
// objects are replayed from it.
SideViewPicture DrawSideView(const ViewState& state, const FieldValues& fields, ClientSize client,
                             const FontBases& fonts, double cutDepth, QSize size,
                             const SideViewWindow* guess = nullptr, const FrameRecording* recording = nullptr);

// The same from objects already caught (text: the frame drew scene text).
SideViewPicture DrawSideView(const std::vector<SideViewObject>& objects, bool text, double cutDepth, QSize size,
                             const SideViewWindow* guess = nullptr);

}  // namespace kalv
