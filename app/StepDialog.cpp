/*
 * Asks for a note and an optional question to go with a recorded lesson state. The chosen kind
 * decides through FollowKind which fields can be edited, and Question builds the result from the
 * widgets each time it is called. Pressing OK runs accept, which checks that result and closes the
 * dialog only when no problem is found; otherwise the message appears in the form and the input
 * stays.
 */
#include "StepDialog.h"

#include "TextRoom.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace kalv {
namespace {

// Stored as each entry's data and read back with currentData, because the index shifts: without a
// previous step, Pixel sits at index 1 instead of 2.
enum Kind { None, Picture, Pixel };

}  // namespace

StepDialog::StepDialog(const LessonState& now, const LessonState* before, QWidget* parent)
    : QDialog(parent), NoteEdit(new QPlainTextEdit(this)), KindChoice(new QComboBox(this)),
      TextEdit(new QLineEdit(this)), PixelEdit(new QLineEdit(this)), ObjectsEdit(new QLineEdit(this)),
      AnswerChoice(new QSpinBox(this)), now_(now), problem_(new QLabel(this))
{
    if (before)
        before_ = *before;
    setWindowTitle(tr("Zustand als Lektionsschritt aufnehmen"));
    KindChoice->addItem(tr("keine Frage"), None);
    // Question dereferences before_ for a picture question, so this choice must not be offered
    // without a previous step.
    if (before_)
        KindChoice->addItem(tr("Welches Bild? (der Schritt davor oder dieser)"), Picture);
    KindChoice->addItem(tr("Welches Objekt gewinnt dieses Pixel?"), Pixel);
    PixelEdit->setPlaceholderText(tr("X,Y im Bild von 1280 × 1000, oben links 0,0"));
    ObjectsEdit->setPlaceholderText(tr("durch Kommas getrennt, z. B. Kegel, Kugel"));
    MakeRoomForPlaceholder(*PixelEdit);
    MakeRoomForPlaceholder(*ObjectsEdit);
    AnswerChoice->setRange(1, 8);
    problem_->setWordWrap(true);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Notiz:"), NoteEdit);
    form->addRow(tr("Frage:"), KindChoice);
    form->addRow(tr("Fragetext:"), TextEdit);
    form->addRow(tr("Pixel:"), PixelEdit);
    form->addRow(tr("Objekte:"), ObjectsEdit);
    form->addRow(tr("Richtige Antwort:"), AnswerChoice);
    form->addRow(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &StepDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StepDialog::reject);
    connect(KindChoice, &QComboBox::currentIndexChanged, this, &StepDialog::FollowKind);
    // The first addItem selected its entry before the signal was connected, so the fields' initial
    // state has to be set by hand.
    FollowKind();
    MakeRoomForTitle(*this);
}

void StepDialog::FollowKind()
{
    const int kind = KindChoice->currentData().toInt();
    TextEdit->setEnabled(kind != None);
    PixelEdit->setEnabled(kind == Pixel);
    ObjectsEdit->setEnabled(kind == Pixel);
    AnswerChoice->setEnabled(kind != None);
    // Answer 2 is the state being recorded, the second picture in Question; the user can still
    // change it to 1.
    if (kind == Picture)
        AnswerChoice->setValue(2);
}

QString StepDialog::Note() const
{
    return NoteEdit->toPlainText().trimmed();
}

// Splits the names at commas, drops blank parts and puts kNoObject last: "Kegel, , Kugel" gives
// Kegel, Kugel and kNoObject.
QStringList StepDialog::Objects() const
{
    QStringList objects;
    for (const QString& name : ObjectsEdit->text().split(u','))
        if (!name.trimmed().isEmpty())
            objects << name.trimmed();
    objects << QString::fromLatin1(kNoObject);
    return objects;
}

// Does not check the input; accept does that before the dialog closes with OK.
std::optional<LessonQuestion> StepDialog::Question() const
{
    const int kind = KindChoice->currentData().toInt();
    if (kind == None)
        return std::nullopt;
    LessonQuestion question;
    question.text = TextEdit->text().trimmed();
    // Counted from 1 in the field but from 0 in the question, so 2 becomes 1.
    question.answer = AnswerChoice->value() - 1;
    if (kind == Picture) {
        question.kind = LessonQuestion::Kind::Picture;
        question.pictures = {PictureChoice{*before_, std::nullopt}, PictureChoice{now_, std::nullopt}};
    } else {
        question.kind = LessonQuestion::Kind::Pixel;
        const QStringList xy = PixelEdit->text().split(u',');
        // A missing or unreadable part becomes 0, so "640" gives (640, 0); accept therefore hands
        // the raw text to PixelProblem instead of judging this point.
        question.pixel = QPoint(xy.value(0).trimmed().toInt(), xy.value(1).trimmed().toInt());
        question.objects = Objects();
    }
    return question;
}

void StepDialog::accept()
{
    // Told here, not after saving: the file would not open again.
    const std::optional<LessonQuestion> question = Question();
    QString problem;
    if (question && question->text.isEmpty())
        problem = tr("Der Fragetext fehlt.");
    else if (question && question->kind == LessonQuestion::Kind::Pixel)
        problem = PixelProblem(PixelEdit->text().trimmed());
    // The answer counts from 0, so with two choices a field value of 3, stored as 2, is refused.
    // Each later check runs only while no problem is set, so the first one found is shown.
    if (problem.isEmpty() && question && question->answer >= question->ChoiceCount())
        problem = tr("Die richtige Antwort muss eine der %1 Möglichkeiten sein.").arg(question->ChoiceCount());
    // Objects adds kNoObject itself, so a size of 1 means the user named nothing.
    if (problem.isEmpty() && question && question->kind == LessonQuestion::Kind::Pixel && question->objects.size() < 2)
        problem = tr("Mindestens ein Objekt fehlt.");
    // Set even when empty, which clears the message of an earlier attempt.
    problem_->setText(problem);
    if (problem.isEmpty())
        QDialog::accept();
}

}  // namespace kalv
