/*
 * Defines GL, GLU and GLUT functions under the libraries' own names, so that a call lands here
 * first, can be noted down, and is then passed on unchanged. The wrappers share one pattern: find
 * the library's function once, ask Traced for an entry, fill it with the arguments, then call
 * through. Forwarding happens whether or not a recording runs, so drawing is the same in both
 * cases. The shared state is a single Trace, which StartTrace resets and arms and StopTrace
 * disarms and empties. GLU and GLUT wrappers also hold an Inside guard during the library call,
 * which keeps the GL calls made in there out of the recording.
 */
#include "GLInterposer.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <dlfcn.h>

#include <cstdlib>

// The trace is the test's own: one recording at a time, on the GL thread.
namespace {

// The recording and its two switches. An entry is added just when armed is true and inside is 0;
// the two are separate because the nesting count has to stay right even while nothing is being
// recorded.
struct Trace {
    bool armed = false;
    // A count and not a flag, because a wrapped GLUT call may itself reach a wrapped GLU call. The
    // depth then goes 0, 1, 2, 1, 0, and recording resumes after the outermost one returns, not
    // after the inner one.
    int inside = 0;  // > 0 while GLU or GLUT run a call of ours
    std::vector<kalv::test::TracedCall> calls;
};

// Gives access to the one Trace. As a static inside the function it is built on first use, so a
// wrapper called during the start-up of some other static object still finds it constructed.
Trace& TheTrace()
{
    static Trace trace;
    return trace;
}

// Looks up the library's function of this name. F can't be deduced from the argument, so the
// caller spells out the pointer type, and it must match the real signature exactly: the compiler
// has no way to check it against what dlsym returns.
template <typename F>
F Next(const char* name)
{
    // RTLD_NEXT searches the objects loaded after this one. Calling the function by its plain name
    // would find the wrapper again and recurse without end.
    void* f = dlsym(RTLD_NEXT, name);
    // A missing symbol ends the program at the first call of that wrapper, not at start-up, since
    // the lookup runs on first use. Carrying on would mean calling through a null pointer.
    if (!f)
        std::abort();
    // C++ leaves the conversion from an object pointer to a function pointer to the platform;
    // POSIX requires it to work for what dlsym returns.
    return reinterpret_cast<F>(f);
}

// Opens a new entry for the named function and returns it for the wrapper to fill, or returns null
// when the call is not to be recorded. The null test in the wrappers is therefore the whole
// recording switch.
kalv::test::TracedCall* Traced(const char* name)
{
    Trace& trace = TheTrace();
    if (!trace.armed || trace.inside > 0)
        return nullptr;
    // The two empty braces are the values and the text. A function without arguments leaves them
    // like this.
    trace.calls.push_back({name, {}, {}});
    // The pointer goes into the vector and may dangle after the next push_back. The wrappers
    // finish filling their entry before they call the library, so no later entry can come in
    // between.
    return &trace.calls.back();
}

// Inside a GLU or GLUT call: the GL calls it makes are its own.
struct Inside {
    // Counts without looking at armed, so each step up is matched by the step down in the
    // destructor, whatever the recording state is.
    Inside() { ++TheTrace().inside; }
    ~Inside() { --TheTrace().inside; }
};

}  // namespace

namespace kalv::test {

// Call this outside any GLU or GLUT wrapper: it sets the nesting count back to 0, and a guard
// still alive would then take it to -1 on leaving.
void StartTrace()
{
    // Replacing the whole Trace also drops entries of an earlier recording that nobody fetched, so
    // two recordings can't run into one another.
    TheTrace() = Trace{true, 0, {}};
}

// Hands the entries to the caller in the order the calls were made. Without a StartTrace before it
// the result is empty.
std::vector<TracedCall> StopTrace()
{
    Trace& trace = TheTrace();
    trace.armed = false;
    // The vector is a member reached through a reference, not a local variable, so without
    // std::move the return would copy it with all its strings.
    return std::move(trace.calls);
}

}  // namespace kalv::test

