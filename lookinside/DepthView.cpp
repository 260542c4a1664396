#define GL_GLEXT_PROTOTYPES 1
#include "DepthView.h"

#include "Decimal.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"

#include <QCoreApplication>
#include <GL/glext.h>

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalv {
namespace {

constexpr double kUnsignedIntMax = 4294967295.0;

double WindowDepth(std::uint32_t stored)
{
    return static_cast<double>(stored) / kUnsignedIntMax;
}

// Pixel store and transfer as GL starts: the frame never changes them, but
// a read must not depend on that.
void PlainPixelTransfer()
{
    for (GLenum p : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS, GL_UNPACK_ROW_LENGTH,
                     GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_PACK_SWAP_BYTES, GL_UNPACK_SWAP_BYTES,
                     GL_PACK_LSB_FIRST, GL_UNPACK_LSB_FIRST})
        glPixelStorei(p, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelTransferf(GL_DEPTH_SCALE, 1.0f);
    glPixelTransferf(GL_DEPTH_BIAS, 0.0f);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (GLenum p : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        glPixelTransferf(p, 1.0f);
    for (GLenum p : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS})
        glPixelTransferf(p, 0.0f);
}

}  // namespace

double CurrentClearDepth()
{
    GLdouble d = 1.0;
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &d);
    return d;
}

std::vector<std::uint32_t> ReadDepthBuffer(ClientSize client)
{
    std::vector<std::uint32_t> depth(static_cast<std::size_t>(client.width) * client.height);
    glReadPixels(0, 0, client.width, client.height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depth.data());
    return depth;
}

std::uint32_t StoredClearValue(double clearDepth)
{
    GLStateGuard guard;
    const Framebuffer probe(1, 1, false);
    glBindFramebuffer(GL_FRAMEBUFFER, probe.Name());
    PlainPixelTransfer();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepth(clearDepth);
    glClear(GL_DEPTH_BUFFER_BIT);
    std::uint32_t stored = 0;
    glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &stored);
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

double EyeDistance::operator()(double windowDepth) const
{
    // Window depth -> normalised device z -> eye z, inverting
    // z_ndc = (m10 z + m14) / (m11 z + m15); both projections have that form
    // (perspective: m11 = -1, m15 = 0; parallel: m11 = 0, m15 = 1).
    const double ndc = (2.0 * windowDepth - (far_ + near_)) / (far_ - near_);
    const double eyeZ = (m14_ - ndc * m15_) / (ndc * m11_ - m10_);
    return -eyeZ;  // the eye looks down -z
}

QImage DepthPicture(const std::vector<std::uint32_t>& depth, ClientSize client, std::uint32_t storedClear,
                    const EyeDistance* linear, DepthRange& range)
{
    std::uint32_t lowest = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t highest = 0;
    for (std::uint32_t d : depth) {
        if (d == storedClear)
            continue;
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    range = DepthRange{};
    range.linear = linear != nullptr;
    range.anyWritten = lowest <= highest;
    // Eye distance grows with window depth in both projections, so the
    // extremes of one are the extremes of the other.
    auto unit = [&](std::uint32_t d) { return linear ? (*linear)(WindowDepth(d)) : WindowDepth(d); };
    range.clear = unit(storedClear);
    if (range.anyWritten) {
        range.nearest = unit(lowest);
        range.farthest = unit(highest);
    }

    constexpr int kDark = 16, kLight = 240;  // a white pixel would look like "nothing"
    constexpr QRgb kMiddle = qRgb((kDark + kLight) / 2, (kDark + kLight) / 2, (kDark + kLight) / 2);
    // Stored depth: integer steps, (d - lowest) * multiplier / 2^32 runs from 0 to the grey span.
    const std::uint32_t span = range.anyWritten ? highest - lowest : 0;
    const std::uint64_t multiplier = span ? (static_cast<std::uint64_t>(kLight - kDark) << 32) / span : 0;
    // Eye distance: one division per pixel.
    const double distanceSpan = range.farthest - range.nearest;
    const double distanceScale = distanceSpan > 0.0 ? (kLight - kDark) / distanceSpan : 0.0;

    QImage picture(client.width, client.height, QImage::Format_RGB32);
    for (int y = 0; y < client.height; ++y) {
        const std::uint32_t* row = depth.data() + static_cast<std::size_t>(y) * client.width;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < client.width; ++x) {
            const std::uint32_t d = row[x];
            if (d == storedClear) {
                out[x] = kClearMarkerColour;
                continue;
            }
            int grey;
            if (linear) {
                if (distanceSpan <= 0.0) {
                    out[x] = kMiddle;
                    continue;
                }
                grey = kDark + static_cast<int>(((*linear)(WindowDepth(d)) - range.nearest) * distanceScale + 0.5);
            } else {
                if (span == 0) {
                    out[x] = kMiddle;
                    continue;
                }
                grey = kDark + static_cast<int>((static_cast<std::uint64_t>(d - lowest) * multiplier +
                                                 (std::uint64_t{1} << 31)) >> 32);
            }
            out[x] = qRgb(grey, grey, grey);
        }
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
    // The picture's rows run from the bottom, as GL's do.
    painter.translate(0, picture.height());
    painter.scale(scale, -scale);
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
    PlainPixelTransfer();
    const std::vector<std::uint32_t> depth = ReadDepthBuffer(client);

    DepthRange range;
    const EyeDistance eye;
    QImage picture = DepthPicture(depth, client, storedClear, options.linear ? &eye : nullptr, range);
    PaintDepthLegend(picture, range, scale, locale);

    // Up as a texture and across with a blit: llvmpipe's glDrawPixels of a
    // frame this size costs several frames, this about two copies.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, client.width, client.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 picture.constBits());
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, client.width, client.height, 0, 0, client.width, client.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.ReadFramebuffer());
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &texture);
    return range;
}

}  // namespace kalv
