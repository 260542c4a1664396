#include "DrawingSurface.h"

#include "Render.h"

#include <QEvent>
#include <QExposeEvent>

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

bool DrawingSurface::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        emit paintRequested();
        return true;
    }
    return QWindow::event(event);
}

}  // namespace kalv