extern "C" {

// The pattern for the wrappers below. With a recording running, glEnable(GL_DEPTH_TEST) adds the
// entry "glEnable" with values {2929}, as GL_DEPTH_TEST is 0x0B71. C linkage and the exact
// prototype from the GL header are what make this definition take the library function's place.
void glEnable(GLenum a)
{
    // The static keeps the pointer, so dlsym runs at the first call and not again. The name is
    // written twice in a wrapper, here for the lookup and below for the entry, and the two have to
    // agree.
    static const auto real = Next<void (*)(GLenum)>("glEnable");
    if (kalv::test::TracedCall* call = Traced("glEnable")) {
        // A double holds any 32-bit enum, bit mask or integer exactly, so one list of doubles can
        // serve arguments of different types without loss.
        call->values.push_back(static_cast<double>(a));
    }
    real(a);
}

void glDisable(GLenum a)
{
    static const auto real = Next<void (*)(GLenum)>("glDisable");
    if (kalv::test::TracedCall* call = Traced("glDisable")) {
        call->values.push_back(static_cast<double>(a));
    }
    real(a);
}

void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glClearColor");
    if (kalv::test::TracedCall* call = Traced("glClearColor")) {
        // Widening a float to double is exact but keeps the float's own rounding: 0.1f is recorded
        // as about 0.1000000015. A comparison has to use the float value or a tolerance, not the
        // double 0.1.
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(g));
        call->values.push_back(static_cast<double>(b));
        call->values.push_back(static_cast<double>(a));
    }
    real(r, g, b, a);
}

void glClear(GLbitfield m)
{
    static const auto real = Next<void (*)(GLbitfield)>("glClear");
    if (kalv::test::TracedCall* call = Traced("glClear")) {
        // The mask is stored as one number, not split into bits: GL_COLOR_BUFFER_BIT |
        // GL_DEPTH_BUFFER_BIT is 16384 + 256, recorded as 16640.
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glClearDepth(GLclampd d)
{
    static const auto real = Next<void (*)(GLclampd)>("glClearDepth");
    if (kalv::test::TracedCall* call = Traced("glClearDepth")) {
        // This is the value as the caller passed it. GL clamps it to 0..1 itself, so an argument
        // of 1.5 shows up in the trace as 1.5.
        call->values.push_back(static_cast<double>(d));
    }
    real(d);
}

void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    static const auto real = Next<void (*)(GLint, GLint, GLsizei, GLsizei)>("glViewport");
    if (kalv::test::TracedCall* call = Traced("glViewport")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(w));
        call->values.push_back(static_cast<double>(h));
    }
    real(x, y, w, h);
}

void glMatrixMode(GLenum m)
{
    static const auto real = Next<void (*)(GLenum)>("glMatrixMode");
    if (kalv::test::TracedCall* call = Traced("glMatrixMode")) {
        // The matrix calls recorded after this entry act on the stack chosen here, so their order
        // in the trace matters: GL_MODELVIEW is 5888 and GL_PROJECTION 5889.
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glLoadIdentity()
{
    static const auto real = Next<void (*)()>("glLoadIdentity");
    // Traced is called for its side effect, the new entry; there are no arguments to add, so the
    // body stays empty and values has size 0. Removing this seemingly idle test would drop the
    // call from the trace.
    if (Traced("glLoadIdentity")) {
    }
    real();
}

void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)>("glOrtho");
    if (kalv::test::TracedCall* call = Traced("glOrtho")) {
        call->values.push_back(static_cast<double>(l));
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(b));
        call->values.push_back(static_cast<double>(t));
        call->values.push_back(static_cast<double>(n));
        call->values.push_back(static_cast<double>(f));
    }
    real(l, r, b, t, n, f);
}

void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)>("glFrustum");
    if (kalv::test::TracedCall* call = Traced("glFrustum")) {
        // The braced list works without casts because the six arguments share one type. The values
        // come out in parameter order: left, right, bottom, top, near, far.
        for (GLdouble v : {l, r, b, t, n, f})
            call->values.push_back(v);
    }
    real(l, r, b, t, n, f);
}

