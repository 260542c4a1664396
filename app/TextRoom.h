#pragma once
// Room for texts that Qt does not measure for a widget's size: a line
// edit's placeholder, and a window's title, which the window manager draws
// in the title bar beside its buttons and cuts where the window is narrow.

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace kalv {

inline void MakeRoomForPlaceholder(QLineEdit& edit)
{
    const QFontMetrics metrics = edit.fontMetrics();
    // The size hint is 17 'x' wide plus frame and margins: keep those, hold the placeholder.
    const int frameAndMargins = edit.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    const int wanted = frameAndMargins + metrics.horizontalAdvance(edit.placeholderText()) + 1;
    edit.setMinimumWidth(std::max(edit.minimumWidth(), wanted));
}

// The title bar's font is the window manager's: taken as the window's own,
// bold and a quarter larger, with room for an icon and three buttons of the
// bar's height.
inline int TitleRoom(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * (metrics.height() + 12);
}

inline void MakeRoomForTitle(QWidget& window)
{
    window.setMinimumWidth(std::max(window.minimumWidth(), TitleRoom(window)));
}

}  // namespace kalv
