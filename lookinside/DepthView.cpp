#define GL_GLEXT_PROTOTYPES 1
#include "DepthView.h"

#include "Decimal.h"
#include "BandRelay.h"
#include "DepthCanvas.h"
#include "DepthGrey.h"
#include "DepthPixels.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"

#include <QCoreApplication>
#include <GL/glext.h>

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>
#include <optional>
#include <utility>

namespace kalv {
namespace {

// The depth format of the current draw framebuffer, so that a clear in a
// buffer of it stores what the frame's clear stored. The window's depth
// buffer here has 32 bits, the tools' and the headless target's 24: a clear
// value rounded to 24 bits never matches a 32-bit one.
GLenum DrawDepthFormat()
{
    GLint bits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    switch (bits) {
    case 16:
        return GL_DEPTH_COMPONENT16;
    case 32:
        return GL_DEPTH_COMPONENT32;
    default:
        return GL_DEPTH24_STENCIL8;
    }
}

}  // namespace

double CurrentClearDepth()
{
    GLdouble d = 1.0;
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &d);
    return d;
}

ColourWrites PauseColourWrites()
{
    ColourWrites before;
    glGetBooleanv(GL_COLOR_WRITEMASK, before.mask);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    return before;
}

void ResumeColourWrites(const ColourWrites& before)
{
    glColorMask(before.mask[0], before.mask[1], before.mask[2], before.mask[3]);
}

void ReadDepthBuffer(ClientSize client, std::uint32_t* into)
{
    glReadPixels(0, 0, client.width, client.height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, into);
}

std::uint32_t StoredClearValue(double clearDepth)
{
    GLStateGuard guard;
    UsePlainPixelTransfer();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepth(clearDepth);
    std::uint32_t stored = 0;
    // A driver may refuse a framebuffer of the window's format; the 24 bits
    // of the tools' own then at least match a target like theirs.
    for (GLenum format : {DrawDepthFormat(), GLenum{GL_DEPTH24_STENCIL8}}) {
        const Framebuffer probe(1, 1, false, format);
        if (!probe.Complete())
            continue;
        glBindFramebuffer(GL_FRAMEBUFFER, probe.Name());
        glClear(GL_DEPTH_BUFFER_BIT);
        glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &stored);
        break;
    }
    return stored;
}

EyeDistance::EyeDistance()
{
    GLdouble projection[16] = {};
    GLdouble range[2] = {0.0, 1.0};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_DEPTH_RANGE, range);
    *this = EyeDistance(projection, range[0], range[1]);
}

EyeDistance::EyeDistance(const double projection[16], double rangeNear, double rangeFar)
    : m10_(projection[10]), m11_(projection[11]), m14_(projection[14]), m15_(projection[15]),
      near_(rangeNear), far_(rangeFar)
{
    // Normalised device z as a d + b of the stored depth d, then the eye
    // distance (m15 z - m14) / (m11 z - m10) multiplied out.
    const double scale = 2.0 / (4294967295.0 * (far_ - near_));
    const double offset = -(far_ + near_) / (far_ - near_);
    a_ = m15_ * scale;
    b_ = m15_ * offset - m14_;
    c_ = m11_ * scale;
    e_ = m11_ * offset - m10_;
}

QImage DepthPicture(const std::uint32_t* depth, ClientSize client, std::uint32_t storedClear,
                    const EyeDistance* linear, DepthRange& range)
{
    const DepthGrey grey(depth, client, storedClear, linear);
    range = grey.Range();
    QImage picture(client.width, client.height, QImage::Format_RGB32);
    if (picture.isNull())
        throw std::bad_alloc();
    grey.Rows(0, client.height, reinterpret_cast<std::uint32_t*>(picture.bits()),
              static_cast<std::size_t>(picture.bytesPerLine()) / sizeof(std::uint32_t));
    return picture;
}

