/*
 * Passes a frame's GL, GLU and GLUT calls on to the real libraries, swapping in the edited values
 * and, when asked, writing down what was passed. A call goes through Record, which appends an
 * entry or returns nullptr, then through the argument helpers, and then to GL. Clear does more:
 * after clearing it saves the GL states once and issues the edits as extra calls, and Undo later
 * restores from that saved copy. LayerForEdits decides between frames whether the layer is kept,
 * changed, undone or dropped. CallText and CallEnumName turn the finished records into C source
 * text.
 */
#include "FrameCalls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kalv {

// kept_ starts empty, so until Change is called every edit counts as one to be undone. The
// recording and the inner marker are borrowed pointers: both must outlive their use here or be
// replaced through Listen.
CallLayer::CallLayer(FrameEdits edits, std::vector<CallRecord>* recording, ObjectMarker* inner)
    : edits_(edits), recording_(recording), inner_(inner)
{
}

// Touches neither GL nor saved_. The new values reach GL with the next calls, and the states saved
// earlier stay the ones to go back to.
void CallLayer::Change(const FrameEdits& edits, const FrameEdits& kept)
{
    edits_ = edits;
    kept_ = kept;
}

namespace {

// The edits made over the kept ones: each that differs from the kept.
FrameEdits OverKept(const FrameEdits& edits, const FrameEdits& kept)
{
    FrameEdits own;
    auto take = [](auto& mine, const auto& all, const auto& kepts) {
        if (all != kepts)
            mine = all;
    };
    take(own.clearDepth, edits.clearDepth, kept.clearDepth);
    take(own.depthFunc, edits.depthFunc, kept.depthFunc);
    take(own.depthMask, edits.depthMask, kept.depthMask);
    take(own.depthRange, edits.depthRange, kept.depthRange);
    take(own.polygonOffset, edits.polygonOffset, kept.polygonOffset);
    take(own.zNear, edits.zNear, kept.zNear);
    take(own.zFar, edits.zFar, kept.zFar);
    take(own.frontFace, edits.frontFace, kept.frontFace);
    take(own.cull, edits.cull, kept.cull);
    take(own.cullFace, edits.cullFace, kept.cullFace);
    return own;
}

}  // namespace

// Call this between frames, before drawing. The returned pointer points into the caller's
// optional, so it holds only until that optional is reset or destroyed. A new layer records
// nothing until Listen gives it a vector.
CallLayer* LayerForEdits(std::optional<CallLayer>& layer, const FrameEdits& edits, const FrameEdits& kept)
{
    // With the same edits and the same kept part nothing happens, so the saved states live on from
    // frame to frame.
    if (!layer || layer->Edits() != edits || layer->Kept() != kept) {
        // The part over the kept edits undone, when it changes: put back as
        // the frames with the kept edits alone would have left it. The kept
        // part changing (another lesson page) undoes nothing, and one layer
        // goes on, so that it still knows what to put back of the rest later.
        if (layer && OverKept(layer->Edits(), layer->Kept()) != OverKept(edits, kept))
            layer->Undo();
        if (!edits.Any())
            layer.reset();
        else if (layer)
            layer->Change(edits, kept);
        else
            layer.emplace(edits).Change(edits, kept);
    }
    return layer ? &*layer : nullptr;
}

// Belongs between objects, not inside one: with depth_ back at 0, an EndObject for an object
// already open would take it to -1, and the next outermost object would not be noticed. Edits and
// saved states are left alone.
void CallLayer::Listen(std::vector<CallRecord>* recording, ObjectMarker* inner)
{
    recording_ = recording;
    inner_ = inner;
    depth_ = 0;
    objects_ = 0;
    object_.clear();
}

// Only the outermost object names the calls and advances the step. For B begun inside A, calls in
// both are recorded under A with step 1, while inner_ still hears of both.
void CallLayer::BeginObject(std::string_view name, ObjectKind kind)
{
    if (depth_++ == 0) {
        ++objects_;
        object_ = std::string(name);
    }
    if (inner_)
        inner_->BeginObject(name, kind);
}

