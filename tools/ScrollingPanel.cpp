/*
 * Wraps a panel's content widget in a frameless scroll area while reporting the content's own size
 * as the panel's. When the content's layout changes, the event filter sees the request, settles
 * the layout and refits the panel if the size hint has moved. The size queries all ask the content
 * and add the panel's margins, so the scroll area's own hint never counts. Accessible names are
 * passed down to the inner widgets on show and on a language change.
 */
#include "ScrollingPanel.h"

#include "OverlayStyle.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kalv {

ScrollingPanel::ScrollingPanel(QWidget* parent)
    : QFrame(parent), scroller_(new QScrollArea(this)), content_(new QWidget)
{
    MakeOverlay(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);  // the panel's own parts take the focus, as before
    scroller_->setWidgetResizable(true);
    // The scroll area takes ownership of the content, which was created without a parent.
    scroller_->setWidget(content_);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroller_);
    content_->installEventFilter(this);
    NameParts(tr("Werkzeugfeld"));  // until the panel, named by then, shows
}

void ScrollingPanel::NameParts(const QString& name)
{
    // The scroll bars' parents are Qt's internal containers, so a missing one is skipped.
    for (QWidget* part : {static_cast<QWidget*>(scroller_), scroller_->viewport(), content_,
                          scroller_->verticalScrollBar()->parentWidget(),
                          scroller_->horizontalScrollBar()->parentWidget(),
                          static_cast<QWidget*>(scroller_->verticalScrollBar()),
                          static_cast<QWidget*>(scroller_->horizontalScrollBar())})
        if (part)
            part->setAccessibleName(name);
}

void ScrollingPanel::SettleContent()
{
    if (QLayout* layout = content_->layout())
        layout->activate();
}

void ScrollingPanel::FitContent()
{
    // The size hint comes from the content's layout, so that must be current before the panel is
    // fitted to it.
    SettleContent();
    FitToContent(this);
}

void ScrollingPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (!accessibleName().isEmpty())
        NameParts(accessibleName());
}

void ScrollingPanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The window retells the panel's own name first.
    if (event->type() == QEvent::LanguageChange)
        NameParts(isVisible() && !accessibleName().isEmpty() ? accessibleName() : tr("Werkzeugfeld"));
}

bool ScrollingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::LayoutRequest && isVisible()) {
        SettleContent();
        // Fitting only on a changed hint keeps repeated layout requests from resizing the panel
        // again. asked_ starts as an invalid size, so the first valid hint is followed.
        if (const QSize asked = sizeHint(); asked != asked_) {
            asked_ = asked;
            FitContent();
        }
    }
    // The event is passed on, so the content still handles its own layout request.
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
    // A negative height means the content has no height for that width, so it is returned without
    // the frame. With margins of 1 on each side, width 300 asks the content for 298, and an answer
    // of 120 becomes 122.
    return content < 0 ? content : content + frame.height();
}

}  // namespace kalv