// Copies the sixteen numbers, not the pointer, because the caller may reuse the array after the
// call. They stay in memory order, which GL reads column by column, so a translation sits in
// values[12] to values[14].
void glMultMatrixd(const GLdouble* m)
{
    static const auto real = Next<void (*)(const GLdouble*)>("glMultMatrixd");
    if (kalv::test::TracedCall* call = Traced("glMultMatrixd")) {
        for (int k = 0; k < 16; ++k)
            call->values.push_back(m[k]);
    }
    real(m);
}

// Float and double variants keep separate names in the trace. The same matrix sent through
// glMultMatrixd has another function name and may differ in the last digits, since the numbers
// here were floats first.
void glMultMatrixf(const GLfloat* m)
{
    static const auto real = Next<void (*)(const GLfloat*)>("glMultMatrixf");
    if (kalv::test::TracedCall* call = Traced("glMultMatrixf")) {
        for (int k = 0; k < 16; ++k)
            call->values.push_back(m[k]);
    }
    real(m);
}

void glLoadMatrixd(const GLdouble* m)
{
    static const auto real = Next<void (*)(const GLdouble*)>("glLoadMatrixd");
    if (kalv::test::TracedCall* call = Traced("glLoadMatrixd")) {
        for (int k = 0; k < 16; ++k)
            call->values.push_back(m[k]);
    }
    real(m);
}

void glLoadMatrixf(const GLfloat* m)
{
    static const auto real = Next<void (*)(const GLfloat*)>("glLoadMatrixf");
    if (kalv::test::TracedCall* call = Traced("glLoadMatrixf")) {
        for (int k = 0; k < 16; ++k)
            call->values.push_back(m[k]);
    }
    real(m);
}

void glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glRotatef");
    if (kalv::test::TracedCall* call = Traced("glRotatef")) {
        // The angle comes first and is in degrees, followed by the axis as given: GL normalises
        // the axis itself, so an axis of (0, 2, 0) is recorded with its 2.
        call->values.push_back(static_cast<double>(a));
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(a, x, y, z);
}

void glRotated(GLdouble a, GLdouble x, GLdouble y, GLdouble z)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLdouble, GLdouble)>("glRotated");
    if (kalv::test::TracedCall* call = Traced("glRotated")) {
        call->values.push_back(static_cast<double>(a));
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(a, x, y, z);
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glTranslatef");
    if (kalv::test::TracedCall* call = Traced("glTranslatef")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(x, y, z);
}

void glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLdouble)>("glTranslated");
    if (kalv::test::TracedCall* call = Traced("glTranslated")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(x, y, z);
}

void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glScalef");
    if (kalv::test::TracedCall* call = Traced("glScalef")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(x, y, z);
}

void glPushMatrix()
{
    static const auto real = Next<void (*)()>("glPushMatrix");
    // As in glLoadIdentity, the empty body is intended. Pushes and pops show up as plain entries
    // in order, so their balance can be counted from the trace.
    if (Traced("glPushMatrix")) {
    }
    real();
}

void glPopMatrix()
{
    static const auto real = Next<void (*)()>("glPopMatrix");
    if (Traced("glPopMatrix")) {
    }
    real();
}

