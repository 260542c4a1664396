/*
 * Finds which arguments of a recorded GL call can be edited and turns typed, dragged or chosen
 * values into FrameEdits. EditableArgs is the base: the pair lookup searches its result for the
 * other half of a near/far or factor/units pair, which the checks and SetNumber need. Numbers are
 * meant to pass NumberFault or come from Dragged before SetNumber, which stores what it gets
 * without checking. Enums and switches go through Choices, NextChoice and SetChoice instead.
 */
#include "CallEditing.h"

#include "LabRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kalv {
namespace {

bool Is(const CallRecord& call, const char* function)
{
    // Compares the text, so it does not matter where the name is stored; the name must not be
    // null.
    return std::strcmp(call.function, function) == 0;
}

double Arg(const CallRecord& call, int index)
{
    // An argument beyond the recorded count reads as 0.0. Only the upper end is tested, so the
    // index must not be negative.
    return index < call.count ? call.values[static_cast<std::size_t>(index)] : 0.0;
}

// Where the call's partner of a plane or a bound stands.
int PartnerIndex(const CallRecord& call, EditedValue value)
{
    // The call's own editable arguments are searched, so the position fits the function: for ZNear
    // the far plane is at 3 in gluPerspective but at 5 in glOrtho. A value without a partner, such
    // as ClearDepth, gives -1.
    for (const EditableArg& arg : EditableArgs(call)) {
        const bool pair = (value == EditedValue::ZNear && arg.value == EditedValue::ZFar) ||
                          (value == EditedValue::ZFar && arg.value == EditedValue::ZNear) ||
                          (value == EditedValue::DepthRangeNear && arg.value == EditedValue::DepthRangeFar) ||
                          (value == EditedValue::DepthRangeFar && arg.value == EditedValue::DepthRangeNear) ||
                          (value == EditedValue::OffsetFactor && arg.value == EditedValue::OffsetUnits) ||
                          (value == EditedValue::OffsetUnits && arg.value == EditedValue::OffsetFactor);
        if (pair)
            return arg.index;
    }
    return -1;
}

double Partner(const CallRecord& call, EditedValue value, double otherwise)
{
    // `otherwise` stands in when the call holds no partner; each caller picks a value that suits
    // its own check or edit.
    const int index = PartnerIndex(call, value);
    return index < 0 ? otherwise : Arg(call, index);
}

bool Allowed(EditedValue value, double number, const CallRecord& call)
{
    // The drag's counterpart to NumberFault: the same rules, but only yes or no. A rule changed in
    // one must be changed in the other. Choices are not numbers and give false.
    switch (value) {
    case EditedValue::ClearDepth:
        return ClearDepthAllowed(number);
    case EditedValue::DepthRangeNear:
    case EditedValue::DepthRangeFar:
        return DepthRangeAllowed(number);
    case EditedValue::OffsetFactor:
    case EditedValue::OffsetUnits:
        return PolygonOffsetAllowed(number);
    case EditedValue::ZNear:
        // A plane must be valid by itself and also fit the other plane in the same call, so moving
        // one can fail because of the other.
        return PlaneAllowed(number) && PlanesInOrder(number, Partner(call, value, kLabFar));
    case EditedValue::ZFar:
        return PlaneAllowed(number) && PlanesInOrder(Partner(call, value, kLabNear), number);
    default:
        return false;
    }
}

double Step(EditedValue value, double from)
{
    switch (value) {
    case EditedValue::ClearDepth:
    case EditedValue::DepthRangeNear:
    case EditedValue::DepthRangeFar:
        return 0.001;
    case EditedValue::OffsetFactor:
    case EditedValue::OffsetUnits:
        return 0.1;
    default:
        // The planes by a hundredth of where they are: near 1 by 0.01, far 100 by 1.
        return std::max(std::fabs(from) / 100.0, 1e-4);
    }
}

}  // namespace

