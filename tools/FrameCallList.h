#pragma once
// The frame's calls in the order GL receives them: a frame drawn through a
// recording call layer, the state it starts from (what the frame before
// left: the lesson of 6.1 after 6.3), and the listing as text.

#include "DrawTools.h"
#include "FrameCalls.h"
#include "Render.h"
#include "ViewState.h"

#include <optional>
#include <string>
#include <vector>

namespace kalv {

// A state the frame starts from, as the call that would set it.
struct CarriedCall {
    CallRecord call;
    std::string madeBy;  // the example number whose frame made that call ("6.3"); empty when not known
};

struct FrameCallList {
    std::vector<CarriedCall> carried;
    std::vector<CallRecord> calls;
    std::string example;  // the number of the example drawn ("6.1")
};

// The depth, culling and lighting state the current context holds, as calls.
std::vector<CallRecord> CarriedStateCalls();

// The head of the next frame's listing, read from the current context
// before the frame is drawn: the state it starts from and its example;
// the frame's calls follow through a layer listening to `calls`.
FrameCallList StartFrameCalls(const ViewState& state, const FrameCallList* previous = nullptr);

// Draws the next frame into the current draw framebuffer through a layer
// with these edits that records every call; it is a frame like any other
// and leaves its state to the next. previous: the frame recorded before,
// which tells where a carried state came from.
FrameCallList RecordFrameCalls(ViewState& state, const FieldValues& fields, ClientSize client,
                               const FontBases& fonts, const FrameEdits& edits,
                               const FrameCallList* previous = nullptr);

// One call a line, the carried state above as comments; a drawing call
// begins with its step's number, the calls up to step `marked` with "> ".
// UTF-8.
std::string FrameCallsText(const FrameCallList& list, std::optional<int> marked = std::nullopt);

}  // namespace kalv
