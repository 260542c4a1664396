#define GL_GLEXT_PROTOTYPES 1
#include "PixelHistory.h"

#include "DisplayList.h"
#include "FrameRecording.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "Headless.h"
#include "ObjectCounter.h"

#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kalv {
namespace {

class Query {
public:
    Query() { glGenQueries(1, &name_); }
    ~Query() { glDeleteQueries(1, &name_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    GLuint Name() const { return name_; }

private:
    GLuint name_ = 0;
};

ColourRgba ReadColour(int x, int y)
{
    std::array<GLubyte, 4> rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return ColourRgba{rgba[0], rgba[1], rgba[2], rgba[3]};
}

double ReadDepth(int x, int y)
{
    GLfloat d = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    return d;
}

GLubyte ReadStencil(int x, int y)
{
    GLubyte s = 0;
    glReadPixels(x, y, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &s);
    return s;
}

// The depth format of the current draw framebuffer, with stencil: the
// replay must store and compare depths as the frame's own buffer does. A
// 32-bit buffer is matched by 32-bit floats: above 1/512 (every depth the
// examples produce) the conversion to 32-bit integers keeps each float
// apart and in order. 16 bits have no format with stencil; they are
// replayed into floats through Depth16 below.
GLenum ReplayDepthFormat(int bits)
{
    return bits > 24 || bits == 16 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8;
}

constexpr double kSteps16 = 65535.0;
// A 16-bit integer k is held in the float buffer as k / 2^16: exact, in
// order, and equal where the integers are, so every depth test decides as
// the 16-bit buffer's does.
constexpr double kHeld16 = 65536.0;

// While the replay of a 16-bit frame runs, every fragment's depth is
// turned into the integer the 16-bit buffer stores - the driver rounds
// z * 65535 in floats, halves to even - and written as that integer held
// in floats. The colour passes as fixed-function GL computes it (the
// frames use neither texture nor fog nor a separate specular colour).
constexpr char kDepth16Shader[] =
    "#version 130\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = gl_Color;\n"
    "    gl_FragDepth = roundEven(gl_FragCoord.z * 65535.0) / 65536.0;\n"
    "}\n";

// The shader above in use for its lifetime; the program in use before is
// put back.
class Depth16 {
public:
    Depth16()
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous_);
        shader_ = glCreateShader(GL_FRAGMENT_SHADER);
        const char* source = kDepth16Shader;
        glShaderSource(shader_, 1, &source, nullptr);
        glCompileShader(shader_);
        program_ = glCreateProgram();
        glAttachShader(program_, shader_);
        glLinkProgram(program_);
        GLint compiled = GL_FALSE, linked = GL_FALSE;
        glGetShaderiv(shader_, GL_COMPILE_STATUS, &compiled);
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        ok_ = compiled == GL_TRUE && linked == GL_TRUE;
        if (ok_)
            glUseProgram(program_);
    }
    ~Depth16()
    {
        glUseProgram(static_cast<GLuint>(previous_));
        glDeleteProgram(program_);
        glDeleteShader(shader_);
    }
    Depth16(const Depth16&) = delete;
    Depth16& operator=(const Depth16&) = delete;
    bool Ok() const { return ok_; }

private:
    GLuint shader_ = 0;
    GLuint program_ = 0;
    GLint previous_ = 0;
    bool ok_ = false;
};

// Isolating the k-th fragment with a stencil count needs k below this, so
// that the count and its inverse never meet (see Isolate).
constexpr int kMaxFragments = 127;

// Each object's GL calls are compiled into a display list instead of being
// drawn; at the end of the object the list is replayed, first several times
// into a scratch framebuffer under changed state to measure it at the pixel,
// then once into the replay framebuffer under the frame's own state, which
// is what the frame really does.
//
// GL processes an object's fragments in primitive order, and a stencil
// count follows that order: every fragment at the pixel increments it, so
// the k-th fragment is the one that sees k - 1. Replaying with the stencil
// test passing only at k - 1 isolates the k-th fragment (its depth, its
// colour, and - by what it leaves in the stencil - its facing). Replaying
// under the frame's own state while the count lets only the first j
// fragments through gives the depth stored after the j-th, and an
// occlusion query whether the j-th got through the depth test.
class Recorder final : public ObjectCounter {
public:
    // held16: the replay's float buffer holds the 16-bit integers (see
    // Depth16).
    Recorder(PixelHistory& history, GLuint replay, GLuint scratch, bool floatDepth, bool held16, int x, int y,
             int lastStep)
        : history_(history), replay_(replay), scratch_(scratch), floatDepth_(floatDepth), held16_(held16), x_(x),
          y_(y), lastStep_(lastStep)
    {
    }

    void Finish()
    {
        ReadClear();
        history_.finalColour = ReadColour(x_, y_);
        history_.finalDepth = Depth();
    }

private:
    struct Pass {
        GLuint samples = 0;
        double depth = 1.0;
        GLubyte stencil = 0;
        ColourRgba colour;
    };

    enum class Start { Cleared, AsReplay };

    bool Cut(int index) const { return lastStep_ != kWholeFrame && index > lastStep_; }

