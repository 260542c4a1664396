#pragma once
// The native, double-buffered GL window that is the main window's drawing
// area. It only reports what happens to it - paint requests, the pointer,
// its native window destroyed by another program - and the owner decides;
// the surface itself draws nothing.

#include <QAbstractNativeEventFilter>
#include <QPointF>
#include <QWindow>

#include <functional>

namespace kalv {

class DrawingSurface : public QWindow, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DrawingSurface(QWindow* parent = nullptr);
    ~DrawingSurface() override;

    // The surface in device pixels: the size the frame's picture has.
    QSize DevicePixelSize() const;
    // The size the surface would have with nothing beside it (the tools'
    // panes), in its logical pixels, asked each frame; none: its own size.
    void SetFullSize(std::function<QSize()> fullSize) { fullSize_ = std::move(fullSize); }
    // The frame's size in device pixels, with the full size whose whole
    // view the frame keeps (render's ClientSize, as two sizes).
    QSize FullDevicePixelSize() const;

signals:
    void paintRequested();
    // Right button pressed: where a context menu belongs (global pixels).
    void contextMenuRequested(const QPoint& globalPos);
    // Other buttons and drags, in the surface's logical pixels, origin top left.
    void pointerPressed(const QPointF& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pointerMoved(const QPointF& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void pointerReleased(const QPointF& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Another program destroyed the native window (as `xdotool windowclose`
    // does, on it or on the main window around it): nothing may be drawn
    // into it any more. Qt itself is not told.
    void nativeWindowDestroyed();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QSize()> fullSize_;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace kalv
