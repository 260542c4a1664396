#pragma once
// The pixel history on screen: a panel the window shows in a pane (whose
// title's × closes it), and a crosshair of four short native bars around
// the pixel over the picture (the pixel itself stays visible; nothing is
// drawn into the GL frame).

#include "PanelVisibility.h"
#include "PixelHistory.h"

#include "ScrollingPanel.h"
#include <QPoint>

#include <array>
#include <optional>

class QLabel;
class QWidget;

namespace kalv {

class HistoryPanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* area);
    void SetVisibility(PanelVisibility visibility) { visibility_ = std::move(visibility); }

    // pixel: the probed pixel in the surface's logical coordinates; upToStep:
    // the frame step the history ends with (kWholeFrame: the whole frame).
    void ShowHistory(const PixelHistory& history, QPoint pixel, int upToStep = kWholeFrame);
    // The frame changed and the picture still moves: the numbers shown no
    // longer describe it, and the panel says so until the next history.
    void MarkOutdated();
    // The crosshair alone at pixel (the surface's logical coordinates), as the
    // keys move it before a history is taken; EndCrosshair puts it back
    // around the history's pixel, or away when no history is open.
    void ShowCrosshair(QPoint pixel);
    void EndCrosshair();
    void Close();
    bool IsOpen() const { return open_; }
    bool Outdated() const { return outdated_; }
    QString Title() const;
    QString Text() const;
    // Captions, and the history shown, in the language installed.
    void Retranslate();
    const std::array<QWidget*, 4>& CrosshairBars() const { return bars_; }
    // The widget the drawing surface fills: the pixels given are its (the
    // surface's) logical pixels, wherever it lies in the bars' parent.
    void SetPictureArea(const QWidget* area) { pictureArea_ = area; }

private:
    void SetText(const QString& text);
    void SetTitle();
    PanelVisibility visibility_ = ShowAsWanted();
    QLabel* title_;
    QLabel* text_;
    std::optional<PixelHistory> shown_;  // retold when the language changes
    int upToStep_ = kWholeFrame;
    QPoint pixel_;
    bool open_ = false;
    bool outdated_ = false;
    std::array<QWidget*, 4> bars_{};
    const QWidget* pictureArea_ = nullptr;
};

}  // namespace kalv
