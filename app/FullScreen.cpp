/*
 * Enter saves how the window stood and Leave puts it back, with active_ turning a repeated call of
 * either into nothing.
 */
#include "FullScreen.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace kalv {

void FullScreenSwitch::Enter()
{
    if (active_)
        return;
    active_ = true;
    // Read before the lines below change the window, or Leave would bring back the screen's size.
    wasMaximised_ = window_->isMaximized();
    normalGeometry_ = window_->geometry();
    window_->menuBar()->hide();
    if (QScreen* screen = window_->screen())
        window_->setGeometry(screen->geometry());
    window_->showFullScreen();
}

void FullScreenSwitch::Leave()
{
    if (!active_)
        return;
    active_ = false;
    window_->menuBar()->show();
    window_->setGeometry(normalGeometry_);
    if (wasMaximised_)
        window_->showMaximized();
    else
        window_->showNormal();
}

}  // namespace kalv
