#pragma once
// The GL, GLU and GLUT calls the frame makes, through one thin layer: the
// drawing code calls `FrameGL`, which forwards straight to GL unless a
// `CallLayer` travels in FontBases. A layer records each call as GL
// receives it (for the listing of the frame's calls) and applies the
// learner's edits (another clear depth, depth function, near plane ...).
// Without a layer a call costs one null test, as MarkedObject does.
//
// Queries (glGet*, glIsEnabled) are not calls of the frame a learner reads
// and go to GL directly.

#include "ObjectMarker.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalv {

// How an argument is written as C.
enum class ArgKind : std::uint8_t {
    Integer,
    Enum,         // an enumerant: GL_LESS
    ClearBits,    // glClear's mask: GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
    Boolean,      // GL_TRUE, GL_FALSE
    Float,
    Double,
    FloatVector,  // one element of an array argument: {1.0, 0.0, 0.0, 1.0}
    DoubleVector,
    Quadric,      // the GLU quadric object
};

// One call as GL received it, edits applied.
struct CallRecord {
    static constexpr std::size_t kMaxArgs = 16;  // glMultMatrixd's matrix
    const char* function = "";
    std::array<double, kMaxArgs> values{};
    std::array<ArgKind, kMaxArgs> kinds{};
    std::uint8_t count = 0;
    std::string text;        // glCallLists' bytes (Windows-1252), the text drawn
    std::string object;      // the outermost object being drawn (UTF-8); empty between objects
    int step = 0;            // the frame's step: 0 up to the first object, k inside object k and up to the next
    bool draws = false;      // puts fragments on the screen (a solid, a glBegin, a text)
    bool edited = false;     // an argument is the learner's, not the example's
    bool added = false;      // a call the frame does not make, added by an edit

    void Add(ArgKind kind, double value)
    {
        if (count < kMaxArgs) {
            kinds[count] = kind;
            values[count] = value;
            ++count;
        }
    }
};

// The learner's changes to the frame. Each one overrides the matching
// argument of every call the frame makes; a state the frame never sets
// (depth function, mask, range, offset, front face) is set by a call added
// right after the clear, so it also holds at the next frame's clear, as a
// call written into the example would.
struct FrameEdits {
    std::optional<double> clearDepth;                 // glClearDepth's value
    std::optional<GLenum> depthFunc;                  // glDepthFunc
    std::optional<bool> depthMask;                    // glDepthMask
    std::optional<std::array<double, 2>> depthRange;  // glDepthRange(n, f)
    std::optional<std::array<float, 2>> polygonOffset;  // glPolygonOffset(factor, units), fill offset on
    std::optional<double> zNear, zFar;                // both projections' near and far planes
    std::optional<GLenum> frontFace;                  // glFrontFace
    std::optional<bool> cull;                         // glEnable/glDisable(GL_CULL_FACE)
    std::optional<GLenum> cullFace;                   // glCullFace

    bool Any() const
    {
        return clearDepth || depthFunc || depthMask || depthRange || polygonOffset || zNear || zFar || frontFace ||
               cull || cullFace;
    }
    bool operator==(const FrameEdits& other) const
    {
        return clearDepth == other.clearDepth && depthFunc == other.depthFunc && depthMask == other.depthMask &&
               depthRange == other.depthRange && polygonOffset == other.polygonOffset && zNear == other.zNear &&
               zFar == other.zFar && frontFace == other.frontFace && cull == other.cull && cullFace == other.cullFace;
    }
    bool operator!=(const FrameEdits& other) const { return !(*this == other); }
    // Each edit `over` makes in place of this one's, the others kept.
    void Overlay(const FrameEdits& over)
    {
        auto take = [](auto& mine, const auto& theirs) {
            if (theirs)
                mine = theirs;
        };
        take(clearDepth, over.clearDepth);
        take(depthFunc, over.depthFunc);
        take(depthMask, over.depthMask);
        take(depthRange, over.depthRange);
        take(polygonOffset, over.polygonOffset);
        take(zNear, over.zNear);
        take(zFar, over.zFar);
        take(frontFace, over.frontFace);
        take(cull, over.cull);
        take(cullFace, over.cullFace);
    }
};

