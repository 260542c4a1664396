#define GL_GLEXT_PROTOTYPES 1
#include "DepthReadout.h"

#include "Decimal.h"
#include "DepthView.h"
#include "GLStateGuard.h"
#include "SideView.h"

#include <GL/glext.h>

#include <QCoreApplication>

#include <algorithm>

namespace kalv {

void FrameDepth::Take(ClientSize client, double clearDepth, bool perspective)
{
    if (client.Empty()) {
        Forget();
        return;
    }
    if (!clearProbe_ || clearProbe_->clearDepth != clearDepth)
        clearProbe_ = ClearProbe{clearDepth, StoredClearValue(clearDepth)};
    own_.resize(static_cast<std::size_t>(client.width) * client.height);
    {
        GLStateGuard guard;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, guard.DrawFramebuffer());
        UsePlainPixelTransfer();
        ReadDepthBuffer(client, own_.data());
    }
    values_ = own_.data();
    client_ = client;
    storedClear_ = clearProbe_->stored;
    perspective_ = perspective;
}

void FrameDepth::Borrow(ClientSize client, const std::uint32_t* values, std::uint32_t storedClear, bool perspective)
{
    own_ = {};
    values_ = values;
    client_ = client;
    storedClear_ = storedClear;
    perspective_ = perspective;
}

void FrameDepth::Forget()
{
    client_ = {};
    own_ = {};
    values_ = nullptr;
}

std::optional<DepthReading> FrameDepth::At(int x, int y) const
{
    if (!values_ || x < 0 || y < 0 || x >= client_.width || y >= client_.height)
        return std::nullopt;
    const std::uint32_t stored = values_[static_cast<std::size_t>(client_.height - 1 - y) * client_.width + x];
    DepthReading reading;
    reading.x = x;
    reading.y = y;
    reading.depth = stored / 4294967295.0;
    reading.distance = EyeDistanceOfDepth(reading.depth, perspective_);
    reading.clear = stored == storedClear_;
    return reading;
}

QString ReadoutText(const DepthReading& reading, const QLocale& locale)
{
    return QStringList{
        QCoreApplication::translate("DepthReadout", "Pixel (%1, %2)").arg(reading.x).arg(reading.y),
        QCoreApplication::translate("DepthReadout", "Tiefe %1").arg(FormatDecimal(reading.depth, 6, locale)),
        QCoreApplication::translate("DepthReadout", "%1 Einheiten vom Auge").arg(FormatDecimal(reading.distance, 2, locale)),
        reading.clear ? QCoreApplication::translate("DepthReadout", "hält noch den Löschwert")
                      : QCoreApplication::translate("DepthReadout", "Tiefe geschrieben")}
        .join(QLatin1Char('\n'));
}

}  // namespace kalv
