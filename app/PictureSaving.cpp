/*
 * The picture shown becomes a PNG here: the menu entry grabs the image, asks for a path and passes
 * both to Write, which Save also uses without a dialog. Write takes an empty reason as success and
 * shows any other in a box. The folder of the last success carries over to the next dialog.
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

namespace kalv {

QString PictureName(std::int8_t exampleId, std::int32_t value1)
{
    // An id without an example gives the plain name, as in "KALVEROTINEN-Value1-5.png".
    const Example* example = FindExample(exampleId);
    const QString name =
        example ? QStringLiteral("Beispiel-") + QLatin1String(example->number) : QStringLiteral("KALVEROTINEN");
    return QStringLiteral("%1-Value1-%2.png").arg(name).arg(value1);
}

PictureSaving::PictureSaving(SceneMenu& menu, QWidget& window, std::function<QImage()> grab,
                             std::function<QString()> proposedName)
    : QObject(&window), window_(window), grab_(std::move(grab)), proposedName_(std::move(proposedName))
{
    // The entry starts without text, so Retranslate must run before the menu is shown.
    Item = menu.AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Item, &QAction::triggered, this, &PictureSaving::SaveWithDialog);
}

void PictureSaving::Retranslate()
{
    Item->setText(tr("Bild speichern …"));
}

bool PictureSaving::Write(const QImage& image, const QString& path)
{
    // A null image gets its own reason and never reaches WritePng, so the target stays untouched.
    const QString reason = image.isNull() ? tr("Es wird gerade kein Bild gezeigt.") : WritePng(image, path);
    if (reason.isEmpty()) {
        // Set only on success: a failed path does not become the next proposal.
        folder_ = QFileInfo(path).absolutePath();
        return true;
    }
    // Window-modal but not blocking: the animation and tests go on.
    auto* box = new QMessageBox(QMessageBox::Warning, window_.windowTitle(),
                                tr("Das Bild konnte nicht gespeichert werden.\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(PngPath(path)), reason),
                                QMessageBox::Ok, &window_);
    // open() returns at once, so the box has to outlive this call and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

bool PictureSaving::Save(const QString& path)
{
    return Write(grab_(), path);
}

void PictureSaving::SaveWithDialog()
{
    // The picture is the one shown when the user asked, not one the timer
    // has turned further while the dialog was open.
    const QImage image = grab_();
    QString folder = folder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The remembered folder may have been removed since the last picture.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(&window_, tr("Bild speichern"), QDir(folder).filePath(proposedName_()),
                       tr("PNG-Bilder (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A null grab is reported only here, after the user has chosen a path.
    Write(image, dialog.selectedFiles().first());
}

}  // namespace kalv
