#pragma once
// The pixel history on screen: a small native panel (the window places it
// among the other tool panels), and a crosshair of four short native bars around the pixel (the pixel
// itself stays visible; nothing is drawn into the GL frame).

#include "PanelVisibility.h"
#include "PixelHistory.h"

#include <QFrame>
#include <QPoint>

#include <array>
#include <optional>

class QLabel;
class QToolButton;
class QWidget;

namespace kalv {

class HistoryPanel : public QFrame {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* area);
    void SetVisibility(PanelVisibility visibility) { visibility_ = std::move(visibility); }

    // pixel: the probed pixel in the area's logical coordinates.
    void ShowHistory(const PixelHistory& history, QPoint pixel);
    void Close();
    QString Text() const;
    // Captions, and the history shown, in the language installed.
    void Retranslate();
    const std::array<QWidget*, 4>& CrosshairBars() const { return bars_; }

private:
    void SetText(const QString& text);
    PanelVisibility visibility_ = ShowAsWanted();
    QLabel* title_;
    QToolButton* close_;
    QLabel* text_;
    std::optional<PixelHistory> shown_;  // retold when the language changes
    std::array<QWidget*, 4> bars_{};
};

}  // namespace kalv