// Records and edits the calls of the frames drawn with it. As the frame's
// marker it also learns which object each call draws (and passes the
// objects on to the marker it wraps).
class CallLayer final : public ObjectMarker {
public:
    // recording: where the calls go, or nullptr to apply the edits alone.
    explicit CallLayer(FrameEdits edits = {}, std::vector<CallRecord>* recording = nullptr,
                       ObjectMarker* inner = nullptr);

    const FrameEdits& Edits() const { return edits_; }
    // The part of the edits that is the scene's own, as a lesson page's
    // are: what they set stays, as the page's own calls would leave it,
    // and Undo puts back only what the others changed.
    const FrameEdits& Kept() const { return kept_; }

    // From the next frame on these edits (kept: the part of them that is
    // the scene's own), without undoing any: what the edits set before
    // carries on, as GL keeps what the frame before set.
    void Change(const FrameEdits& edits, const FrameEdits& kept);

    // The frames drawn from now on list their calls into recording (none:
    // nullptr) and pass their objects on to inner; the steps count from
    // the next object on as the first of a frame. A layer that lives
    // across frames (the window's edits) lists only the frames it is asked to.
    void Listen(std::vector<CallRecord>* recording, ObjectMarker* inner);

    // With the context current: puts back the states the edits set, as
    // they were before the first frame drawn with them, so that the frames
    // after are those the examples draw without the edits; of those the
    // kept edits set, what they set last. A layer that drew no frame
    // changes nothing.
    void Undo();

    void BeginObject(std::string_view name, ObjectKind kind) override;
    void EndObject() override;

    void Enable(GLenum cap);
    void Disable(GLenum cap);
    void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
    void Clear(GLbitfield mask);
    void ClearDepth(GLclampd depth);
    void Viewport(GLint x, GLint y, GLsizei w, GLsizei h);
    void MatrixMode(GLenum mode);
    void LoadIdentity();
    void Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f);
    void Frustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f);
    void MultMatrixd(const GLdouble* m);
    void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
    void Translatef(GLfloat x, GLfloat y, GLfloat z);
    void PushMatrix();
    void PopMatrix();
    void Lightfv(GLenum light, GLenum pname, const GLfloat* params);
    void LightModelf(GLenum pname, GLfloat param);
    void Materialfv(GLenum face, GLenum pname, const GLfloat* params);
    void Materialf(GLenum face, GLenum pname, GLfloat param);
    void CullFace(GLenum mode);
    void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
    void Color3f(GLfloat r, GLfloat g, GLfloat b);
    void Color3fv(const GLfloat* v);
    void LineWidth(GLfloat width);
    void ListBase(GLuint base);
    void RasterPos2f(GLfloat x, GLfloat y);
    void Bitmap(GLsizei w, GLsizei h, GLfloat xo, GLfloat yo, GLfloat xm, GLfloat ym, const GLubyte* bits);
    void CallLists(GLsizei n, const GLubyte* lists);
    void Begin(GLenum mode);
    void End();
    void Normal3f(GLfloat x, GLfloat y, GLfloat z);
    void Vertex3f(GLfloat x, GLfloat y, GLfloat z);
    void Perspective(GLdouble fovy, GLdouble aspect, GLdouble n, GLdouble f);
    void LookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,
                GLdouble uy, GLdouble uz);
    GLUquadric* NewQuadric();
    void QuadricDrawStyle(GLUquadric* q, GLenum style);
    void DeleteQuadric(GLUquadric* q);
    void Cylinder(GLUquadric* q, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);
    void Sphere(GLUquadric* q, GLdouble radius, GLint slices, GLint stacks);
    void SolidTorus(GLdouble inner, GLdouble outer, GLint sides, GLint rings);
    void SolidCube(GLdouble size);
    void SolidSphere(GLdouble radius, GLint slices, GLint stacks);

private:
    CallRecord* Record(const char* function, bool draws = false);
    void AddEditedStates();
    void SaveStates();

    // The edited states as they were before the first edited frame, and
    // then as the kept edits set them.
    struct SavedStates {
        GLdouble clearDepth = 1.0, depthRange[2] = {0.0, 1.0};
        GLint depthFunc = GL_LESS, frontFace = GL_CCW, cullFace = GL_BACK;
        GLboolean depthMask = GL_TRUE, offsetFill = GL_FALSE, cull = GL_FALSE;
        GLfloat offsetFactor = 0.0f, offsetUnits = 0.0f;
    };
    std::optional<SavedStates> saved_;

    FrameEdits edits_;
    FrameEdits kept_;
    std::vector<CallRecord>* recording_;
    ObjectMarker* inner_;
    int depth_ = 0;
    int objects_ = 0;
    std::string object_;
};

