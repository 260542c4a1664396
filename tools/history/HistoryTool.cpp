#include "HistoryTool.h"

#include "ClaimedKey.h"
#include "DrawingSurface.h"
#include "HistoryPanel.h"
#include "PictureMapping.h"
#include "ToolRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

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

HistoryTool::HistoryTool(QAction& item, DrawingSurface& surface, QWidget& area, std::function<void()> redraw)
    : QObject(&area), HistoryItem(&item), surface_(surface), redraw_(std::move(redraw)),
      panel_(new HistoryPanel(&area))
{
    Retranslate();
    connect(HistoryItem, &QAction::triggered, this, [this] { Arm(true); });
}

void HistoryTool::Retranslate()
{
    panel_->Retranslate();
}

std::vector<ToolPane> HistoryTool::Panes() const
{
    return {{panel_, HistoryItem, QStringLiteral("PixelGeschichte")}};
}

std::vector<QWidget*> HistoryTool::OverScene() const
{
    const auto& bars = panel_->CrosshairBars();
    return {bars.begin(), bars.end()};
}

void HistoryTool::SetPanelVisibility(const PanelVisibility& visibility)
{
    panel_->SetVisibility(visibility);
}

void HistoryTool::PaneClosed(QWidget* content)
{
    if (content == panel_)
        panel_->Close();
}

void HistoryTool::AddInputs(ToolView& inputs) const
{
    inputs[ToolInput::ProbePending] = pendingProbe_.has_value();
}

void HistoryTool::Arm(bool armed)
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
        panel_->EndCrosshair();
    }
}

void HistoryTool::MoveCrosshair(QPoint by)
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
    panel_->ShowCrosshair(LogicalPixelOf(*crosshair_, ratio));
}

void HistoryTool::ProbeAtCrosshair()
{
    if (!crosshair_)
        MoveCrosshair({});
    const double ratio = surface_.devicePixelRatio();
    // The middle of the device pixel: the history takes the pixel it lies in.
    Probe(SurfacePointOf(*crosshair_, ratio));
}

void HistoryTool::SetRevealingToolsAvailable(bool available)
{
    if (!available) {
        Arm(false);
        pendingProbe_.reset();
        panel_->Close();
    }
}

void HistoryTool::Probe(const QPointF& pos)
{
    if (!HistoryItem->isEnabled())
        return;  // a Ctrl+click while the history is unavailable
    Arm(false);
    pendingProbe_ = pos;
    redraw_();
}

ProbedPixel HistoryTool::ProbedOf(const FrameContext& frame) const
{
    ProbedPixel probed;
    if (facts_.Of(frame) && lastHistory_)
        probed.history = &*lastHistory_;
    probed.fresh = fresh_;
    return probed;
}

void HistoryTool::BeforeFrame(const FrameContext& frame)
{
    fresh_ = false;
    const ClientSize client = frame.Client();
    if (client.Empty())
        return;  // no frame follows, and the context may not be current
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
    if (!pendingProbe_ && probedAt_ && panel_->IsOpen() && !facts_.Current(frame)) {
        if (frame.settled)
            pendingProbe_ = probedAt_;
        else if (!facts_.Of(frame))
            panel_->MarkOutdated();
    }
    fresh_ = pendingProbe_.has_value();
    if (fresh_) {
        TakeHistory(frame);
        probedAt_ = pendingProbe_;
        probedPicture_ = client;
        facts_.Took(frame);
    }
}

void HistoryTool::TakeHistory(const FrameContext& frame)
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

void HistoryTool::AfterFrame(const FrameContext& frame)
{
    if (pendingProbe_ && lastHistory_) {
        panel_->ShowHistory(*lastHistory_, PicturePixelAt(*pendingProbe_, 1.0), frame.StepIndex());
        pendingProbe_.reset();
    }
}

bool HistoryTool::eventFilter(QObject* watched, QEvent* event)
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

Tool* MakeHistoryTool(const ToolPlace& place)
{
    return new HistoryTool(*place.items.Item(ToolId::History), place.surface, place.area, place.redraw);
}

}  // namespace kalv