    void Began(int, std::string_view name, ObjectKind kind) override
    {
        ReadClear();  // nothing is drawn before the first object but the clear
        name_ = std::string(name);
        kind_ = kind;
        glNewList(list_.Name(), GL_COMPILE);
    }

    void Ended(int index) override
    {
        glEndList();
        if (!Cut(index))  // after the last step the list is never drawn
            Measure(index);
    }

    // The clear value that stores again what the replay holds at the
    // pixel: a float buffer takes the value as it is; an integer one is
    // given a quarter step above the stored integer, so that a driver
    // that rounds and one that truncates both land on it.
    double ExactClearValue() const
    {
        if (floatDepth_) {
            GLfloat d = 1.0f;
            glReadPixels(x_, y_, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
            return d;
        }
        GLuint stored = 0;
        glReadPixels(x_, y_, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &stored);
        constexpr double kSteps = (1u << 24) - 1;
        return std::min(1.0, ((stored >> 8) + 0.25) / kSteps);
    }

    // The depth at the pixel of the framebuffer read, as the frame's
    // buffer holds it.
    double Depth() const
    {
        const double d = ReadDepth(x_, y_);
        return held16_ ? std::nearbyint(d * kHeld16) / kSteps16 : d;
    }

    void ReadClear()
    {
        if (clearSeen_)
            return;
        if (held16_)
            HoldClear16();
        history_.clearColour = ReadColour(x_, y_);
        history_.clearDepth = Depth();
        clearSeen_ = true;
    }

    // The frame's clear stored its value in floats; the 16-bit buffer
    // stores it rounded, from the double GL keeps, halves to even.
    void HoldClear16()
    {
        GLdouble value = 1.0;
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &value);
        const double d = ReadDepth(x_, y_);
        const double from = static_cast<float>(d) == static_cast<float>(value) ? value : d;
        glPushAttrib(GL_DEPTH_BUFFER_BIT);
        glDepthMask(GL_TRUE);
        glClearDepth(std::nearbyint(std::clamp(from, 0.0, 1.0) * kSteps16) / kHeld16);
        glClear(GL_DEPTH_BUFFER_BIT);
        glPopAttrib();
    }

    // One replay of the object into the scratch framebuffer, at the pixel,
    // with `setUp` changing state on top of the frame's own.
    template <typename SetUp>
    Pass Run(Start start, SetUp setUp)
    {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch_);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClearStencil(0);
        if (start == Start::Cleared) {
            glClearDepth(1.0);
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else {
            // A blit of depth may round on its way; a clear to the value
            // read stores exactly what the replay holds.
            glClearDepth(storedBeforeObject_);
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glEnable(GL_STENCIL_TEST);
        setUp();
        glBeginQuery(GL_SAMPLES_PASSED, query_.Name());
        glCallList(list_.Name());
        glEndQuery(GL_SAMPLES_PASSED);
        Pass pass;
        glGetQueryObjectuiv(query_.Name(), GL_QUERY_RESULT, &pass.samples);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scratch_);
        pass.depth = Depth();
        pass.stencil = ReadStencil(x_, y_);
        pass.colour = ReadColour(x_, y_);
        glBindFramebuffer(GL_FRAMEBUFFER, replay_);
        glPopAttrib();
        return pass;
    }

    // How many fragments reach the pixel with culling off: each one counts,
    // whatever its depth.
    int Count()
    {
        const Pass pass = Run(Start::Cleared, [] {
            glDisable(GL_CULL_FACE);
            glDisable(GL_DEPTH_TEST);
            glStencilFunc(GL_ALWAYS, 0, 0xFF);
            glStencilOp(GL_INCR, GL_INCR, GL_INCR);
        });
        return pass.stencil;
    }

    // The k-th of n fragments (1-based), culling off: only it sees the count
    // at k - 1, passes and writes its depth and colour. It is compared with
    // GL_LESS against a cleared buffer, as the frames compare: the driver's
    // depth values differ in the last bit between depth functions. A front face counts
    // on to n; a back face inverts the count (256 - k) before it counts on,
    // which stays above n and above k - 1 while n < 128. Bitmaps and lines
    // have no facing (and may be rasterised as either), so both count alike.
    Pass Isolate(int k, bool flat)
    {
        return Run(Start::Cleared, [k, flat] {
            glDisable(GL_CULL_FACE);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_EQUAL, k - 1, 0xFF);
            glStencilOpSeparate(GL_FRONT, GL_INCR, GL_INCR, GL_INCR);
            glStencilOpSeparate(GL_BACK, GL_INCR, GL_INCR, flat ? GL_INCR : GL_INVERT);
        });
    }

    // The frame's own state from the replay's depth, letting only the
    // first j fragments that survive culling through: the depth stored
    // after the j-th, and how many of them passed the depth test.
    Pass FirstOnes(int j)
    {
        return Run(Start::AsReplay, [j] {
            glStencilFunc(GL_GREATER, j, 0xFF);  // passes while the count is below j
            glStencilOp(GL_KEEP, GL_INCR, GL_INCR);
        });
    }

