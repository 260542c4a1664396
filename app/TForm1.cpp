#include "TForm1.h"

#include "Animation.h"
#include "AnimationSaving.h"
#include "ControlStrip.h"
#include "DrawingSurface.h"
#include "ExampleMenu.h"
#include "FrameLoop.h"
#include "CallsTool.h"
#include "Scenes.h"
#include "FrameStepping.h"
#include "LessonPanel.h"
#include "LessonClassroom.h"
#include "LessonPlayer.h"
#include "LessonRecorder.h"
#include "OverlayStyle.h"
#include "Panes.h"
#include "PictureSaving.h"
#include "PictureMapping.h"
#include "PointerReadout.h"
#include "PointerRouting.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "SceneDescription.h"
#include "Settings.h"
#include "SceneMenu.h"
#include "SpinEdit.h"
#include "StartHint.h"
#include "StartOnWindow.h"
#include "Tool.h"
#include "ToolMenu.h"
#include "ValueKeys.h"
#include "VolumeTool.h"
#include "DepthTool.h"
#include "HistoryPanel.h"
#include "HistoryTool.h"
#include "StateTool.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace kalv {

// The order of construction is behaviour: it fixes the context menu's item
// order (picture, view, tools, projector, menu bar copies).
TForm1::TForm1(const QSurfaceFormat& contextRequest, QWidget* parent) : QMainWindow(parent)
{
    Surface_ = new DrawingSurface;
    SetupUi(*this, Surface_);
    for (QWidget* group : ControlGroups())
        Overlays_.Add(group);
    // Before the tools: Esc closes a pane only after the armed probe and stepping have had it.
    Panes_ = new kalv::Panes(*this);
    // The pointer readout's place; shown while a tool that reads depth is on.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();
    Preferences_ = new kalv::Preferences(this);

    SceneMenu_ = new kalv::SceneMenu(this);
    connect(Surface_, &DrawingSurface::contextMenuRequested, SceneMenu_, &kalv::SceneMenu::Popup);
    Pictures_ = new PictureSaving(*SceneMenu_, *this, [this] { return Frames_->Grab(); },
                                  [this] { return PictureName(ViewState_.ExampleId, Wert1->Value()); });
    Pointer_ = new PointerRouting(*SceneMenu_, *Surface_, ViewState_.Turn,
                                  {[this] { return Tools_.Find<PixelProbe>(ToolId::History).ProbeArmed(); },
                                   [this](const QPointF& pos) { Tools_.Find<PixelProbe>(ToolId::History).Probe(pos); }},
                                  [this] { Frames_->Paint(FrameCause::Tick); }, [this] { FormPaint(); });
    // Every tool's item from the registry, in its rows' order.
    ToolItems_ = AddToolItems(*SceneMenu_);
    // Every row's tool, in the table's order, each finding those made before it.
    Tools_.MakeAll({ToolItems_, *centralWidget(), *Surface_, [this] { FormPaint(); }});
    // A pane's content shows and hides its pane, a part of the status bar
    // the bar; what lies over the picture (the crosshair) hides with the controls.
    const PanelVisibility visibility = [this](QWidget* panel, bool wanted) {
        if (Panes_->Holds(panel)) {
            panel->setVisible(wanted);
        } else if (statusBar()->isAncestorOf(panel)) {
            panel->setVisible(wanted);
            const std::vector<Tool*>& tools = Tools_.InFrameOrder();
            statusBar()->setVisible(std::any_of(tools.begin(), tools.end(), [](const Tool* tool) {
                return tool->StatusBarPart() && !tool->StatusBarPart()->isHidden();
            }));
        } else {
            Overlays_.SetWanted(panel, wanted);
        }
    };
    for (Tool* tool : Tools_.InFrameOrder()) {
        for (QWidget* mark : tool->OverScene())
            Overlays_.Add(mark);
        tool->SetPanelVisibility(visibility);
    }
    Frames_ = new FrameLoop(*Surface_, ViewState_, Tools_.InFrameOrder(), Tools_.Find<SteppedFrames>(ToolId::Steps),
                            *Preferences_, [this] { return ShownFields(); }, this);
    Projector_ = new ProjectorItems(*SceneMenu_, *this, Overlays_, *Preferences_, *Ende1);
    ValueKeys_ = new kalv::ValueKeys(*this, *Wert1, *DrawingArea);
    StartHint_ = new kalv::StartHint(*this, *DrawingArea, [this] { return Preferences_->CurrentLanguage(); });
    Strip_ = new ControlStrip(*centralWidget(), {Panel1, RadioGroup1, RadioGroup2, Panel2}, Overlays_);
    SceneMenu_->AddSeparator();
    Lessons_ = new LessonPlayer(*SceneMenu_, *centralWidget(),
                                {[this](const CommandLineOptions& state) { ApplyPageState(state, *this); },
                                 [this] { FormPaint(); }, [this] { return Frames_->RestartContext(); },
                                 [this](bool available) {
                                     SetRevealingToolItemsAvailable(ToolItems_, available);
                                     for (Tool* tool : Tools_.InFrameOrder())
                                         tool->SetRevealingToolsAvailable(available);
                                 },
                                 [this] { return Preferences_->CurrentLanguage(); },
                                 // The edits in force: the page's, and the learner's while the calls pane is open.
                                 [this] { return StartState{ViewState_, ShownFields(), Frames_->Edits()}; }});
    Lessons_->SetPicture(*DrawingArea, *Surface_);
    // After the frame, not inside it: going back to the page draws frames of its own.
    connect(Frames_, &FrameLoop::presented, Lessons_, &LessonPlayer::FollowScene, Qt::QueuedConnection);
    // Ended, the lesson's edits leave the frames (see EndPageEdits).
    connect(Lessons_, &LessonPlayer::lessonChanged, this, [this] {
        if (!Lessons_->HasLesson())
            Frames_->EndPageEdits();
    });
    History().HistoryView()->SetPictureArea(DrawingArea);
    Recorder_ = new LessonRecorder(
        *SceneMenu_, *this, [this] { return RecordedState(ViewState_, ShownFields(), RadioGroup1Items->checkedId(), Frames_->Edits()); },
        [this] { return Preferences_->CurrentLanguage(); }, [this] { return RecordingFrameNow(); }, DrawingArea);
    Classroom_ = new LessonClassroom(*SceneMenu_, *this, *Lessons_);
    Animations_ = new AnimationSaving(
        *SceneMenu_, *this,
        [this] { return RecordedState(ViewState_, ShownFields(), RadioGroup1Items->checkedId(), Frames_->Edits()).options; },
        [this] { return Frames_->DrawingClientSize(); });
    // Hidden, as the bar is, until the tool wants it.
    for (Tool* tool : Tools_.InFrameOrder())
        if (QWidget* part = tool->StatusBarPart()) {
            part->setAttribute(Qt::WA_NativeWindow, false);
            statusBar()->addWidget(part, 1);
            part->hide();
        }
    // The panes: the lesson's, then every tool's; the first added is the first tab.
    Panes_->Add(Lessons_->Panel(), nullptr, QStringLiteral("Lektion"));
    for (Tool* tool : Tools_.InFrameOrder())
        for (const ToolPane& pane : tool->Panes())
            Panes_->Add(pane.content, pane.toggle, pane.objectName);
    Panes_->RestoreLayout(RememberedPaneLayout());
    Panes_->SetCloseGuard(Lessons_->Panel(), [this] { return Lessons_->MayEnd(); });
    connect(Panes_, &kalv::Panes::closedByUser, this, [this](QWidget* content) {
        if (content == Lessons_->Panel())
            Lessons_->Close();
        for (Tool* tool : Tools_.InFrameOrder())
            tool->PaneClosed(content);
    });
    // The frame keeps what the drawing area would show with no pane beside it.
    Surface_->SetFullSize([this] { return Panes_->FullSize(*DrawingArea); });

    ConnectHandlers();
    Strip_->SetBeside(Projector_->ControlsBesideItem->isChecked());  // as remembered
    ScaleTools(Preferences_->TextPercent() / 100.0);
    Preferences_->SetLanguage(RememberedLanguage(), false);
    FormCreate(contextRequest);
    UpdateSceneDescription();
    Timer1->start();
}

