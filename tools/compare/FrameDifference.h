#pragma once
// What differs between two frames A and B: the inputs that differ (the
// labels of their pictures), the GL state values that differ after the
// frame and per object, and which pixels differ. Identical frames differ
// in nothing: every list is empty and the pane says "gleich".

#include "FrameSteps.h"
#include "GLStateReadout.h"
#include "KeptFrame.h"

#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace kalv {

// One value that differs, named as the state panel names it.
struct ValueDifference {
    QString name;
    QString a;
    QString b;
};

// Of the kept frames' inputs: the example, Value1-3, projection, axes,
// the angle and the drag's turn, the step, text size, the learner's edits
// of the calls ("Änderungen"), and the examples the carried state comes
// from ("davor").
std::vector<ValueDifference> InputDifferences(const KeptFrame& a, const KeptFrame& b,
                                              const QLocale& locale = QLocale());
// "A: Value1 = 0" and "B: Value1 = 1" (several joined by " · "); "A" and "B" alone when none differ.
QString FrameLabel(const std::vector<ValueDifference>& differences, bool ofB);

// The GL state values that differ, in the state panel's order.
std::vector<ValueDifference> StateDifferences(const GLStateReadout& a, const GLStateReadout& b,
                                              const QLocale& locale = QLocale());
// The same names for scripts: GL's own, "perspective" for the projection.
QStringList StateDifferenceNames(const GLStateReadout& a, const GLStateReadout& b);

// Per object, paired by their place in the frame: "Torus rot: glClearDepth 0,9800 | 0,9760".
// An object only one frame draws is listed with "—" on the other side.
QStringList ObjectDifferences(const std::vector<FrameStep>& a, const std::vector<FrameStep>& b,
                              const QLocale& locale = QLocale());

// Which pixels differ: one byte a pixel, top row first, 1 where the two
// pictures' colours differ; pictures of different sizes differ everywhere.
struct PixelDifference {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> mask;
    long long count = 0;
    bool At(int x, int y) const { return mask[static_cast<std::size_t>(y) * width + x] != 0; }
};
PixelDifference DifferingPixels(const QImage& a, const QImage& b);

}  // namespace kalv