void glPushAttrib(GLbitfield m)
{
    static const auto real = Next<void (*)(GLbitfield)>("glPushAttrib");
    if (kalv::test::TracedCall* call = Traced("glPushAttrib")) {
        // The mask of the attribute groups to save, again as one number: GL_ENABLE_BIT alone gives
        // 8192. The matching glPopAttrib entry carries no values.
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glPopAttrib()
{
    static const auto real = Next<void (*)()>("glPopAttrib");
    if (Traced("glPopAttrib")) {
    }
    real();
}

void glLightfv(GLenum l, GLenum p, const GLfloat* v)
{
    static const auto real = Next<void (*)(GLenum, GLenum, const GLfloat*)>("glLightfv");
    if (kalv::test::TracedCall* call = Traced("glLightfv")) {
        call->values.push_back(static_cast<double>(l));
        call->values.push_back(static_cast<double>(p));
        for (int k = 0; k < 4; ++k)
            call->values.push_back(v[k]);
    }
    real(l, p, v);
}

void glLightf(GLenum l, GLenum p, GLfloat v)
{
    static const auto real = Next<void (*)(GLenum, GLenum, GLfloat)>("glLightf");
    if (kalv::test::TracedCall* call = Traced("glLightf")) {
        call->values.push_back(static_cast<double>(l));
        call->values.push_back(static_cast<double>(p));
        // The scalar variant adds a single value after the light and the parameter name, so an
        // entry has three values in total.
        call->values.push_back(static_cast<double>(v));
    }
    real(l, p, v);
}

void glLightModelf(GLenum p, GLfloat v)
{
    static const auto real = Next<void (*)(GLenum, GLfloat)>("glLightModelf");
    if (kalv::test::TracedCall* call = Traced("glLightModelf")) {
        call->values.push_back(static_cast<double>(p));
        call->values.push_back(static_cast<double>(v));
    }
    real(p, v);
}

void glLightModeli(GLenum p, GLint v)
{
    static const auto real = Next<void (*)(GLenum, GLint)>("glLightModeli");
    if (kalv::test::TracedCall* call = Traced("glLightModeli")) {
        call->values.push_back(static_cast<double>(p));
        // The integer becomes a double, so glLightModeli and glLightModelf record the same values
        // for an argument of 1 and differ just in the function name.
        call->values.push_back(static_cast<double>(v));
    }
    real(p, v);
}

void glLightModelfv(GLenum p, const GLfloat* v)
{
    static const auto real = Next<void (*)(GLenum, const GLfloat*)>("glLightModelfv");
    if (kalv::test::TracedCall* call = Traced("glLightModelfv")) {
        call->values.push_back(static_cast<double>(p));
        for (int k = 0; k < 4; ++k)
            call->values.push_back(v[k]);
    }
    real(p, v);
}

void glMaterialfv(GLenum f, GLenum p, const GLfloat* v)
{
    static const auto real = Next<void (*)(GLenum, GLenum, const GLfloat*)>("glMaterialfv");
    if (kalv::test::TracedCall* call = Traced("glMaterialfv")) {
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(p));
        for (int k = 0; k < 4; ++k)
            call->values.push_back(v[k]);
    }
    real(f, p, v);
}

void glMaterialf(GLenum f, GLenum p, GLfloat v)
{
    static const auto real = Next<void (*)(GLenum, GLenum, GLfloat)>("glMaterialf");
    if (kalv::test::TracedCall* call = Traced("glMaterialf")) {
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(p));
        call->values.push_back(static_cast<double>(v));
    }
    real(f, p, v);
}

void glColorMaterial(GLenum f, GLenum m)
{
    static const auto real = Next<void (*)(GLenum, GLenum)>("glColorMaterial");
    if (kalv::test::TracedCall* call = Traced("glColorMaterial")) {
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(m));
    }
    real(f, m);
}

