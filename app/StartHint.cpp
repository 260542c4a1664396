/*
 * Shows a hint label centred over the drawing area until Dismiss hides it, and opens the guide
 * window on F1. Retranslate rebuilds the text, and the event filter re-centres the label when it
 * or the area changes size or the area moves. The guide is independent of the hint and still opens
 * after Dismiss.
 */
#include "StartHint.h"

#include "GuideWindow.h"
#include "OverlayStyle.h"
#include "WindowKey.h"

#include <QEvent>
#include <QLabel>

#include <utility>

namespace kalv {

// The label is a sibling of the area, so area.geometry() and the label's position use the same
// coordinates.
StartHint::StartHint(QWidget& window, QWidget& area, std::function<Language()> language)
    : QObject(&window), window_(window), area_(area), language_(std::move(language)),
      label_(new QLabel(area.parentWidget()))
{
    MakeOverlay(label_);
    label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label_->setMargin(10);
    label_->setTextFormat(Qt::PlainText);
    connect(WindowKey(window, QKeySequence(Qt::Key_F1)), &QAction::triggered, this, &StartHint::ShowGuide);
    area_.installEventFilter(this);
    label_->installEventFilter(this);  // a larger text size makes it larger
    Retranslate();
    label_->show();
}

void StartHint::ShowGuide()
{
    if (!guide_)
        guide_ = new GuideWindow(&window_);  // made on first use: most lessons never open it
    guide_->ShowGuide(language_());
}

void StartHint::Dismiss()
{
    if (dismissed_)
        return;
    dismissed_ = true;
    label_->hide();
}

void StartHint::Retranslate()
{
    const QString first = QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText);
    const QString last = QKeySequence(Qt::CTRL | Qt::Key_5).toString(QKeySequence::NativeText);
    const QString text = tr("Ein Beispiel wählen: im Menü oben oder mit %1 … %2.").arg(first, last) + QLatin1Char('\n') +
                         tr("Rechte Maustaste auf der Szene: Werkzeuge und Ansicht.") + QLatin1Char('\n') +
                         tr("F1: Anleitung für den Unterricht.");
    label_->setText(text);
    label_->setAccessibleName(tr("Hinweis zum Start"));
    label_->setAccessibleDescription(text);
    label_->adjustSize();
    Place();
    // Null until F1 was first pressed; a guide made later gets its language in ShowGuide.
    if (guide_)
        guide_->Retranslate(language_());
}

void StartHint::Place()
{
    const QRect area = area_.geometry();
    // A label of 300 by 80 has its top left corner 150 left of and 40 above the area's centre.
    label_->move(area.center() - QPoint(label_->width() / 2, label_->height() / 2));
}

bool StartHint::eventFilter(QObject* watched, QEvent* event)
{
    // The label's own Move is left out, since Place causes it.
    if ((watched == &area_ && event->type() == QEvent::Move) || event->type() == QEvent::Resize)
        Place();
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
