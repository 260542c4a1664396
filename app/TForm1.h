#pragma once
// The main window, read as a table of contents: the designer form
// (TForm1Ui), the handlers the form's components call, and the
// collaborators that own one feature each. A collaborator is told what it
// needs when it is made and never includes this header.

#include "OverlayGroups.h"
#include "Render.h"
#include "PageDialog.h"
#include "TForm1Ui.h"
#include "ToolRegistry.h"
#include "ViewState.h"

#include <QMainWindow>

#include <vector>

namespace kalv {

class AnimationSaving;
class ControlStrip;
class DrawingSurface;
class FrameLoop;
class CallsTool;
class FrameStepping;
class LessonPlayer;
class LessonClassroom;
class LessonRecorder;
class DepthTool;
class HistoryTool;
class PointerReadout;
class StateTool;
class VolumeTool;
class Panes;
class PictureSaving;
class PointerRouting;
class Preferences;
class ProjectorItems;
class SceneMenu;
class StartHint;
class Tool;
class ValueKeys;

class TForm1 : public QMainWindow, public TForm1Ui {
    Q_OBJECT
public:
    // contextRequest exists so tests can ask for a context the system cannot give.
    explicit TForm1(const QSurfaceFormat& contextRequest = ContextRequest(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Fills the desktop's work area even where no window manager applies
    // the maximised state.
    void ShowOnWorkArea();

    ViewState& State() { return ViewState_; }
    DrawingSurface* Surface() const { return Surface_; }
    // The collaborators, one feature each.
    FrameLoop& Frames() const { return *Frames_; }
    kalv::SceneMenu& SceneMenu() const { return *SceneMenu_; }  // the drawing area's context menu
    // The tools, made by their registry rows, found by their rows' ids.
    DepthTool& Depth() const;
    StateTool& GLState() const;
    HistoryTool& History() const;
    VolumeTool& Volume() const;
    // The depth under the pointer in the status bar, shared by the tools that read depth.
    PointerReadout& Readout() const;
    // The tools' items, made from the tools' registry.
    const ToolItems& ToolItemsMade() const { return ToolItems_; }
    // Every row's tool, by id and in the frame's order.
    const MadeTools& ToolsMade() const { return Tools_; }
    FrameStepping& Stepping() const;
    // The calls pane, where the frame's edits are set ("GL-Aufrufe").
    CallsTool& Calls() const;
    ProjectorItems& Projector() const { return *Projector_; }
    PictureSaving& Pictures() const { return *Pictures_; }
    kalv::Preferences& Preferences() const { return *Preferences_; }
    LessonPlayer& Lessons() const { return *Lessons_; }
    LessonRecorder& Recorder() const { return *Recorder_; }
    LessonClassroom& Classroom() const { return *Classroom_; }
    // The frame shown and the open probe, for recording a page.
    RecordingFrame RecordingFrameNow();
    AnimationSaving& Animations() const { return *Animations_; }
    // What lies over the scene (the control groups, the crosshair), hidden
    // and shown together with the controls.
    OverlayGroups& Overlays() { return Overlays_; }
    // The tools' panes beside the drawing area; a tool's pane joins with Add.
    kalv::Panes& Panes() const { return *Panes_; }
    // Where the control groups lie: over the scene or beside it.
    ControlStrip& Strip() const { return *Strip_; }
    // Ctrl+Up / Ctrl+Down for Value1, with its note over the scene.
    kalv::ValueKeys& ValueKeys() const { return *ValueKeys_; }
    // The hint over the empty scene until the first example, and F1.
    kalv::StartHint& StartHint() const { return *StartHint_; }

public slots:
    // Draws and presents a frame, always (exposes, explicit repaints).
    void FormPaint();
    void RadioGroup1Click(int item);
    void RadioGroup2Click(int item);
    void CheckBox1Click();
    void CheckBox2Click();
    void Fall1Click();
    void Fall1bisClick();
    void Fall11bisClick();
    // The lab's z-fighting scene (Value1 10: 0.1 apart), or back to the
    // example shown before it, as the menu chooses one.
    void ChooseLabScene(bool zFight);
    void Ende1Click();
    // Advances the rotation; draws only while the picture could still change.
    void Timer1Timer();

signals:
    // After a frame has been presented; lets tests wait without sleeping.
    void FramePresented();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectHandlers();
    void FormCreate(const QSurfaceFormat& contextRequest);
    void FormDestroy();
    // Every caption, in the language installed.
    void RetranslateUi();
    void UpdateSceneDescription();
    void ZeroValueFields();
    FieldValues ShownFields() const;
    // The groups' and the panes' text at this size over the designed one.
    void ScaleTools(double scale);

    ViewState ViewState_;
    std::int8_t exampleBeforeLab_ = 0;  // what the lab's scene went back to
    ToolItems ToolItems_;
    // What the frame loop, the language, the panes, Ctrl+H and a lesson's
    // question walk, in the frame's order (see Tool.h), and find by id.
    MadeTools Tools_;
    OverlayGroups Overlays_;
    DrawingSurface* Surface_ = nullptr;  // owned by its container widget
    // The collaborators are children of the window.
    kalv::Preferences* Preferences_ = nullptr;
    kalv::SceneMenu* SceneMenu_ = nullptr;
    PictureSaving* Pictures_ = nullptr;
    PointerRouting* Pointer_ = nullptr;
    FrameLoop* Frames_ = nullptr;
    ProjectorItems* Projector_ = nullptr;
    kalv::Panes* Panes_ = nullptr;
    ControlStrip* Strip_ = nullptr;
    kalv::ValueKeys* ValueKeys_ = nullptr;
    kalv::StartHint* StartHint_ = nullptr;
    LessonPlayer* Lessons_ = nullptr;
    LessonRecorder* Recorder_ = nullptr;
    LessonClassroom* Classroom_ = nullptr;
    AnimationSaving* Animations_ = nullptr;
};

}  // namespace kalv