// The first number in each pair is the argument's zero-based position in the GL call.
// gluPerspective takes angle and aspect first, so its planes are at 2 and 3; glOrtho and glFrustum
// take four sides first, so theirs are at 4 and 5.
std::vector<EditableArg> EditableArgs(const CallRecord& call)
{
    if (Is(call, "glClearDepth"))
        return {{0, EditedValue::ClearDepth}};
    if (Is(call, "gluPerspective"))
        return {{2, EditedValue::ZNear}, {3, EditedValue::ZFar}};
    if (Is(call, "glOrtho") || Is(call, "glFrustum"))
        return {{4, EditedValue::ZNear}, {5, EditedValue::ZFar}};
    // The recorded value is a double and is cast back to compare it with the enum. Other
    // capabilities fall through to the empty list, so they are not editable.
    if ((Is(call, "glEnable") || Is(call, "glDisable")) && static_cast<GLenum>(Arg(call, 0)) == GL_CULL_FACE)
        return {{0, EditedValue::Cull}};
    if (Is(call, "glCullFace"))
        return {{0, EditedValue::CullFace}};
    if (Is(call, "glDepthFunc"))
        return {{0, EditedValue::DepthFunc}};
    if (Is(call, "glDepthMask"))
        return {{0, EditedValue::DepthMask}};
    if (Is(call, "glDepthRange"))
        return {{0, EditedValue::DepthRangeNear}, {1, EditedValue::DepthRangeFar}};
    if (Is(call, "glPolygonOffset"))
        return {{0, EditedValue::OffsetFactor}, {1, EditedValue::OffsetUnits}};
    if (Is(call, "glFrontFace"))
        return {{0, EditedValue::FrontFace}};
    return {};
}

bool IsNumber(EditedValue value)
{
    // The default is "number", so a new value chosen from a list must be added here as well as in
    // Choices.
    switch (value) {
    case EditedValue::Cull:
    case EditedValue::CullFace:
    case EditedValue::DepthFunc:
    case EditedValue::DepthMask:
    case EditedValue::FrontFace:
        return false;
    default:
        return true;
    }
}

std::vector<GLenum> Choices(EditedValue value)
{
    switch (value) {
    case EditedValue::DepthFunc:
        // The order matters: NextChoice steps through it from left to right.
        return {GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_GEQUAL, GL_NOTEQUAL, GL_ALWAYS, GL_NEVER};
    case EditedValue::CullFace:
        return {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK};
    case EditedValue::FrontFace:
        return {GL_CCW, GL_CW};
    case EditedValue::DepthMask:
    case EditedValue::Cull:
        // For Cull these stand for on and off. The call itself carries GL_CULL_FACE as its
        // argument, and its state lies in whether it is glEnable or glDisable, so that argument is
        // not one of these choices.
        return {GL_TRUE, GL_FALSE};
    default:
        return {};
    }
}

// Steps through the list and wraps: GL_LESS leads to GL_LEQUAL, and GL_NEVER back to GL_LESS. A
// current value not in the list also leads to the first. Call it only for values that have
// choices, since front() needs a list that is not empty.
GLenum NextChoice(EditedValue value, GLenum current)
{
    const std::vector<GLenum> choices = Choices(value);
    const auto at = std::find(choices.begin(), choices.end(), current);
    if (at == choices.end() || at + 1 == choices.end())
        return choices.front();
    return *(at + 1);
}

// No result means the text is accepted; otherwise the result is the message to show. The number is
// tested for presence first in each case, as text that gives no number must not be dereferenced.
std::optional<QString> NumberFault(EditedValue value, const QString& text, const CallRecord& call)
{
    const std::optional<double> number = LabNumber(text);
    switch (value) {
    case EditedValue::ClearDepth:
        if (!number || !ClearDepthAllowed(*number))
            return ClearDepthFault(text);
        break;
    case EditedValue::DepthRangeNear:
    case EditedValue::DepthRangeFar:
        if (!number || !DepthRangeAllowed(*number))
            return DepthRangeFault(text);
        break;
    case EditedValue::OffsetFactor:
    case EditedValue::OffsetUnits:
        if (!number || !PolygonOffsetAllowed(*number))
            return PolygonOffsetFault(text);
        break;
    case EditedValue::ZNear: {
        if (!number || !PlaneAllowed(*number))
            return NearFault(text);
        // The order of the planes is checked only once the number itself has passed, so the
        // message names the nearer cause first.
        const double zFar = Partner(call, value, kLabFar);
        if (!PlanesInOrder(*number, zFar))
            return PlanesFault(*number, zFar);
        break;
    }
    case EditedValue::ZFar: {
        if (!number || !PlaneAllowed(*number))
            return FarFault(text);
        const double zNear = Partner(call, value, kLabNear);
        if (!PlanesInOrder(zNear, *number))
            return PlanesFault(zNear, *number);
        break;
    }
    default:
        // An empty message is still a fault: a value picked from a list never accepts a typed
        // number.
        return QString();
    }
    return std::nullopt;
}

