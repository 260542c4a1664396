#pragma once
// The tools' panes beside the drawing area: docks of the main window, in
// the right dock area unless the user put them elsewhere, stacked in one
// column when several are open (tabbed where the user drops one on
// another), floatable, each closed by its title's ×. A pane shows
// while its content is shown: a tool shows and hides its content as it
// always did, and the pane follows. Closing a pane switches its tool off.
// The docks' layout is remembered between starts. Esc while the focus is
// in a field that takes text leaves the field, and closes no pane.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class QWidget;

namespace kalv {

class Panes : public QObject {
    Q_OBJECT
public:
    explicit Panes(QMainWindow& window);
    ~Panes() override;

    // content becomes a pane: titled by the content's window title, which it
    // may change at any time (else by its accessible name, else by the
    // toggle's text), named objectName in the remembered
    // layout. Its × unchecks toggle (when checkable) and says closedByUser.
    QDockWidget* Add(QWidget* content, QAction* toggle, const QString& objectName);
    // Asked before the pane holding content closes by the user (its × or
    // Esc): false keeps it open, as when what it holds is still to be saved.
    void SetCloseGuard(const QWidget* content, std::function<bool()> mayClose);

    bool Holds(const QWidget* content) const;
    QDockWidget* PaneOf(const QWidget* content) const;
    // The panes on screen, docked or floating, in the order they opened.
    std::vector<QDockWidget*> OpenPanes() const;
    // The open pane holding the keyboard focus, else none.
    QDockWidget* Focused() const;
    QDockWidget* MostRecent() const;
    // Closes the focused pane, else the one opened last, as its × would;
    // false when no pane is open.
    bool CloseOne();

    // The titles again, from the contents' names in the language installed.
    void Retitle();

    // The size `area` (the drawing area) would have with no docked pane
    // and no status bar beside it, in its own logical pixels: the window
    // below its menu bar, less the strip beside the area.
    QSize FullSize(const QWidget& area) const;

    // The docks' placement and sizes, for the settings.
    QByteArray SaveLayout() const;
    void RestoreLayout(const QByteArray& layout);

signals:
    // The user closed the pane holding content (its × or Esc).
    void closedByUser(QWidget* content);
    // A pane opened, closed, moved or changed size: the drawing area's room changed.
    void arranged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pane {
        QPointer<QDockWidget> dock;
        QPointer<QWidget> content;
        QPointer<QAction> toggle;
        std::function<bool()> mayClose;
        long opened = 0;  // when it opened last, in openings
    };
    const Pane* Find(const QObject* object) const;
    Pane* Find(const QObject* object);
    void Open(Pane& pane);
    void Retitle(Pane& pane);
    void UserClosed(Pane& pane);
    bool InWindow(const QObject* object) const;
    // Esc in a field that takes text: the field is left, no pane closes.
    bool LeaveField();

    QMainWindow& window_;
    std::vector<Pane> panes_;
    long openings_ = 0;
    bool closing_ = false;  // the user's close in progress: the dock's own hide follows it
};

}  // namespace kalv