    void Measure(int index)
    {
        const int n = std::min(Count(), kMaxFragments);
        if (n == 0) {
            glCallList(list_.Name());
            return;
        }
        const bool flat = kind_ == ObjectKind::Flat;

        glBindFramebuffer(GL_READ_FRAMEBUFFER, replay_);
        double stored = Depth();
        storedBeforeObject_ = ExactClearValue();
        const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
        GLint func = GL_LESS;
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        const bool culling = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
        GLint cullMode = GL_BACK;
        glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);

        std::vector<FragmentStep> fragments;
        for (int k = 1; k <= n; ++k) {
            const Pass one = Isolate(k, flat);
            FragmentStep s;
            s.frameStep = index;
            s.object = name_;
            s.facing = flat ? Facing::None : one.stencil == n ? Facing::Front : Facing::Back;
            s.depth = one.depth;
            s.depthTest = depthTest;
            s.depthFunc = static_cast<GLenum>(func);
            s.colour = one.colour;
            const GLenum face = s.facing == Facing::Front ? GL_FRONT : GL_BACK;
            const bool culled = !flat && culling && (cullMode == GL_FRONT_AND_BACK || static_cast<GLenum>(cullMode) == face);
            s.outcome = culled ? Outcome::Culled : Outcome::Written;
            fragments.push_back(s);
        }

        // The fragments culling lets through, one after another; the last
        // one's figures come from the frame's own drawing of the object.
        int through = 0;
        for (const FragmentStep& s : fragments)
            through += s.outcome != Outcome::Culled;
        GLuint passedBefore = 0;
        int j = 0;
        for (FragmentStep& s : fragments) {
            s.order = ++order_;
            s.storedBefore = stored;
            if (s.outcome == Outcome::Culled)
                continue;
            ++j;
            Pass after;
            if (j < through) {
                after = FirstOnes(j);
            } else {
                glBeginQuery(GL_SAMPLES_PASSED, query_.Name());
                glCallList(list_.Name());
                glEndQuery(GL_SAMPLES_PASSED);
                glGetQueryObjectuiv(query_.Name(), GL_QUERY_RESULT, &after.samples);
                glBindFramebuffer(GL_READ_FRAMEBUFFER, replay_);
                after.depth = Depth();
            }
            s.outcome = after.samples > passedBefore ? Outcome::Written : Outcome::DepthFailed;
            passedBefore = after.samples;
            stored = after.depth;
        }
        if (through == 0)
            glCallList(list_.Name());  // all culled: the frame draws it all the same
        history_.steps.insert(history_.steps.end(), fragments.begin(), fragments.end());
    }

    PixelHistory& history_;
    GLuint replay_;
    GLuint scratch_;
    bool floatDepth_;
    bool held16_;
    int x_, y_;
    int lastStep_;
    double storedBeforeObject_ = 1.0;
    DisplayList list_;
    Query query_;
    bool clearSeen_ = false;
    int order_ = 0;
    std::string name_;
    ObjectKind kind_ = ObjectKind::Solid;
};

}  // namespace

PixelHistory TakePixelHistory(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, int x, int y, int lastStep, const FrameRecording* recording)
{
    PixelHistory history;
    history.x = x;
    history.y = y;
    history.frameHeight = client.height;
    GLint bits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &bits);  // the frame's framebuffer, before the replay's is bound
    history.depthBits = bits;
    if (client.Empty() || x < 0 || y < 0 || x >= client.width || y >= client.height)
        return history;

    GLStateGuard guard;
    GLenum format = ReplayDepthFormat(bits);
    std::optional<Framebuffer> replay, scratch;
    for (GLenum tried : {format, GLenum{GL_DEPTH24_STENCIL8}}) {
        format = tried;
        replay.emplace(client.width, client.height, true, tried);
        scratch.emplace(client.width, client.height, true, tried);
        if (replay->Complete() && scratch->Complete())
            break;
    }
    if (!replay->Complete() || !scratch->Complete())
        return history;
    glBindFramebuffer(GL_FRAMEBUFFER, replay->Name());
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    UsePlainPixelTransfer();
    // The frame never uses the scissor; here it keeps every clear and
    // fragment but the probed pixel's away.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, 1, 1);

    std::optional<Depth16> depth16;
    if (bits == 16 && format == GL_DEPTH32F_STENCIL8)
        depth16.emplace();
    Recorder recorder(history, replay->Name(), scratch->Name(), format == GL_DEPTH32F_STENCIL8,
                      depth16 && depth16->Ok(), x, y, lastStep);
    DrawMarkedFrame(recorder, state, fields, client, fonts, recording);
    glBindFramebuffer(GL_FRAMEBUFFER, replay->Name());
    recorder.Finish();
    history.valid = true;
    return history;
}

PixelHistory TakePixelHistory(HeadlessTarget& target, const ViewState& state, const FieldValues& fields, int x,
                              int y, int lastStep)
{
    target.Bind();  // its framebuffer's depth bits are the replay's
    return TakePixelHistory(state, fields, target.Size(), target.Fonts(), x, y, lastStep);
}

}  // namespace kalv