void glCullFace(GLenum m)
{
    static const auto real = Next<void (*)(GLenum)>("glCullFace");
    if (kalv::test::TracedCall* call = Traced("glCullFace")) {
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glFrontFace(GLenum m)
{
    static const auto real = Next<void (*)(GLenum)>("glFrontFace");
    if (kalv::test::TracedCall* call = Traced("glFrontFace")) {
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glDepthFunc(GLenum f)
{
    static const auto real = Next<void (*)(GLenum)>("glDepthFunc");
    if (kalv::test::TracedCall* call = Traced("glDepthFunc")) {
        call->values.push_back(static_cast<double>(f));
    }
    real(f);
}

void glDepthMask(GLboolean m)
{
    static const auto real = Next<void (*)(GLboolean)>("glDepthMask");
    if (kalv::test::TracedCall* call = Traced("glDepthMask")) {
        // GLboolean is a byte-sized number here: GL_TRUE is recorded as 1 and GL_FALSE as 0.
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glDepthRange(GLclampd n, GLclampd f)
{
    static const auto real = Next<void (*)(GLclampd, GLclampd)>("glDepthRange");
    if (kalv::test::TracedCall* call = Traced("glDepthRange")) {
        // Near comes before far and the two are not sorted, so a reversed range such as (1, 0),
        // which GL permits, can be recognised in the trace.
        call->values.push_back(static_cast<double>(n));
        call->values.push_back(static_cast<double>(f));
    }
    real(n, f);
}

void glPolygonOffset(GLfloat f, GLfloat u)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat)>("glPolygonOffset");
    if (kalv::test::TracedCall* call = Traced("glPolygonOffset")) {
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(u));
    }
    real(f, u);
}

void glPolygonMode(GLenum f, GLenum m)
{
    static const auto real = Next<void (*)(GLenum, GLenum)>("glPolygonMode");
    if (kalv::test::TracedCall* call = Traced("glPolygonMode")) {
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(m));
    }
    real(f, m);
}

void glShadeModel(GLenum m)
{
    static const auto real = Next<void (*)(GLenum)>("glShadeModel");
    if (kalv::test::TracedCall* call = Traced("glShadeModel")) {
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glBlendFunc(GLenum s, GLenum d)
{
    static const auto real = Next<void (*)(GLenum, GLenum)>("glBlendFunc");
    if (kalv::test::TracedCall* call = Traced("glBlendFunc")) {
        // Source factor first, then destination: the usual GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
        // pair reads as {770, 771}.
        call->values.push_back(static_cast<double>(s));
        call->values.push_back(static_cast<double>(d));
    }
    real(s, d);
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glColor4f");
    if (kalv::test::TracedCall* call = Traced("glColor4f")) {
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(g));
        call->values.push_back(static_cast<double>(b));
        call->values.push_back(static_cast<double>(a));
    }
    real(r, g, b, a);
}

// Three values, without the alpha of 1 that GL fills in for this form. An entry of glColor4f with
// alpha 1 sets the same colour but does not compare equal to it.
void glColor3f(GLfloat r, GLfloat g, GLfloat b)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glColor3f");
    if (kalv::test::TracedCall* call = Traced("glColor3f")) {
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(g));
        call->values.push_back(static_cast<double>(b));
    }
    real(r, g, b);
}

void glColor3fv(const GLfloat* v)
{
    static const auto real = Next<void (*)(const GLfloat*)>("glColor3fv");
    if (kalv::test::TracedCall* call = Traced("glColor3fv")) {
        // Stops at three because the caller's array need not have a fourth element; glColor4fv
        // below reads four.
        for (int k = 0; k < 3; ++k)
            call->values.push_back(v[k]);
    }
    real(v);
}

void glColor4fv(const GLfloat* v)
{
    static const auto real = Next<void (*)(const GLfloat*)>("glColor4fv");
    if (kalv::test::TracedCall* call = Traced("glColor4fv")) {
        for (int k = 0; k < 4; ++k)
            call->values.push_back(v[k]);
    }
    real(v);
}

void glColor3ub(GLubyte r, GLubyte g, GLubyte b)
{
    static const auto real = Next<void (*)(GLubyte, GLubyte, GLubyte)>("glColor3ub");
    if (kalv::test::TracedCall* call = Traced("glColor3ub")) {
        // The bytes are recorded on their own scale of 0 to 255, so full red is 255 here but 1 in
        // a glColor3f entry.
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(g));
        call->values.push_back(static_cast<double>(b));
    }
    real(r, g, b);
}

void glLineWidth(GLfloat w)
{
    static const auto real = Next<void (*)(GLfloat)>("glLineWidth");
    if (kalv::test::TracedCall* call = Traced("glLineWidth")) {
        call->values.push_back(static_cast<double>(w));
    }
    real(w);
}

void glLineStipple(GLint f, GLushort p)
{
    static const auto real = Next<void (*)(GLint, GLushort)>("glLineStipple");
    if (kalv::test::TracedCall* call = Traced("glLineStipple")) {
        call->values.push_back(static_cast<double>(f));
        // The 16-bit pattern is recorded as an unsigned number, for example 0x00FF as 255, after
        // the repeat factor.
        call->values.push_back(static_cast<double>(p));
    }
    real(f, p);
}

void glPointSize(GLfloat s)
{
    static const auto real = Next<void (*)(GLfloat)>("glPointSize");
    if (kalv::test::TracedCall* call = Traced("glPointSize")) {
        call->values.push_back(static_cast<double>(s));
    }
    real(s);
}

