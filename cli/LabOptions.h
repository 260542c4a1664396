#pragma once
// The depth lab on the command line: the learner's edits of the frame's
// calls (another depth function, mask, range, offset, near and far plane,
// front face, culling, clear depth) and the depth buffer's bits, each
// value checked before anything is drawn.

#include "CommandLine.h"

namespace kalv {

struct LabOptionFault {
    QString option;   // without the dashes
    QString problem;  // in the language installed
};

// The lab's options into o; the first fault, or none. page: of a lesson's
// page, which draws them wherever its pictures are drawn.
std::optional<LabOptionFault> ReadLabOptions(const GivenOptions& given, CommandLineOptions& o, bool page = false);

}  // namespace kalv
