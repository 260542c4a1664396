#include "PointerReadout.h"
#include "VolumeFigure.h"

#include "DepthCanvas.h"
#include "DepthTool.h"
#include "DepthView.h"
#include "DrawingSurface.h"
#include "PictureMapping.h"
#include "ToolRegistry.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QEvent>
#include <QLabel>
#include <QOpenGLContext>

#include <QAction>

#include <algorithm>
#include <cmath>

namespace kalv {

PointerReadout::PointerReadout(DrawingSurface& surface, QWidget& area, std::function<void(std::optional<int>)> row,
                               std::function<void()> redraw, std::vector<const QAction*> wantedBy,
                               const DepthTool& depth)
    : QObject(&area), surface_(surface), area_(area), row_(std::move(row)), redraw_(std::move(redraw)),
      wantedBy_(std::move(wantedBy)), depthTool_(depth), label_(new QLabel(&area))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setMargin(2);
    connect(&surface, &DrawingSurface::pointerMoved, this, [this](const QPointF& pos) {
        pointer_ = pos;
        Show();
    });
    surface.installEventFilter(this);
}

namespace {

bool AnyOn(const std::vector<const QAction*>& items)
{
    return std::any_of(items.begin(), items.end(), [](const QAction* item) { return item->isChecked(); });
}

}  // namespace

void PointerReadout::BeforeFrame(const FrameContext& frame)
{
    // The clear value this frame starts with is the one its clear wrote.
    if (!frame.Client().Empty() && AnyOn(wantedBy_))
        clearDepth_ = CurrentClearDepth();
}

void PointerReadout::AfterFrame(const FrameContext& frame)
{
    // The depth before the eye through the planes this frame's projection has, edits and all.
    if (!frame.Client().Empty() && AnyOn(wantedBy_)) {
        double zNear = 1.0, zFar = 100.0;
        FrameProjectionPlanes(frame.View().Perspective, frame.Client(), &frame.Fonts(), zNear, zFar);
        // The range the frame drew with: an edit sets it after the clear, and it holds to the frame's end.
        GLdouble range[2] = {0.0, 1.0};
        glGetDoublev(GL_DEPTH_RANGE, range);
        depth_.SetPlanes(zNear, zFar, range[0], range[1]);
    }
    Update(AnyOn(wantedBy_), frame.Client(), clearDepth_, frame.View().Perspective, depthTool_.Canvas(),
           frame.errors);
}

void PointerReadout::Update(bool wanted, ClientSize client, double clearDepth, bool perspective,
                            DepthCanvas* canvas, GLErrorLog* errors)
{
    const bool was = wanted_;
    wanted_ = wanted && !client.Empty();
    if (!wanted_) {
        Forget();
        if (was)
            visibility_(label_, false);
        return;
    }
    if (!was)
        visibility_(label_, true);
    context_ = QOpenGLContext::currentContext();
    fresh_ = false;  // a new frame's depth: read again
    if (canvas)
        depth_.Borrow(client, canvas->DepthValues(client), canvas->StoredClear(clearDepth), perspective);
    else if (pointer_)
        depth_.Keep(client, clearDepth, perspective, errors);
    else
        depth_.Forget();  // nobody points: nothing to keep
    if (pointer_)
        Show();
}

void PointerReadout::Forget()
{
    depth_.Forget();
    context_ = nullptr;
    Hide();
}

void PointerReadout::Show()
{
    if (!wanted_ || !pointer_)
        return;
    readingBeside_.reset();
    if (beside_) {
        // Over the other frame the frame on screen has no depth to tell (it
        // is not drawn there, or drawn under it): the other frame's own.
        const DepthBeside other = beside_(PicturePixelAt(*pointer_, surface_.devicePixelRatio()));
        if (other.shown) {
            reading_.reset();
            fresh_ = false;
            readingBeside_ = other.reading;
            label_->setText(other.reading ? tr("Bild B: %1").arg(ReadoutText(*other.reading))
                                          : tr("Bild B: keine Tiefe an diesem Pixel"));
            row_(std::nullopt);  // the side view shows the frame on screen
            return;
        }
    }
    if (!depth_.Holds()) {
        // The pointer came over the scene after the frame was drawn: the
        // frame is drawn again, and its AfterFrame shows the reading.
        if (redraw_ && !redrawing_) {
            redrawing_ = true;
            redraw_();
            redrawing_ = false;
        }
        if (!depth_.Holds())
            Hide();
        return;
    }
    // A pixel is read from the frame's kept depth: its context must be current.
    if (context_ && QOpenGLContext::currentContext() != context_ && !context_->makeCurrent(&surface_)) {
        Hide();
        return;
    }
    // The device pixel under the pointer, as the pixel history takes it.
    const QPoint pixel = PicturePixelAt(*pointer_, surface_.devicePixelRatio());
    if (fresh_ && reading_ && QPoint(reading_->x, reading_->y) == pixel)
        return;  // the same pixel of the same frame: told already
    reading_ = depth_.At(pixel.x(), pixel.y());
    fresh_ = reading_.has_value();
    if (!reading_) {
        Hide();
        return;
    }
    label_->setText(ReadoutText(*reading_));
    row_(depth_.Client().height - 1 - reading_->y);
}

void PointerReadout::Hide()
{
    reading_.reset();
    readingBeside_.reset();
    fresh_ = false;
    label_->clear();
    row_(std::nullopt);
}

QWidget* PointerReadout::StatusBarPart() const
{
    return label_;
}

bool PointerReadout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &surface_ && event->type() == QEvent::Leave) {
        pointer_.reset();
        Hide();
    }
    return QObject::eventFilter(watched, event);
}

Tool* MakePointerReadout(const ToolPlace& place)
{
    VolumeTool& volume = place.Find<VolumeTool>(ToolId::Volume);
    return new PointerReadout(
        place.surface, place.area, [&volume](std::optional<int> row) { volume.Panel()->SetPointerRow(row); },
        place.redraw, {place.items.Item(ToolId::DepthView), place.items.Item(ToolId::Volume)},
        place.Find<const DepthTool>(ToolId::DepthView));
}

}  // namespace kalv
