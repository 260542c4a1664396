#pragma once
// The native, double-buffered GL window that is the main window's drawing
// area. It only reports when the system wants it painted; the owner draws.

#include <QWindow>

namespace kalv {

class DrawingSurface : public QWindow {
    Q_OBJECT
public:
    explicit DrawingSurface(QWindow* parent = nullptr);

signals:
    void paintRequested();

protected:
    void exposeEvent(QExposeEvent* event) override;
};

}  // namespace kalv
