/*
 * Two modal-style forms gather what a recorded lesson needs: one takes a page's note and optional
 * question, the other a lesson's title and language. The page form is prefilled from the frame's
 * picture, probe and objects, and a change of question kind enables the fields that kind uses and
 * suggests an answer. The list parsed from the objects field is shared by that suggestion and by
 * the finished question, so an answer number means the same position in both. Confirming builds
 * the question, checks it and closes the form only when no problem is found.
 */
#include "PageDialog.h"

#include "HistoryText.h"
#include "TextRoom.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <algorithm>

namespace kalv {
namespace {

// Stored as each entry's item data, because an entry's index shifts: without a page before, Pixel
// stands at index 1 but still carries the value 2.
enum Kind { None, Picture, Pixel };

constexpr int kPictureWidth = 320;

QString Shown(const QString& key)
{
    return ObjectName(key.toStdString());
}

}  // namespace

PageDialog::PageDialog(const LessonState& now, const LessonState* before, QWidget* parent, const RecordingFrame& frame)
    : QDialog(parent), NoteEdit(new QPlainTextEdit(this)), KindChoice(new QComboBox(this)),
      TextEdit(new QLineEdit(this)), PixelEdit(new QLineEdit(this)), ObjectsEdit(new QLineEdit(this)),
      AnswerChoice(new QSpinBox(this)), FramePicture(new QLabel(this)), now_(now), frame_(frame),
      problem_(new QLabel(this))
{
    if (before)
        before_ = *before;
    setWindowTitle(tr("Zustand als Lektionsseite aufnehmen"));
    KindChoice->addItem(tr("keine Frage"), None);
    // Offered only with a page before, since Question() dereferences before_ for this kind without
    // checking it.
    if (before_)
        KindChoice->addItem(tr("Welches Bild? (die Seite davor oder diese)"), Picture);
    KindChoice->addItem(tr("Welches Objekt gewinnt dieses Pixel?"), Pixel);
    PixelEdit->setPlaceholderText(
        tr("X,Y im Bild von %1 × %2, oben links 0,0").arg(frame_.size.width()).arg(frame_.size.height()));
    ObjectsEdit->setPlaceholderText(
        tr("durch Kommas getrennt, z. B. %1, %2").arg(Shown(QStringLiteral("Kegel")), Shown(QStringLiteral("Kugel"))));
    MakeRoomForPlaceholder(*PixelEdit);
    MakeRoomForPlaceholder(*ObjectsEdit);
    // Counted from 1 for the teacher; the limit of 8 is fixed, so accept() compares the answer
    // with the choices really there.
    AnswerChoice->setRange(1, 8);
    problem_->setWordWrap(true);
    if (!frame_.picture.isNull()) {
        FramePicture->setPixmap(QPixmap::fromImage(
            frame_.picture.scaledToWidth(kPictureWidth, Qt::SmoothTransformation)));
        FramePicture->setToolTip(tr("Ein Klick wählt das Pixel"));
        FramePicture->setCursor(Qt::CrossCursor);
        // A QLabel has no click signal, so its presses are caught in eventFilter().
        FramePicture->installEventFilter(this);
    }
    FramePicture->setAccessibleName(tr("Bild der Szene"));
    FramePicture->setVisible(!frame_.picture.isNull());
    // The open probe gives the pixel and the objects that reach it.
    if (frame_.probe)
        PixelEdit->setText(QStringLiteral("%1,%2").arg(frame_.probe->x()).arg(frame_.probe->y()));
    if (!frame_.objects.isEmpty()) {
        QStringList shown;
        for (const QString& key : frame_.objects)
            shown << Shown(key);
        ObjectsEdit->setText(shown.join(QStringLiteral(", ")));
    }
    auto* form = new QFormLayout(this);
    form->addRow(tr("Notiz:"), NoteEdit);
    form->addRow(tr("Frage:"), KindChoice);
    form->addRow(tr("Fragetext:"), TextEdit);
    form->addRow(tr("Pixel:"), PixelEdit);
    form->addRow(QString(), FramePicture);
    form->addRow(tr("Objekte:"), ObjectsEdit);
    form->addRow(tr("Richtige Antwort:"), AnswerChoice);
    form->addRow(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PageDialog::reject);
    connect(KindChoice, &QComboBox::currentIndexChanged, this, &PageDialog::FollowKind);
    // Called once by hand: the first entry was selected before the connection existed, so no
    // signal has set the fields' enabled state yet.
    FollowKind();
    MakeRoomForTitle(*this);
}

void PageDialog::FollowKind()
{
    const int kind = KindChoice->currentData().toInt();
    TextEdit->setEnabled(kind != None);
    PixelEdit->setEnabled(kind == Pixel);
    ObjectsEdit->setEnabled(kind == Pixel);
    FramePicture->setEnabled(kind == Pixel);
    AnswerChoice->setEnabled(kind != None);
    // Question() lists the page before first and this one second, so 2 suggests the page being
    // recorded.
    if (kind == Picture)
        AnswerChoice->setValue(2);
    if (kind == Pixel && !frame_.winner.isEmpty()) {
        // The position is taken in the parsed list, not in frame_.objects, because the text may
        // have been edited. A winner found at index 1 sets the answer to 2; one missing from the
        // list gives -1 and leaves the number alone.
        const int at = static_cast<int>(Objects().indexOf(frame_.winner));
        if (at >= 0)
            AnswerChoice->setValue(at + 1);
    }
}

// Maps a point on the label to a pixel of the full frame. With a 1280 x 960 frame shown at 320 x
// 240 in a label 300 high, the picture starts at y 30; a click at (100, 90) becomes (100.5, 60.5)
// and gives pixel (402, 242).
QPoint PageDialog::FramePixelAt(QPoint at) const
{
    const QSize shown = FramePicture->pixmap().deviceIndependentSize().toSize();
    if (shown.isEmpty())
        return {};
    // The picture lies at the label's left, centred vertically as QLabel places it.
    const QPoint origin(0, (FramePicture->height() - shown.height()) / 2);
    // The half aims at the middle of the shown pixel, which can cover several frame pixels;
    // without it the result would lean to their top left.
    const QPointF in = QPointF(at - origin) + QPointF(0.5, 0.5);
    const int x = static_cast<int>(in.x() * frame_.size.width() / shown.width());
    const int y = static_cast<int>(in.y() * frame_.size.height() / shown.height());
    // The label can be larger than its picture, so a click in the margin lands on the nearest edge
    // pixel.
    return {std::clamp(x, 0, frame_.size.width() - 1), std::clamp(y, 0, frame_.size.height() - 1)};
}

void PageDialog::PickPixel(QPoint pixel)
{
    PixelEdit->setText(QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y()));
}

