#include "LookInside.h"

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
    : QObject(&area), surface_(surface), area_(area), redraw_(std::move(redraw)),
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
    area.installEventFilter(this);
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

void LookInside::SetRevealingToolsAvailable(bool available)
{
    if (!available) {
        for (QAction* item : {LinearDepthItem, DepthViewItem, StateItem})
            item->setChecked(false);
        Arm(false);
        pendingProbe_.reset();
        historyPanel_->Close();
    }
    for (QAction* item : {DepthViewItem, LinearDepthItem, StateItem, HistoryItem})
        item->setEnabled(available);
}

void LookInside::Probe(const QPointF& pos)
{
    if (!HistoryItem->isEnabled())
        return;  // a Ctrl+click while the history is unavailable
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
        ShowDepthView(client, clearDepth_, options, *depthCanvas_, surface_.devicePixelRatio(), QLocale(),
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
    if (watched == &area_ && event->type() == QEvent::Resize)
        statePanel_->PlaceAtRightEdge();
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
