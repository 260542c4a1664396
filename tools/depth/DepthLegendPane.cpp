/*
 * Paints the depth legend into a label's pixmap. ShowRange remembers its last inputs, places the
 * legend box in an imagined large picture, and has PaintDepthLegend draw just that part into an
 * image of the box's size.
 */
#include "DepthLegendPane.h"

#include "DepthLegend.h"

#include <QImage>
#include <QPixmap>

namespace kalv {
namespace {

// Any picture large enough to hold the legend: only the box's size matters.
constexpr QSize kRoomy{8000, 8000};

bool SameRange(const DepthRange& a, const DepthRange& b)
{
    return a.linear == b.linear && a.scale == b.scale && a.anyWritten == b.anyWritten &&
           a.depthTestSeen == b.depthTestSeen && a.rejections == b.rejections && a.nearest == b.nearest &&
           a.farthest == b.farthest && a.clear == b.clear;
}

}  // namespace

DepthLegendPane::DepthLegendPane(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(4);
    Retranslate();
    hide();
}

void DepthLegendPane::Retranslate()
{
    setAccessibleName(tr("Legende der Tiefenansicht"));
}

void DepthLegendPane::ShowRange(const DepthRange& range, double scale, double ratio, const QLocale& locale)
{
    // Painted again only when it reads differently: a moving picture keeps its legend.
    if (shown_ && SameRange(range, range_) && scale == scale_ && ratio == ratio_)
        return;
    range_ = range;
    scale_ = scale;
    ratio_ = ratio;
    // Makes the first call paint even if its inputs equal the defaults.
    shown_ = true;
    const std::optional<QRect> box = DepthLegendBox(kRoomy, scale, range);
    if (!box)
        return;
    // Logical box to device pixels: at scale 1.5 the left edge is 5333 - 290 - 8 = 5035, which
    // becomes 7553, and the width 290 becomes 435.
    const QRect device(QPoint(qRound(box->x() * scale), qRound(box->y() * scale)),
                       QSize(qRound(box->width() * scale), qRound(box->height() * scale)));
    QImage legend(device.size(), QImage::Format_RGB32);
    legend.fill(Qt::white);
    PaintDepthLegend(legend, device.topLeft(), kRoomy, range, scale, locale);
    // With the ratio set, 435 device pixels at 1.5 take up 290 logical ones in the label.
    legend.setDevicePixelRatio(ratio);
    setPixmap(QPixmap::fromImage(legend));
    setAccessibleDescription(DepthScaleName(range.scale));
}

}  // namespace kalv
