#include "Panes.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace kalv {
namespace {

constexpr QSize kMinimumPane{280, 60};

// A field the user types into; read-only ones only show.
bool TakesText(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    return false;
}

}  // namespace

Panes::Panes(QMainWindow& window) : QObject(&window), window_(window)
{
    // Stacked in one column, each pane seen at once; the user may tab them.
    // Not animated: every step of an animation would be a frame at another size.
    window_.setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    window_.setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
    // Watches the panes and Esc wherever the focus is; the filters
    // installed later (the armed probe, stepping) see the key first.
    QCoreApplication::instance()->installEventFilter(this);
}

Panes::~Panes()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QDockWidget* Panes::Add(QWidget* content, QAction* toggle, const QString& objectName)
{
    auto* dock = new QDockWidget(&window_);
    dock->setObjectName(objectName);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // A pane is a plain widget in its dock; the native window it had to
    // lie above the GL window would only slow the docking down.
    content->setAttribute(Qt::WA_NativeWindow, false);
    // Narrower and lower than its content, a pane scrolls (or wraps) rather
    // than push the window past its screen.
    content->setMinimumSize(kMinimumPane);
    const bool shown = !content->isHidden();
    dock->setWidget(content);
    content->setVisible(shown);  // the dock's layout shows what it is given
    dock->hide();
    window_.addDockWidget(Qt::RightDockWidgetArea, dock);
    panes_.push_back(Pane{dock, content, toggle, 0});
    // The application's events reach eventFilter: the content's showing
    // and hiding, the dock's closing, and Esc wherever the focus is.
    connect(dock, &QDockWidget::dockLocationChanged, this, &Panes::arranged);
    connect(dock, &QDockWidget::topLevelChanged, this, &Panes::arranged);
    Retitle(panes_.back());
    if (shown)
        Open(panes_.back());
    return dock;
}

void Panes::SetCloseGuard(const QWidget* content, std::function<bool()> mayClose)
{
    if (Pane* pane = Find(content))
        pane->mayClose = std::move(mayClose);
}

const Panes::Pane* Panes::Find(const QObject* object) const
{
    for (const Pane& pane : panes_)
        if (pane.content == object || pane.dock == object)
            return &pane;
    return nullptr;
}

Panes::Pane* Panes::Find(const QObject* object)
{
    return const_cast<Pane*>(static_cast<const Panes*>(this)->Find(object));
}

bool Panes::Holds(const QWidget* content) const
{
    const Pane* pane = Find(content);
    return pane && pane->content == content;
}

QDockWidget* Panes::PaneOf(const QWidget* content) const
{
    const Pane* pane = Find(content);
    return pane ? pane->dock.data() : nullptr;
}

void Panes::Open(Pane& pane)
{
    const bool first = OpenPanes().empty();
    pane.opened = ++openings_;
    if (pane.dock->isHidden())
        pane.dock->show();
    // The column takes the width the first pane asks for, within bounds:
    // the panes opened beside it then leave the drawing area as it is.
    if (first && !pane.dock->isFloating()) {
        const int asked = pane.dock->sizeHint().width();
        const int width = std::clamp(asked, kMinimumPane.width(), std::max(kMinimumPane.width(), window_.width() * 2 / 5));
        window_.resizeDocks({pane.dock.data()}, {width}, Qt::Horizontal);
    }
    // Tabbed, the pane that opened is the tab shown.
    pane.dock->raise();
    emit arranged();
}

std::vector<QDockWidget*> Panes::OpenPanes() const
{
    std::vector<const Pane*> open;
    for (const Pane& pane : panes_)
        if (pane.dock && !pane.dock->isHidden())
            open.push_back(&pane);
    std::sort(open.begin(), open.end(), [](const Pane* a, const Pane* b) { return a->opened < b->opened; });
    std::vector<QDockWidget*> docks;
    for (const Pane* pane : open)
        docks.push_back(pane->dock);
    return docks;
}

QDockWidget* Panes::Focused() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (const Pane& pane : panes_)
        if (pane.dock && !pane.dock->isHidden() && focus && (focus == pane.dock || pane.dock->isAncestorOf(focus)))
            return pane.dock;
    return nullptr;
}

QDockWidget* Panes::MostRecent() const
{
    const std::vector<QDockWidget*> open = OpenPanes();
    return open.empty() ? nullptr : open.back();
}

