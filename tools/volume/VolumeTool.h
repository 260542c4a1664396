#pragma once
// "Sichtvolumen" (Ctrl+B): the view volume from the side with the depth
// curve, for the frame on screen, in a panel over the drawing area. The
// figure is drawn before the frame from the state the frame starts with (it
// replays the frame, leaving every GL state as it was), and only when the
// frame could differ from the one the figure shows: still pictures cost
// nothing. A pixel history taken of the frame adds the pixel's ray and its
// fragments as dots, for as long as the frame stays that frame.

#include "PixelHistory.h"
#include "Render.h"
#include "StillPicture.h"
#include "ViewState.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class SceneMenu;
class VolumePanel;

class VolumeTool : public QObject {
    Q_OBJECT
public:
    // area: the widget the drawing surface fills, parent of the panel.
    // redraw: draws and presents a frame now.
    VolumeTool(SceneMenu& menu, QWidget& area, std::function<void()> redraw);

    // taken: a pixel history taken of this very frame, or nullptr.
    void BeforeFrame(const ViewState& state, const FieldValues& fields, ClientSize client, const FontBases& fonts,
                     const PixelHistory* taken);
    void Retranslate();

    QAction* Item = nullptr;
    VolumePanel* Panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& area_;
    VolumePanel* panel_;
    StillPicture shown_;  // the inputs of the figure on show
    struct HistoryOfFrame {
        PixelHistory history;
        FrameInputs inputs;
    };
    std::optional<HistoryOfFrame> history_;
};

}  // namespace kalv
