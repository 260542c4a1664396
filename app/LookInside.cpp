#include "LookInside.h"

#include "ClaimedKey.h"
#include "DepthScaleItems.h"
#include "DepthLegend.h"
#include "DepthLegendPane.h"
#include "DrawingSurface.h"
#include "StateReading.h"
#include "HistoryPanel.h"
#include "PictureMapping.h"
#include "PointerReadout.h"
#include "StatePanel.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

// How far an arrow key moves the probe's crosshair, in device pixels.
std::optional<QPoint> CrosshairMove(int key, Qt::KeyboardModifiers modifiers)
{
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return std::nullopt;
    const int step = modifiers == Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left: return QPoint(-step, 0);
    case Qt::Key_Right: return QPoint(step, 0);
    case Qt::Key_Up: return QPoint(0, -step);
    case Qt::Key_Down: return QPoint(0, step);
    default: return std::nullopt;
    }
}

}  // namespace

LookInside::LookInside(const ToolItems& items, DrawingSurface& surface, QWidget& area,
                       std::function<void()> redraw)
    : QObject(&area), DepthViewItem(items.Item(ToolId::DepthView)), LinearDepthItem(items.Item(ToolId::LinearDepth)),
      StateItem(items.Item(ToolId::State)), HistoryItem(items.Item(ToolId::History)), surface_(surface),
      redraw_(std::move(redraw)), statePanel_(new StatePanel(&area)), historyPanel_(new HistoryPanel(&area)),
      legendPane_(new DepthLegendPane(&area))
{
    scales_ = new DepthScaleItems(*items.Menu(ToolId::DepthScale));
    volume_ = new VolumeTool(*items.Item(ToolId::Volume), area, redraw_);
    readout_ = new PointerReadout(surface, area, [this](std::optional<int> row) { volume_->Panel()->SetPointerRow(row); },
                                  redraw_);
    Retranslate();

    connect(DepthViewItem, &QAction::toggled, this, [this] { redraw_(); });
    // Choosing the linear view asks for the depth view: switched on, it draws.
    connect(LinearDepthItem, &QAction::toggled, this, [this](bool on) {
        if (on && !DepthViewItem->isChecked())
            DepthViewItem->setChecked(true);
        else if (DepthViewItem->isChecked())
            redraw_();
    });
    // Choosing a scale asks for the depth view, as the linear view does.
    connect(scales_, &DepthScaleItems::chosen, this, [this] {
        if (!DepthViewItem->isChecked())
            DepthViewItem->setChecked(true);
        else
            redraw_();
    });
    connect(StateItem, &QAction::toggled, this, [this](bool on) {
        if (on) {
            statePanel_->Restart();
            redraw_();
        } else {
            statePanel_->Withdraw();
        }
    });
    connect(HistoryItem, &QAction::triggered, this, [this] { Arm(true); });
    // Opened over a still picture, the table needs a frame to fill it.
    connect(statePanel_->ObjectsButton(), &QToolButton::toggled, this, [this](bool open) {
        if (open && StateItem->isChecked())
            redraw_();
    });
}

bool LookInside::ObjectTableOpen() const
{
    return StateItem->isChecked() && statePanel_->ObjectsButton()->isChecked();
}

void LookInside::Retranslate()
{
    statePanel_->setAccessibleName(StatePanel::tr("GL-Zustand"));
    statePanel_->ObjectsButton()->setText(StatePanel::tr("Je Objekt"));
    historyPanel_->Retranslate();
    legendPane_->Retranslate();
    volume_->Retranslate();
    scales_->Retranslate();
}

void LookInside::ReleaseContextObjects()
{
    readout_->Forget();  // it reads the canvas's values
    depthCanvas_.reset();
}

LookInsideInputs LookInside::FrameInputs() const
{
    LookInsideInputs inputs;
    inputs.depthView = DepthViewItem->isChecked();
    inputs.depthOptions.linear = LinearDepthItem->isChecked();
    inputs.depthOptions.scale = scales_->Chosen();
    inputs.probePending = pendingProbe_.has_value();
    return inputs;
}

void LookInside::AddInputs(ToolView& inputs) const
{
    const LookInsideInputs mine = FrameInputs();
    inputs[ToolInput::DepthView] = mine.depthView;
    inputs[ToolInput::LinearDepth] = mine.depthOptions.linear;
    inputs[ToolInput::DepthScale] = static_cast<std::int64_t>(mine.depthOptions.scale);
    inputs[ToolInput::ProbePending] = mine.probePending;
}

std::vector<QWidget*> LookInside::Panels() const
{
    std::vector<QWidget*> panels{statePanel_, historyPanel_, volume_->Panel(), readout_->Label()};
    for (QWidget* bar : historyPanel_->CrosshairBars())
        panels.push_back(bar);
    return panels;
}