bool Panes::CloseOne()
{
    QDockWidget* dock = Focused();
    if (!dock)
        dock = MostRecent();
    if (!dock)
        return false;
    dock->close();  // as its ×: the close event says the user closed it
    return true;
}

void Panes::UserClosed(Pane& pane)
{
    closing_ = true;
    if (pane.toggle && pane.toggle->isCheckable())
        pane.toggle->setChecked(false);
    emit closedByUser(pane.content);
    // A tool that kept its content shown is closed all the same.
    if (pane.content && !pane.content->isHidden())
        pane.content->hide();
    closing_ = false;
    emit arranged();
}

void Panes::Retitle(Pane& pane)
{
    if (!pane.dock || !pane.content)
        return;
    QString title = pane.content->windowTitle();
    if (title.isEmpty())
        title = pane.content->accessibleName();
    if (title.isEmpty() && pane.toggle)
        title = pane.toggle->text().remove(QLatin1Char('&'));
    pane.dock->setWindowTitle(title);
}

void Panes::Retitle()
{
    for (Pane& pane : panes_)
        Retitle(pane);
}

QSize Panes::FullSize(const QWidget& area) const
{
    // The window below its menu bar is what the docks, the status bar and
    // the client area share; less what lies beside the drawing area inside
    // the client area (the strip). Taken from the window, not from the
    // docks, so that it is the same however the docks are placed.
    const QWidget* central = window_.centralWidget();
    if (!central)
        return area.size();
    const QWidget* menu = window_.menuWidget();
    const int top = menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
    const QSize room(window_.width(), window_.height() - top);
    return area.size() + room - central->size();
}

QByteArray Panes::SaveLayout() const
{
    return window_.saveState();
}

void Panes::RestoreLayout(const QByteArray& layout)
{
    if (layout.isEmpty())
        return;
    window_.restoreState(layout);
    // Where the panes lie is remembered; whether they show is their tools' decision.
    for (Pane& pane : panes_)
        if (pane.dock && pane.content)
            pane.dock->setVisible(!pane.content->isHidden());
}

bool Panes::InWindow(const QObject* object) const
{
    // Only this window's keys (a dialog's Esc is the dialog's).
    if (const auto* widget = qobject_cast<const QWidget*>(object))
        return widget->window() == &window_ || Find(widget->window());
    for (const auto* w = qobject_cast<const QWindow*>(object); w; w = w->parent())
        if (w == window_.windowHandle())
            return true;
    return false;
}

bool Panes::LeaveField()
{
    QWidget* focus = QApplication::focusWidget();
    if (!TakesText(focus))
        return false;
    // Into the pane around it: a second Esc closes that pane. Outside a
    // pane the focus is nowhere, and a second Esc closes the newest.
    if (QDockWidget* dock = Focused())
        dock->setFocus(Qt::ShortcutFocusReason);
    else
        focus->clearFocus();
    return true;
}

bool Panes::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
        if (Pane* pane = Find(watched); pane && pane->content == watched && pane->dock)
            Open(*pane);
        break;
    case QEvent::HideToParent:
        if (Pane* pane = Find(watched); pane && pane->content == watched && pane->dock && !pane->dock->isHidden()) {
            pane->dock->hide();
            emit arranged();
        }
        break;
    case QEvent::Close:
        if (Pane* pane = Find(watched); pane && pane->dock == watched && !closing_) {
            if (pane->mayClose && !pane->dock->isHidden() && !pane->mayClose()) {
                event->ignore();  // the dock stays as it is
                return true;
            }
            UserClosed(*pane);
        }
        break;
    case QEvent::WindowTitleChange:
        // A content whose heading changes while it shows (the history's
        // step, "veraltet") titles its pane through its window title.
        if (Pane* pane = Find(watched); pane && pane->content == watched)
            Retitle(*pane);
        break;
    case QEvent::Resize:
        if (Pane* pane = Find(watched); pane && pane->dock == watched)
            emit arranged();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            OpenPanes().empty())
            break;
        if (!InWindow(watched))
            break;
        // Claimed before any shortcut (full screen's Esc) or a field's own use.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // A focused widget's key passes its native window first: acted on once, at the widget.
        if (watched->inherits("QWidgetWindow"))
            return false;
        if (!LeaveField())
            CloseOne();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