// Must pair with a BeginObject. The name is cleared when the outermost object ends but objects_ is
// not, so calls between the first and second objects have an empty name and still step 1.
void CallLayer::EndObject()
{
    if (--depth_ == 0)
        object_.clear();
    if (inner_)
        inner_->EndObject();
}

// The pointer is good only until the next Record, because emplace_back may move the vector's
// elements. Fill in one record completely before starting another. nullptr means nobody is
// listening, and the helpers below accept it.
CallRecord* CallLayer::Record(const char* function, bool draws)
{
    if (!recording_)
        return nullptr;
    CallRecord& call = recording_->emplace_back();
    call.function = function;
    call.object = object_;
    call.step = objects_;
    call.draws = draws;
    return &call;
}

namespace {

// Takes nullptr so that callers need no test of their own. A double holds GLenum, GLint and
// GLfloat values exactly, so one array serves all argument kinds.
void Add(CallRecord* call, ArgKind kind, double value)
{
    if (call)
        call->Add(kind, value);
}

void MarkEdited(CallRecord* call, bool edited)
{
    if (call && edited)
        call->edited = true;
}

void MarkAdded(CallRecord* call)
{
    if (call)
        call->added = true;
}

}  // namespace

// Runs only while saved_ is empty. Doing it again on a later frame would read the edits back from
// GL and take them for the states to restore. The queries need the context current and must not
// fall between glBegin and glEnd.
void CallLayer::SaveStates()
{
    SavedStates s;
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &s.clearDepth);
    glGetDoublev(GL_DEPTH_RANGE, s.depthRange);
    glGetIntegerv(GL_DEPTH_FUNC, &s.depthFunc);
    glGetIntegerv(GL_FRONT_FACE, &s.frontFace);
    glGetIntegerv(GL_CULL_FACE_MODE, &s.cullFace);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
    s.offsetFill = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    s.cull = glIsEnabled(GL_CULL_FACE);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &s.offsetFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &s.offsetUnits);
    saved_ = s;
}

