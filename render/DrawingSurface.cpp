#include "DrawingSurface.h"

#include "Render.h"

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

}  // namespace kalv
