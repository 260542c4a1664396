#pragma once
// Which arguments of the frame's calls a learner may change in the calls
// pane, what each one sets in the frame's edits, the values GL allows for
// an enumerant there, the steps a drag takes, the rules a typed number
// meets (the depth lab's, LabRules.h) and the one line that explains it.

#include "FrameCalls.h"

#include <QString>

#include <optional>
#include <vector>

namespace kalv {

enum class EditedValue {
    ClearDepth,
    ZNear,
    ZFar,
    Cull,       // glEnable / glDisable(GL_CULL_FACE): the function itself
    CullFace,
    DepthFunc,
    DepthMask,
    DepthRangeNear,
    DepthRangeFar,
    OffsetFactor,
    OffsetUnits,
    FrontFace,
};

struct EditableArg {
    int index;  // the argument's place in the call
    EditedValue value;
};

// The arguments of this call a learner may change; none for most calls.
std::vector<EditableArg> EditableArgs(const CallRecord& call);

// A number, else a choice among enumerants (or on/off).
bool IsNumber(EditedValue value);
// The values GL allows there, in the order a click steps through them
// (GL_TRUE/GL_FALSE, and 1/0 for culling on/off).
std::vector<GLenum> Choices(EditedValue value);
// The choice after `current`, from the first again after the last.
GLenum NextChoice(EditedValue value, GLenum current);

// Why `text` cannot stand for this argument of `call` (the call shows the
// other plane, the other bound); none when it can.
std::optional<QString> NumberFault(EditedValue value, const QString& text, const CallRecord& call);
// The value a drag of `pixels` to the right makes of `from` (fine: a tenth
// of the step), kept within the rules.
double Dragged(EditedValue value, double from, int pixels, bool fine, const CallRecord& call);

// The edits with this argument set; a bound or term set alone keeps its
// partner as the call shows it.
void SetNumber(FrameEdits& edits, EditedValue value, double number, const CallRecord& call);
void SetChoice(FrameEdits& edits, EditedValue value, GLenum choice);

// The argument as C writes it in the listing: "0.98", "GL_LESS".
QString ArgText(const CallRecord& call, int index);

// One line on what the argument does, in the language installed.
QString ArgHelp(EditedValue value);

// The states a frame may gain by "Zustand hinzufügen": the edit that adds
// the call with GL's initial value, and its name.
struct AddableState {
    const char* function;
    void (*add)(FrameEdits& edits);
    bool (*present)(const FrameEdits& edits);
};
const std::vector<AddableState>& AddableStates();

}  // namespace kalv
