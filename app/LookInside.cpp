#include "LookInside.h"

#include "DepthLegend.h"
#include "DrawingSurface.h"
#include "StateReading.h"
#include "HistoryPanel.h"
#include "SceneMenu.h"
#include "StatePanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <cmath>

namespace kalv {

LookInside::LookInside(SceneMenu& menu, DrawingSurface& surface, QWidget& area, std::function<void()> redraw)
    : QObject(&area), surface_(surface), redraw_(std::move(redraw)),
      statePanel_(new StatePanel(&area)), historyPanel_(new HistoryPanel(&area))
{
    DepthViewItem = menu.AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_T));
    LinearDepthItem = menu.AddToggle({});
    StateItem = menu.AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_G));
    HistoryItem = menu.AddItem({});
    Retranslate();

    connect(DepthViewItem, &QAction::toggled, this, [this] { redraw_(); });
    // Choosing the linear view asks for the depth view: switched on, it draws.
    connect(LinearDepthItem, &QAction::toggled, this, [this](bool on) {
        if (on && !DepthViewItem->isChecked())
            DepthViewItem->setChecked(true);
        else if (DepthViewItem->isChecked())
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
}

void LookInside::Retranslate()
{
    DepthViewItem->setText(tr("Tiefenpuffer anzeigen"));
    LinearDepthItem->setText(tr("Tiefe linear anzeigen"));
    StateItem->setText(tr("GL-Zustand anzeigen"));
    HistoryItem->setText(tr("Pixel-Geschichte"));
    statePanel_->setAccessibleName(StatePanel::tr("GL-Zustand"));
    historyPanel_->Retranslate();
}

void LookInside::ReleaseContextObjects()
{
    depthCanvas_.reset();
}

LookInsideInputs LookInside::FrameInputs() const
{
    LookInsideInputs inputs;
    inputs.depthView = DepthViewItem->isChecked();
    inputs.depthOptions.linear = LinearDepthItem->isChecked();
    inputs.probePending = pendingProbe_.has_value();
    return inputs;
}

std::vector<QWidget*> LookInside::Panels() const
{
    std::vector<QWidget*> panels{statePanel_, historyPanel_};
    for (QWidget* bar : historyPanel_->CrosshairBars())
        panels.push_back(bar);
    return panels;
}

void LookInside::SetPanelVisibility(const PanelVisibility& visibility)
{
    statePanel_->SetVisibility(visibility);
    historyPanel_->SetVisibility(visibility);
}

std::optional<QRect> LookInside::LegendArea() const
{
    if (!DepthViewItem->isChecked())
        return std::nullopt;
    const double ratio = surface_.devicePixelRatio();
    const QSize picture(static_cast<int>(std::lround(surface_.width() * ratio)),
                        static_cast<int>(std::lround(surface_.height() * ratio)));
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
}

void LookInside::Probe(const QPointF& pos)
{
    Arm(false);
    pendingProbe_ = pos;
    redraw_();
}

void LookInside::BeforeFrame(const ViewState& state, const FieldValues& fields, ClientSize client,
                               const FontBases& fonts)
{
    if (client.Empty())
        return;  // no frame follows, and the context may not be current
    const bool depthView = DepthViewItem->isChecked();
    textScale_ = fonts.TextScale;
    const kalv::FrameInputs inputs = GatherFrameInputs(state, fields, client, 1.0);
    const bool still = lastInputs_ && SameFrameInputs(*lastInputs_, inputs);
    lastInputs_ = inputs;
    if (depthView)
        clearDepth_ = CurrentClearDepth();
    if (pendingProbe_)
        TakeHistory(state, fields, client, fonts);
    // From the state this frame starts with, like the history: the frame
    // that follows is the one it describes.
    if (depthView && still)
        rejections_ = TakeRejectionMap(state, fields, client, fonts);
    // After the history, which replays the frame as it will be drawn.
    if (depthView)
        pausedColour_ = PauseColourWrites();
}

void LookInside::TakeHistory(const ViewState& state, const FieldValues& fields, ClientSize client,
                               const FontBases& fonts)
{
    // Taken from the state this frame starts with, so the history tells
    // exactly what the frame about to be shown does at the pixel. The device
    // pixel under the pointer: on a scaled screen a logical pixel covers
    // several, and the pointer's position has the fraction that tells which.
    const double ratio = surface_.devicePixelRatio();
    const int x = static_cast<int>(std::floor(pendingProbe_->x() * ratio));
    const int y = client.height - 1 - static_cast<int>(std::floor(pendingProbe_->y() * ratio));
    lastHistory_ = TakePixelHistory(state, fields, client, fonts, x, y);
}

void LookInside::AfterFrame(const ViewState& state, ClientSize client)
{
    if (pausedColour_) {
        ResumeColourWrites(*pausedColour_);
        pausedColour_.reset();
    }
    if (DepthViewItem->isChecked()) {
        DepthViewOptions options;
        options.linear = LinearDepthItem->isChecked();
        if (!depthCanvas_)
            depthCanvas_ = std::make_unique<DepthCanvas>();
        ShowDepthView(client, clearDepth_, options, *depthCanvas_, surface_.devicePixelRatio() * textScale_, QLocale(),
                      rejections_ ? &*rejections_ : nullptr);
    } else {
        depthCanvas_.reset();  // its 8 MB go back while the context is current
    }
    rejections_.reset();
    if (StateItem->isChecked())
        statePanel_->ShowLines(DescribeState(ReadGLState(), state));
    if (pendingProbe_ && lastHistory_) {
        historyPanel_->ShowHistory(*lastHistory_, QPoint(static_cast<int>(std::floor(pendingProbe_->x())),
                                                         static_cast<int>(std::floor(pendingProbe_->y()))));
        pendingProbe_.reset();
    }
}

bool LookInside::eventFilter(QObject* watched, QEvent* event)
{
    if (armed_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The armed probe claims Esc before any shortcut on it (full screen's
        // leave key): the first Esc gives up the probe, the next one leaves.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        Arm(false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