void glListBase(GLuint b)
{
    static const auto real = Next<void (*)(GLuint)>("glListBase");
    if (kalv::test::TracedCall* call = Traced("glListBase")) {
        // GL adds this base to the names passed to glCallLists, but the recorded text holds the
        // names before that addition. To know which lists are drawn, read the two entries
        // together.
        call->values.push_back(static_cast<double>(b));
    }
    real(b);
}

void glCallList(GLuint l)
{
    static const auto real = Next<void (*)(GLuint)>("glCallList");
    if (kalv::test::TracedCall* call = Traced("glCallList")) {
        // Records the list's number, not its contents. The nesting count is not raised here, as
        // that is reserved for GLU and GLUT.
        call->values.push_back(static_cast<double>(l));
    }
    real(l);
}

void glRasterPos2f(GLfloat x, GLfloat y)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat)>("glRasterPos2f");
    if (kalv::test::TracedCall* call = Traced("glRasterPos2f")) {
        call->values.push_back(static_cast<double>(x));
        // Just two values: GL takes z as 0 in this form, and the trace does not add it.
        call->values.push_back(static_cast<double>(y));
    }
    real(x, y);
}

void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glRasterPos3f");
    if (kalv::test::TracedCall* call = Traced("glRasterPos3f")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(x, y, z);
}

void glBitmap(GLsizei w, GLsizei h, GLfloat xo, GLfloat yo, GLfloat xm, GLfloat ym, const GLubyte* bits)
{
    static const auto real = Next<void (*)(GLsizei, GLsizei, GLfloat, GLfloat, GLfloat, GLfloat, const GLubyte*)>("glBitmap");
    // Size, origin and advance are recorded, while the bitmap's own bytes are passed on without
    // being noted, so two different glyphs of equal size and spacing give equal entries.
    if (kalv::test::TracedCall* call = Traced("glBitmap")) {
        call->values.push_back(static_cast<double>(w));
        call->values.push_back(static_cast<double>(h));
        call->values.push_back(static_cast<double>(xo));
        call->values.push_back(static_cast<double>(yo));
        call->values.push_back(static_cast<double>(xm));
        call->values.push_back(static_cast<double>(ym));
    }
    real(w, h, xo, yo, xm, ym, bits);
}

void glCallLists(GLsizei n, GLenum type, const GLvoid* lists)
{
    static const auto real = Next<void (*)(GLsizei, GLenum, const GLvoid*)>("glCallLists");
    if (kalv::test::TracedCall* call = Traced("glCallLists")) {
        call->values.push_back(static_cast<double>(n));
        call->values.push_back(static_cast<double>(type));
        // Copies n bytes, which is the whole array when a list name takes one byte, as with
        // GL_UNSIGNED_BYTE: n = 5 over "Hello" gives the text "Hello". The length is passed
        // explicitly because the bytes need not end in a zero, and a zero among them is kept.
        call->text.assign(static_cast<const char*>(lists), static_cast<std::size_t>(n));
    }
    real(n, type, lists);
}

// Between glBegin and glEnd GL accepts few calls. The wrappers make no GL call besides the one
// they forward, not even an error query, so recording is possible there too.
void glBegin(GLenum m)
{
    static const auto real = Next<void (*)(GLenum)>("glBegin");
    if (kalv::test::TracedCall* call = Traced("glBegin")) {
        call->values.push_back(static_cast<double>(m));
    }
    real(m);
}

