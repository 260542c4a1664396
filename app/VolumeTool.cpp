#include "VolumeTool.h"

#include "SceneMenu.h"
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

VolumeTool::VolumeTool(SceneMenu& menu, QWidget& area, std::function<void()> redraw)
    : QObject(&area), area_(area), panel_(new VolumePanel(&area))
{
    Item = menu.AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_B));
    Retranslate();
    connect(Item, &QAction::toggled, this, [this, redraw = std::move(redraw)](bool on) {
        if (on) {
            SizeVolumePanel(*panel_);
            shown_ = StillPicture{};
        } else {
            panel_->Withdraw();
            lastFrame_.reset();
        }
        redraw();  // the pointer's readout follows the tools that read depth
    });
    connect(panel_->SaveItem(), &QAction::triggered, this, &VolumeTool::SaveFigureWithDialog);
    area.installEventFilter(this);
}

void VolumeTool::Retranslate()
{
    Item->setText(tr("Sichtvolumen"));
    panel_->setAccessibleName(tr("Sichtvolumen"));
    panel_->SaveItem()->setText(tr("Als SVG speichern …"));
    shown_ = StillPicture{};  // the figure's words follow with the next frame
}

void VolumeTool::BeforeFrame(const ViewState& state, const FieldValues& fields, ClientSize client,
                             const FontBases& fonts, const PixelHistory* taken)
{
    if (!Item->isChecked() || client.Empty())
        return;
    const FrameInputs inputs = GatherFrameInputs(state, fields, client, 1.0);
    if (taken && taken->valid) {
        history_ = HistoryOfFrame{*taken, inputs};
        shown_ = StillPicture{};
    }
    // A history tells of the frame it was taken of, not of the next one.
    if (history_ && !SameFrameInputs(history_->inputs, inputs))
        history_.reset();
    const bool moving = lastFrame_ && !SameFrameInputs(*lastFrame_, inputs);
    lastFrame_ = inputs;
    // The figure is a frame's picture too: with two figures of the same
    // inputs drawn, the carried state (the clear value) is settled.
    if (!shown_.MustDraw(inputs, FrameCause::Tick))
        return;
    // Drawing the objects from the side costs about a frame: while the
    // picture moves, the figure follows every kMovingFigureEvery-th frame,
    // and the pane says so; the frame that stands still has its own.
    if (moving && ++framesWithoutFigure_ < kMovingFigureEvery) {
        panel_->SetBehindTheMotion(true);
        return;
    }
    framesWithoutFigure_ = 0;
    panel_->SetBehindTheMotion(moving);
    const std::optional<VolumeFigure>& before = panel_->Figure();
    panel_->ShowFigure(DrawVolumeFigure(state, fields, client, fonts, panel_->FigureSize(),
                                        history_ ? &history_->history : nullptr, QLocale(),
                                        before ? &*before : nullptr));
    shown_.Presented(inputs);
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
        shown_ = StillPicture{};
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