void TForm1::ConnectHandlers()
{
    // aboutToShow fires every time the submenu opens, by mouse or keyboard.
    connect(Fall1bis, &QMenu::aboutToShow, this, &TForm1::Fall1bisClick);
    connect(Fall11bis, &QMenu::aboutToShow, this, &TForm1::Fall11bisClick);
    // Every row of the table, the five designed items and any added since.
    for (QAction* item : Examples->Items())
        connect(item, &QAction::triggered, this, &TForm1::Fall1Click);
    connect(Ende1, &QAction::triggered, this, &TForm1::Ende1Click);
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int id, bool on) { if (on) RadioGroup1Click(id); });
    connect(RadioGroup2Items, &QButtonGroup::idToggled, this, [this](int id, bool on) { if (on) RadioGroup2Click(id); });
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
    connect(Wert1, &SpinEdit::TextChanged, this, &TForm1::UpdateSceneDescription);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Surface_, &DrawingSurface::paintRequested, this, &TForm1::FormPaint);
    connect(Frames_, &FrameLoop::presented, this, &TForm1::FramePresented);
    connect(Projector_->ControlsBesideItem, &QAction::toggled, Strip_, &ControlStrip::SetBeside);
    connect(Projector_->HideControlsItem, &QAction::toggled, Strip_, &ControlStrip::Refresh);
    // Whichever way the first example came (menu, key, command line, lesson).
    connect(Frames_, &FrameLoop::presented, this, [this] {
        if (ViewState_.ExampleId != 0)
            StartHint_->Dismiss();
    });
    connect(&Calls(), &CallsTool::labSceneChosen, this, &TForm1::ChooseLabScene);
    connect(Examples, &ExampleMenu::menuKeyWithoutBar, Projector_, &ProjectorItems::OpenExamplesCopy);
    connect(Frames_, &FrameLoop::surfaceLost, this, &QWidget::close);  // ends as closing does
    connect(Preferences_, &kalv::Preferences::languageChanged, this, [this] {
        RetranslateUi();
        FormPaint();  // the language is a frame input: the scene texts follow at once
    });
    connect(Preferences_, &kalv::Preferences::textPercentChanged, this, [this](int percent) {
        ScaleTools(percent / 100.0);  // the panes' text follows the scene's
        FormPaint();  // the glyph lists follow
    });
}

