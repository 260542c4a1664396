#include "DepthTool.h"

#include "DepthLegendPane.h"
#include "DepthScaleItems.h"
#include "DrawingSurface.h"

#include <QAction>
#include <QLocale>

namespace kalv {

DepthTool::DepthTool(const ToolItems& items, DrawingSurface& surface, QWidget& area, std::function<void()> redraw)
    : QObject(&area), DepthViewItem(items.Item(ToolId::DepthView)), LinearDepthItem(items.Item(ToolId::LinearDepth)),
      surface_(surface), legendPane_(new DepthLegendPane(&area)),
      scales_(new DepthScaleItems(*items.Menu(ToolId::DepthScale)))
{
    Retranslate();
    connect(DepthViewItem, &QAction::toggled, this, [redraw] { redraw(); });
    // Choosing the linear view asks for the depth view: switched on, it draws.
    connect(LinearDepthItem, &QAction::toggled, this, [this, redraw](bool on) {
        if (on && !DepthViewItem->isChecked())
            DepthViewItem->setChecked(true);
        else if (DepthViewItem->isChecked())
            redraw();
    });
    // Choosing a scale asks for the depth view, as the linear view does.
    connect(scales_, &DepthScaleItems::chosen, this, [this, redraw] {
        if (!DepthViewItem->isChecked())
            DepthViewItem->setChecked(true);
        else
            redraw();
    });
}

bool DepthTool::On() const
{
    return DepthViewItem->isChecked();
}

DepthViewOptions DepthTool::Options() const
{
    DepthViewOptions options;
    options.linear = LinearDepthItem->isChecked();
    options.scale = scales_->Chosen();
    return options;
}

void DepthTool::Retranslate()
{
    legendPane_->Retranslate();
    scales_->Retranslate();
}

std::vector<ToolPane> DepthTool::Panes() const
{
    return {{legendPane_, DepthViewItem, QStringLiteral("Tiefenlegende")}};
}

void DepthTool::ReleaseContextObjects()
{
    canvas_.reset();
}

void DepthTool::AddInputs(ToolView& inputs) const
{
    const DepthViewOptions options = Options();
    inputs[ToolInput::DepthView] = On();
    inputs[ToolInput::LinearDepth] = options.linear;
    inputs[ToolInput::DepthScale] = static_cast<std::int64_t>(options.scale);
}

void DepthTool::BeforeFrame(const FrameContext& frame)
{
    if (!On() || frame.Client().Empty())
        return;
    textScale_ = frame.Fonts().TextScale;
    clearDepth_ = CurrentClearDepth();
    // From the state this frame starts with: the frame that follows is the
    // one it describes. The map replays the whole frame's recording (a step
    // shows only part of it), and only once the picture stands still.
    if (frame.settled && !frame.step)
        rejections_ = TakeRejectionMap(frame.View(), frame.fields, frame.Client(), frame.Fonts(), kWholeFrame,
                                       &frame.Recording());
    // Last before the frame (see Tool.h): the other tools replay the frame
    // with its colour.
    pausedColour_ = PauseColourWrites();
}

void DepthTool::AfterFrame(const FrameContext& frame)
{
    if (pausedColour_) {
        ResumeColourWrites(*pausedColour_);
        pausedColour_.reset();
    }
    if (On()) {
        if (!canvas_)
            canvas_ = std::make_unique<DepthCanvas>();
        // The legend stands in its pane, beside the picture it explains.
        const double ratio = surface_.devicePixelRatio();
        const DepthRange range = ShowDepthView(frame.Client(), clearDepth_, Options(), *canvas_, ratio * textScale_,
                                               QLocale(), rejections_ ? &*rejections_ : nullptr, false);
        legendPane_->ShowRange(range, ratio * textScale_, ratio);
        visibility_(legendPane_, true);
    } else {
        canvas_.reset();  // its 8 MB go back while the context is current
        visibility_(legendPane_, false);
    }
    rejections_.reset();
}

Tool* MakeDepthTool(const ToolPlace& place)
{
    return new DepthTool(place.items, place.surface, place.area, place.redraw);
}

}  // namespace kalv
