#pragma once
// The depth lab on the command line: the learner's edits of the frame's
// calls (another depth function, mask, range, offset, near and far plane,
// front face, culling, clear depth) and the depth buffer's bits, each
// value checked before anything is drawn.

#include "CommandLine.h"

#include <utility>
#include <vector>

namespace kalv {

struct LabOptionFault {
    QString option;   // without the dashes
    QString problem;  // in the language installed
};

// The lab's options into o; the first fault, or none. page: of a lesson's
// page, which draws them wherever its pictures are drawn.
std::optional<LabOptionFault> ReadLabOptions(const GivenOptions& given, CommandLineOptions& o, bool page = false);

// The options that give these edits (name without dashes → value as the
// command line writes it), in the table's order; ReadLabOptions reads them
// back to the same edits. What a recorded lesson page holds of the lab.
std::vector<std::pair<QString, QString>> LabOptionTexts(const FrameEdits& edits);

}  // namespace kalv