void glEnd()
{
    static const auto real = Next<void (*)()>("glEnd");
    if (Traced("glEnd")) {
    }
    real();
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glNormal3f");
    if (kalv::test::TracedCall* call = Traced("glNormal3f")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(x, y, z);
}

void glNormal3fv(const GLfloat* v)
{
    static const auto real = Next<void (*)(const GLfloat*)>("glNormal3fv");
    if (kalv::test::TracedCall* call = Traced("glNormal3fv")) {
        // Three components, read while the pointer is certain to be valid, that is before the call
        // returns to its owner.
        for (int k = 0; k < 3; ++k)
            call->values.push_back(v[k]);
    }
    real(v);
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
    if (kalv::test::TracedCall* call = Traced("glVertex3f")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
        call->values.push_back(static_cast<double>(z));
    }
    real(x, y, z);
}

void glVertex3fv(const GLfloat* v)
{
    static const auto real = Next<void (*)(const GLfloat*)>("glVertex3fv");
    if (kalv::test::TracedCall* call = Traced("glVertex3fv")) {
        for (int k = 0; k < 3; ++k)
            call->values.push_back(v[k]);
    }
    real(v);
}

// Stays apart from glVertex3f: the entry has two values, though GL draws the point with z = 0.
void glVertex2f(GLfloat x, GLfloat y)
{
    static const auto real = Next<void (*)(GLfloat, GLfloat)>("glVertex2f");
    if (kalv::test::TracedCall* call = Traced("glVertex2f")) {
        call->values.push_back(static_cast<double>(x));
        call->values.push_back(static_cast<double>(y));
    }
    real(x, y);
}

void glDrawArrays(GLenum m, GLint f, GLsizei c)
{
    static const auto real = Next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    if (kalv::test::TracedCall* call = Traced("glDrawArrays")) {
        // Mode, first index and count. The vertices themselves live in arrays set up beforehand
        // and are not copied into the entry.
        call->values.push_back(static_cast<double>(m));
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(c));
    }
    real(m, f, c);
}

void glDrawElements(GLenum m, GLsizei c, GLenum t, const GLvoid* i)
{
    static const auto real = Next<void (*)(GLenum, GLsizei, GLenum, const GLvoid*)>("glDrawElements");
    // The last argument is left out: it can be an address in client memory or an offset into a
    // bound buffer, and an address would make traces differ between runs. The entry has three
    // values, mode, count and index type.
    if (kalv::test::TracedCall* call = Traced("glDrawElements")) {
        call->values.push_back(static_cast<double>(m));
        call->values.push_back(static_cast<double>(c));
        call->values.push_back(static_cast<double>(t));
    }
    real(m, c, t, i);
}

void gluPerspective(GLdouble a, GLdouble b, GLdouble n, GLdouble f)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLdouble, GLdouble)>("gluPerspective");
    if (kalv::test::TracedCall* call = Traced("gluPerspective")) {
        call->values.push_back(static_cast<double>(a));
        call->values.push_back(static_cast<double>(b));
        call->values.push_back(static_cast<double>(n));
        call->values.push_back(static_cast<double>(f));
    }
    // Has to come after Traced. Raised earlier, the guard would hide gluPerspective itself; left
    // out, the matrix call GLU makes through the wrappers above would be recorded as the program's
    // own. It also needs a name, since an unnamed temporary would be destroyed before the next
    // line runs.
    const Inside inside;
    real(a, b, n, f);
}

// The nine values are eye, centre and up vector in that order. For an eye at (0, 0, 5) looking at
// the origin with y up, values[2] is 5 and values[7] is 1.
void gluLookAt(GLdouble a, GLdouble b, GLdouble c, GLdouble d, GLdouble e, GLdouble f, GLdouble g, GLdouble h, GLdouble i)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)>("gluLookAt");
    if (kalv::test::TracedCall* call = Traced("gluLookAt")) {
        call->values.push_back(static_cast<double>(a));
        call->values.push_back(static_cast<double>(b));
        call->values.push_back(static_cast<double>(c));
        call->values.push_back(static_cast<double>(d));
        call->values.push_back(static_cast<double>(e));
        call->values.push_back(static_cast<double>(f));
        call->values.push_back(static_cast<double>(g));
        call->values.push_back(static_cast<double>(h));
        call->values.push_back(static_cast<double>(i));
    }
    const Inside inside;
    real(a, b, c, d, e, f, g, h, i);
}

GLUquadric* gluNewQuadric()
{
    static const auto real = Next<GLUquadric* (*)()>("gluNewQuadric");
    // Records that a quadric was requested. The pointer returned is not noted, in line with the
    // later quadric calls, which do not record it either.
    if (Traced("gluNewQuadric")) {
    }
    const Inside inside;
    // The library call finishes before the guard is destroyed, so returning its result directly
    // still covers everything done inside it.
    return real();
}