bool PageDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees the press before the label does, so the enabled state has to be asked for here
    // to ignore clicks while another kind is chosen.
    if (watched == FramePicture && event->type() == QEvent::MouseButtonPress && FramePicture->isEnabled()) {
        PickPixel(FramePixelAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString PageDialog::Note() const
{
    return NoteEdit->toPlainText().trimmed();
}

QStringList PageDialog::Objects() const
{
    // Shown in the interface's language, stored as the scene's own names.
    QStringList known = frame_.objects;
    // Added so that this choice, too, is recognised by its displayed name.
    known << QString::fromLatin1(kNoObject);
    QStringList objects;
    for (const QString& typed : ObjectsEdit->text().split(u',')) {
        const QString name = typed.trimmed();
        if (name.isEmpty())
            continue;
        // A name that matches nothing known is kept as typed.
        QString key = name;
        for (const QString& candidate : known)
            if (name == Shown(candidate) || name == candidate)
                key = candidate;
        // Duplicates are dropped before counting, so a repeated name does not shift the answer
        // numbers after it.
        if (!objects.contains(key))
            objects << key;
    }
    // This choice is always present: at the end, or where the teacher typed it.
    if (!objects.contains(QString::fromLatin1(kNoObject)))
        objects << QString::fromLatin1(kNoObject);
    return objects;
}

std::optional<LessonQuestion> PageDialog::Question() const
{
    const int kind = KindChoice->currentData().toInt();
    if (kind == None)
        return std::nullopt;
    LessonQuestion question;
    question.text = TextEdit->text().trimmed();
    // The form counts from 1, the stored answer from 0.
    question.answer = AnswerChoice->value() - 1;
    if (kind == Picture) {
        question.kind = LessonQuestion::Kind::Picture;
        question.pictures = {PictureChoice{*before_, std::nullopt}, PictureChoice{now_, std::nullopt}};
    } else {
        question.kind = LessonQuestion::Kind::Pixel;
        const QStringList xy = PixelEdit->text().split(u',');
        // Missing or unreadable parts become 0 here, so accept() checks the raw text instead of
        // this point.
        question.pixel = QPoint(xy.value(0).trimmed().toInt(), xy.value(1).trimmed().toInt());
        question.frame = frame_.size;
        question.objects = Objects();
    }
    return question;
}

void PageDialog::accept()
{
    // Told here, not after saving: the file would not open again.
    const std::optional<LessonQuestion> question = Question();
    QString problem;
    if (question && question->text.isEmpty())
        problem = tr("Der Fragetext fehlt.");
    else if (question && question->kind == LessonQuestion::Kind::Pixel)
        problem = PixelProblem(PixelEdit->text().trimmed(), frame_.size);
    if (problem.isEmpty() && question && question->answer >= question->ChoiceCount())
        problem = tr("Die richtige Antwort muss eine der %1 Möglichkeiten sein.").arg(question->ChoiceCount());
    // The list always holds kNoObject, so an empty field still yields one entry; two means at
    // least one more was named.
    if (problem.isEmpty() && question && question->kind == LessonQuestion::Kind::Pixel && question->objects.size() < 2)
        problem = tr("Mindestens ein Objekt fehlt.");
    // An empty text also clears the message of an earlier attempt.
    problem_->setText(problem);
    if (problem.isEmpty())
        QDialog::accept();
}

LessonTitleDialog::LessonTitleDialog(const QString& title, Language language, QWidget* parent)
    : QDialog(parent), TitleEdit(new QLineEdit(title, this)), LanguageChoice(new QComboBox(this))
{
    setWindowTitle(tr("Lektion speichern"));
    LanguageChoice->addItem(tr("Deutsch"), static_cast<int>(Language::German));
    LanguageChoice->addItem(tr("Englisch"), static_cast<int>(Language::English));
    LanguageChoice->setCurrentIndex(LanguageChoice->findData(static_cast<int>(language)));
    auto* form = new QFormLayout(this);
    form->addRow(tr("Titel:"), TitleEdit);
    form->addRow(tr("Sprache der Texte:"), LanguageChoice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LessonTitleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LessonTitleDialog::reject);
}

QString LessonTitleDialog::Title() const
{
    return TitleEdit->text().trimmed();
}

Language LessonTitleDialog::ChosenLanguage() const
{
    // Read from the item data, so the order of the entries carries no meaning.
    return static_cast<Language>(LanguageChoice->currentData().toInt());
}

void LessonTitleDialog::accept()
{
    if (!Title().isEmpty())  // a lesson without a title does not open
        QDialog::accept();
}

}  // namespace kalv