TForm1::~TForm1()
{
    // The surface outlives the window's members: it asks them nothing more.
    Surface_->SetFullSize({});
    FormDestroy();
}

void TForm1::FormCreate(const QSurfaceFormat& contextRequest)
{
    if (!Frames_->CreateContext(contextRequest)) {
        // Not modal-blocking: the window still opens with its controls.
        auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), Frames_->ContextError(),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, box, [box] { box->open(); });
    }
    ViewState_.Moving = false;
    ViewState_.RotAxis[0] = ViewState_.RotAxis[1] = ViewState_.RotAxis[2] = 0.0f;
    ViewState_.RotAngle = 0.0f;
}

void TForm1::FormDestroy()
{
    // The surface outlives this destructor (its container is destroyed with
    // the child widgets), so it must not call FormPaint on what is left.
    disconnect(Surface_, nullptr, this, nullptr);
    Timer1->stop();
    Frames_->ReleaseContext();  // the context goes before its window does
}

void TForm1::RetranslateUi()
{
    TForm1Ui::RetranslateUi(*this);
    Pictures_->Retranslate();
    Pointer_->Retranslate();
    Projector_->Retranslate();
    RetranslateToolItems(ToolItems_);
    for (Tool* tool : Tools_.InFrameOrder())
        tool->Retranslate();
    ValueKeys_->Retranslate();
    StartHint_->Retranslate();
    Lessons_->Retranslate();
    Recorder_->Retranslate();
    Classroom_->Retranslate();
    Animations_->Retranslate();
    Panes_->Retitle();
    statusBar()->setAccessibleName(tr("Tiefe unter dem Zeiger"));
    UpdateSceneDescription();
}

void TForm1::changeEvent(QEvent* event)
{
    // Installing a catalogue posts this to every window; SetLanguage has
    // already retold the captions, but another catalogue may arrive this way.
    if (event->type() == QEvent::LanguageChange && Projector_)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TForm1::UpdateSceneDescription()
{
    // Called on every change of Value1's text, typing included; the scene
    // only reads differently when the example or Value1's meaning changes.
    const QString text = DescribeScene(ViewState_.ExampleId, Wert1->Value());
    if (text == DrawingArea->accessibleDescription())
        return;
    // Raises QAccessible::DescriptionChanged itself: one event per new reading.
    DrawingArea->setAccessibleDescription(text);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!Lessons_->MayEnd([this] { close(); })) {
        event->ignore();  // answers still to save: asked first
        return;
    }
    Timer1->stop();  // no tick may draw into a window that is going away
    RememberPaneLayout(Panes_->SaveLayout());
    QMainWindow::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shown again after closing: animate again. The first show finds the
    // timer running since construction and changes nothing.
    if (Frames_->HasContext() && !Timer1->isActive())
        Timer1->start();
}

