/*
 * A framed overlay that paints a stored figure and, on top, a ray at the pointer's row. ShowFigure
 * and Withdraw set the figure and report showing or hiding through visibility_; painting without a
 * figure leaves just the frame.
 */
#include "VolumePanel.h"

#include "OverlayStyle.h"

#include <QPainter>

#include <algorithm>

namespace kalv {
namespace {

constexpr int kFrameWidth = 1;

}  // namespace

VolumePanel::VolumePanel(QWidget* area) : QFrame(area)
{
    MakeOverlay(this);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kFrameWidth);
    hide();
}

QSize VolumePanel::FigureSize() const
{
    return contentsRect().size();
}

void VolumePanel::ShowFigure(VolumeFigure figure)
{
    figure_ = std::move(figure);
    update();
    // Only the first figure after a Withdraw shows and raises the panel; later ones just repaint
    // it.
    if (!wanted_) {
        wanted_ = true;
        visibility_(this, true);
        raise();
    }
}

void VolumePanel::Withdraw()
{
    wanted_ = false;
    figure_.reset();
    visibility_(this, false);
}

void VolumePanel::SetPointerRow(std::optional<int> row)
{
    if (row == pointerRow_)
        return;
    pointerRow_ = row;
    update();
}

void VolumePanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!figure_)
        return;
    QPainter p(this);
    // Moves the origin inside the frame line, to the area FigureSize measures.
    p.translate(contentsRect().topLeft());
    p.drawImage(0, 0, figure_->image);
    if (pointerRow_ && *pointerRow_ >= 0 && *pointerRow_ < figure_->client.height)
        PaintPointerRay(p, *figure_, *pointerRow_);
}

QSize VolumePanelSize(QSize area)
{
    constexpr int margin = 8;
    // Room for the figure's labels, and at most a third of a wide area, so
    // that the scene's middle stays clear.
    const int width = std::clamp(area.width() * 7 / 25, 440, 700);
    // std::clamp needs its upper bound no lower than 360, hence the inner max. An area of 2000 by
    // 1200 gives 560 by 616.
    const int height = std::clamp(width * 11 / 10, 360, std::max(360, area.height() - 400 - margin));
    // In a small area the minimums above give way: 300 by 200 gives 284 by 184.
    return QSize(std::max(1, std::min(width, area.width() - 2 * margin)),
                 std::max(1, std::min(height, area.height() - 2 * margin)));
}

void SizeVolumePanel(QWidget& panel)
{
    if (const QWidget* area = panel.parentWidget())
        panel.resize(VolumePanelSize(area->size()));
}

}  // namespace kalv