double Dragged(EditedValue value, double from, int pixels, bool fine, const CallRecord& call)
{
    // The step depends on `from`, so passing the drag's starting value each time keeps it
    // constant. A near plane at 1 moved by 7 pixels goes to 1.07, or to 1.007 with `fine`.
    // Negative pixels lower the value.
    const double step = Step(value, from) * (fine ? 0.1 : 1.0);
    double to = from + step * pixels;
    // Rounded to the step, so that a drag shows numbers a learner can read.
    to = std::round(to / step) * step;
    if (Allowed(value, to, call))
        return to;
    // Stopped at the edge the drag ran into, a step inside.
    switch (value) {
    case EditedValue::ClearDepth:
    case EditedValue::DepthRangeNear:
    case EditedValue::DepthRangeFar:
        // A clear depth of 0.995 dragged by 10 pixels would be 1.005 and becomes 1.
        return std::clamp(to, 0.0, 1.0);
    case EditedValue::OffsetFactor:
    case EditedValue::OffsetUnits:
        return std::clamp(to, -1e6, 1e6);
    default:
        // A plane's limit depends on its partner, so there is no fixed range to clamp to; the
        // value stays where the drag began.
        return from;
    }
}

void SetNumber(FrameEdits& edits, EditedValue value, double number, const CallRecord& call)
{
    // The planes have a field each and are set alone. Depth range and polygon offset are stored as
    // pairs, so the half not being edited is taken from the call: a near value of 0.2 on
    // glDepthRange(0, 1) stores {0.2, 1}.
    switch (value) {
    case EditedValue::ClearDepth:
        edits.clearDepth = number;
        break;
    case EditedValue::ZNear:
        edits.zNear = number;
        break;
    case EditedValue::ZFar:
        edits.zFar = number;
        break;
    case EditedValue::DepthRangeNear:
        // If the call has no far value, 1 is used, which is GL's initial one; the near side falls
        // back to 0 in the same way.
        edits.depthRange = std::array<double, 2>{number, Partner(call, value, 1.0)};
        break;
    case EditedValue::DepthRangeFar:
        edits.depthRange = std::array<double, 2>{Partner(call, value, 0.0), number};
        break;
    case EditedValue::OffsetFactor:
        // The offset is kept as float, the type glPolygonOffset takes, so digits beyond float
        // precision are lost here.
        edits.polygonOffset =
            std::array<float, 2>{static_cast<float>(number), static_cast<float>(Partner(call, value, 0.0))};
        break;
    case EditedValue::OffsetUnits:
        edits.polygonOffset =
            std::array<float, 2>{static_cast<float>(Partner(call, value, 0.0)), static_cast<float>(number)};
        break;
    default:
        break;
    }
}

void SetChoice(FrameEdits& edits, EditedValue value, GLenum choice)
{
    switch (value) {
    case EditedValue::Cull:
        // Cull and DepthMask are kept as booleans, and anything other than GL_TRUE counts as off.
        // The other choices store the enum as given.
        edits.cull = choice == GL_TRUE;
        break;
    case EditedValue::CullFace:
        edits.cullFace = choice;
        break;
    case EditedValue::DepthFunc:
        edits.depthFunc = choice;
        break;
    case EditedValue::DepthMask:
        edits.depthMask = choice == GL_TRUE;
        break;
    case EditedValue::FrontFace:
        edits.frontFace = choice;
        break;
    default:
        break;
    }
}

