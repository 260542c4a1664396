/*
 * Both shortcuts end in Step, which changes the field first and then reads its value back, so the
 * note shows what the field really holds. One timer hides the note again.
 */
#include "ValueKeys.h"

#include "OverlayStyle.h"
#include "SpinEdit.h"
#include "WindowKey.h"

#include <QLabel>
#include <QTimer>

namespace kalv {
namespace {

constexpr int kNoteMilliseconds = 2000;
constexpr int kNoteBottomMargin = 16;

}  // namespace

ValueKeys::ValueKeys(QWidget& window, SpinEdit& value1, QWidget& area)
    : QObject(&window), value1_(value1), area_(area), note_(new QLabel(area.parentWidget())), hide_(new QTimer(this))
{
    MakeOverlay(note_);
    note_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    note_->setMargin(6);
    note_->hide();
    hide_->setSingleShot(true);
    hide_->setInterval(kNoteMilliseconds);
    connect(hide_, &QTimer::timeout, note_, &QWidget::hide);
    connect(WindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_Up)), &QAction::triggered, this, [this] { Step(1); });
    connect(WindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_Down)), &QAction::triggered, this, [this] { Step(-1); });
    Retranslate();
}

void ValueKeys::Retranslate()
{
    note_->setAccessibleName(tr("Value1"));
}

void ValueKeys::Step(int steps)
{
    value1_.stepBy(steps);
    note_->setText(tr("Value1 = %1").arg(value1_.Value()));
    note_->adjustSize();
    // Centred at the bottom of the scene, clear of the panels' column and the title.
    const QRect area = area_.geometry();
    // The note is a sibling of the area, so the area's geometry already is in the note's
    // coordinates. The size is right only after adjustSize: with the area's bottom at 599 and a
    // note 30 high, its top lies at 553.
    note_->move(area.center().x() - note_->width() / 2, area.bottom() - kNoteBottomMargin - note_->height());
    note_->show();
    note_->raise();
    // Starting a running timer begins its interval anew, so quick steps keep the note up.
    hide_->start();
}

}  // namespace kalv