// Restores only states named in edits_, so anything else the frames set is left as it is. zNear
// and zFar have no entry: they only replace arguments of the projection calls.
void CallLayer::Undo()
{
    if (!saved_)
        return;
    const SavedStates& s = *saved_;
    if (edits_.clearDepth)
        glClearDepth(s.clearDepth);
    if (edits_.depthFunc)
        glDepthFunc(static_cast<GLenum>(s.depthFunc));
    if (edits_.depthMask)
        glDepthMask(s.depthMask);
    if (edits_.depthRange)
        glDepthRange(s.depthRange[0], s.depthRange[1]);
    // The edit sets the two numbers and switches the capability on, so both parts are restored,
    // each from its own saved value.
    if (edits_.polygonOffset) {
        glPolygonOffset(s.offsetFactor, s.offsetUnits);
        s.offsetFill ? glEnable(GL_POLYGON_OFFSET_FILL) : glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (edits_.frontFace)
        glFrontFace(static_cast<GLenum>(s.frontFace));
    if (edits_.cull)
        s.cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    if (edits_.cullFace)
        glCullFace(static_cast<GLenum>(s.cullFace));
    // Emptying the copy makes a second Undo do nothing and lets the next edited Clear save fresh
    // states.
    saved_.reset();
}

// Called from Clear once the clearing is done. Each state is recorded as an added call and then
// set in GL; zNear and zFar alone cause a save but no added call.
void CallLayer::AddEditedStates()
{
    if (!saved_ && edits_.Any())
        SaveStates();
    // The kept edits' calls are the scene's own: what they set is what the
    // frames would have left without the others, and Undo puts it back.
    if (saved_) {
        SavedStates& s = *saved_;
        if (kept_.clearDepth)
            s.clearDepth = *kept_.clearDepth;
        if (kept_.depthFunc)
            s.depthFunc = static_cast<GLint>(*kept_.depthFunc);
        if (kept_.depthMask)
            s.depthMask = *kept_.depthMask ? GL_TRUE : GL_FALSE;
        if (kept_.depthRange) {
            s.depthRange[0] = (*kept_.depthRange)[0];
            s.depthRange[1] = (*kept_.depthRange)[1];
        }
        if (kept_.polygonOffset) {
            s.offsetFactor = (*kept_.polygonOffset)[0];
            s.offsetUnits = (*kept_.polygonOffset)[1];
            s.offsetFill = GL_TRUE;
        }
        if (kept_.frontFace)
            s.frontFace = static_cast<GLint>(*kept_.frontFace);
        if (kept_.cull)
            s.cull = *kept_.cull ? GL_TRUE : GL_FALSE;
        if (kept_.cullFace)
            s.cullFace = static_cast<GLint>(*kept_.cullFace);
    }
    // Each one as the call a learner would write after the clear.
    if (edits_.clearDepth) {
        CallRecord* call = Record("glClearDepth");
        Add(call, ArgKind::Double, *edits_.clearDepth);
        MarkAdded(call);
        glClearDepth(*edits_.clearDepth);
    }
    if (edits_.depthFunc) {
        CallRecord* call = Record("glDepthFunc");
        Add(call, ArgKind::Enum, *edits_.depthFunc);
        MarkAdded(call);
        glDepthFunc(*edits_.depthFunc);
    }
    // GL's depth mask also governs glClear. Set to GL_FALSE here, after the clear, it leaves this
    // frame's depth clear done but stops the next one from resetting the depth buffer.
    if (edits_.depthMask) {
        CallRecord* call = Record("glDepthMask");
        Add(call, ArgKind::Boolean, *edits_.depthMask ? 1.0 : 0.0);
        MarkAdded(call);
        glDepthMask(*edits_.depthMask ? GL_TRUE : GL_FALSE);
    }
    if (edits_.depthRange) {
        CallRecord* call = Record("glDepthRange");
        Add(call, ArgKind::Double, (*edits_.depthRange)[0]);
        Add(call, ArgKind::Double, (*edits_.depthRange)[1]);
        MarkAdded(call);
        glDepthRange((*edits_.depthRange)[0], (*edits_.depthRange)[1]);
    }
    if (edits_.polygonOffset) {
        CallRecord* call = Record("glPolygonOffset");
        Add(call, ArgKind::Float, (*edits_.polygonOffset)[0]);
        Add(call, ArgKind::Float, (*edits_.polygonOffset)[1]);
        MarkAdded(call);
        glPolygonOffset((*edits_.polygonOffset)[0], (*edits_.polygonOffset)[1]);
        // The offset has no effect on filled polygons until this capability is on, hence a second
        // call. The first record is complete by now, as this Record may invalidate its pointer.
        CallRecord* enable = Record("glEnable");
        Add(enable, ArgKind::Enum, GL_POLYGON_OFFSET_FILL);
        MarkAdded(enable);
        glEnable(GL_POLYGON_OFFSET_FILL);
    }
    if (edits_.frontFace) {
        CallRecord* call = Record("glFrontFace");
        Add(call, ArgKind::Enum, *edits_.frontFace);
        MarkAdded(call);
        glFrontFace(*edits_.frontFace);
    }
    // Sets culling even for frames that never mention it; Enable and Disable then hold the edit
    // against frames that do.
    if (edits_.cull) {
        CallRecord* call = Record(*edits_.cull ? "glEnable" : "glDisable");
        Add(call, ArgKind::Enum, GL_CULL_FACE);
        MarkAdded(call);
        *edits_.cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    if (edits_.cullFace) {
        CallRecord* call = Record("glCullFace");
        Add(call, ArgKind::Enum, *edits_.cullFace);
        MarkAdded(call);
        glCullFace(*edits_.cullFace);
    }
}

void CallLayer::Enable(GLenum cap)
{
    // Culling edited off turns the request round. This cannot loop, since Disable turns a request
    // round only when the edit is on.
    if (cap == GL_CULL_FACE && edits_.cull && !*edits_.cull)
        return Disable(cap);
    CallRecord* call = Record("glEnable");
    Add(call, ArgKind::Enum, cap);
    // Marked whenever a culling edit is in force, even if the frame asked for the same thing.
    MarkEdited(call, cap == GL_CULL_FACE && edits_.cull.has_value());
    glEnable(cap);
}

void CallLayer::Disable(GLenum cap)
{
    // Written out here rather than passed to Enable, so that the record shows glEnable, the call
    // GL receives, marked as edited.
    if (cap == GL_CULL_FACE && edits_.cull && *edits_.cull) {
        CallRecord* call = Record("glEnable");
        Add(call, ArgKind::Enum, cap);
        MarkEdited(call, true);
        glEnable(cap);
        return;
    }
    CallRecord* call = Record("glDisable");
    Add(call, ArgKind::Enum, cap);
    MarkEdited(call, cap == GL_CULL_FACE && edits_.cull.has_value());
    glDisable(cap);
}

void CallLayer::ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    CallRecord* call = Record("glClearColor");
    for (GLfloat v : {r, g, b, a})
        Add(call, ArgKind::Float, v);
    glClearColor(r, g, b, a);
}

// Edits are issued after glClear, so the states they add do not affect this clear. There is no
// once-per-frame guard: a frame that clears twice lists the added calls twice.
void CallLayer::Clear(GLbitfield mask)
{
    CallRecord* call = Record("glClear", true);
    Add(call, ArgKind::ClearBits, mask);
    glClear(mask);
    AddEditedStates();
}

// With an edit of 0.98 and a frame passing 1.0, GL gets 0.98 and the record shows 0.98, marked
// edited. Without an edit the frame's own value goes through.
void CallLayer::ClearDepth(GLclampd depth)
{
    const GLclampd used = edits_.clearDepth.value_or(depth);
    CallRecord* call = Record("glClearDepth");
    Add(call, ArgKind::Double, used);
    MarkEdited(call, edits_.clearDepth.has_value());
    glClearDepth(used);
}

void CallLayer::Viewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    CallRecord* call = Record("glViewport");
    for (GLint v : {x, y, w, h})
        Add(call, ArgKind::Integer, v);
    glViewport(x, y, w, h);
}