namespace {

constexpr int kLegendWidth = 190, kLegendMargin = 8, kLegendPad = 6, kLegendBar = 10;

QFont LegendFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

// The legend's box, in logical pixels, in the bottom right corner of a
// picture of `picture` device pixels; line: the height of a line of text.
// None when the picture is too small to hold all of it (below about 200 x
// 90 logical pixels): a small picture goes without its legend rather than
// show a cut one.
std::optional<QRect> LegendBox(QSize picture, double scale, int line)
{
    const int height = kLegendPad + line + 2 + kLegendBar + 2 + line + 4 + line + kLegendPad;
    const QRect box(static_cast<int>(picture.width() / scale) - kLegendWidth - kLegendMargin,
                    static_cast<int>(picture.height() / scale) - height - kLegendMargin, kLegendWidth, height);
    if (box.left() < 0 || box.top() < 0)
        return std::nullopt;
    return box;
}

// Rows of picture that the view sends on a band at a time: about 0.5 MB at
// 1920 pixels a row, which stays in the cache between the grey and the upload.
constexpr int kBandRows = 64;
constexpr int kSlots = 4;

// The first row of a picture of that size that the legend may touch.
int DepthLegendTop(QSize picture, double scale)
{
    const QImage like(1, 1, QImage::Format_RGB32);  // text measured as on the picture
    const int line = QFontMetrics(LegendFont(), &like).height();
    const std::optional<QRect> box = LegendBox(picture, scale, line);
    if (!box)
        return picture.height();
    // A row above the box for any edge the scaling blurs.
    const int top = static_cast<int>(std::floor(box->top() * scale)) - 1;
    return std::clamp(top, 0, picture.height());
}

// Paints the legend of a picture of that size into target, a part of it
// whose top left corner lies at origin.
void PaintDepthLegend(QImage& target, QPoint origin, QSize picture, const DepthRange& range, double scale,
                      const QLocale& locale)
{
    const int decimals = range.linear ? 2 : 4;
    auto number = [&](double v) { return FormatDecimal(v, decimals, locale); };
    const QString title = range.linear ? QCoreApplication::translate("DepthView", "Abstand zum Auge (Einheiten)")
                                       : QCoreApplication::translate("DepthView", "Fenstertiefe (geschrieben)");
    const QString low = range.anyWritten ? number(range.nearest) : QStringLiteral("–");
    const QString high = range.anyWritten ? number(range.farthest) : QStringLiteral("–");
    const QString clear = QCoreApplication::translate("DepthView", "Löschwert ") + number(range.clear);

    QPainter painter(&target);
    // A whole number of pixels shifts the picture's part without changing
    // how anything in it is rasterised.
    painter.translate(-origin);
    painter.scale(scale, scale);
    painter.setFont(LegendFont());
    const int line = painter.fontMetrics().height();
    const std::optional<QRect> fitting = LegendBox(picture, scale, line);
    if (!fitting)
        return;
    const QRect& box = *fitting;
    painter.fillRect(box, QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    int y = box.top() + kLegendPad;
    const int left = box.left() + kLegendPad, inner = kLegendWidth - 2 * kLegendPad, bar = kLegendBar;
    painter.drawText(QRect(left, y, inner, line), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += line + 2;
    QLinearGradient ramp(left, 0, left + inner, 0);
    ramp.setColorAt(0.0, QColor(16, 16, 16));
    ramp.setColorAt(1.0, QColor(240, 240, 240));
    painter.fillRect(QRect(left, y, inner, bar), ramp);
    y += bar + 2;
    painter.drawText(QRect(left, y, inner, line), Qt::AlignLeft | Qt::AlignVCenter, low);
    painter.drawText(QRect(left, y, inner, line), Qt::AlignRight | Qt::AlignVCenter, high);
    y += line + 4;
    painter.fillRect(QRect(left, y + (line - bar) / 2, bar, bar), QColor::fromRgb(kClearMarkerColour));
    painter.drawText(QRect(left + bar + 6, y, inner - bar - 6, line), Qt::AlignLeft | Qt::AlignVCenter, clear);
}

}  // namespace

void PaintDepthLegend(QImage& picture, const DepthRange& range, double scale, const QLocale& locale)
{
    PaintDepthLegend(picture, QPoint(0, 0), picture.size(), range, scale, locale);
}

DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, DepthCanvas& canvas,
                         double scale, const QLocale& locale)
{
    if (client.Empty())
        return {};
    const std::uint32_t storedClear = canvas.StoredClear(clearDepth);

    GLStateGuard guard;
    // Read what the frame drew, wherever it drew it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.DrawFramebuffer());
    UsePlainPixelTransfer();
    std::uint32_t* depth = canvas.DepthValues(client);
    ReadDepthBuffer(client, depth);

    const EyeDistance eye;
    const DepthGrey grey(depth, client, storedClear, options.linear ? &eye : nullptr);

    // The picture goes up into the canvas's texture a band of rows at a
    // time: both cores make bands, and this one sends each into the texture
    // as soon as it is made. Made whole and then sent, the 8 MB would take
    // the two steps' time added up. The legend's rows this core makes,
    // paints and sends first, while the other makes the first bands. Every
    // slot is a picture of the client's width, so all share one stride.
    const QSize size(client.width, client.height);
    const int legendTop = DepthLegendTop(size, scale);
    const int bands = (legendTop + kBandRows - 1) / kBandRows;
    canvas.Prepare(client);
    QImage& legend = canvas.Slot(kSlots, client.height - legendTop);  // first: the slots are all there after it
    std::uint32_t* slotPixels[kSlots];
    for (int slot = 0; slot < kSlots; ++slot)
        slotPixels[slot] = reinterpret_cast<std::uint32_t*>(canvas.Slot(slot, kBandRows).bits());
    auto* const legendPixels = reinterpret_cast<std::uint32_t*>(legend.bits());  // detached here, not on the other thread
    // From a band's slot: the legend's has no rows when it is left out.
    const auto stride = static_cast<std::size_t>(canvas.Slot(0, kBandRows).bytesPerLine()) / sizeof(std::uint32_t);
    auto rowsOf = [&](int band) { return std::pair(band * kBandRows, std::min((band + 1) * kBandRows, legendTop)); };
    RelayBands(
        bands, kSlots,
        [&](int band, int slot) {
            const auto [from, to] = rowsOf(band);
            grey.Rows(from, to, slotPixels[slot], stride);
        },
        [&](int band, int slot) {
            const auto [from, to] = rowsOf(band);
            canvas.Upload(slot, from, to - from);
        },
        [&] {
            if (legendTop == client.height)
                return;  // too small a picture for the legend
            grey.Rows(legendTop, client.height, legendPixels, stride);
            PaintDepthLegend(legend, QPoint(0, legendTop), size, grey.Range(), scale, locale);
            canvas.Upload(kSlots, legendTop, client.height - legendTop);
        });

    // Across with a blit, which turns the picture's rows the right way up:
    // in the window's storage (rows from the top too) no turn at all. Only
    // with that and the texture in the window's own format does llvmpipe
    // copy memory instead of drawing a quad: at 1920 x 1080 the blit takes
    // about 0.9 ms, with GL_RGBA8 or without the turn 5-14 ms, and
    // glDrawPixels of the picture far longer.
    canvas.BindForRead();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, client.width, client.height, 0, client.height, client.width, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return grey.Range();
}

DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, double scale,
                         const QLocale& locale)
{
    DepthCanvas once;
    return ShowDepthView(client, clearDepth, options, once, scale, locale);
}

}  // namespace kalv
