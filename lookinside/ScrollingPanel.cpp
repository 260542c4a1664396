/*
 * A frame that scrolls its content but asks for the size at which nothing needs scrolling. The
 * size functions pass on the content's wishes plus the frame's margins, and the event filter
 * refits the visible panel when those wishes change.
 */
#include "ScrollingPanel.h"

#include "OverlayStyle.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kalv {

ScrollingPanel::ScrollingPanel(QWidget* parent)
    : QFrame(parent), scroller_(new QScrollArea(this)), content_(new QWidget)
{
    MakeOverlay(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    // The scroll area takes ownership of the content, which was created without a parent.
    scroller_->setWidget(content_);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroller_);
    content_->installEventFilter(this);
}

void ScrollingPanel::SettleContent()
{
    // Applies a pending layout now, so that the size hints read next are current.
    if (QLayout* layout = content_->layout())
        layout->activate();
}

void ScrollingPanel::FitContent()
{
    SettleContent();
    adjustSize();
}

bool ScrollingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::LayoutRequest && isVisible()) {
        SettleContent();
        // Requests that leave the hint unchanged do not resize the panel.
        if (const QSize asked = sizeHint(); asked != asked_) {
            asked_ = asked;
            FitContent();
        }
    }
    return QFrame::eventFilter(watched, event);
}

QSize ScrollingPanel::FrameSize() const
{
    const QMargins frame = contentsMargins();
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QSize ScrollingPanel::sizeHint() const
{
    // A content without a layout (a picture) asks for its minimum size.
    return content_->sizeHint().expandedTo(content_->minimumSize()) + FrameSize();
}

QSize ScrollingPanel::minimumSizeHint() const
{
    return content_->minimumSizeHint().expandedTo(content_->minimumSize()) + FrameSize();
}

bool ScrollingPanel::hasHeightForWidth() const
{
    return content_->hasHeightForWidth();
}

int ScrollingPanel::heightForWidth(int width) const
{
    const QSize frame = FrameSize();
    const int content = content_->heightForWidth(width - frame.width());
    // Negative means no height for width and passes through unchanged. With margins of 2 in total,
    // width 200 asks the content for 198, and its answer 300 becomes 302.
    return content < 0 ? content : content + frame.height();
}

}  // namespace kalv