// Record may return nullptr, which Add ignores, so the two can be nested when there is a single
// argument.
void CallLayer::MatrixMode(GLenum mode)
{
    Add(Record("glMatrixMode"), ArgKind::Enum, mode);
    glMatrixMode(mode);
}

void CallLayer::LoadIdentity()
{
    Record("glLoadIdentity");
    glLoadIdentity();
}

// Either plane can be edited alone; the other keeps the frame's value. The sides stay as given,
// because in a parallel projection they do not depend on the near plane.
void CallLayer::Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    const GLdouble usedNear = edits_.zNear.value_or(n), usedFar = edits_.zFar.value_or(f);
    CallRecord* call = Record("glOrtho");
    for (GLdouble v : {l, r, b, t, usedNear, usedFar})
        Add(call, ArgKind::Double, v);
    MarkEdited(call, edits_.zNear || edits_.zFar);
    glOrtho(l, r, b, t, usedNear, usedFar);
}

void CallLayer::Frustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    // Another near plane with the same view: the window on it scales with it.
    const GLdouble usedNear = edits_.zNear.value_or(n), usedFar = edits_.zFar.value_or(f);
    // For r = 1 and n = 2, an edited near plane of 1 gives scale 0.5 and r = 0.5, so r / n stays
    // 0.5 and the angle of view is unchanged. Editing only the far plane leaves scale at 1. n must
    // not be zero, which glFrustum itself requires.
    const GLdouble scale = usedNear / n;
    CallRecord* call = Record("glFrustum");
    for (GLdouble v : {l * scale, r * scale, b * scale, t * scale, usedNear, usedFar})
        Add(call, ArgKind::Double, v);
    MarkEdited(call, edits_.zNear || edits_.zFar);
    glFrustum(l * scale, r * scale, b * scale, t * scale, usedNear, usedFar);
}

// The sixteen elements fill a record exactly. They are listed in memory order, which GL reads
// column by column.
void CallLayer::MultMatrixd(const GLdouble* m)
{
    CallRecord* call = Record("glMultMatrixd");
    for (int i = 0; i < 16; ++i)
        Add(call, ArgKind::DoubleVector, m[i]);
    glMultMatrixd(m);
}

