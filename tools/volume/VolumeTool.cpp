#include "VolumeTool.h"

#include "SceneMenu.h"
#include "VolumePanel.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace kalv {

VolumeTool::VolumeTool(SceneMenu& menu, QWidget& area, std::function<void()> redraw)
    : QObject(&area), area_(area), panel_(new VolumePanel(&area))
{
    Item = menu.AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_B));
    Retranslate();
    connect(Item, &QAction::toggled, this, [this, redraw = std::move(redraw)](bool on) {
        if (on) {
            SizeVolumePanel(*panel_);
            shown_ = StillPicture{};
        } else {
            panel_->Withdraw();
        }
        redraw();  // the pointer's readout follows the tools that read depth
    });
    area.installEventFilter(this);
}

void VolumeTool::Retranslate()
{
    Item->setText(tr("Sichtvolumen"));
    panel_->setAccessibleName(tr("Sichtvolumen"));
    shown_ = StillPicture{};  // the figure's words follow with the next frame
}

void VolumeTool::BeforeFrame(const ViewState& state, const FieldValues& fields, ClientSize client,
                             const FontBases& fonts, const PixelHistory* taken)
{
    if (!Item->isChecked() || client.Empty())
        return;
    const FrameInputs inputs = GatherFrameInputs(state, fields, client, 1.0);
    if (taken && taken->valid) {
        history_ = HistoryOfFrame{*taken, inputs};
        shown_ = StillPicture{};
    }
    // A history tells of the frame it was taken of, not of the next one.
    if (history_ && !SameFrameInputs(history_->inputs, inputs))
        history_.reset();
    // The figure is a frame's picture too: with two figures of the same
    // inputs drawn, the carried state (the clear value) is settled.
    if (!shown_.MustDraw(inputs, FrameCause::Tick))
        return;
    panel_->ShowFigure(DrawVolumeFigure(state, fields, client, fonts, panel_->FigureSize(),
                                        history_ ? &history_->history : nullptr));
    shown_.Presented(inputs);
}

bool VolumeTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &area_ && event->type() == QEvent::Resize && Item->isChecked()) {
        SizeVolumePanel(*panel_);
        shown_ = StillPicture{};
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