void gluQuadricDrawStyle(GLUquadric* q, GLenum s)
{
    static const auto real = Next<void (*)(GLUquadric*, GLenum)>("gluQuadricDrawStyle");
    if (kalv::test::TracedCall* call = Traced("gluQuadricDrawStyle")) {
        // Records 0 and not the quadric's address, which can change from run to run and would
        // spoil a comparison. The 0 also keeps the other arguments at their parameter positions,
        // so the style is values[1]. Two quadrics can't be told apart in the trace.
        call->values.push_back(static_cast<double>(0));
        call->values.push_back(static_cast<double>(s));
    }
    const Inside inside;
    real(q, s);
}

void gluDeleteQuadric(GLUquadric* q)
{
    static const auto real = Next<void (*)(GLUquadric*)>("gluDeleteQuadric");
    if (kalv::test::TracedCall* call = Traced("gluDeleteQuadric")) {
        call->values.push_back(static_cast<double>(0));
    }
    const Inside inside;
    real(q);
}

void gluCylinder(GLUquadric* q, GLdouble b, GLdouble t, GLdouble h, GLint sl, GLint st)
{
    static const auto real = Next<void (*)(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint)>("gluCylinder");
    if (kalv::test::TracedCall* call = Traced("gluCylinder")) {
        call->values.push_back(static_cast<double>(0));
        // After the leading 0 come base radius, top radius, height, slices and stacks, so the
        // height is values[3]. The strips GLU draws for the cylinder leave no entries because of
        // the guard below.
        call->values.push_back(static_cast<double>(b));
        call->values.push_back(static_cast<double>(t));
        call->values.push_back(static_cast<double>(h));
        call->values.push_back(static_cast<double>(sl));
        call->values.push_back(static_cast<double>(st));
    }
    const Inside inside;
    real(q, b, t, h, sl, st);
}

void gluSphere(GLUquadric* q, GLdouble r, GLint sl, GLint st)
{
    static const auto real = Next<void (*)(GLUquadric*, GLdouble, GLint, GLint)>("gluSphere");
    if (kalv::test::TracedCall* call = Traced("gluSphere")) {
        call->values.push_back(static_cast<double>(0));
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(sl));
        call->values.push_back(static_cast<double>(st));
    }
    const Inside inside;
    real(q, r, sl, st);
}

void glutSolidTorus(GLdouble i, GLdouble o, GLint s, GLint r)
{
    static const auto real = Next<void (*)(GLdouble, GLdouble, GLint, GLint)>("glutSolidTorus");
    if (kalv::test::TracedCall* call = Traced("glutSolidTorus")) {
        // Inner radius, outer radius, sides, rings, in GLUT's order. The first is the radius of
        // the tube, so swapping the two gives a different torus and a different entry.
        call->values.push_back(static_cast<double>(i));
        call->values.push_back(static_cast<double>(o));
        call->values.push_back(static_cast<double>(s));
        call->values.push_back(static_cast<double>(r));
    }
    const Inside inside;
    real(i, o, s, r);
}

void glutSolidCube(GLdouble s)
{
    static const auto real = Next<void (*)(GLdouble)>("glutSolidCube");
    if (kalv::test::TracedCall* call = Traced("glutSolidCube")) {
        call->values.push_back(static_cast<double>(s));
    }
    const Inside inside;
    real(s);
}

// glutSolidSphere(1, 20, 16) gives one entry with {1, 20, 16}, however many vertices it draws.
// Should GLUT reach gluSphere on the way, that wrapper finds the count at 1, records nothing, and
// still forwards the call.
void glutSolidSphere(GLdouble r, GLint sl, GLint st)
{
    static const auto real = Next<void (*)(GLdouble, GLint, GLint)>("glutSolidSphere");
    if (kalv::test::TracedCall* call = Traced("glutSolidSphere")) {
        call->values.push_back(static_cast<double>(r));
        call->values.push_back(static_cast<double>(sl));
        call->values.push_back(static_cast<double>(st));
    }
    // A further GLU or GLUT wrapper needs this same guard between its Traced block and the library
    // call; otherwise the trace would depend on how the installed library builds its shapes.
    const Inside inside;
    real(r, sl, st);
}

}  // extern "C"