void CallLayer::Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    CallRecord* call = Record("glRotatef");
    for (GLfloat v : {angle, x, y, z})
        Add(call, ArgKind::Float, v);
    glRotatef(angle, x, y, z);
}

void CallLayer::Translatef(GLfloat x, GLfloat y, GLfloat z)
{
    CallRecord* call = Record("glTranslatef");
    for (GLfloat v : {x, y, z})
        Add(call, ArgKind::Float, v);
    glTranslatef(x, y, z);
}

void CallLayer::PushMatrix()
{
    Record("glPushMatrix");
    glPushMatrix();
}

void CallLayer::PopMatrix()
{
    Record("glPopMatrix");
    glPopMatrix();
}

void CallLayer::Lightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    CallRecord* call = Record("glLightfv");
    Add(call, ArgKind::Enum, light);
    Add(call, ArgKind::Enum, pname);
    // params needs four readable elements whatever pname is, because params[i] is evaluated even
    // when nothing is recorded.
    for (int i = 0; i < 4; ++i)
        Add(call, ArgKind::FloatVector, params[i]);
    glLightfv(light, pname, params);
}

void CallLayer::LightModelf(GLenum pname, GLfloat param)
{
    CallRecord* call = Record("glLightModelf");
    Add(call, ArgKind::Enum, pname);
    Add(call, ArgKind::Float, param);
    glLightModelf(pname, param);
}

void CallLayer::Materialfv(GLenum face, GLenum pname, const GLfloat* params)
{
    CallRecord* call = Record("glMaterialfv");
    Add(call, ArgKind::Enum, face);
    Add(call, ArgKind::Enum, pname);
    // Every vector parameter the frame sets is four wide (colours).
    for (int i = 0; i < 4; ++i)
        Add(call, ArgKind::FloatVector, params[i]);
    glMaterialfv(face, pname, params);
}

void CallLayer::Materialf(GLenum face, GLenum pname, GLfloat param)
{
    CallRecord* call = Record("glMaterialf");
    Add(call, ArgKind::Enum, face);
    Add(call, ArgKind::Enum, pname);
    Add(call, ArgKind::Float, param);
    glMaterialf(face, pname, param);
}

void CallLayer::CullFace(GLenum mode)
{
    const GLenum used = edits_.cullFace.value_or(mode);
    CallRecord* call = Record("glCullFace");
    Add(call, ArgKind::Enum, used);
    MarkEdited(call, edits_.cullFace.has_value());
    glCullFace(used);
}

void CallLayer::Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    CallRecord* call = Record("glColor4f");
    for (GLfloat v : {r, g, b, a})
        Add(call, ArgKind::Float, v);
    glColor4f(r, g, b, a);
}

void CallLayer::Color3f(GLfloat r, GLfloat g, GLfloat b)
{
    CallRecord* call = Record("glColor3f");
    for (GLfloat v : {r, g, b})
        Add(call, ArgKind::Float, v);
    glColor3f(r, g, b);
}

void CallLayer::Color3fv(const GLfloat* v)
{
    CallRecord* call = Record("glColor3fv");
    for (int i = 0; i < 3; ++i)
        Add(call, ArgKind::FloatVector, v[i]);
    glColor3fv(v);
}

void CallLayer::LineWidth(GLfloat width)
{
    Add(Record("glLineWidth"), ArgKind::Float, width);
    glLineWidth(width);
}

// GL adds this base to each byte that CallLists passes, so it must be set before the text is
// drawn.
void CallLayer::ListBase(GLuint base)
{
    Add(Record("glListBase"), ArgKind::Integer, base);
    glListBase(base);
}

void CallLayer::RasterPos2f(GLfloat x, GLfloat y)
{
    CallRecord* call = Record("glRasterPos2f");
    Add(call, ArgKind::Float, x);
    Add(call, ArgKind::Float, y);
    glRasterPos2f(x, y);
}

