#include "CompareTool.h"

#include "CompareFigure.h"
#include "ComparePanel.h"
#include "DrawingSurface.h"
#include "FrameDifference.h"
#include "GLStateGuard.h"
#include "PictureMapping.h"
#include "ProbeSource.h"
#include "ToolRegistry.h"

#include <QAction>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace kalv {
namespace {

QImage ReadPicture(ClientSize client)
{
    QImage picture(client.width, client.height, QImage::Format_RGBX8888);
    glReadPixels(0, 0, client.width, client.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    return picture.mirrored().convertToFormat(QImage::Format_RGB888);
}

}  // namespace

CompareTool::CompareTool(QAction& item, DrawingSurface& surface, QWidget& area, std::function<void()> redraw,
                         PixelProbe* probe)
    : QObject(&area), Item(item), surface_(surface), redraw_(std::move(redraw)), probe_(probe),
      panel_(new ComparePanel(&area))
{
    panel_->setObjectName(QStringLiteral("ComparePanel"));
    connect(&Item, &QAction::toggled, this, [this](bool on) {
        visibility_(panel_, on);
        told_.Forget();
        redraw_();
    });
    connect(panel_->KeepButton(), &QPushButton::clicked, this, &CompareTool::KeepNext);
    connect(panel_, &ComparePanel::layoutChosen, this, &CompareTool::SetLayout);
    connect(panel_->ObjectsButton(), &QToolButton::toggled, this, [this] {
        told_.Forget();
        redraw_();
    });
    surface_.installEventFilter(this);
}

CompareTool::~CompareTool() = default;

bool CompareTool::Showing() const
{
    return Item.isChecked() && b_.has_value();
}

void CompareTool::AddInputs(ToolView& inputs) const
{
    if (Item.isChecked())
        inputs[ToolInput::CompareKept] = kept_ + (keepNext_ ? 1 : 0);
    if (!Showing())
        return;
    inputs[ToolInput::Compare] = static_cast<std::int64_t>(layout_) + 1;
    if (layout_ == CompareLayout::Wipe)
        inputs[ToolInput::CompareDivider] = Divider();
}

void CompareTool::ShapeClient(ClientSize& client) const
{
    // Each half is the frame of its own inputs at the half's size.
    if (Showing() && layout_ == CompareLayout::Side)
        client = ClientSize{client.width / 2, client.height};
}

ClientSize CompareTool::Whole() const
{
    const QSize size = surface_.DevicePixelSize();
    return ClientSize{size.width(), size.height()};
}

ClientSize CompareTool::SizeOfB(ClientSize aClient) const
{
    if (layout_ == CompareLayout::Side) {
        const ClientSize whole = Whole();
        return ClientSize{whole.width - whole.width / 2, whole.height};
    }
    return aClient;  // the same view as A, also beside panes
}

int CompareTool::Divider() const
{
    const int width = Whole().width;
    return std::clamp(divider_.value_or(width / 2), 0, width);
}

void CompareTool::KeepNext()
{
    keepNext_ = true;
    if (!Item.isChecked())
        Item.setChecked(true);
    redraw_();
}

void CompareTool::SetLayout(CompareLayout layout)
{
    layout_ = layout;
    panel_->SetLayout(layout);
    told_.Forget();
    redraw_();
}

void CompareTool::AfterFrame(const FrameContext& frame)
{
    // Off, the tool only follows which frames were drawn, for a B kept later.
    if (!Item.isChecked() && !keepNext_) {
        carried_.Drawn(frame.inputs);
        return;
    }
    KeptFrame a = carried_.Keep(frame.inputs);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);  // the window's buffer: 32 bits here, not the 24 asked for
    if (depthBits > 0)
        a.depthBits = depthBits;
    carried_.Drawn(frame.inputs);
    lastA_ = a;
    lastAClient_ = frame.inputs.client;
    if (keepNext_) {
        keepNext_ = false;
        b_ = a;
        ++kept_;
    }
    if (!Showing())
        return;
    // B's own context can fail to be made, or its pictures not fit in
    // memory: B goes, said in the pane, and A goes on as before.
    const auto fail = [&](const QString& why) {
        b_.reset();
        b_target_.reset();
        shownDraw_ = -1;
        panel_->ShowFailure(why);
    };
    try {
        PutB(frame, a);
    } catch (const GLBindingError& error) {
        fail(QString::fromUtf8(error.what()));
        return;
    } catch (const std::bad_alloc&) {
        fail(tr("Zu wenig Speicher für das Bild B."));
        return;
    }
    TellDifferences(frame, a);
}

