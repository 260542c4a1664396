#include "HistoryPanel.h"

#include "HistoryText.h"
#include "OverlayStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalv {
namespace {

constexpr int kGap = 3;     // free pixels between the probed pixel and each bar
constexpr int kBar = 7;     // bar length

}  // namespace

HistoryPanel::HistoryPanel(QWidget* area) : QFrame(area)
{
    MakeOverlay(this);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 4, 8);
    auto* head = new QHBoxLayout;
    title_ = new QLabel(this);
    close_ = new QToolButton(this);
    close_->setText(QStringLiteral("×"));
    close_->setAutoRaise(true);
    connect(close_, &QToolButton::clicked, this, &HistoryPanel::Close);
    head->addWidget(title_);
    head->addStretch();
    head->addWidget(close_);
    column->addLayout(head);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    column->addWidget(text_);
    Retranslate();

    for (QWidget*& bar : bars_) {
        bar = new QWidget(area);
        bar->setAttribute(Qt::WA_NativeWindow);
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 255));
        bar->setPalette(palette);
        bar->hide();
    }
    hide();
}

void HistoryPanel::ShowHistory(const PixelHistory& history, QPoint pixel)
{
    shown_ = history;
    SetText(DescribeHistory(history).join(QLatin1Char('\n')));

    // Left of, right of, above and below the pixel, on its row and column.
    const int x = pixel.x(), y = pixel.y();
    bars_[0]->setGeometry(x - kGap - kBar, y, kBar, 1);
    bars_[1]->setGeometry(x + kGap + 1, y, kBar, 1);
    bars_[2]->setGeometry(x, y - kGap - kBar, 1, kBar);
    bars_[3]->setGeometry(x, y + kGap + 1, 1, kBar);
    for (QWidget* bar : bars_) {
        visibility_(bar, true);
        bar->raise();
    }

    // The window places the panel beside the others; the bars mark the pixel.
    visibility_(this, true);
    raise();
}

void HistoryPanel::Close()
{
    visibility_(this, false);
    for (QWidget* bar : bars_)
        visibility_(bar, false);
}

void HistoryPanel::Retranslate()
{
    setAccessibleName(tr("Pixel-Geschichte"));
    title_->setText(QStringLiteral("<b>%1</b>").arg(tr("Pixel-Geschichte")));
    close_->setToolTip(tr("Schließen"));
    close_->setAccessibleName(tr("Schließen"));
    // Also while hidden (the controls put away, or the panel closed): it
    // may be shown again without a new history.
    if (shown_)
        SetText(DescribeHistory(*shown_).join(QLatin1Char('\n')));
}

void HistoryPanel::SetText(const QString& text)
{
    text_->setText(text);
    setAccessibleDescription(text);  // a screen reader reads the history, not only the panel's name
    adjustSize();
}

QString HistoryPanel::Text() const
{
    return text_->text();
}

}  // namespace kalv