// The pixel data goes to GL but is not kept in the record, which holds only the sizes, origin and
// move.
void CallLayer::Bitmap(GLsizei w, GLsizei h, GLfloat xo, GLfloat yo, GLfloat xm, GLfloat ym, const GLubyte* bits)
{
    CallRecord* call = Record("glBitmap");
    Add(call, ArgKind::Integer, w);
    Add(call, ArgKind::Integer, h);
    for (GLfloat v : {xo, yo, xm, ym})
        Add(call, ArgKind::Float, v);
    glBitmap(w, h, xo, yo, xm, ym, bits);
}

void CallLayer::CallLists(GLsizei n, const GLubyte* lists)
{
    // Tests the pointer itself instead of using Add, because the bytes go into text. They are
    // copied, so the record does not depend on the caller's buffer. n must not be negative.
    if (CallRecord* call = Record("glCallLists", true)) {
        call->Add(ArgKind::Integer, n);
        call->Add(ArgKind::Enum, GL_UNSIGNED_BYTE);
        call->text.assign(reinterpret_cast<const char*>(lists), static_cast<std::size_t>(n));
    }
    glCallLists(n, GL_UNSIGNED_BYTE, lists);
}

// The whole primitive counts as one drawing call: Begin carries the draws flag, while its vertices
// and End do not.
void CallLayer::Begin(GLenum mode)
{
    Add(Record("glBegin", true), ArgKind::Enum, mode);
    glBegin(mode);
}

void CallLayer::End()
{
    Record("glEnd");
    glEnd();
}

void CallLayer::Normal3f(GLfloat x, GLfloat y, GLfloat z)
{
    CallRecord* call = Record("glNormal3f");
    for (GLfloat v : {x, y, z})
        Add(call, ArgKind::Float, v);
    glNormal3f(x, y, z);
}

void CallLayer::Vertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    CallRecord* call = Record("glVertex3f");
    for (GLfloat v : {x, y, z})
        Add(call, ArgKind::Float, v);
    glVertex3f(x, y, z);
}

// Unlike Frustum, nothing needs scaling: gluPerspective works out the window from the angle and
// whichever near plane it is given.
void CallLayer::Perspective(GLdouble fovy, GLdouble aspect, GLdouble n, GLdouble f)
{
    const GLdouble usedNear = edits_.zNear.value_or(n), usedFar = edits_.zFar.value_or(f);
    CallRecord* call = Record("gluPerspective");
    for (GLdouble v : {fovy, aspect, usedNear, usedFar})
        Add(call, ArgKind::Double, v);
    MarkEdited(call, edits_.zNear || edits_.zFar);
    gluPerspective(fovy, aspect, usedNear, usedFar);
}

void CallLayer::LookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,
                       GLdouble uy, GLdouble uz)
{
    CallRecord* call = Record("gluLookAt");
    for (GLdouble v : {ex, ey, ez, cx, cy, cz, ux, uy, uz})
        Add(call, ArgKind::Double, v);
    gluLookAt(ex, ey, ez, cx, cy, cz, ux, uy, uz);
}

// The caller owns the result and gives it back through DeleteQuadric. gluNewQuadric returns null
// when memory runs out, and that is passed on as it is.
GLUquadric* CallLayer::NewQuadric()
{
    Record("gluNewQuadric");
    return gluNewQuadric();
}

void CallLayer::QuadricDrawStyle(GLUquadric* q, GLenum style)
{
    CallRecord* call = Record("gluQuadricDrawStyle");
    // The 0 only fills the slot. CallText writes the word quadric from the kind alone, so no
    // pointer ends up in a record.
    Add(call, ArgKind::Quadric, 0);
    Add(call, ArgKind::Enum, style);
    gluQuadricDrawStyle(q, style);
}

void CallLayer::DeleteQuadric(GLUquadric* q)
{
    Add(Record("gluDeleteQuadric"), ArgKind::Quadric, 0);
    gluDeleteQuadric(q);
}

void CallLayer::Cylinder(GLUquadric* q, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks)
{
    CallRecord* call = Record("gluCylinder", true);
    Add(call, ArgKind::Quadric, 0);
    for (GLdouble v : {base, top, height})
        Add(call, ArgKind::Double, v);
    Add(call, ArgKind::Integer, slices);
    Add(call, ArgKind::Integer, stacks);
    gluCylinder(q, base, top, height, slices, stacks);
}

