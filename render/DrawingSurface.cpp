#include "DrawingSurface.h"

#include "Render.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QMouseEvent>

#include <xcb/xcb.h>

namespace kalv {

DrawingSurface::DrawingSurface(QWindow* parent) : QWindow(parent)
{
    setSurfaceType(QSurface::OpenGLSurface);
    // The visual is chosen from this format, so it must match the context's.
    setFormat(ContextRequest());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DrawingSurface::~DrawingSurface()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

QSize DrawingSurface::DevicePixelSize() const
{
    const qreal ratio = devicePixelRatio();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

QSize DrawingSurface::FullDevicePixelSize() const
{
    const QSize full = fullSize_ ? fullSize_() : size();
    if (full == size())
        return DevicePixelSize();
    const qreal ratio = devicePixelRatio();
    return QSize(qRound(full.width() * ratio), qRound(full.height() * ratio));
}

bool DrawingSurface::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Qt's X11 backend ignores a DestroyNotify. A window Qt destroys itself
    // has left handle() by the time its notice arrives, so only a window
    // destroyed by someone else still matches here.
    if (eventType != "xcb_generic_event_t" || !handle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY &&
        static_cast<const xcb_destroy_notify_event_t*>(message)->window == winId())
        emit nativeWindowDestroyed();
    return false;
}

void DrawingSurface::exposeEvent(QExposeEvent*)
{
    if (isExposed())
        emit paintRequested();
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    // A plain window gets no context-menu event of its own: the press is it.
    if (event->button() == Qt::RightButton)
        emit contextMenuRequested(event->globalPosition().toPoint());
    else
        emit pointerPressed(event->position(), event->button(), event->modifiers());
    event->accept();
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->position(), event->buttons(), event->modifiers());
    event->accept();
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        emit pointerReleased(event->position(), event->button(), event->modifiers());
    event->accept();
}

}  // namespace kalv