void TForm1::ShowOnWorkArea()
{
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

DepthTool& TForm1::Depth() const
{
    return Tools_.Find<DepthTool>(ToolId::DepthView);
}

StateTool& TForm1::GLState() const
{
    return Tools_.Find<StateTool>(ToolId::State);
}

HistoryTool& TForm1::History() const
{
    return Tools_.Find<HistoryTool>(ToolId::History);
}

VolumeTool& TForm1::Volume() const
{
    return Tools_.Find<VolumeTool>(ToolId::Volume);
}

PointerReadout& TForm1::Readout() const
{
    return Tools_.Find<PointerReadout>(ToolId::Readout);
}

FrameStepping& TForm1::Stepping() const
{
    return Tools_.Find<FrameStepping>(ToolId::Steps);
}

CallsTool& TForm1::Calls() const
{
    return Tools_.Find<CallsTool>(ToolId::Calls);
}

FieldValues TForm1::ShownFields() const
{
    return FieldValues{SpinEdit1->Value(), Wert1->Value(), Wert2->Value(), Wert3->Value()};
}

void TForm1::ScaleTools(double scale)
{
    ScaleOverlays(*centralWidget(), scale);
    for (QDockWidget* pane : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        ScaleOverlays(*pane, scale);
    statusBar()->setFont(PanelFont(scale));
}

void TForm1::FormPaint()
{
    Frames_->Paint(FrameCause::Repaint);
}

void TForm1::RadioGroup1Click(int item)
{
    ChooseMotion(ViewState_, item);
}

void TForm1::RadioGroup2Click(int item)
{
    ViewState_.Perspective = item == 0;
}

void TForm1::CheckBox1Click()
{
    ViewState_.AxesVisible = !ViewState_.AxesVisible;
    CheckBox1->setChecked(ViewState_.AxesVisible);
}

void TForm1::CheckBox2Click()
{
    ViewState_.MotionEnabled = !ViewState_.MotionEnabled;
}

void TForm1::Fall1Click()
{
    // Each item carries its ExampleId; the full-screen copies and the keys
    // trigger the items themselves.
    if (const std::int8_t id = ExampleMenu::ExampleOf(sender()))
        ViewState_.ExampleId = id;
    UpdateSceneDescription();
}

void TForm1::ChooseLabScene(bool zFight)
{
    if (zFight == (ViewState_.ExampleId == kLabZFight))
        return;
    if (zFight) {
        exampleBeforeLab_ = ViewState_.ExampleId;
        ZeroValueFields();
        ViewState_.ExampleId = kLabZFight;
        Wert1->SetValue(10);  // 0.1 apart, as --lab starts
    } else if (Examples->Item(exampleBeforeLab_)) {
        Examples->Choose(exampleBeforeLab_);
    } else {
        ZeroValueFields();
        ViewState_.ExampleId = 0;
    }
    UpdateSceneDescription();
    FormPaint();
}

void TForm1::ZeroValueFields()
{
    Wert1->SetValue(0);
    Wert2->SetValue(0);
    Wert3->SetValue(0);
}

void TForm1::Fall1bisClick()
{
    ZeroValueFields();
}

void TForm1::Fall11bisClick()
{
    ZeroValueFields();
}

void TForm1::Ende1Click()
{
    close();
}

void TForm1::Timer1Timer()
{
    if (!Frames_->PictureHeld())  // stepping holds the picture: the animation waits
        AdvanceRotation(ViewState_);
    Frames_->Paint(FrameCause::Tick);  // synchronously, inside the tick
}

RecordingFrame TForm1::RecordingFrameNow()
{
    RecordingFrame frame;
    frame.picture = Frames_->Grab();
    const ClientSize size = Frames_->DrawingClientSize();
    frame.size = QSize(size.width, size.height);
    // The open probe names the pixel and the objects that reach it, as its panel shows them.
    const std::optional<PixelHistory>& history = History().LastHistory();
    if (history && history->valid && history->frameHeight == size.height) {
        frame.probe = QPoint(history->x, history->frameHeight - 1 - history->y);
        frame.winner = QString::fromLatin1(kNoObject);
        for (const FragmentStep& step : history->steps) {
            const QString object = QString::fromStdString(step.object);
            if (!object.isEmpty() && !frame.objects.contains(object))
                frame.objects << object;
            if (step.outcome == Outcome::Written)
                frame.winner = object;
        }
    }
    // Beside docked panes the picture shows the full-size frame's view and
    // more: the page is of the full-size frame, which the command line and
    // the lesson's pictures draw at that size; its view is the picture's
    // middle, and the probe's pixel is the same scene point in it.
    if (size.fullWidth > 0 && size.fullHeight > 0) {
        const ClientSize full{size.fullWidth, size.fullHeight};
        const bool perspective = ViewState_.Perspective;
        const QRect view(SameScenePixel(QPoint(0, 0), full, size, perspective),
                         SameScenePixel(QPoint(full.width - 1, full.height - 1), full, size, perspective));
        if (!frame.picture.isNull())
            frame.picture = frame.picture.copy(view.intersected(frame.picture.rect()));
        if (frame.probe)
            frame.probe = SameScenePixel(*frame.probe, size, full, perspective);
        frame.size = QSize(full.width, full.height);
    }
    return frame;
}

}  // namespace kalv