void CallLayer::Sphere(GLUquadric* q, GLdouble radius, GLint slices, GLint stacks)
{
    CallRecord* call = Record("gluSphere", true);
    Add(call, ArgKind::Quadric, 0);
    Add(call, ArgKind::Double, radius);
    Add(call, ArgKind::Integer, slices);
    Add(call, ArgKind::Integer, stacks);
    gluSphere(q, radius, slices, stacks);
}

void CallLayer::SolidTorus(GLdouble inner, GLdouble outer, GLint sides, GLint rings)
{
    CallRecord* call = Record("glutSolidTorus", true);
    Add(call, ArgKind::Double, inner);
    Add(call, ArgKind::Double, outer);
    Add(call, ArgKind::Integer, sides);
    Add(call, ArgKind::Integer, rings);
    glutSolidTorus(inner, outer, sides, rings);
}

void CallLayer::SolidCube(GLdouble size)
{
    Add(Record("glutSolidCube", true), ArgKind::Double, size);
    glutSolidCube(size);
}

void CallLayer::SolidSphere(GLdouble radius, GLint slices, GLint stacks)
{
    CallRecord* call = Record("glutSolidSphere", true);
    Add(call, ArgKind::Double, radius);
    Add(call, ArgKind::Integer, slices);
    Add(call, ArgKind::Integer, stacks);
    glutSolidSphere(radius, slices, stacks);
}

// Looks the number up without knowing the call it came from, so 1 reads as GL_LINES wherever it is
// passed as an enumerant. Values not in the table come out as hex: GL_LIGHT0 gives 0x4000. A new
// enumerant in the drawing code needs an entry here to be listed by name.
std::string CallEnumName(GLenum value)
{
    struct Name {
        GLenum value;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {GL_DEPTH_TEST, "GL_DEPTH_TEST"}, {GL_CULL_FACE, "GL_CULL_FACE"}, {GL_LIGHTING, "GL_LIGHTING"},
        {GL_LIGHT1, "GL_LIGHT1"}, {GL_AUTO_NORMAL, "GL_AUTO_NORMAL"}, {GL_NORMALIZE, "GL_NORMALIZE"},
        {GL_LINE_STIPPLE, "GL_LINE_STIPPLE"}, {GL_BLEND, "GL_BLEND"},
        {GL_POLYGON_OFFSET_FILL, "GL_POLYGON_OFFSET_FILL"}, {GL_PROJECTION, "GL_PROJECTION"},
        {GL_MODELVIEW, "GL_MODELVIEW"}, {GL_POSITION, "GL_POSITION"}, {GL_FRONT, "GL_FRONT"},
        {GL_BACK, "GL_BACK"}, {GL_FRONT_AND_BACK, "GL_FRONT_AND_BACK"}, {GL_AMBIENT, "GL_AMBIENT"},
        {GL_DIFFUSE, "GL_DIFFUSE"}, {GL_SPECULAR, "GL_SPECULAR"}, {GL_SHININESS, "GL_SHININESS"},
        {GL_AMBIENT_AND_DIFFUSE, "GL_AMBIENT_AND_DIFFUSE"}, {GL_LIGHT_MODEL_TWO_SIDE, "GL_LIGHT_MODEL_TWO_SIDE"},
        {GL_LINES, "GL_LINES"}, {GL_POLYGON, "GL_POLYGON"}, {GL_QUADS, "GL_QUADS"},
        {GL_UNSIGNED_BYTE, "GL_UNSIGNED_BYTE"}, {GLU_FILL, "GLU_FILL"}, {GL_NEVER, "GL_NEVER"},
        {GL_LESS, "GL_LESS"}, {GL_EQUAL, "GL_EQUAL"}, {GL_LEQUAL, "GL_LEQUAL"}, {GL_GREATER, "GL_GREATER"},
        {GL_NOTEQUAL, "GL_NOTEQUAL"}, {GL_GEQUAL, "GL_GEQUAL"}, {GL_ALWAYS, "GL_ALWAYS"}, {GL_CW, "GL_CW"},
        {GL_CCW, "GL_CCW"},
    };
    for (const Name& name : kNames)
        if (name.value == value)
            return name.name;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", value);
    return hex;
}

