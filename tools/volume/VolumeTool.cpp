#include "VolumeTool.h"

#include "ToolRegistry.h"
#include "VectorFile.h"
#include "VolumePanel.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

namespace kalv {

VolumeTool::VolumeTool(QAction& item, QWidget& area, std::function<void()> redraw, const ProbeSource& probes)
    : QObject(&area), Item(&item), area_(area), probes_(probes), panel_(new VolumePanel(&area))
{
    Retranslate();
    connect(Item, &QAction::toggled, this, [this, redraw = std::move(redraw)](bool on) {
        if (on) {
            SizeVolumePanel(*panel_);
            shown_.Forget();
        } else {
            panel_->Withdraw();
        }
        redraw();  // the pointer's readout follows the tools that read depth
    });
    connect(panel_->SaveItem(), &QAction::triggered, this, &VolumeTool::SaveFigureWithDialog);
    area.installEventFilter(this);
}

void VolumeTool::Retranslate()
{
    panel_->setAccessibleName(tr("Sichtvolumen"));
    panel_->SaveItem()->setText(tr("Als SVG speichern …"));
    shown_.Forget();  // the figure's words follow with the next frame
}

std::vector<ToolPane> VolumeTool::Panes() const
{
    return {{panel_, Item, QStringLiteral("Sichtvolumen")}};
}

void VolumeTool::SetPanelVisibility(const PanelVisibility& visibility)
{
    panel_->SetVisibility(visibility);
}

void VolumeTool::BeforeFrame(const FrameContext& frame)
{
    if (!Item->isChecked() || frame.Client().Empty())
        return;
    const ProbedPixel probed = probes_.ProbedOf(frame);
    const PixelHistory* history = probed.history;
    const bool fresh = probed.fresh;
    if (history && !history->valid)
        history = nullptr;
    // Drawn from the state the frame starts with: taken at a settled frame
    // (the carried clear value is then the one of every later frame), it
    // is final until the picture changes.
    if (shown_.Current(frame) && !fresh && withRay_ == (history != nullptr))
        return;
    // Drawing the objects from the side costs about a frame: while the
    // picture moves, the figure follows every kMovingFigureEvery-th frame,
    // and the pane says so; the frame that stands still has its own.
    const bool moving = !frame.settled;
    if (moving && !fresh && ++framesWithoutFigure_ < kMovingFigureEvery) {
        panel_->SetBehindTheMotion(true);
        return;
    }
    framesWithoutFigure_ = 0;
    panel_->SetBehindTheMotion(moving);
    const std::optional<VolumeFigure>& before = panel_->Figure();
    panel_->ShowFigure(DrawVolumeFigure(frame.View(), frame.fields, frame.Client(), frame.Fonts(),
                                        panel_->FigureSize(), history, QLocale(), before ? &*before : nullptr,
                                        &frame.Recording()));
    shown_.Took(frame);
    withRay_ = history != nullptr;
}

bool VolumeTool::SaveFigure(const QString& path)
{
    return Write(panel_->Figure(), path);
}

bool VolumeTool::Write(const std::optional<VolumeFigure>& figure, const QString& path)
{
    QString reason = tr("Es wird gerade keine Abbildung gezeigt.");
    if (figure) {
        // Painted once more from what the panel shows: the words become text.
        const auto paint = [&](QPainter& painter) { PaintVolumeFigure(painter, *figure); };
        reason = FigureFormatOf(path) == FigureFormat::Pdf
                     ? WritePdf(figure->image.size(), figure->title, paint, path)
                     : WriteSvg(figure->image.size(), figure->title, paint, path);
    }
    if (reason.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
        return true;
    }
    // Window-modal but not blocking: the animation and tests go on.
    QWidget* window = area_.window();
    auto* box = new QMessageBox(QMessageBox::Warning, window->windowTitle(),
                                tr("Die Abbildung konnte nicht gespeichert werden.\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(path), reason),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void VolumeTool::SaveFigureWithDialog()
{
    // The figure shown when the user asked, not one of a frame drawn while
    // the dialog was open.
    const std::optional<VolumeFigure> figure = panel_->Figure();
    QString folder = folder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(area_.window(), tr("Als SVG speichern"), QDir(folder).filePath(tr("Sichtvolumen.svg")),
                       tr("SVG-Grafiken (*.svg);;PDF-Dokumente (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Write(figure, dialog.selectedFiles().first());
}

bool VolumeTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &area_ && event->type() == QEvent::Resize && Item->isChecked()) {
        SizeVolumePanel(*panel_);
        shown_.Forget();
    }
    return QObject::eventFilter(watched, event);
}

Tool* MakeVolumeTool(const ToolPlace& place)
{
    return new VolumeTool(*place.items.Item(ToolId::Volume), place.area, place.redraw,
                          place.Find<const ProbeSource>(ToolId::History));
}

}  // namespace kalv