// Lets CallText format a single argument, so that it reads the same as in the full line of the
// call. The index must be that of a recorded argument, as it is not checked here.
QString ArgText(const CallRecord& call, int index)
{
    CallRecord one;
    one.function = "f";
    one.Add(call.kinds[static_cast<std::size_t>(index)], call.values[static_cast<std::size_t>(index)]);
    const std::string text = CallText(one);  // "f(...);"
    // Cuts the two characters "f(" at the front and ");" at the end: from "f(1.0);", seven long,
    // three characters from position 2 remain. A longer name above would shift both numbers.
    return QString::fromStdString(text.substr(2, text.size() - 4));
}

QString ArgHelp(EditedValue value)
{
    // Each text is only marked for extraction in the switch and translated once at the end. The
    // context in the marks and in that call must stay the same, or the translation is not found.
    const char* help = "";
    switch (value) {
    case EditedValue::ClearDepth:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "depth: der Wert, mit dem glClear den Tiefenpuffer füllt; kleiner → Fernes fällt weg");
        break;
    case EditedValue::ZNear:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "zNear: Abstand der nahen Ebene vom Auge; kleiner → weniger Genauigkeit in der Ferne");
        break;
    case EditedValue::ZFar:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "zFar: Abstand der fernen Ebene vom Auge; was dahinter liegt, wird abgeschnitten");
        break;
    case EditedValue::Cull:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "GL_CULL_FACE: an → die Flächen der Seite von glCullFace werden nicht gezeichnet");
        break;
    case EditedValue::CullFace:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "mode: welche Seite wegfällt, wenn GL_CULL_FACE an ist");
        break;
    case EditedValue::DepthFunc:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "func: wann ein Fragment den gespeicherten Tiefenwert besiegt (GL_LESS: wenn es näher ist)");
        break;
    case EditedValue::DepthMask:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "flag: GL_FALSE → der Test gilt weiter, aber kein Tiefenwert wird geschrieben");
        break;
    case EditedValue::DepthRangeNear:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "nearVal: der gespeicherte Tiefenwert der nahen Ebene (0 bis 1)");
        break;
    case EditedValue::DepthRangeFar:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "farVal: der gespeicherte Tiefenwert der fernen Ebene (0 bis 1)");
        break;
    case EditedValue::OffsetFactor:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "factor: Versatz der Tiefe je Neigung der Fläche; größer → schräge Flächen rücken weiter weg");
        break;
    case EditedValue::OffsetUnits:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "units: Versatz in kleinsten Tiefenschritten des Puffers");
        break;
    case EditedValue::FrontFace:
        help = QT_TRANSLATE_NOOP("kalv::CallsPanel", "mode: welche Umlaufrichtung der Ecken die Vorderseite ist");
        break;
    }
    return QCoreApplication::translate("kalv::CallsPanel", help);
}

const std::vector<AddableState>& AddableStates()
{
    // Each row holds a function name, a setter that puts the edit in force and a test whether it
    // is already set; both must use the same field. The setters start from GL's initial values,
    // such as GL_LESS and the range 0 to 1, so a newly added call begins at the neutral setting.
    static const std::vector<AddableState> states{
        {"glDepthFunc", [](FrameEdits& e) { e.depthFunc = GL_LESS; },
         [](const FrameEdits& e) { return e.depthFunc.has_value(); }},
        {"glDepthMask", [](FrameEdits& e) { e.depthMask = true; },
         [](const FrameEdits& e) { return e.depthMask.has_value(); }},
        {"glDepthRange", [](FrameEdits& e) { e.depthRange = std::array<double, 2>{0.0, 1.0}; },
         [](const FrameEdits& e) { return e.depthRange.has_value(); }},
        {"glPolygonOffset", [](FrameEdits& e) { e.polygonOffset = std::array<float, 2>{0.0f, 0.0f}; },
         [](const FrameEdits& e) { return e.polygonOffset.has_value(); }},
        {"glFrontFace", [](FrameEdits& e) { e.frontFace = GL_CCW; },
         [](const FrameEdits& e) { return e.frontFace.has_value(); }},
    };
    return states;
}

}  // namespace kalv
