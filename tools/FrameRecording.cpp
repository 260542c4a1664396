#define GL_GLEXT_PROTOTYPES 1
#include "FrameRecording.h"

#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "MarkedFrame.h"

#include <GL/glext.h>

namespace kalv {

// Opens a list for the calls up to the first object, one per object and one
// after each. The lists execute as they compile: the frame's own queries
// (the raster position of a text line, the viewport) see the state the
// frame builds, and each object's state is read as it begins.
class FrameRecording::Catcher final : public ObjectMarker {
public:
    explicit Catcher(FrameRecording& recording) : recording_(recording) { Open(false, {}, ObjectKind::Flat); }
    ~Catcher() { glEndList(); }
    Catcher(const Catcher&) = delete;
    Catcher& operator=(const Catcher&) = delete;

    void BeginObject(std::string_view name, ObjectKind kind) override
    {
        if (depth_++ > 0)
            return;  // a part inside a named whole belongs to the whole
        glEndList();
        recording_.steps_.push_back(
            FrameStep{static_cast<int>(recording_.steps_.size()), std::string(name), kind, ReadGLState()});
        Open(true, name, kind);
    }
    void EndObject() override
    {
        if (--depth_ > 0)
            return;
        glEndList();
        Open(false, {}, ObjectKind::Flat);
    }

private:
    void Open(bool object, std::string_view name, ObjectKind kind)
    {
        Piece piece{std::make_unique<DisplayList>(), object, std::string(name), kind};
        glNewList(piece.list->Name(), GL_COMPILE_AND_EXECUTE);
        recording_.pieces_.push_back(std::move(piece));
    }

    FrameRecording& recording_;
    int depth_ = 0;
};

FrameRecording::FrameRecording(const ViewState& state, const FieldValues& fields, ClientSize client,
                               const FontBases& fonts)
{
    steps_.push_back(FrameStep{0, {}, ObjectKind::Flat, ReadGLState()});
    if (client.Empty())
        return;
    GLStateGuard guard;
    // Only the state and the calls matter here: one pixel is enough to draw into.
    const Framebuffer sink(1, 1, false, DrawDepthFormat());
    glBindFramebuffer(GL_FRAMEBUFFER, sink.Name());
    Catcher catcher(*this);
    DrawMarkedFrame(catcher, state, fields, client, fonts);
}

void FrameRecording::Replay(ObjectMarker& marker) const
{
    for (const Piece& piece : pieces_) {
        if (!piece.object) {
            glCallList(piece.list->Name());
            continue;
        }
        marker.BeginObject(piece.name, piece.kind);
        glCallList(piece.list->Name());
        marker.EndObject();
    }
}

void DrawMarkedFrame(ObjectMarker& marker, const ViewState& state, const FieldValues& fields, ClientSize client,
                     const FontBases& fonts, const FrameRecording* recording)
{
    if (recording)
        recording->Replay(marker);
    else
        DrawMarkedFrame(marker, state, fields, client, fonts);
}

}  // namespace kalv
