/*
 * Builds a frame's call listing in three stages: the GL state the context holds is read back as
 * the calls that would set it, the frame is drawn through a recording layer, and the result is
 * written out as text. StartFrameCalls has to run before anything is drawn, because it queries the
 * live context, which must be current. The frame recorded before serves only to tell which carried
 * values its example set.
 */
#include "FrameCallList.h"

#include "Cp1252.h"
#include "Scenes.h"

#include <QCoreApplication>

namespace kalv {
namespace {

CallRecord Call(const char* function, std::initializer_list<std::pair<ArgKind, double>> args)
{
    CallRecord call;
    call.function = function;
    for (const auto& [kind, value] : args)
        call.Add(kind, value);
    return call;
}

// The current on/off state is told as the call that would produce it, so a disabled capability is
// listed as glDisable.
CallRecord Switch(GLenum cap)
{
    return Call(glIsEnabled(cap) == GL_TRUE ? "glEnable" : "glDisable", {{ArgKind::Enum, cap}});
}

// What a carried call sets: a switch by its capability, the others by their function.
std::string StateKey(const CallRecord& call)
{
    // Enabling and disabling share one key, so the later of the two decides: glEnable(GL_LIGHTING)
    // followed by glDisable(GL_LIGHTING) counts as one state set twice.
    const std::string function = call.function;
    if (function == "glEnable" || function == "glDisable")
        return "switch " + CallEnumName(static_cast<GLenum>(call.values[0]));
    // One function sets several independent states here, so the parameter name has to be part of
    // the key.
    if (function == "glLightModelf")
        return function + ' ' + CallEnumName(static_cast<GLenum>(call.values[0]));
    return function;
}

// The loop variable is unsigned because a byte above 0x7F would be negative in a signed char and
// reach the lookup as the wrong value.
std::string Utf8(const std::string& cp1252)
{
    std::u32string wide;
    for (unsigned char c : cp1252)
        wide += Cp1252ToUnicode(c);
    return QString::fromStdU32String(wide).toStdString();
}

std::string Translated(const char* source)
{
    return QCoreApplication::translate("FrameCalls", source).toStdString();
}

}  // namespace

std::vector<CallRecord> CarriedStateCalls()
{
    // These are GL's own initial values; a query that fails leaves its variable untouched, so the
    // listing then shows the default.
    GLdouble clearDepth = 1.0, range[2] = {0.0, 1.0};
    GLint depthFunc = GL_LESS, cullMode = GL_BACK, frontFace = GL_CCW;
    GLboolean mask = GL_TRUE, twoSide = GL_FALSE;
    GLfloat factor = 0.0f, units = 0.0f;
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clearDepth);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    glGetDoublev(GL_DEPTH_RANGE, range);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetIntegerv(GL_FRONT_FACE, &frontFace);
    glGetBooleanv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    return {
        Call("glClearDepth", {{ArgKind::Double, clearDepth}}),
        Switch(GL_DEPTH_TEST),
        Call("glDepthFunc", {{ArgKind::Enum, static_cast<double>(depthFunc)}}),
        Call("glDepthMask", {{ArgKind::Boolean, mask == GL_TRUE ? 1.0 : 0.0}}),
        Call("glDepthRange", {{ArgKind::Double, range[0]}, {ArgKind::Double, range[1]}}),
        Switch(GL_POLYGON_OFFSET_FILL),
        Call("glPolygonOffset", {{ArgKind::Float, factor}, {ArgKind::Float, units}}),
        Switch(GL_CULL_FACE),
        Call("glCullFace", {{ArgKind::Enum, static_cast<double>(cullMode)}}),
        Call("glFrontFace", {{ArgKind::Enum, static_cast<double>(frontFace)}}),
        Switch(GL_LIGHTING),
        Call("glLightModelf", {{ArgKind::Enum, GL_LIGHT_MODEL_TWO_SIDE}, {ArgKind::Float, twoSide ? 1.0 : 0.0}}),
    };
}

FrameCallList StartFrameCalls(const ViewState& state, const FrameCallList* previous)
{
    FrameCallList list;
    for (CallRecord& call : CarriedStateCalls()) {
        CarriedCall carried{std::move(call), {}};
        // The last call of the frame before that set this state, if it set it to this.
        if (previous) {
            const std::string key = StateKey(carried.call);
            // Searching from the end finds the call that had the last word. If its text differs
            // from the current state, something changed the state afterwards, and madeBy stays
            // empty; so it does when that frame made no such call.
            for (auto it = previous->calls.rbegin(); it != previous->calls.rend(); ++it)
                if (StateKey(*it) == key) {
                    if (CallText(*it) == CallText(carried.call))
                        carried.madeBy = previous->example;
                    break;
                }
        }
        list.carried.push_back(std::move(carried));
    }
    // Without a number the example stays empty, and a later frame then names no origin for states
    // set here.
    if (const char* number = ExampleNumber(state.ExampleId))
        list.example = number;
    return list;
}

FrameCallList RecordFrameCalls(ViewState& state, const FieldValues& fields, ClientSize client,
                               const FontBases& fonts, const FrameEdits& edits, const FrameCallList* previous)
{
    FrameCallList list = StartFrameCalls(state, previous);
    // The layer writes into list.calls, so the list must outlive it. The caller's marker is handed
    // to the layer because the copied fonts below replace it with the layer itself.
    CallLayer layer(edits, &list.calls, fonts.Marker);
    FontBases recorded = fonts;
    recorded.Marker = &layer;
    recorded.Calls = &layer;
    DrawFrame(state, fields, client, recorded);
    return list;
}

std::string FrameCallsText(const FrameCallList& list, std::optional<int> marked)
{
    std::string out = "// " + Translated(QT_TRANSLATE_NOOP("FrameCalls", "Zustand vom letzten Bild:")) + '\n';
    for (const CarriedCall& carried : list.carried) {
        out += "//   " + CallText(carried.call);
        if (!carried.madeBy.empty())
            out += ' ' + QCoreApplication::translate("FrameCalls", "aus Beispiel %1")
                             .arg(QString::fromStdString(carried.madeBy))
                             .toStdString();
        out += '\n';
    }
    const std::string edited = Translated(QT_TRANSLATE_NOOP("FrameCalls", "geändert"));
    const std::string added = Translated(QT_TRANSLATE_NOOP("FrameCalls", "hinzugefügt"));
    for (const CallRecord& call : list.calls) {
        // Calls that draw nothing are marked too, by the step they carry.
        out += marked && call.step <= *marked ? "> " : "  ";
        const std::string step = std::to_string(call.step);
        // Pads the number to four columns: "7" gets three spaces, "12" two, "123" one; from 1000
        // on a single space still separates it from the call.
        out += call.draws ? step + std::string(step.size() < 3 ? 4 - step.size() : 1, ' ') : std::string(4, ' ');
        out += Utf8(CallText(call));
        std::string note;
        if (call.draws && !call.object.empty())
            note = call.object;
        if (call.edited)
            note += (note.empty() ? "" : ", ") + edited;
        if (call.added)
            note += (note.empty() ? "" : ", ") + added;
        if (!note.empty())
            out += "  // " + note;
        out += '\n';
    }
    return out;
}

}  // namespace kalv