// The rule every run of frames follows from one frame to the next, with
// the context current: one layer while the same edits are in force; edits
// changed or withdrawn are first undone, so the frames after are those
// drawn without them - but for the kept part of them (a lesson page's),
// which is never undone: what it set carries on (CallLayer::Kept). The
// layer to draw the next frame through, nullptr when it has no edits. The
// window's frames and every replay of a kept history follow it, so both
// carry the same state.
CallLayer* LayerForEdits(std::optional<CallLayer>& layer, const FrameEdits& edits, const FrameEdits& kept = {});

// The calls as the drawing code writes them: `FrameGL gl(fonts.Calls);
// gl.Enable(GL_DEPTH_TEST);`. Each forwards to GL when no layer is given.
class FrameGL {
public:
    explicit FrameGL(CallLayer* layer) : layer_(layer) {}

    void Enable(GLenum cap) const { layer_ ? layer_->Enable(cap) : glEnable(cap); }
    void Disable(GLenum cap) const { layer_ ? layer_->Disable(cap) : glDisable(cap); }
    void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) const
    {
        layer_ ? layer_->ClearColor(r, g, b, a) : glClearColor(r, g, b, a);
    }
    void Clear(GLbitfield mask) const { layer_ ? layer_->Clear(mask) : glClear(mask); }
    void ClearDepth(GLclampd depth) const { layer_ ? layer_->ClearDepth(depth) : glClearDepth(depth); }
    void Viewport(GLint x, GLint y, GLsizei w, GLsizei h) const
    {
        layer_ ? layer_->Viewport(x, y, w, h) : glViewport(x, y, w, h);
    }
    void MatrixMode(GLenum mode) const { layer_ ? layer_->MatrixMode(mode) : glMatrixMode(mode); }
    void LoadIdentity() const { layer_ ? layer_->LoadIdentity() : glLoadIdentity(); }
    void Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) const
    {
        layer_ ? layer_->Ortho(l, r, b, t, n, f) : glOrtho(l, r, b, t, n, f);
    }
    void Frustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) const
    {
        layer_ ? layer_->Frustum(l, r, b, t, n, f) : glFrustum(l, r, b, t, n, f);
    }
    void MultMatrixd(const GLdouble* m) const { layer_ ? layer_->MultMatrixd(m) : glMultMatrixd(m); }
    void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) const
    {
        layer_ ? layer_->Rotatef(angle, x, y, z) : glRotatef(angle, x, y, z);
    }
    void Translatef(GLfloat x, GLfloat y, GLfloat z) const
    {
        layer_ ? layer_->Translatef(x, y, z) : glTranslatef(x, y, z);
    }
    void PushMatrix() const { layer_ ? layer_->PushMatrix() : glPushMatrix(); }
    void PopMatrix() const { layer_ ? layer_->PopMatrix() : glPopMatrix(); }
    void Lightfv(GLenum light, GLenum pname, const GLfloat* params) const
    {
        layer_ ? layer_->Lightfv(light, pname, params) : glLightfv(light, pname, params);
    }
    void LightModelf(GLenum pname, GLfloat param) const
    {
        layer_ ? layer_->LightModelf(pname, param) : glLightModelf(pname, param);
    }
    void Materialfv(GLenum face, GLenum pname, const GLfloat* params) const
    {
        layer_ ? layer_->Materialfv(face, pname, params) : glMaterialfv(face, pname, params);
    }
    void Materialf(GLenum face, GLenum pname, GLfloat param) const
    {
        layer_ ? layer_->Materialf(face, pname, param) : glMaterialf(face, pname, param);
    }
    void CullFace(GLenum mode) const { layer_ ? layer_->CullFace(mode) : glCullFace(mode); }
    void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) const
    {
        layer_ ? layer_->Color4f(r, g, b, a) : glColor4f(r, g, b, a);
    }
    void Color3f(GLfloat r, GLfloat g, GLfloat b) const { layer_ ? layer_->Color3f(r, g, b) : glColor3f(r, g, b); }
    void Color3fv(const GLfloat* v) const { layer_ ? layer_->Color3fv(v) : glColor3fv(v); }
    void LineWidth(GLfloat width) const { layer_ ? layer_->LineWidth(width) : glLineWidth(width); }
    void ListBase(GLuint base) const { layer_ ? layer_->ListBase(base) : glListBase(base); }
    void RasterPos2f(GLfloat x, GLfloat y) const { layer_ ? layer_->RasterPos2f(x, y) : glRasterPos2f(x, y); }
    void Bitmap(GLsizei w, GLsizei h, GLfloat xo, GLfloat yo, GLfloat xm, GLfloat ym, const GLubyte* bits) const
    {
        layer_ ? layer_->Bitmap(w, h, xo, yo, xm, ym, bits) : glBitmap(w, h, xo, yo, xm, ym, bits);
    }
    // The glyph lists of a text's bytes (GL_UNSIGNED_BYTE).
    void CallLists(GLsizei n, const GLubyte* lists) const
    {
        layer_ ? layer_->CallLists(n, lists) : glCallLists(n, GL_UNSIGNED_BYTE, lists);
    }
    void Begin(GLenum mode) const { layer_ ? layer_->Begin(mode) : glBegin(mode); }
    void End() const { layer_ ? layer_->End() : glEnd(); }
    void Normal3f(GLfloat x, GLfloat y, GLfloat z) const { layer_ ? layer_->Normal3f(x, y, z) : glNormal3f(x, y, z); }
    void Vertex3f(GLfloat x, GLfloat y, GLfloat z) const { layer_ ? layer_->Vertex3f(x, y, z) : glVertex3f(x, y, z); }

    void Perspective(GLdouble fovy, GLdouble aspect, GLdouble n, GLdouble f) const
    {
        layer_ ? layer_->Perspective(fovy, aspect, n, f) : gluPerspective(fovy, aspect, n, f);
    }
    void LookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,
                GLdouble uy, GLdouble uz) const
    {
        layer_ ? layer_->LookAt(ex, ey, ez, cx, cy, cz, ux, uy, uz) : gluLookAt(ex, ey, ez, cx, cy, cz, ux, uy, uz);
    }
    GLUquadric* NewQuadric() const { return layer_ ? layer_->NewQuadric() : gluNewQuadric(); }
    void QuadricDrawStyle(GLUquadric* q, GLenum style) const
    {
        layer_ ? layer_->QuadricDrawStyle(q, style) : gluQuadricDrawStyle(q, style);
    }
    void DeleteQuadric(GLUquadric* q) const { layer_ ? layer_->DeleteQuadric(q) : gluDeleteQuadric(q); }
    void Cylinder(GLUquadric* q, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks) const
    {
        layer_ ? layer_->Cylinder(q, base, top, height, slices, stacks) : gluCylinder(q, base, top, height, slices, stacks);
    }
    void Sphere(GLUquadric* q, GLdouble radius, GLint slices, GLint stacks) const
    {
        layer_ ? layer_->Sphere(q, radius, slices, stacks) : gluSphere(q, radius, slices, stacks);
    }
    void SolidTorus(GLdouble inner, GLdouble outer, GLint sides, GLint rings) const
    {
        layer_ ? layer_->SolidTorus(inner, outer, sides, rings) : glutSolidTorus(inner, outer, sides, rings);
    }
    void SolidCube(GLdouble size) const { layer_ ? layer_->SolidCube(size) : glutSolidCube(size); }
    void SolidSphere(GLdouble radius, GLint slices, GLint stacks) const
    {
        layer_ ? layer_->SolidSphere(radius, slices, stacks) : glutSolidSphere(radius, slices, stacks);
    }

private:
    CallLayer* layer_;
};

// The call as C a learner reads: "glClearDepth(0.98);".
std::string CallText(const CallRecord& call);

// "GL_LESS", "GL_FRONT_AND_BACK" ... for the enumerants the frame passes.
std::string CallEnumName(GLenum value);

}  // namespace kalv