namespace {

// The shortest decimal that reads back as the same value of the call's
// type: 0.9f as "0.9", not "0.899999976".
std::string Shortest(double value, bool single)
{
    auto same = [&](const char* text) {
        const double back = std::strtod(text, nullptr);
        return single ? static_cast<float>(back) == static_cast<float>(value) : back == value;
    };
    char text[64];
    // Fixed notation as a learner writes the numbers, where it fits.
    if (std::fabs(value) < 1e9) {
        // Starting at one decimal keeps whole numbers looking like floating point: 1 becomes 1.0.
        // For 0.98 the first try, 1.0, reads back wrong and the second, 0.98, is returned. Below
        // 1e9 the longest text is about 31 characters, well within the buffer.
        for (int decimals = 1; decimals <= 20; ++decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, value);
            if (same(text))
                return text;
        }
    }
    // Reached by large values and by those too small for twenty decimals: 2e9 gives 2e+09.
    // Seventeen digits bring back any finite double, so the loop ends with a match; NaN equals
    // nothing, and its last text is returned.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (same(text))
            break;
    }
    return text;
}

// Quotes and backslashes get a backslash in front and a tab becomes \t. Other bytes are copied
// unchanged, so the result stays in the encoding of the input.
std::string CText(const std::string& bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out + '"';
}

}  // namespace

// Arguments are written in the order they were added, each by its kind. A light position comes out
// as glLightfv(GL_LIGHT1, GL_POSITION, {1.0, 0.0, 0.0, 1.0}); with the braces put round the run of
// vector elements.
std::string CallText(const CallRecord& call)
{
    std::string out = call.function;
    out += '(';
    bool inVector = false;
    for (std::size_t i = 0; i < call.count; ++i) {
        const ArgKind kind = call.kinds[i];
        const bool vectorElement = kind == ArgKind::FloatVector || kind == ArgKind::DoubleVector;
        if (i > 0)
            out += ", ";
        // Opens a brace only at the first element of a run. Two arrays added one after the other
        // would therefore share one pair of braces.
        if (vectorElement && !inVector)
            out += '{';
        inVector = vectorElement;
        const double v = call.values[i];
        switch (kind) {
        case ArgKind::Integer: out += std::to_string(static_cast<long long>(v)); break;
        case ArgKind::Enum: out += CallEnumName(static_cast<GLenum>(v)); break;
        case ArgKind::ClearBits: {
            // Only the colour and depth bits have names here; a mask with neither is written as 0.
            const auto mask = static_cast<GLbitfield>(v);
            std::string bits;
            if (mask & GL_COLOR_BUFFER_BIT)
                bits = "GL_COLOR_BUFFER_BIT";
            if (mask & GL_DEPTH_BUFFER_BIT)
                bits += bits.empty() ? "GL_DEPTH_BUFFER_BIT" : " | GL_DEPTH_BUFFER_BIT";
            out += bits.empty() ? "0" : bits;
            break;
        }
        case ArgKind::Boolean: out += v != 0.0 ? "GL_TRUE" : "GL_FALSE"; break;
        case ArgKind::Float:
        case ArgKind::FloatVector: out += Shortest(v, true); break;
        case ArgKind::Double:
        case ArgKind::DoubleVector: out += Shortest(v, false); break;
        case ArgKind::Quadric: out += "quadric"; break;
        }
        // The test against count comes first so that kinds is not read past its end when all
        // sixteen slots are used, as by glMultMatrixd.
        const bool lastOfVector = vectorElement && (i + 1 == call.count ||
                                                    (call.kinds[i + 1] != ArgKind::FloatVector &&
                                                     call.kinds[i + 1] != ArgKind::DoubleVector));
        if (lastOfVector) {
            out += '}';
            inVector = false;
        }
    }
    // The text is always the last argument: three bytes abc give glCallLists(3, GL_UNSIGNED_BYTE,
    // "abc");.
    if (!call.text.empty())
        out += ", " + CText(call.text);
    return out + ");";
}

}  // namespace kalv
