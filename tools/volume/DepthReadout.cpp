#define GL_GLEXT_PROTOTYPES 1
#include "DepthReadout.h"
#include "DepthPrecision.h"

#include "Decimal.h"
#include "DepthView.h"
#include "Framebuffer.h"
#include "GLErrorLog.h"
#include "GLStateGuard.h"
#include "SideView.h"

#include <GL/glext.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kalv {

void FrameDepth::Keep(ClientSize client, double clearDepth, bool perspective, GLErrorLog* errors)
{
    if (client.Empty()) {
        Forget();
        return;
    }
    if (!clearProbe_ || clearProbe_->clearDepth != clearDepth)
        clearProbe_ = ClearProbe{clearDepth, StoredClearValue(clearDepth)};
    client_ = client;
    storedClear_ = clearProbe_->stored;
    perspective_ = perspective;
    GLint bits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    depthBits_ = bits;
    values_ = nullptr;
    lastRead_.reset();
    pixelsRead_ = 0;
    GLStateGuard guard;
    // Whether the copy is refused is told by the error flag: what is pending
    // belongs to the calls before it, and goes to the frame's log (without
    // one nobody would read it).
    if (errors)
        errors->Check("before the depth readout's copy");
    else
        DiscardGLErrors();
    const GLenum format = DrawDepthFormat();
    if (!kept_ || keptSize_.width != client.width || keptSize_.height != client.height || keptFormat_ != format) {
        kept_.reset();
        kept_ = std::make_unique<Framebuffer>(client.width, client.height, false, format);
        keptSize_ = client;
        keptFormat_ = format;
    }
    if (kept_->Complete()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.DrawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_->Name());
        glBlitFramebuffer(0, 0, client.width, client.height, 0, 0, client.width, client.height, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        if (glGetError() == GL_NO_ERROR) {
            own_ = {};
            return;
        }
    }
    // The copy was refused (formats that differ): the values are read.
    kept_.reset();
    own_.resize(static_cast<std::size_t>(client.width) * client.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.DrawFramebuffer());
    UsePlainPixelTransfer();
    ReadDepthBuffer(client, own_.data());
    values_ = own_.data();
}

void FrameDepth::Borrow(ClientSize client, const std::uint32_t* values, std::uint32_t storedClear, bool perspective)
{
    kept_.reset();
    own_ = {};
    values_ = values;
    client_ = client;
    storedClear_ = storedClear;
    perspective_ = perspective;
    lastRead_.reset();
}

void FrameDepth::Forget()
{
    client_ = {};
    pixelsRead_ = 0;
    kept_.reset();
    own_ = {};
    values_ = nullptr;
    lastRead_.reset();
}

std::optional<std::uint32_t> FrameDepth::Stored(int x, int y)
{
    if (values_)
        return values_[static_cast<std::size_t>(client_.height - 1 - y) * client_.width + x];
    if (!kept_)
        return std::nullopt;
    if (lastRead_ && lastRead_->x == x && lastRead_->y == y)
        return lastRead_->stored;
    GLuint stored = 0;
    {
        GLStateGuard guard;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_->Name());
        UsePlainPixelTransfer();
        glReadPixels(x, client_.height - 1 - y, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &stored);
    }
    ++pixelsRead_;
    lastRead_ = Pixel{x, y, stored};
    return stored;
}

std::optional<DepthReading> FrameDepth::At(int x, int y)
{
    if (x < 0 || y < 0 || x >= client_.width || y >= client_.height)
        return std::nullopt;
    const std::optional<std::uint32_t> stored = Stored(x, y);
    if (!stored)
        return std::nullopt;
    DepthReading reading;
    reading.x = x;
    reading.y = y;
    reading.depth = *stored / 4294967295.0;
    // Back from the depth range to the 0-1 the planes' formula speaks of; a
    // range of no width maps every depth to one value and tells nothing more.
    const double width = rangeFar_ - rangeNear_;
    const double unranged = std::abs(width) > 1e-12 ? (reading.depth - rangeNear_) / width : reading.depth;
    reading.eyeDepth = EyeDepthOfWindowDepth(unranged, perspective_, zNear_, zFar_);
    if (perspective_)
        reading.rayDistance = RayDistance(reading.eyeDepth, x, y, client_);
    reading.clear = *stored == storedClear_;
    reading.depthBits = depthBits_;
    // GL widens the buffer's integer to 32 bits by repeating its bits: the top ones are the integer.
    reading.stored = depthBits_ >= 1 && depthBits_ <= 32 ? *stored >> (32 - depthBits_) : 0;
    return reading;
}

double RayDistance(double eyeDepth, int x, int y, ClientSize client)
{
    // The ray through the pixel's centre, per unit of depth: across and up
    // as far as the frustum's sides allow at that fraction of its width and
    // height - the frustum the frame loads, which beside panes keeps the
    // full picture's view and is wider or higher than 50 degrees.
    const ViewExtent view = FrameExtent(true, client);
    const double halfUp = view.halfHeight;
    const double halfAcross = view.halfWidth;
    const double across = ((x + 0.5) / client.width * 2.0 - 1.0) * halfAcross;
    const double up = (1.0 - (y + 0.5) / client.height * 2.0) * halfUp;
    return eyeDepth * std::sqrt(1.0 + across * across + up * up);
}

QString ReadoutText(const DepthReading& reading, const QLocale& locale)
{
    QStringList lines{
        QCoreApplication::translate("DepthReadout", "Pixel (%1, %2)").arg(reading.x).arg(reading.y),
        QCoreApplication::translate("DepthReadout", "Fenstertiefe %1 = %2 (%3 Bit)")
            .arg(FormatDecimal(reading.depth, 6, locale))
            .arg(reading.stored)
            .arg(reading.depthBits),
        QCoreApplication::translate("DepthReadout", "Tiefe vor dem Auge %1 (z im Augenraum)")
            .arg(FormatDecimal(reading.eyeDepth, 2, locale))};
    if (reading.rayDistance)
        lines << QCoreApplication::translate("DepthReadout", "Abstand längs des Strahls %1")
                     .arg(FormatDecimal(*reading.rayDistance, 2, locale));
    lines << (reading.clear ? QCoreApplication::translate("DepthReadout", "hält noch den Löschwert")
                            : QCoreApplication::translate("DepthReadout", "Tiefe geschrieben"));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kalv