void LookInside::SetPanelVisibility(const PanelVisibility& visibility)
{
    visibility_ = visibility;
    statePanel_->SetVisibility(visibility);
    historyPanel_->SetVisibility(visibility);
    volume_->Panel()->SetVisibility(visibility);
    readout_->SetVisibility(visibility);
}

std::optional<QRect> LookInside::LegendArea() const
{
    if (!DepthViewItem->isChecked())
        return std::nullopt;
    const double ratio = surface_.devicePixelRatio();
    const QSize picture = surface_.DevicePixelSize();
    DepthRange tallest;  // with the rejections' colour rows
    tallest.rejections = true;
    const std::optional<QRect> box = DepthLegendBox(picture, ratio * textScale_, tallest);
    if (!box)
        return std::nullopt;
    // The box is in units of textScale_ logical pixels.
    const QRectF logical(QPointF(box->topLeft()) * textScale_, QSizeF(box->size()) * textScale_);
    return logical.toAlignedRect();
}

void LookInside::Arm(bool armed)
{
    // Esc ends the probing mode wherever the focus is (a spin field, the GL
    // surface); the key is watched only while the mode is on.
    if (armed && !armed_)
        QCoreApplication::instance()->installEventFilter(this);
    else if (!armed && armed_)
        QCoreApplication::instance()->removeEventFilter(this);
    armed_ = armed;
    surface_.setCursor(armed ? Qt::CrossCursor : Qt::ArrowCursor);
    if (!armed && crosshair_) {
        crosshair_.reset();
        historyPanel_->EndCrosshair();
    }
}

void LookInside::MoveCrosshair(QPoint by)
{
    const double ratio = surface_.devicePixelRatio();
    const QSize device = surface_.DevicePixelSize();
    const int width = device.width();
    const int height = device.height();
    if (!crosshair_) {
        // From the pixel probed last, else from the middle of the scene.
        crosshair_ = probedAt_ ? PicturePixelAt(*probedAt_, ratio) : QPoint(width / 2, height / 2);
    }
    *crosshair_ += by;
    crosshair_->setX(std::clamp(crosshair_->x(), 0, std::max(width - 1, 0)));
    crosshair_->setY(std::clamp(crosshair_->y(), 0, std::max(height - 1, 0)));
    historyPanel_->ShowCrosshair(LogicalPixelOf(*crosshair_, ratio));
}

void LookInside::ProbeAtCrosshair()
{
    if (!crosshair_)
        MoveCrosshair({});
    const double ratio = surface_.devicePixelRatio();
    // The middle of the device pixel: the history takes the pixel it lies in.
    Probe(SurfacePointOf(*crosshair_, ratio));
}

void LookInside::SetRevealingToolsAvailable(bool available)
{
    if (!available) {
        Arm(false);
        pendingProbe_.reset();
        historyPanel_->Close();
    }
}

void LookInside::Probe(const QPointF& pos)
{
    if (!HistoryItem->isEnabled())
        return;  // a Ctrl+click while the history is unavailable
    Arm(false);
    pendingProbe_ = pos;
    redraw_();
}

void LookInside::BeforeFrame(const FrameContext& frame)
{
    const ClientSize client = frame.Client();
    if (client.Empty())
        return;  // no frame follows, and the context may not be current
    const bool depthView = DepthViewItem->isChecked();
    textScale_ = frame.Fonts().TextScale;
    if (depthView || volume_->Item->isChecked())
        clearDepth_ = CurrentClearDepth();
    // A pane came or went: the picture is drawn at another size with the
    // same full view, and the history follows its scene point, not a pixel
    // that now shows something else.
    if (probedAt_ && probedPicture_ && SameFullView(*probedPicture_, client) &&
        (probedPicture_->width != client.width || probedPicture_->height != client.height)) {
        const double ratio = surface_.devicePixelRatio();
        probedAt_ = SurfacePointOf(
            SameScenePixel(PicturePixelAt(*probedAt_, ratio), *probedPicture_, client, frame.View().Perspective),
            ratio);
    }
    if (probedAt_)
        probedPicture_ = client;
    // The open history follows the picture: outdated while it moves, taken
    // again at the same pixel in the first frame that stands still.
    if (!pendingProbe_ && probedAt_ && historyPanel_->IsOpen() && !historyFacts_.Current(frame)) {
        if (frame.settled)
            pendingProbe_ = probedAt_;
        else if (!historyFacts_.Of(frame))
            historyPanel_->MarkOutdated();
    }
    const bool fresh = pendingProbe_.has_value();
    if (fresh) {
        TakeHistory(frame);
        probedAt_ = pendingProbe_;
        probedPicture_ = client;
        historyFacts_.Took(frame);
    }
    // Each object's state, from the state this frame starts with, and only
    // while the table is open. Outside stepping the frame's own drawing lists
    // them (FrameMarker), with no recording or replay of its geometry;
    // while stepping, the frame's recording that the steps are drawn from.
    objectRecorder_.reset();
    if (ObjectTableOpen()) {
        if (frame.step) {
            objectStates_ = frame.Recording().Steps();
        } else {
            objectStates_.assign(1, FrameStep{0, {}, ObjectKind::Flat, ReadGLState()});
            objectRecorder_.emplace(objectStates_);
        }
    }
    volume_->BeforeFrame(frame, historyFacts_.Of(frame) && lastHistory_ ? &*lastHistory_ : nullptr, fresh);
    // From the state this frame starts with, like the history: the frame
    // that follows is the one it describes. The map replays the whole
    // frame's recording (a step shows only part of it), and only once the
    // picture stands still.
    if (depthView && frame.settled && !frame.step)
        rejections_ = TakeRejectionMap(frame.View(), frame.fields, client, frame.Fonts(), kWholeFrame,
                                       &frame.Recording());
    // After the history, which replays the frame as it will be drawn.
    if (depthView)
        pausedColour_ = PauseColourWrites();
}

