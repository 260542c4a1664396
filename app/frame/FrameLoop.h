#pragma once
// The window's frames: the GL context and the glyph lists it holds, the
// frame's inputs gathered once into the frame context, the still-picture
// decision, the tools before and after the frame, presenting, and grabbing
// what is shown. The path of a frame: inputs -> must it be drawn? ->
// (stepping: the live frame) -> tools before -> frame -> tools after ->
// present (see FrameContext.h).

#include "FrameContext.h"
#include "GLErrorLog.h"
#include "LabFramebuffer.h"
#include "Render.h"
#include "StillPicture.h"
#include "ViewState.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalv {

class DrawingSurface;
class SteppedFrames;
class Tool;
class Preferences;

// When the stages of window creation finished, for start-up measurements.
struct StartupProfile {
    using Clock = std::chrono::steady_clock;
    Clock::time_point constructed;     // controls and menu built
    Clock::time_point contextReady;    // context created and current
    Clock::time_point glyphsReady;     // glyph lists built, light set up
};

class FrameLoop : public QObject {
    Q_OBJECT
public:
    // fields: the spin fields as shown, read at every frame.
    // tools: every tool, in the frame's order (see Tool.h); stepping is one of them
    // and, while active, draws the frame in its steps.
    FrameLoop(DrawingSurface& surface, ViewState& state, std::vector<Tool*> tools, SteppedFrames& stepping,
              const Preferences& preferences, std::function<FieldValues()> fields, QObject* parent);

    // Called once the controls and menu are built. Creates the context,
    // builds the glyph lists and sets the light; on
    // failure ContextError tells why and the frames draw nothing.
    bool CreateContext(const QSurfaceFormat& request);
    // With the context current, what lives on it goes first, then the context.
    void ReleaseContext();
    // A new context, as at start: the GL state the frames handed on is gone
    // (a lesson's pictures start so). False, with ContextError, on failure.
    bool RestartContext();

    // Draws and presents, unless a tick would show the picture already shown.
    void Paint(FrameCause cause);
    // The drawing area's pixels as shown, without the control groups: the
    // current frame drawn again and presented, read back before it is.
    // Null without a context or while the area cannot be shown; throws
    // std::bad_alloc when the picture's memory cannot be had.
    QImage Grab();

    bool HasContext() const { return static_cast<bool>(context_); }
    // Stepping holds the picture: the animation waits.
    bool PictureHeld() const;
    const QString& ContextError() const { return contextError_; }
    // Makes the window's context current (for reading back what it presented).
    bool MakeContextCurrent();
    const FontBases& Fonts() const { return glyphs_.Bases(); }
    // The scale the glyph blocks are built for: the device pixel ratio
    // times the text size chosen.
    double GlyphRatio() const { return glyphs_.DevicePixelRatio(); }
    // Rebuilds the glyph blocks for `devicePixelRatio`, as if the window had
    // started on a screen of that scale; the next frame follows the drawing
    // surface's ratio again. False without a context.
    bool BuildGlyphsFor(double devicePixelRatio);
    const GLErrorLog& GLErrors() const { return glErrors_; }
    const StartupProfile& Startup() const { return startup_; }
    // The drawing area's size in device pixels; empty while it cannot be shown.
    ClientSize DrawingClientSize() const;
    // How many recordings of the frame's geometry the tools' frames made so far.
    long long Recordings() const { return recordings_; }
    // A lesson page's edits of the frame's calls, in force from the next
    // frame on whatever the tools do; the tools' edits (the calls pane's)
    // overlay them. Changed or withdrawn they are not undone: what they set
    // carries on, as the page's own calls would leave it.
    void SetPageEdits(const FrameEdits& edits) { pageEdits_ = edits; }
    // The lesson ended: its edits leave the frames, and the states that no
    // example's own calls write (depth function, mask, range, offset, front
    // face) go back to GL's first values before the next frame, or every
    // example after the lesson would still draw with, say, GL_ALWAYS. What
    // examples write themselves (clear depth, culling) carries on as any
    // frame's state does. The learner's own edits stay.
    void EndPageEdits();
    // The edits the next frame draws with: the page's, overlaid by the tools'.
    FrameEdits Edits() const;

signals:
    void presented();
    // The drawing surface's native window was destroyed from outside: the
    // frames have stopped for good (logged once); the window should end.
    void surfaceLost();

private:
    double TextScale() const;
    FrameInputs CurrentInputs(const FieldValues& fields) const;
    // The frame's inputs, once for every tool.
    void Gather(FrameContext& frame, const FieldValues& fields);
    // For a frame that is drawn: what changed, which picture it is, whether it has settled.
    void Judge(FrameContext& frame);
    // The frame into the back buffer, not yet presented; false if nothing was drawn.
    bool Render(FrameContext& frame);
    void Present(const FrameContext& frame);
    // The layer every frame draws through while edits are in force, with
    // the context current: the tools' edits withdrawn or changed are first
    // undone, so the frames after are those drawn without them; the page's
    // are never undone.
    void FollowEdits(FrameContext& frame);

    DrawingSurface& surface_;
    ViewState& state_;
    std::vector<Tool*> tools_;
    struct ToolStages {
        std::string before, after;  // where the GL error log says an error arose
    };
    std::vector<ToolStages> toolStages_;  // one per tool, in the same order
    SteppedFrames& stepping_;
    const Preferences& preferences_;
    std::function<FieldValues()> fields_;
    QSurfaceFormat request_;
    std::unique_ptr<RenderContext> context_;  // RC: made with the window, deleted before it
    GlyphLists glyphs_;
    QString contextError_;
    GLErrorLog glErrors_;
    StartupProfile startup_;
    StillPicture still_;   // the frames presented, with every input
    StillPicture scene_;   // the same, with the scene's inputs alone
    StillPicture live_;    // while stepping: the live frames drawn underneath
    std::optional<FrameInputs> pictureScene_;  // the scene `picture_` names
    std::uint64_t picture_ = 0;
    FrameEdits pageEdits_;             // a lesson page's
    bool pageEditsEnded_ = false;      // EndPageEdits: the next frame puts back what only edits write
    std::optional<CallLayer> edited_;  // while edits are in force: what every frame draws through
    FontBases editedBases_;            // the glyph lists with edited_ as the frame's calls
    LabFramebuffer labBuffer_;         // while the lab's depth buffer is chosen: what the frame draws into
    long long recordings_ = 0;
    bool surfaceLost_ = false;  // no GL call reaches a destroyed window
};

}  // namespace kalv
