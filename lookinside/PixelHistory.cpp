#define GL_GLEXT_PROTOTYPES 1
#include "PixelHistory.h"

#include "DisplayList.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "Headless.h"

#include <GL/glext.h>

#include <array>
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

// Each object's GL calls are compiled into a display list instead of being
// drawn; at the end of the object the list is replayed, first several times
// into a scratch framebuffer under changed state to measure it at the pixel,
// then once into the replay framebuffer under the frame's own state, which
// is what the frame really does.
class Recorder final : public ObjectMarker {
public:
    Recorder(PixelHistory& history, GLuint replay, GLuint scratch, int x, int y)
        : history_(history), replay_(replay), scratch_(scratch), x_(x), y_(y)
    {
    }

    void BeginObject(std::string_view name) override
    {
        if (open_)
            return;  // a part inside a named whole belongs to the whole
        if (!clearSeen_) {
            // Nothing is drawn before the first object but the clear.
            history_.clearColour = ReadColour(x_, y_);
            history_.clearDepth = ReadDepth(x_, y_);
            clearSeen_ = true;
        }
        open_ = true;
        name_ = std::string(name);
        glNewList(list_.Name(), GL_COMPILE);
    }

    void EndObject() override
    {
        if (!open_)
            return;
        open_ = false;
        glEndList();
        Measure();
        glCallList(list_.Name());  // the frame's own drawing of the object
    }

    void Finish()
    {
        if (!clearSeen_) {
            history_.clearColour = ReadColour(x_, y_);
            history_.clearDepth = ReadDepth(x_, y_);
        }
        history_.finalColour = ReadColour(x_, y_);
        history_.finalDepth = ReadDepth(x_, y_);
    }

private:
    struct Pass {
        GLuint samples = 0;
        double depth = 1.0;
        GLubyte stencil = 0;
    };

