/*
 * Ties the classroom menu items to the open lesson: saving answers, charting a class's results and
 * writing handouts. Each menu action asks for paths in a dialog and then calls a public method
 * that does the work without asking, so the same work can be started without the dialogs. The save
 * methods return an empty string on success and otherwise the reason, after showing it. The items
 * follow the player's lessonChanged signal, yet the public methods check for an open lesson
 * themselves.
 */
#include "LessonClassroom.h"

#include "ClassChart.h"
#include "ClassResults.h"
#include "Headless.h"
#include "LessonPlayer.h"
#include "LessonResult.h"
#include "OutputFile.h"
#include "SceneMenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace kalv {
namespace {

// Pictures for paper: the size lesson pixels are counted in.
constexpr ClientSize kHandoutSize{1280, 1000};

// A name as part of a file name: letters, digits and dashes.
QString FileNamePart(const QString& text)
{
    // "Blauer  Fuchs!" becomes "Blauer-Fuchs-": simplified() joins the spaces first, then each
    // other character gives one dash. A slash in a name therefore cannot start a new folder in the
    // path.
    QString part;
    for (const QChar c : text.simplified())
        part += c.isLetterOrNumber() ? c : QLatin1Char('-');
    return part;
}

}  // namespace

LessonClassroom::LessonClassroom(SceneMenu& menu, QWidget& window, LessonPlayer& lessons)
    : QObject(&window), window_(window), lessons_(lessons)
{
    // The items must exist before Retranslate and FollowLesson, which use them unchecked.
    SaveAnswersItem = menu.AddItem({});
    ClassResultsItem = menu.AddItem({});
    WorksheetItem = menu.AddItem({});
    AnswerKeyItem = menu.AddItem({});
    Retranslate();
    FollowLesson();
    connect(&lessons, &LessonPlayer::lessonChanged, this, &LessonClassroom::FollowLesson);
    connect(SaveAnswersItem, &QAction::triggered, this, &LessonClassroom::AskAndSaveAnswers);
    // The player can start the same dialogs; the result tells it whether the answers were really
    // written, with false for a cancelled dialog as well as for a failure.
    lessons.SetSaving([this] { return AskAndSaveAnswers(); });
    connect(ClassResultsItem, &QAction::triggered, this, &LessonClassroom::ChooseResults);
    connect(WorksheetItem, &QAction::triggered, this, [this] { ChooseAndSaveHandout(Handout::Worksheet); });
    connect(AnswerKeyItem, &QAction::triggered, this, [this] { ChooseAndSaveHandout(Handout::AnswerKey); });
}

void LessonClassroom::Retranslate()
{
    SaveAnswersItem->setText(tr("Antworten speichern …"));
    ClassResultsItem->setText(tr("Klassenergebnis …"));
    WorksheetItem->setText(tr("Arbeitsblatt drucken …"));
    AnswerKeyItem->setText(tr("Lösungen drucken …"));
}

void LessonClassroom::FollowLesson()
{
    const bool open = lessons_.HasLesson();
    // Saving also needs at least one answer, while the other three items need only the lesson.
    SaveAnswersItem->setEnabled(open && lessons_.HasAnswers());
    for (QAction* item : {ClassResultsItem, WorksheetItem, AnswerKeyItem})
        item->setEnabled(open);
}

QString LessonClassroom::Folder() const
{
    // A built-in lesson lies in the program's resources, where nothing is written.
    const QString folder = QFileInfo(lessons_.Path()).path();
    // Paths in Qt's resources begin with a colon, so for those lessons the dialogs start in the
    // home folder.
    return folder.startsWith(QLatin1Char(':')) ? QDir::homePath() : folder;
}

QString LessonClassroom::Told(const QString& title, const QString& path, const QString& reason)
{
    if (!reason.isEmpty())
        QMessageBox::warning(&window_, title, tr("%1 wurde nicht gespeichert: %2").arg(path, reason));
    // Handed back unchanged, so callers can show and return the reason in one step.
    return reason;
}