void CompareTool::PutB(const FrameContext& frame, const KeptFrame& a)
{
    if (!b_target_)
        b_target_ = std::make_unique<KeptFrameTarget>();
    const QImage& b = b_target_->Picture(*b_, SizeOfB(frame.inputs.client));
    const std::vector<ValueDifference> inputs = InputDifferences(a, *b_);
    const double scale = frame.inputs.devicePixelRatio * (100 + frame.inputs.tools[ToolInput::TextPercent]) / 100.0;
    const ClientSize whole = Whole();
    const GLStateGuard guard;
    UsePlainPixelTransfer();
    UsePlainPixelQuads(whole);
    // What the textures hold is uploaded again only when it changed.
    const auto label = [&](PictureTexture& texture, QString& shown, const QString& text) {
        if (texture.Empty() || shown != text || labelScale_ != scale) {
            texture.Upload(LabelPicture(text, scale));
            shown = text;
        }
    };
    const QString textA = FrameLabel(inputs, false);
    const QString textB = FrameLabel(inputs, true);
    label(labelA_, shownLabelA_, textA);
    label(labelB_, shownLabelB_, textB);
    labelScale_ = scale;
    if (pictureB_.Empty() || shownDraw_ != b_target_->Draws()) {
        pictureB_.Upload(b);
        shownDraw_ = b_target_->Draws();
    }
    switch (layout_) {
    case CompareLayout::Side: {
        const QPoint placeA = LabelPlace(0, scale);
        const QPoint placeB = LabelPlace(whole.width / 2, scale);
        pictureB_.Draw(whole.width / 2, 0, whole);
        labelA_.Draw(placeA.x(), placeA.y(), whole);
        labelB_.Draw(placeB.x(), placeB.y(), whole);
        break;
    }
    case CompareLayout::Wipe: {
        // As CompareFigure lays it out for --compare.
        const int divider = std::min(Divider(), b.width());
        pictureB_.Draw(QRect(divider, 0, b.width() - divider, b.height()), divider, 0, whole);
        const int line = std::max(1, static_cast<int>(std::lround(kDividerWidth * scale)));
        FillRect(QRect(divider - line, 0, line, whole.height), kDividerColour, whole);
        const QPoint placeA = LabelPlace(0, scale);
        const QPoint placeB = LabelPlace(divider, scale);
        labelA_.Draw(placeA.x(), placeA.y(), whole);
        labelB_.Draw(placeB.x(), placeB.y(), whole);
        break;
    }
    case CompareLayout::Diff: {
        // A as drawn, read back: the figure is the one --compare writes.
        const QImage shown = ReadPicture(frame.inputs.client);
        const FigureParts parts{shown, b, textA, textB, Divider(), scale};
        differing_ = DifferingPixels(shown, b).count;
        difference_.Upload(CompareFigure(layout_, parts));
        difference_.Draw(0, 0, whole);
        break;
    }
    }
}

void CompareTool::TellDifferences(const FrameContext& frame, const KeptFrame& a)
{
    // While A moves the pane keeps what it told until the picture settles
    // (a new B or layout is told at once): words each frame cost more than the frame.
    const bool sameB = toldKept_ == kept_ && toldLayout_ == layout_;
    if (!panel_->isVisible() || (sameB && (told_.Current(frame) || !frame.settled)))
        return;
    const GLStateReadout stateA = ReadGLState();  // what A's frame leaves; reading changes nothing
    QStringList objects;
    if (panel_->ObjectsOpen() && frame.settled) {
        // A settled frame leaves the state it started from: its objects'
        // states are listed from it, inside a guard.
        std::vector<FrameStep> stepsA;
        {
            const GLStateGuard guard;
            stepsA = ListFrameSteps(frame.View(), frame.fields, frame.Client(), frame.Fonts());
        }
        objects = ObjectDifferences(stepsA, b_target_->Steps());
    }
    panel_->ShowDifferences(InputDifferences(a, *b_), StateDifferences(stateA, b_target_->State()), objects,
                            layout_ == CompareLayout::Diff ? differing_ : -1);
    told_.Took(frame);
    toldKept_ = kept_;
    toldLayout_ = layout_;
}