    enum class Start { Cleared, AsReplay };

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
            glClear(GL_STENCIL_BUFFER_BIT);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, replay_);
            glBlitFramebuffer(x_, y_, x_ + 1, y_ + 1, x_, y_, x_ + 1, y_ + 1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
        setUp();
        glBeginQuery(GL_SAMPLES_PASSED, query_.Name());
        glCallList(list_.Name());
        glEndQuery(GL_SAMPLES_PASSED);
        Pass pass;
        glGetQueryObjectuiv(query_.Name(), GL_QUERY_RESULT, &pass.samples);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scratch_);
        pass.depth = ReadDepth(x_, y_);
        pass.stencil = ReadStencil(x_, y_);
        glBindFramebuffer(GL_FRAMEBUFFER, replay_);
        glPopAttrib();
        return pass;
    }

    // Only fragments of `facing` reach the depth test, whatever the frame's culling.
    static void KeepOnly(Facing facing)
    {
        glEnable(GL_CULL_FACE);
        glCullFace(facing == Facing::Front ? GL_BACK : GL_FRONT);
    }

    // Nearest fragment of one facing (None: only what culling cannot remove).
    Pass Nearest(Facing facing)
    {
        return Run(Start::Cleared, [facing] {
            if (facing == Facing::None) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_FRONT_AND_BACK);
            } else {
                KeepOnly(facing);
            }
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            // The stencil counts every fragment, nearest or not.
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 0, 0xFF);
            glStencilOp(GL_KEEP, GL_INCR, GL_INCR);
        });
    }

    void Measure()
    {
        const bool covers = Run(Start::Cleared, [] {
                                glDisable(GL_CULL_FACE);
                                glEnable(GL_DEPTH_TEST);
                                glDepthFunc(GL_ALWAYS);
                            }).samples > 0;
        if (!covers)
            return;

        glBindFramebuffer(GL_READ_FRAMEBUFFER, replay_);
        const double before = ReadDepth(x_, y_);
        const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
        GLint func = GL_LESS;
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        const bool culling = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
        GLint cullMode = GL_BACK;
        glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);

        // The frame's own state, with a stencil bit per facing for each
        // fragment that gets through: which facings really were written.
        const Pass real = Run(Start::AsReplay, [] {
            glEnable(GL_STENCIL_TEST);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glStencilFuncSeparate(GL_FRONT, GL_ALWAYS, 1, 0xFF);
            glStencilFuncSeparate(GL_BACK, GL_ALWAYS, 2, 0xFF);
            glStencilMaskSeparate(GL_FRONT, 1);
            glStencilMaskSeparate(GL_BACK, 2);
        });

        auto step = [&](Facing facing, const Pass& nearest) {
            FragmentStep s;
            s.object = name_;
            s.facing = facing;
            s.fragments = nearest.stencil;
            s.depth = nearest.depth;
            s.storedBefore = before;
            s.comparedWith = before;
            s.depthTest = depthTest;
            s.depthFunc = static_cast<GLenum>(func);
            return s;
        };

        const Pass flat = Nearest(Facing::None);
        if (flat.samples > 0) {
            // Text and lines: culling does not apply. GL counts them as front
            // facing, but llvmpipe draws a bitmap as a quad whose facing the
            // separate stencil state sees as either: accept both bits.
            FragmentStep s = step(Facing::None, flat);
            s.outcome = (real.stencil & 3) ? Outcome::Written : Outcome::DepthFailed;
            history_.steps.push_back(s);
            return;
        }

        std::optional<FragmentStep> written[2];
        for (Facing facing : {Facing::Front, Facing::Back}) {
            const Pass nearest = Nearest(facing);
            if (nearest.samples == 0)
                continue;
            FragmentStep s = step(facing, nearest);
            const GLenum culledFace = facing == Facing::Front ? GL_FRONT : GL_BACK;
            const GLubyte bit = facing == Facing::Front ? 1 : 2;
            if (culling && (static_cast<GLenum>(cullMode) == culledFace || cullMode == GL_FRONT_AND_BACK))
                s.outcome = Outcome::Culled;
            else if (real.stencil & bit)
                s.outcome = Outcome::Written;
            else
                s.outcome = Outcome::DepthFailed;
            history_.steps.push_back(s);
        }
        // A fragment that fails although it is nearer than what was stored
        // before the object lost to the object's other facing, drawn first.
        const std::size_t n = history_.steps.size();
        for (std::size_t i = n >= 2 ? n - 2 : 0; i < n; ++i) {
            FragmentStep& s = history_.steps[i];
            if (s.outcome != Outcome::DepthFailed || s.object != name_)
                continue;
            for (std::size_t j = n >= 2 ? n - 2 : 0; j < n; ++j) {
                const FragmentStep& other = history_.steps[j];
                if (j != i && other.object == name_ && other.outcome == Outcome::Written && other.depth < s.comparedWith)
                    s.comparedWith = other.depth;
            }
        }
    }

    PixelHistory& history_;
    GLuint replay_;
    GLuint scratch_;
    int x_, y_;
    DisplayList list_;
    Query query_;
    bool open_ = false;
    bool clearSeen_ = false;
    std::string name_;
};

}  // namespace

PixelHistory TakePixelHistory(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, int x, int y)
{
    PixelHistory history;
    history.x = x;
    history.y = y;
    if (client.Empty() || x < 0 || y < 0 || x >= client.width || y >= client.height)
        return history;

    GLStateGuard guard;
    const Framebuffer replay(client.width, client.height);
    const Framebuffer scratch(client.width, client.height, false);  // depth and stencil only
    if (!replay.Complete() || !scratch.Complete())
        return history;
    glBindFramebuffer(GL_FRAMEBUFFER, replay.Name());
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    UsePlainPixelTransfer();
    // The frame never uses the scissor; here it keeps every clear and
    // fragment but the probed pixel's away.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, 1, 1);

    Recorder recorder(history, replay.Name(), scratch.Name(), x, y);
    FontBases marked = fonts;
    marked.Marker = &recorder;
    ViewState copy = state;
    DrawFrame(copy, fields, client, marked);
    glBindFramebuffer(GL_FRAMEBUFFER, replay.Name());
    recorder.Finish();
    history.valid = true;
    return history;
}

PixelHistory TakePixelHistory(HeadlessTarget& target, const ViewState& state, const FieldValues& fields, int x,
                              int y)
{
    target.Context().MakeCurrent();
    return TakePixelHistory(state, fields, target.Size(), target.Fonts(), x, y);
}

}  // namespace kalv