ObjectMarker* LookInside::FrameMarker()
{
    return objectRecorder_ ? &*objectRecorder_ : nullptr;
}

void LookInside::TakeHistory(const FrameContext& frame)
{
    const ClientSize client = frame.Client();
    // Taken from the state this frame starts with, so the history tells
    // exactly what the frame about to be shown does at the pixel. The device
    // pixel under the pointer: on a scaled screen a logical pixel covers
    // several, and the pointer's position has the fraction that tells which.
    const double ratio = surface_.devicePixelRatio();
    const QPoint pixel = PicturePixelAt(*pendingProbe_, ratio);
    const int x = pixel.x();
    const int y = client.height - 1 - pixel.y();
    lastHistory_ = TakePixelHistory(frame.View(), frame.fields, client, frame.Fonts(), x, y, frame.StepIndex(),
                                    &frame.Recording());
}

void LookInside::AfterFrame(const FrameContext& frame)
{
    const ClientSize client = frame.Client();
    const ViewState& state = frame.View();
    const std::optional<FrameStep>& step = frame.step;
    if (pausedColour_) {
        ResumeColourWrites(*pausedColour_);
        pausedColour_.reset();
    }
    if (DepthViewItem->isChecked()) {
        DepthViewOptions options;
        options.linear = LinearDepthItem->isChecked();
        options.scale = scales_->Chosen();
        if (!depthCanvas_)
            depthCanvas_ = std::make_unique<DepthCanvas>();
        // The legend stands in its pane, beside the picture it explains.
        const double ratio = surface_.devicePixelRatio();
        const DepthRange range = ShowDepthView(client, clearDepth_, options, *depthCanvas_, ratio * textScale_,
                                               QLocale(), rejections_ ? &*rejections_ : nullptr, false);
        legendPane_->ShowRange(range, ratio * textScale_, ratio);
        visibility_(legendPane_, true);
    } else {
        depthCanvas_.reset();  // its 8 MB go back while the context is current
        visibility_(legendPane_, false);
    }
    readout_->AfterFrame(DepthViewItem->isChecked() || volume_->Item->isChecked(), client, clearDepth_, state.Perspective,
                         depthCanvas_.get());
    rejections_.reset();
    if (StateItem->isChecked()) {
        statePanel_->SetMoment(step ? &*step : nullptr);
        statePanel_->ShowLines(DescribeState(step ? step->state : ReadGLState(), state));
        if (ObjectTableOpen())
            statePanel_->ShowObjects(objectStates_, step ? step->index : 0);
    }
    objectRecorder_.reset();
    if (pendingProbe_ && lastHistory_) {
        historyPanel_->ShowHistory(*lastHistory_,
                                   PicturePixelAt(*pendingProbe_, 1.0),
                                   frame.StepIndex());
        pendingProbe_.reset();
    }
}

bool LookInside::eventFilter(QObject* watched, QEvent* event)
{
    if (armed_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<QPoint> move = CrosshairMove(key->key(), key->modifiers());
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (key->key() != Qt::Key_Escape && !move && !enter)
            return QObject::eventFilter(watched, event);
        // The armed probe's keys come before full screen's Esc and stepping's
        // arrows: the first Esc gives up the probe, the next one leaves.
        return TakeClaimedKey(watched, event, [&] {
            if (move)
                MoveCrosshair(*move);
            else if (enter)
                ProbeAtCrosshair();
            else
                Arm(false);
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
