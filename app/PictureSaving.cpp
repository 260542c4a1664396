/*
 * Takes the picture on show and writes it as a PNG, either to a path passed in or to one picked in
 * a dialog. Both ways grab the image first and end in the same write step, which shows a failure
 * in a message box. The folder of the last successful save is kept and is where the next dialog
 * starts.
 */
#include "PictureSaving.h"

#include "Examples.h"
#include "PictureFile.h"
#include "SceneMenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

#include <new>

namespace kalv {

QString PictureName(std::int8_t exampleId, std::int32_t value1)
{
    // An id that matches no example gives a null pointer here and so the fixed name.
    const Example* example = FindExample(exampleId);
    const QString name =
        example ? QStringLiteral("Beispiel-") + QLatin1String(example->number) : QStringLiteral("KALVEROTINEN");
    return QStringLiteral("%1-Value1-%2.png").arg(name).arg(value1);
}

PictureSaving::PictureSaving(SceneMenu& menu, QWidget& window, std::function<QImage()> grab,
                             std::function<QString()> proposedName)
    : QObject(&window), window_(window), grab_(std::move(grab)), proposedName_(std::move(proposedName))
{
    // The entry is added without text; Retranslate supplies it, so it has to run before the menu
    // is first used.
    Item = menu.AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Item, &QAction::triggered, this, &PictureSaving::SaveWithDialog);
}

void PictureSaving::Retranslate()
{
    Item->setText(tr("Bild speichern …"));
}

// An empty optional means memory ran out and the user has been told. A null image is passed on,
// and Write reports it.
std::optional<QImage> PictureSaving::Grab()
{
    try {
        return grab_();
    } catch (const std::bad_alloc&) {
        Tell(tr("Das Bild konnte nicht gespeichert werden: zu wenig Speicher."));
        return std::nullopt;
    }
}

void PictureSaving::Tell(const QString& message)
{
    // Window-modal but not blocking: the animation and tests go on.
    auto* box = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), message, QMessageBox::Ok, &window_);
    // open() returns at once, so the box outlives this call and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool PictureSaving::Write(const QImage& image, const QString& path)
{
    QString reason;
    try {
        // An empty reason stands for success, so a missing picture needs a text of its own here.
        reason = image.isNull() ? tr("Es wird gerade kein Bild gezeigt.") : WritePng(image, path);
    } catch (const std::bad_alloc&) {
        // The PNG is encoded in memory before anything is written: nothing is lost.
        reason = tr("zu wenig Speicher");
    }
    if (reason.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
        return true;
    }
    Tell(tr("Das Bild konnte nicht gespeichert werden.\n%1\n%2").arg(QDir::toNativeSeparators(PngPath(path)), reason));
    return false;
}

bool PictureSaving::Save(const QString& path)
{
    const std::optional<QImage> image = Grab();
    return image && Write(*image, path);
}

void PictureSaving::SaveWithDialog()
{
    // The picture is the one shown when the user asked, not one the timer
    // has turned further while the dialog was open.
    const std::optional<QImage> image = Grab();
    if (!image)
        return;
    QString folder = folder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The remembered folder may have been removed since the last save; the home folder then takes
    // its place.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(&window_, tr("Bild speichern"), QDir(folder).filePath(proposedName_()),
                       tr("PNG-Bilder (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // With the suffix added in the dialog, its question about overwriting concerns the real
    // target: "a" is checked as "a.png".
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Write(*image, dialog.selectedFiles().first());
}

}  // namespace kalv
