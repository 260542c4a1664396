#include "DrawingSurface.h"

#include "Render.h"

#include <QExposeEvent>
#include <QMouseEvent>

namespace kalv {

DrawingSurface::DrawingSurface(QWindow* parent) : QWindow(parent)
{
    setSurfaceType(QSurface::OpenGLSurface);
    // The visual is chosen from this format, so it must match the context's.
    setFormat(ContextRequest());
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
