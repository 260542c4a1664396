#define GL_GLEXT_PROTOTYPES 1
#include "RejectionMap.h"

#include "CompiledObjects.h"
#include "FrameRecording.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "Headless.h"

#include <GL/glext.h>

namespace kalv {
namespace {

// The test that passes exactly where `func` fails.
GLenum Inverse(GLenum func)
{
    switch (func) {
    case GL_LESS: return GL_GEQUAL;
    case GL_LEQUAL: return GL_GREATER;
    case GL_GREATER: return GL_LEQUAL;
    case GL_GEQUAL: return GL_LESS;
    case GL_EQUAL: return GL_NOTEQUAL;
    case GL_NOTEQUAL: return GL_EQUAL;
    case GL_ALWAYS: return GL_NEVER;
    default: return GL_ALWAYS;  // GL_NEVER
    }
}

enum Channel { kRed, kGreen, kBlue };

class Marker final : public CompiledObjects {
public:
    Marker(RejectionMap& map, int lastStep) : map_(map), lastStep_(lastStep) {}

    // A frame without objects marks nothing.
    void Finish()
    {
        if (!cleared_)
            ClearMarks();
    }

private:
    void Starting(std::string_view) override
    {
        if (!cleared_)
            ClearMarks();  // after the frame's own clear, which painted it cream
    }

    void Compiled(std::unique_ptr<DisplayList>& list) override
    {
        // Counted as the frame's steps count them: the outermost objects.
        // Cut after a step, the objects after it draw nothing.
        if (lastStep_ != kWholeFrame && ++objects_ > lastStep_)
            return;
        list_ = list->Name();
        Mark();
        // The object as the frame draws it, for its depth alone: the colour
        // attachment holds the marks.
        GLboolean mask[4];
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glCallList(list_);
        glColorMask(mask[0], mask[1], mask[2], mask[3]);
    }

    void ClearMarks()
    {
        glPushAttrib(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glPopAttrib();
        cleared_ = true;
    }

    // A replay of the object that sets (or clears) one channel wherever a
    // fragment gets through the frame's state changed by setUp.
    template <typename SetUp>
    void Pass(Channel channel, GLenum op, SetUp setUp)
    {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glColorMask(channel == kRed, channel == kGreen, channel == kBlue, GL_FALSE);
        // Whatever colour the fragment has - lit, or a bitmap's raster colour.
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(op);
        glDepthMask(GL_FALSE);
        setUp();
        glCallList(list_);
        glPopAttrib();
    }

    void Mark()
    {
        const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
        GLint func = GL_LESS, cullMode = GL_BACK;
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        const bool culling = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
        glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);

        if (depthTest) {
            map_.depthTestSeen = true;
            // Against what was stored before the object, not its own fragments.
            Pass(kRed, GL_SET, [func] { glDepthFunc(Inverse(static_cast<GLenum>(func))); });
        } else {
            Pass(kGreen, GL_SET, [] {});
        }
        if (culling) {
            // The faces culling removes, whatever depth they have ...
            Pass(kBlue, GL_SET, [cullMode] {
                glDisable(GL_DEPTH_TEST);
                if (cullMode == GL_FRONT_AND_BACK)
                    glDisable(GL_CULL_FACE);
                else
                    glCullFace(cullMode == GL_FRONT ? GL_BACK : GL_FRONT);
            });
            // ... but not bitmaps and lines, which no culling removes (and
            // which the passes above would count as either facing).
            Pass(kBlue, GL_CLEAR, [] {
                glDisable(GL_DEPTH_TEST);
                glCullFace(GL_FRONT_AND_BACK);
            });
        }
    }

    RejectionMap& map_;
    int lastStep_;
    int objects_ = 0;
    GLuint list_ = 0;
    bool cleared_ = false;
};

}  // namespace

Rejection RejectionOf(std::uint32_t marks)
{
    if (marks & kMarkDepthFailed)
        return Rejection::BehindClear;
    if (marks & kMarkNoDepthTest)
        return Rejection::NoDepthTest;
    if (marks & kMarkCulled)
        return Rejection::Culled;
    return Rejection::None;
}

RejectionMap TakeRejectionMap(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, int lastStep, const FrameRecording* recording)
{
    RejectionMap map;
    if (client.Empty())
        return map;
    GLStateGuard guard;
    const Framebuffer replay(client.width, client.height, true, DrawDepthFormat());
    if (!replay.Complete())
        return map;
    glBindFramebuffer(GL_FRAMEBUFFER, replay.Name());
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glDisable(GL_SCISSOR_TEST);

    Marker marker(map, lastStep);
    DrawMarkedFrame(marker, state, fields, client, fonts, recording);
    marker.Finish();
    map.size = client;
    map.marks.resize(static_cast<std::size_t>(client.width) * client.height);
    UsePlainPixelTransfer();
    glReadPixels(0, 0, client.width, client.height, GL_RGBA, GL_UNSIGNED_BYTE, map.marks.data());
    return map;
}

RejectionMap TakeRejectionMap(HeadlessTarget& target, const ViewState& state, const FieldValues& fields, int lastStep)
{
    target.Context().MakeCurrent();
    return TakeRejectionMap(state, fields, target.Size(), target.Fonts(), lastStep);
}

}  // namespace kalv
