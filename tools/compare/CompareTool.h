#pragma once
// "Vergleichen" (Ctrl+D): the frame on screen, A, beside a kept frame B.
// "Als Vergleich festhalten" keeps the inputs of the frame on screen and
// the frames its carried state comes from (KeptFrame.h); the picture
// stays A and follows the controls. B is drawn live in a context of its
// own (KeptFrameTarget), only when it or its size changes, and put over
// A's frame afterwards inside a GLStateGuard: A's frames and the state
// they carry are those of a window without B.
//
// Side by side A is drawn into the left half (ShapeClient: a tool that is
// on may lay out A's picture, never the state its frame leaves), B into
// the right; with the wipe A is whole and B shows right of a divider the
// pointer drags; "Unterschied" tints A's pixels that differ from B's.
// A Ctrl+click shows the history of the same pixel of A and of B, both
// replayed in contexts of their own; so does the armed probe's click on
// B. Over B the pointer's depth readout tells B's depth.

#include "CompareLayout.h"
#include "FrameContext.h"
#include "KeptFrame.h"
#include "KeptFrameTarget.h"
#include "PanelVisibility.h"
#include "PictureTexture.h"
#include "PointerReadout.h"
#include "Tool.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class ComparePanel;
class DrawingSurface;
class PixelProbe;
struct ToolPlace;

class CompareTool : public QObject, public Tool {
    Q_OBJECT
public:
    // probe: the pixel history's, whose armed click on B shows both histories (may be nullptr).
    CompareTool(QAction& item, DrawingSurface& surface, QWidget& area, std::function<void()> redraw,
                PixelProbe* probe = nullptr);
    ~CompareTool() override;

    void AddInputs(ToolView& inputs) const override;
    void ShapeClient(ClientSize& client) const override;
    void AfterFrame(const FrameContext& frame) override;
    void Retranslate() override;
    void ReleaseContextObjects() override;
    std::vector<ToolPane> Panes() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override;
    void SetRevealingToolsAvailable(bool available) override;

    // "Als Vergleich festhalten": the next frame's inputs become B.
    void KeepNext();
    void SetLayout(CompareLayout layout);
    CompareLayout Layout() const { return layout_; }
    // The wipe's divider: the first column of B, device pixels from the left.
    int Divider() const;
    // Both histories of the picture's device pixel (origin top left).
    void ShowHistories(QPoint pixel);
    // The pixel of B (origin top left) the picture's device pixel shows,
    // none where A shows (the difference shows A everywhere).
    std::optional<QPoint> PixelOfB(QPoint pixel) const;
    // For the pointer's readout: B's depth where B shows.
    DepthBeside DepthOfB(QPoint pixel);
    bool Kept() const { return b_.has_value(); }
    const KeptFrame* KeptB() const { return b_ ? &*b_ : nullptr; }
    // How often B was drawn anew.
    int BDraws() const { return b_target_ ? b_target_->Draws() : 0; }
    ComparePanel* Panel() const { return panel_; }

    QAction& Item;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Showing() const;
    ClientSize Whole() const;
    ClientSize SizeOfB(ClientSize aClient) const;
    void PutB(const FrameContext& frame, const KeptFrame& a);
    void TellDifferences(const FrameContext& frame, const KeptFrame& a);

    DrawingSurface& surface_;
    std::function<void()> redraw_;
    PixelProbe* probe_;
    ComparePanel* panel_;
    PanelVisibility visibility_ = ShowAsWanted();
    CarriedFrames carried_;
    std::optional<KeptFrame> b_;
    std::optional<KeptFrame> lastA_;  // of the frame last drawn, for the histories
    ClientSize lastAClient_;
    std::unique_ptr<KeptFrameTarget> b_target_;
    std::int64_t kept_ = 0;  // which B: grows at every keep
    bool keepNext_ = false;
    CompareLayout layout_ = CompareLayout::Side;
    std::optional<int> divider_;  // none: the middle
    bool dragging_ = false;
    long long differing_ = -1;  // "Unterschied": of the frame last drawn
    // On the window's context: B's picture, the labels, the difference figure.
    PictureTexture pictureB_;
    PictureTexture labelA_;
    PictureTexture labelB_;
    PictureTexture difference_;
    int shownDraw_ = -1;  // which of B's drawings pictureB_ holds
    QString shownLabelA_;
    QString shownLabelB_;
    double labelScale_ = 0.0;
    PictureFacts told_;  // the differences the pane shows
    std::int64_t toldKept_ = -1;
    CompareLayout toldLayout_ = CompareLayout::Side;
};

Tool* MakeCompareTool(const ToolPlace& place);

}  // namespace kalv
