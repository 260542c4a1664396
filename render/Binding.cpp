/*
 * Turns a surface and a requested format into an OpenGL context that the fixed-function examples
 * can draw with, or throws GLBindingError. ContextRequest supplies the format that both the window
 * and the offscreen target put on their surfaces; RenderContext::Create makes the context, checks
 * what was granted and only then hands out an object. MakeCurrent has to succeed before GL is
 * called, and SwapBuffers presents on the same surface.
 */
#include "Render.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurface>

namespace kalv {
namespace {

// Create passes in the request, not the granted format, so the numbers in an error text are what
// was asked for.
QString Describe(const QSurfaceFormat& f)
{
    return QCoreApplication::translate("RenderContext", "OpenGL %1.%2 %3, RGB %4/%5/%6, Tiefenpuffer %7 Bit, %8")
        .arg(f.majorVersion())
        .arg(f.minorVersion())
        .arg(f.profile() == QSurfaceFormat::CoreProfile
                 ? QCoreApplication::translate("RenderContext", "Core-Profil")
                 : QCoreApplication::translate("RenderContext", "Kompatibilitätsprofil"))
        .arg(f.redBufferSize())
        .arg(f.greenBufferSize())
        .arg(f.blueBufferSize())
        .arg(f.depthBufferSize())
        .arg(f.swapBehavior() == QSurfaceFormat::DoubleBuffer
                 ? QCoreApplication::translate("RenderContext", "doppelt gepuffert")
                 : QCoreApplication::translate("RenderContext", "einfach gepuffert"));
}

}  // namespace

QSurfaceFormat ContextRequest()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // The examples use glBegin, lighting and display lists: never a core profile.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(32);  // the system grants what it has, 24 here
    format.setStencilBufferSize(0);
    format.setSamples(0);  // pixel-exact pictures
    return format;
}

// Each failure leaves by an exception, so a returned pointer is never null and its context has a
// depth buffer and no core profile. The context is not yet current.
std::unique_ptr<RenderContext> RenderContext::Create(QSurface* surface, const QSurfaceFormat& request)
{
    // Qt gives no system error text; say what was asked of which window system.
    auto fail = [&request](const QString& reason) {
        return GLBindingError(QCoreApplication::translate("RenderContext", "%1 (Fenstersystem %2; angefordert: %3)")
                                  .arg(reason, QGuiApplication::platformName(), Describe(request))
                                  .toStdString());
    };
    if (!surface)
        throw fail(
            QCoreApplication::translate("RenderContext", "Keine Zeichenfläche für den OpenGL-Kontext vorhanden."));
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(request);
    if (!context->create())
        throw fail(
            QCoreApplication::translate("RenderContext", "Das Fenstersystem konnte keinen OpenGL-Kontext anlegen."));
    // After create() the context reports the format it really got, which may differ from the
    // request; the checks below must use this one.
    const QSurfaceFormat granted = context->format();
    // QSurfaceFormat gives -1 for a size that is not set, so both "none" and "unknown" are refused
    // here.
    if (granted.depthBufferSize() <= 0)
        throw fail(QCoreApplication::translate("RenderContext", "Der OpenGL-Kontext hat keinen Tiefenpuffer."));
    if (granted.profile() == QSurfaceFormat::CoreProfile)
        throw fail(QCoreApplication::translate("RenderContext", "Der OpenGL-Kontext bietet nur das Core-Profil; "
                                                              "die Beispiele brauchen die feste Funktionspipeline."));
    return std::unique_ptr<RenderContext>(new RenderContext(std::move(context), surface));
}

// The context is owned, the surface only borrowed: whoever passes it in must keep it alive as long
// as this object.
RenderContext::RenderContext(std::unique_ptr<QOpenGLContext> context, QSurface* surface)
    : context_(std::move(context)), surface_(surface)
{
}

RenderContext::~RenderContext() = default;

// False when the context cannot be activated. The caller must then issue no GL calls, as they
// would reach whichever context is current.
bool RenderContext::MakeCurrent()
{
    return context_->makeCurrent(surface_);
}

void RenderContext::SwapBuffers()
{
    context_->swapBuffers(surface_);
}

}  // namespace kalv
