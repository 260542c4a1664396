#include "HistoryPanel.h"

#include "HistoryText.h"
#include "OverlayStyle.h"
#include "PictureMapping.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kalv {
namespace {

constexpr int kGap = 3;     // free pixels between the probed pixel and each bar
constexpr int kBar = 7;     // bar length

}  // namespace

HistoryPanel::HistoryPanel(QWidget* area) : ScrollingPanel(area)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* column = new QVBoxLayout(Content());
    column->setContentsMargins(8, 4, 4, 8);
    auto* head = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    MakeBold(title_);
    head->addWidget(title_);
    head->addStretch();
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

void HistoryPanel::ShowHistory(const PixelHistory& history, QPoint pixel, int upToStep)
{
    shown_ = history;
    upToStep_ = upToStep;
    open_ = true;
    outdated_ = false;
    text_->setEnabled(true);
    SetTitle();
    SetText(DescribeHistory(history).join(QLatin1Char('\n')));
    pixel_ = pixel;
    ShowCrosshair(pixel);

    // The window places the panel beside the others; the bars mark the pixel.
    visibility_(this, true);
    raise();
}

void HistoryPanel::ShowCrosshair(QPoint pixel)
{
    // Left of, right of, above and below the pixel, on its row and column.
    const QPoint at = pictureArea_ ? SurfacePointOn(*pictureArea_, *bars_[0]->parentWidget(), pixel) : pixel;
    const int x = at.x(), y = at.y();
    bars_[0]->setGeometry(x - kGap - kBar, y, kBar, 1);
    bars_[1]->setGeometry(x + kGap + 1, y, kBar, 1);
    bars_[2]->setGeometry(x, y - kGap - kBar, 1, kBar);
    bars_[3]->setGeometry(x, y + kGap + 1, 1, kBar);
    for (QWidget* bar : bars_) {
        visibility_(bar, true);
        bar->raise();
    }
}

void HistoryPanel::EndCrosshair()
{
    if (open_) {
        ShowCrosshair(pixel_);
        return;
    }
    for (QWidget* bar : bars_)
        visibility_(bar, false);
}

void HistoryPanel::MarkOutdated()
{
    if (outdated_ || !open_)
        return;
    outdated_ = true;
    text_->setEnabled(false);  // greyed: not the frame on screen
    SetTitle();
}

void HistoryPanel::SetTitle()
{
    QString title = upToStep_ == kWholeFrame ? tr("Pixel-Geschichte")
                                             : tr("Pixel-Geschichte bis Schritt %1").arg(upToStep_);
    if (outdated_)
        title = tr("%1 – veraltet").arg(title);
    title_->setText(title);
    setAccessibleName(title);
    setWindowTitle(title);  // the pane's title follows
}

QString HistoryPanel::Title() const
{
    return title_->text();
}

void HistoryPanel::Close()
{
    open_ = false;
    visibility_(this, false);
    for (QWidget* bar : bars_)
        visibility_(bar, false);
}

void HistoryPanel::Retranslate()
{
    SetTitle();
    // Also while hidden (the controls put away, or the panel closed): it
    // may be shown again without a new history.
    if (shown_)
        SetText(DescribeHistory(*shown_).join(QLatin1Char('\n')));
}

void HistoryPanel::SetText(const QString& text)
{
    text_->setText(text);
    setAccessibleDescription(text);  // a screen reader reads the history, not only the panel's name
    FitToContent(this);
}

QString HistoryPanel::Text() const
{
    return text_->text();
}

}  // namespace kalv
