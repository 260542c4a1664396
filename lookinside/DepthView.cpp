#define GL_GLEXT_PROTOTYPES 1
#include "DepthView.h"

#include "Decimal.h"
#include "DepthPixels.h"
#include "Framebuffer.h"
#include "GLName.h"
#include "GLStateGuard.h"

#include <QCoreApplication>
#include <GL/glext.h>

#include <QFont>
#include <QPainter>

#include <initializer_list>

namespace kalv {
namespace {

constexpr double kUnsignedIntMax = 4294967295.0;

double WindowDepth(std::uint32_t stored)
{
    return static_cast<double>(stored) / kUnsignedIntMax;
}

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

std::unique_ptr<std::uint32_t[]> ReadDepthBuffer(ClientSize client)
{
    // Not zeroed first: the read writes every element, and zeroing the 8 MB
    // of a 1920 x 1080 frame would cost about half a millisecond per frame.
    std::unique_ptr<std::uint32_t[]> depth(new std::uint32_t[static_cast<std::size_t>(client.width) * client.height]);
    glReadPixels(0, 0, client.width, client.height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depth.get());
    return depth;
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
}

QImage DepthPicture(const std::uint32_t* depth, ClientSize client, std::uint32_t storedClear,
                    const EyeDistance* linear, DepthRange& range)
{
    const auto width = static_cast<std::size_t>(client.width);
    DepthExtremes extremes;
    for (int y = 0; y < client.height; ++y)
        WidenDepthExtremes(depth + y * width, width, storedClear, extremes);
    range = DepthRange{};
    range.linear = linear != nullptr;
    range.anyWritten = extremes.Any();
    // Eye distance grows with window depth in both projections, so the
    // extremes of one are the extremes of the other.
    auto unit = [&](std::uint32_t d) { return linear ? (*linear)(WindowDepth(d)) : WindowDepth(d); };
    range.clear = unit(storedClear);
    if (range.anyWritten) {
        range.nearest = unit(extremes.lowest);
        range.farthest = unit(extremes.highest);
    }

    constexpr int kDark = 16, kLight = 240;  // a white pixel would look like "nothing"
    constexpr int kMiddle = (kDark + kLight) / 2;  // every written pixel, when all lie at one depth
    // Stored depth: integer steps, (d - lowest) * multiplier / 2^32 runs from 0 to the grey span.
    const std::uint32_t span = range.anyWritten ? extremes.highest - extremes.lowest : 0;
    // Eye distance: one division per pixel.
    const double distanceSpan = range.farthest - range.nearest;
    const bool flat = linear ? !(distanceSpan > 0.0) : span == 0;
    const bool byDistance = linear && !flat;
    StoredDepthGrey stored;  // also every written pixel at the middle grey, when flat
    stored.clear = storedClear;
    stored.marker = kClearMarkerColour;
    stored.base = flat ? kMiddle : kDark;
    stored.lowest = extremes.lowest;
    stored.span = span;
    stored.multiplier = flat ? 0 : (static_cast<std::uint64_t>(kLight - kDark) << 32) / span;
    DistanceGrey distance;
    distance.clear = storedClear;
    distance.marker = kClearMarkerColour;
    distance.base = kDark;
    distance.nearest = range.nearest;
    distance.scale = byDistance ? (kLight - kDark) / distanceSpan : 0.0;

    // Rows from the top, as a picture's run; GL's run from the bottom.
    QImage picture(client.width, client.height, QImage::Format_RGB32);
    for (int y = 0; y < client.height; ++y) {
        const std::uint32_t* row = depth + (client.height - 1 - y) * width;
        auto* out = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
        if (byDistance)
            GreyByDistance(row, width, *linear, distance, out);
        else
            GreyByStoredDepth(row, width, stored, out);
    }
    return picture;
}

void PaintDepthLegend(QImage& picture, const DepthRange& range, double scale, const QLocale& locale)
{
    const int decimals = range.linear ? 2 : 4;
    auto number = [&](double v) { return FormatDecimal(v, decimals, locale); };
    const QString title = range.linear ? QCoreApplication::translate("DepthView", "Abstand zum Auge (Einheiten)")
                                       : QCoreApplication::translate("DepthView", "Fenstertiefe (geschrieben)");
    const QString low = range.anyWritten ? number(range.nearest) : QStringLiteral("–");
    const QString high = range.anyWritten ? number(range.farthest) : QStringLiteral("–");
    const QString clear = QCoreApplication::translate("DepthView", "Löschwert ") + number(range.clear);

    QPainter painter(&picture);
    painter.scale(scale, scale);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    painter.setFont(font);
    const int line = painter.fontMetrics().height();
    const int width = 190, margin = 8, pad = 6, bar = 10;
    const int height = pad + line + 2 + bar + 2 + line + 4 + line + pad;
    const QRect box(static_cast<int>(picture.width() / scale) - width - margin,
                    static_cast<int>(picture.height() / scale) - height - margin, width, height);
    painter.fillRect(box, QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    int y = box.top() + pad;
    const int left = box.left() + pad, inner = width - 2 * pad;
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

DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, double scale,
                         const QLocale& locale)
{
    if (client.Empty())
        return {};
    const std::uint32_t storedClear = StoredClearValue(clearDepth);

    GLStateGuard guard;
    // Read what the frame drew, wherever it drew it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.DrawFramebuffer());
    UsePlainPixelTransfer();
    const std::unique_ptr<std::uint32_t[]> depth = ReadDepthBuffer(client);

    DepthRange range;
    const EyeDistance eye;
    QImage picture = DepthPicture(depth.get(), client, storedClear, options.linear ? &eye : nullptr, range);
    PaintDepthLegend(picture, range, scale, locale);

    // Up as a texture and across with a blit. An unsized GL_RGBA texture
    // takes the format of the data, the window's own (BGRA); the blit turns
    // the picture's rows the right way up, which in the window's storage
    // (rows from the top too) is no turn at all. Only with both does
    // llvmpipe copy memory instead of drawing a quad: at 1920 x 1080 the blit
    // takes about 0.9 ms, with GL_RGBA8 or without the turn 5-14 ms, and
    // glDrawPixels of the picture far longer.
    const GLName texture(GLName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, client.width, client.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 picture.constBits());
    const GLName source(GLName::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Get());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Get(), 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, client.width, client.height, 0, client.height, client.width, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // The names go before the guard puts the bindings back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.ReadFramebuffer());
    return range;
}

}  // namespace kalv
