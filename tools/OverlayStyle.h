#pragma once
// How the tools' panels and the marks over the drawing area look: native
// windows while over it (so they show above the native GL window; a pane's
// content drops that), Arial 13 px like the control groups at
// the designed text size, larger with the scene text ("Textgröße"). The
// size is kept on the panels' parent, so a panel made later starts at it.

#include "ScrollingPanel.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace kalv {

inline constexpr char kOverlayProperty[] = "kalvOverlay";
inline constexpr char kOverlayScaleProperty[] = "kalvOverlayScale";

// scale: the text size over the designed one (1, 1.5, 2).
inline QFont PanelFont(double scale = 1.0)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(13 * scale)));
    return font;
}

// Headings in a panel: its font, bold. Only the weight is the heading's
// own, so the size still follows the panel's (ScaleOverlays).
inline void MakeBold(QWidget* widget)
{
    QFont bold;
    bold.setBold(true);
    widget->setFont(bold);
}

// The text size the overlays on parent follow; 1 until ScaleOverlays.
inline double OverlayScale(const QWidget* parent)
{
    const QVariant scale = parent ? parent->property(kOverlayScaleProperty) : QVariant();
    return scale.isValid() ? scale.toDouble() : 1.0;
}

// In a pane the pane's dock decides the size; told that the size it asks
// for changed, the dock follows. Over the scene the widget takes it itself.
inline void FitToContent(QWidget* widget)
{
    if (widget->parentWidget() && widget->parentWidget()->inherits("QDockWidget"))
        widget->updateGeometry();
    else
        widget->adjustSize();
}

inline void MakeOverlay(QWidget* widget)
{
    widget->setAttribute(Qt::WA_NativeWindow);
    widget->setAutoFillBackground(true);
    widget->setProperty(kOverlayProperty, true);
    widget->setFont(PanelFont(OverlayScale(widget->parentWidget())));
}

// Every overlay on parent, now and later, at this text size; each takes the
// size its larger text needs.
inline void ScaleOverlays(QWidget& parent, double scale)
{
    parent.setProperty(kOverlayScaleProperty, scale);
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->property(kOverlayProperty).toBool())
            continue;
        child->setFont(PanelFont(scale));
        if (auto* panel = qobject_cast<ScrollingPanel*>(child))
            panel->FitContent();
        else
            FitToContent(child);
    }
}

}  // namespace kalv
