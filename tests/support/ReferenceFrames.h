#pragma once
// Whole frames kept as pictures: a short table of states and sequences, the
// frame each one ends with, and how two frames are compared. The test and
// the tool that regenerates the pictures share this table, so a picture
// always shows exactly the sequence the test draws.

#include "Headless.h"

#include <QImage>
#include <QString>

#include <ostream>
#include <vector>

namespace kalv::test {

enum class Turn { None, X, Y, Z, All };

// One frame of a sequence.
struct FrameStep {
    int example = 0;
    int value1 = 0;
    bool perspective = true;
    bool axes = false;
    float angle = 0.0f;
    Turn turn = Turn::None;
};

struct ReferenceCase {
    const char* name;
    // Drawn in order into a fresh target; the last frame is the picture.
    // A step listed twice shows the state an example leaves for itself
    // (6.3's clear depth acts at the next clear), as the running window does.
    std::vector<FrameStep> steps;
};

void PrintTo(const ReferenceCase& c, std::ostream* out);

const std::vector<ReferenceCase>& ReferenceCases();

// Small enough to keep in the repository, large enough that the texts
// and the tessellation show.
inline constexpr ClientSize kReferenceSize{480, 360};

// Draws the case's sequence into a fresh target and returns the last frame.
QImage DrawReferenceCase(const ReferenceCase& c);

struct FrameDifference {
    int differing = 0;   // pixels with a channel off by more than the tolerance
    int largest = 0;     // the largest channel difference anywhere
    QImage picture;      // differing pixels in magenta over a faded copy of the reference
};

FrameDifference CompareFrames(const QImage& seen, const QImage& reference, int tolerance);

QString ReferencePath(const QString& directory, const ReferenceCase& c);

}  // namespace kalv::test