std::optional<QPoint> CompareTool::PixelOfB(QPoint pixel) const
{
    if (!Showing())
        return std::nullopt;
    const int half = Whole().width / 2;
    if (layout_ == CompareLayout::Side && pixel.x() >= half)
        return QPoint(pixel.x() - half, pixel.y());
    if (layout_ == CompareLayout::Wipe && pixel.x() >= Divider())
        return pixel;  // B under the divider, at the same view as A
    return std::nullopt;
}

DepthBeside CompareTool::DepthOfB(QPoint pixel)
{
    const std::optional<QPoint> ofB = PixelOfB(pixel);
    if (!ofB)
        return {};
    DepthBeside beside{true, std::nullopt};
    if (b_target_) {
        try {
            beside.reading = b_target_->DepthAt(ofB->x(), ofB->y());
        } catch (const GLBindingError&) {
            // B's context is gone: the readout says it has no depth.
        }
    }
    return beside;
}

void CompareTool::ShowHistories(QPoint pixel)
{
    if (!b_ || !lastA_ || !b_target_)
        return;
    const ClientSize whole = Whole();
    int x = pixel.x();
    if (layout_ == CompareLayout::Side && x >= whole.width / 2)
        x -= whole.width / 2;  // the same pixel of the other half
    const int y = whole.height - 1 - pixel.y();
    // A replayed from its own inputs and history in a context of its own:
    // the window's frames are not touched.
    try {
        KeptFrameTarget shadow;
        shadow.Picture(*lastA_, lastAClient_);
        const PixelHistory historyA = shadow.History(x, y);
        const PixelHistory historyB = b_target_->History(x, y);
        panel_->ShowHistories(historyA, historyB);
    } catch (const GLBindingError& error) {
        panel_->ShowFailure(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        panel_->ShowFailure(tr("Zu wenig Speicher für das Bild B."));
    }
}

bool CompareTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &surface_ || !Showing())
        return QObject::eventFilter(watched, event);
    const double ratio = surface_.devicePixelRatio();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            break;
        const QPoint pixel = PicturePixelAt(press->position(), ratio);
        // The armed probe's click on B takes B's history: the frame on
        // screen is not drawn there. Both are shown, as with Ctrl.
        const bool probesB = probe_ && probe_->ProbeArmed() && PixelOfB(pixel);
        if ((press->modifiers() & Qt::ControlModifier) || probesB) {
            if (probesB)
                probe_->Disarm();
            ShowHistories(pixel);
            return true;
        }
        // The divider is taken within a few pixels of it; elsewhere a press turns the scene.
        if (layout_ == CompareLayout::Wipe && std::abs(pixel.x() - Divider()) <= static_cast<int>(6 * ratio)) {
            dragging_ = true;
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            divider_ = PicturePixelAt(static_cast<QMouseEvent*>(event)->position(), ratio).x();
            redraw_();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragging_) {
            dragging_ = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CompareTool::Retranslate()
{
    panel_->Retranslate();
    told_.Forget();
}

void CompareTool::ReleaseContextObjects()
{
    for (PictureTexture* texture : {&pictureB_, &labelA_, &labelB_, &difference_})
        texture->Release();
    // A new context starts fresh: nothing the old one's frames left is carried.
    carried_.Forget();
}

std::vector<ToolPane> CompareTool::Panes() const
{
    return {{panel_, &Item, QStringLiteral("Vergleichen")}};
}

void CompareTool::SetPanelVisibility(const PanelVisibility& visibility)
{
    visibility_ = visibility;
}

void CompareTool::SetRevealingToolsAvailable(bool /*available*/)
{
    keepNext_ = false;
}

Tool* MakeCompareTool(const ToolPlace& place)
{
    auto* tool = new CompareTool(*place.items.Item(ToolId::Compare), place.surface, place.area, place.redraw,
                                 &place.Find<PixelProbe>(ToolId::History));
    place.Find<PointerReadout>(ToolId::Readout).SetBeside([compare = QPointer<CompareTool>(tool)](QPoint pixel) {
        return compare ? compare->DepthOfB(pixel) : DepthBeside{};
    });
    return tool;
}

}  // namespace kalv