QString LessonClassroom::SaveAnswers(const QString& path, const QString& student)
{
    if (!lessons_.HasLesson())
        return tr("Keine Lektion offen.");
    // Kept even when writing fails, so the next dialog offers the name again.
    student_ = student;
    const QString reason = WriteWholeFile(ResultJson(lessons_.Result(student)), path);
    // Only a complete file counts: after a failure the player still holds the answers as unsaved.
    if (reason.isEmpty())
        lessons_.AnswersSaved();
    return Told(tr("Antworten speichern"), path, reason);
}

bool LessonClassroom::AskAndSaveAnswers()
{
    bool given = false;
    const QString student = QInputDialog::getText(&window_, tr("Antworten speichern"),
                                                  tr("Dein Name oder ein Pseudonym:"), QLineEdit::Normal, student_, &given);
    // Cancelling is told apart from an empty name, which is allowed and merely leaves the name out
    // of the proposed file name.
    if (!given)
        return false;
    const QString base = QFileInfo(lessons_.Path()).fileName().remove(QLatin1String(kLessonSuffix));
    // For a lesson file "tiefe" plus the lesson suffix and the name "Blauer Fuchs", this proposes
    // "tiefe-Blauer-Fuchs" plus the result suffix, in the lesson's folder.
    const QString proposed = QDir(Folder()).filePath(
        base + (student.trimmed().isEmpty() ? QString() : QStringLiteral("-") + FileNamePart(student)) +
        QLatin1String(kResultSuffix));
    QString path = QFileDialog::getSaveFileName(&window_, tr("Antworten speichern"), proposed,
                                                tr("Ergebnisse (*.kalv-result.json)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(kResultSuffix)))
        path += QLatin1String(kResultSuffix);
    return SaveAnswers(path, student.trimmed()).isEmpty();
}

ClassChart* LessonClassroom::ShowClassResults(const QStringList& paths)
{
    if (!lessons_.HasLesson())
        return nullptr;
    QStringList files;
    for (const QString& path : paths)
        files << ResultFiles(path);
    // The hash of the lesson's file goes along with the lesson, so results can be matched to this
    // very file and not just to its name.
    const ClassTally tally = TallyResults(*lessons_.Lesson(), LessonFileHash(lessons_.Path()), files);
    auto* chart = new ClassChart(*lessons_.Lesson(), tally, &window_);
    // Closing the chart deletes it, so the returned pointer must not be used after that.
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->show();
    return chart;
}

void LessonClassroom::ChooseResults()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        &window_, tr("Klassenergebnis: Ergebnisdateien wählen"), Folder(),
        tr("Ergebnisse (*.kalv-result.json);;Alle Dateien (*)"));
    if (!paths.isEmpty())
        ShowClassResults(paths);
}

QString LessonClassroom::SaveHandout(Handout handout, const QString& path)
{
    if (!lessons_.HasLesson())
        return tr("Keine Lektion offen.");
    const QString title = handout == Handout::Worksheet ? tr("Arbeitsblatt drucken") : tr("Lösungen drucken");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString reason;
    try {
        // The PDF is complete in memory before the file is touched, so a GL context lost while
        // drawing leaves whatever stood at the path as it was.
        reason = WriteWholeFile(LessonPdf(*lessons_.Lesson(), handout, kHandoutSize), path);
    } catch (const GLBindingError& error) {
        reason = QString::fromStdString(error.what());
    }
    // Reached after a GL error too, since each override needs its restore. It comes before Told,
    // so that a warning does not appear under the waiting cursor.
    QGuiApplication::restoreOverrideCursor();
    return Told(title, path, reason);
}

void LessonClassroom::ChooseAndSaveHandout(Handout handout)
{
    const QString base = QFileInfo(lessons_.Path()).fileName().remove(QLatin1String(kLessonSuffix));
    const QString suffix = handout == Handout::Worksheet ? tr("-arbeitsblatt.pdf") : tr("-loesungen.pdf");
    QString path = QFileDialog::getSaveFileName(
        &window_, handout == Handout::Worksheet ? tr("Arbeitsblatt drucken") : tr("Lösungen drucken"),
        QDir(Folder()).filePath(base + suffix), tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Case does not matter here: "blatt.PDF" keeps its name.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    SaveHandout(handout, path);
}

}  // namespace kalv
