/*
 * Shows a finished volume figure in a scrolling panel, either free over its parent or inside a
 * dock. Fit sets the content's size, ShowFigure and Withdraw set or drop the figure and its
 * visibility, and the event filter paints the stored image with the pointer ray and motion note on
 * top. Changing either overlay repaints the content without drawing the figure anew.
 */
#include "VolumePanel.h"

#include "OverlayStyle.h"

#include <QAction>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace kalv {
namespace {

constexpr int kFrameWidth = 1;

}  // namespace

VolumePanel::VolumePanel(QWidget* area) : ScrollingPanel(area), saveItem_(new QAction(this))
{
    addAction(saveItem_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kFrameWidth);
    Content()->installEventFilter(this);  // the figure is painted on it
    hide();
}

QSize VolumePanel::FigureSize() const
{
    // The minimum size is what Fit last set, so it is right even before a layout has run.
    return Content()->minimumSize();
}

void VolumePanel::Fit(QSize size)
{
    const QMargins frame = contentsMargins();
    Content()->setMinimumSize(size.shrunkBy(frame).expandedTo(QSize(1, 1)));
    if (parentWidget() && parentWidget()->inherits("QDockWidget"))
        updateGeometry();  // its pane follows
    else
        resize(size);
}

void VolumePanel::FitContent()
{
    SizeVolumePanel(*this);
}

void VolumePanel::ShowFigure(VolumeFigure figure)
{
    figure_ = std::move(figure);
    Content()->update();
    // Only the first figure after a withdrawal shows and raises the panel; later ones just replace
    // the picture.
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
    Content()->update();
}

void VolumePanel::SetBehindTheMotion(bool behind)
{
    if (behind == behind_)
        return;
    behind_ = behind;
    Content()->update();
}

bool VolumePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Content() || event->type() != QEvent::Paint || !figure_)
        return ScrollingPanel::eventFilter(watched, event);
    QPainter p(Content());
    p.drawImage(0, 0, figure_->image);
    // A row outside the figure's frame draws no ray.
    if (pointerRow_ && *pointerRow_ >= 0 && *pointerRow_ < figure_->client.height)
        PaintPointerRay(p, *figure_, *pointerRow_);
    if (behind_)
        PaintMotionNote(p, *figure_);
    // Ends the event here, so the content's own painting does not cover the figure.
    return true;
}

QSize VolumePanelSize(QSize area)
{
    constexpr int margin = 8;
    // Room for the figure's labels, and at most a third of a wide area, so
    // that the scene's middle stays clear.
    const int width = std::clamp(area.width() * 7 / 25, 440, 700);
    // The inner maximum keeps the upper bound from falling below 360. An area of 2000 by 1200
    // gives 560 by 616.
    const int height = std::clamp(width * 11 / 10, 360, std::max(360, area.height() - 400 - margin));
    return QSize(std::max(1, std::min(width, area.width() - 2 * margin)),
                 std::max(1, std::min(height, area.height() - 2 * margin)));
}

void SizeVolumePanel(VolumePanel& panel)
{
    // In a pane its dock would follow its size: the window's size decides.
    const QWidget* area = panel.parentWidget();
    if (area && area->inherits("QDockWidget"))
        area = area->parentWidget();
    if (area)
        panel.Fit(VolumePanelSize(area->size()));
}

}  // namespace kalv
