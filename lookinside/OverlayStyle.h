#pragma once
// How the tools' panels lie over the drawing area: native windows (so they
// show above the native GL window), Arial 13 px like the control groups.

#include <QFont>
#include <QWidget>

namespace kalv {

inline QFont PanelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

// Headings in a panel: its font, bold.
inline void MakeBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

inline void MakeOverlay(QWidget* widget)
{
    widget->setAttribute(Qt::WA_NativeWindow);
    widget->setAutoFillBackground(true);
    widget->setFont(PanelFont());
}

}  // namespace kalv
