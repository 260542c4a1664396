/*
 * Shows one lesson step at a time: its question, the choices as buttons, then the verdict and the
 * note. ShowStep must come first for each step, as it clears what the Ask and Show methods fill
 * in. Choices count from 0 in the code and in choiceMade, but from 1 on screen and on the
 * keyboard. The panel only reports a choice; whoever listens judges it and calls ShowNote. Each
 * change of content ends in Place, since the panel's height depends on its text.
 */
#include "LessonPanel.h"

#include "OverlayStyle.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kalv {
namespace {

constexpr int kMargin = 12;
constexpr int kPictureColumns = 2;

QLabel* WrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Lesson texts appear as written: a "<" in them is never taken for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

LessonPanel::LessonPanel(QWidget* area)
    : ScrollingPanel(area), area_(*area), title_(WrappedLabel(this)), position_(new QLabel(this)), question_(WrappedLabel(this)),
      choiceGrid_(new QGridLayout), verdict_(WrappedLabel(this)), note_(WrappedLabel(this)),
      history_(WrappedLabel(this)), score_(new QLabel(this)), back_(new QPushButton(this)), next_(new QPushButton(this))
{
    setFrameShape(QFrame::StyledPanel);
    MakeBold(title_);
    MakeBold(question_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addStretch();
    buttons->addWidget(score_);
    buttons->addStretch();
    buttons->addWidget(next_);
    auto* column = new QVBoxLayout(Content());
    for (QWidget* part : std::initializer_list<QWidget*>{title_, position_, question_})
        column->addWidget(part);
    column->addLayout(choiceGrid_);
    for (QWidget* part : std::initializer_list<QWidget*>{verdict_, note_, history_})
        column->addWidget(part);
    column->addStretch();
    column->addLayout(buttons);
    back_->setText(tr("Zurück"));
    next_->setText(tr("Weiter"));
    back_->setToolTip(tr("Voriger Schritt (Strg+Bild auf)"));
    next_->setToolTip(tr("Nächster Schritt (Strg+Bild ab)"));
    setAccessibleName(tr("Lektion"));
    connect(back_, &QPushButton::clicked, this, &LessonPanel::backRequested);
    connect(next_, &QPushButton::clicked, this, &LessonPanel::nextRequested);
    // The area's resizes are watched because the panel sizes itself from the area.
    area->installEventFilter(this);
    hide();
}

// The step counts from 0: step 0 of 5 reads "Schritt 1 von 5", with the back button disabled.
void LessonPanel::ShowStep(const QString& title, int step, int count)
{
    title_->setText(title);
    position_->setText(tr("Schritt %1 von %2").arg(step + 1).arg(count));
    back_->setEnabled(step > 0);
    next_->setEnabled(step + 1 < count);
    ClearChoices();
    for (QLabel* part : {question_, verdict_, note_, history_})
        part->clear();
    // Hidden as well as emptied, so that unused labels take no room in the column.
    for (QLabel* part : {question_, verdict_, note_, history_})
        part->hide();
    Place();
}

void LessonPanel::AskPictures(const QString& question, const std::vector<QPixmap>& pictures)
{
    question_->setText(question);
    question_->show();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(pictures[i]));
        // In device-independent pixels, so a picture made for a high-resolution screen is not
        // shown too large.
        button->setIconSize(pictures[i].deviceIndependentSize().toSize());
        button->setText(QString::number(i + 1));
        button->setAccessibleName(tr("Bild %1").arg(i + 1));
        // Filled row by row: the fourth picture (i = 3) goes to row 1, column 1.
        choiceGrid_->addWidget(button, static_cast<int>(i) / kPictureColumns, static_cast<int>(i) % kPictureColumns);
        AddChoice(button);
    }
    Place();
}

void LessonPanel::AskWords(const QString& question, const QStringList& words)
{
    question_->setText(question);
    question_->show();
    for (int i = 0; i < words.size(); ++i) {
        // The number shown is also the key that picks the choice; the accessible name leaves it
        // out.
        auto* button = new QPushButton(QStringLiteral("%1  %2").arg(i + 1).arg(words[i]), this);
        button->setAccessibleName(words[i]);
        choiceGrid_->addWidget(button, i, 0);
        AddChoice(button);
    }
    Place();
}

void LessonPanel::AddChoice(QAbstractButton* button)
{
    // Taken before the button is added, so it equals the button's place in choices_, which the key
    // handling relies on.
    const int index = static_cast<int>(choices_.size());
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, [this, index] { emit choiceMade(index); });
    choices_.push_back(button);
    button->show();  // a layout would show it later, and a hidden widget takes no focus
    // The first choice takes the focus so that the keys work at once: eventFilter acts only on
    // keys sent to a choice.
    if (index == 0)
        button->setFocus(Qt::OtherFocusReason);
}

void LessonPanel::ClearChoices()
{
    // Deleting a button also takes it out of the grid, which leaves the cells free for the next
    // question.
    for (QAbstractButton* button : choices_)
        delete button;
    choices_.clear();
}

void LessonPanel::ShowNote(const QString& note, int chosen, int right, const QStringList& history)
{
    // A negative choice means nothing was answered: the note appears without a verdict and the
    // buttons stay as they are.
    if (chosen >= 0) {
        verdict_->setText(chosen == right ? tr("Richtig.") : tr("Leider falsch: richtig ist %1.").arg(right + 1));
        verdict_->show();
        for (int i = 0; i < ChoiceCount(); ++i) {
            QAbstractButton* button = Choice(i);
            button->setEnabled(false);
            // With choice 0 made and 2 right, the verdict names 3, button 1 gets the cross and
            // button 3 the tick. A right choice gets the tick alone.
            if (i == right || i == chosen)
                button->setText(button->text() + (i == right ? QStringLiteral(" ✓") : QStringLiteral(" ✗")));
        }
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    history_->setText(history.join(u'\n'));
    history_->setVisible(!history.isEmpty());
    // The chosen button is now disabled and cannot keep the focus. On the last step there is no
    // next button to take it.
    if (next_->isEnabled())
        next_->setFocus(Qt::OtherFocusReason);
    Place();
}

void LessonPanel::ShowScore(int right, int asked)
{
    score_->setText(asked > 0 ? tr("%1 von %2 richtig").arg(right).arg(asked) : QString());
}

QString LessonPanel::QuestionText() const { return question_->text(); }
QString LessonPanel::VerdictText() const { return verdict_->text(); }
QString LessonPanel::NoteText() const { return note_->text(); }
QString LessonPanel::HistoryText() const { return history_->text(); }
QString LessonPanel::PositionText() const { return position_->text(); }
QString LessonPanel::ScoreText() const { return score_->text(); }

bool LessonPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &area_) {
        if (event->type() == QEvent::Resize && isVisible())
            Place();
        // The area's events are only observed, never swallowed.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto found = std::find(choices_.begin(), choices_.end(), watched);
    // Digits on the number pad carry the keypad modifier and must count. Keys with Ctrl, Alt or
    // Shift pass through, so shortcuts such as the Ctrl+Page ones keep working.
    if (found == choices_.end() || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int index = static_cast<int>(found - choices_.begin());
    const int count = ChoiceCount();
    // With three choices, 1 to 3 pick one and 4 falls through unhandled.
    if (key->key() >= Qt::Key_1 && key->key() < Qt::Key_1 + count) {
        Choice(key->key() - Qt::Key_1)->click();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Return picks the focused choice for tool buttons and push buttons alike, instead of
        // leaving it to each kind.
        Choice(index)->click();
        return true;
    }
    int step = 0;
    if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
        step = 1;
    else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
        step = -1;
    if (step == 0)
        return false;
    // Adding count keeps the sum from going negative: Left on the first of four gives (0 - 1 + 4)
    // % 4 = 3, the last. Up and Down also move by one in order, even where pictures stand two to a
    // row.
    Choice((index + step + count) % count)->setFocus(Qt::TabFocusReason);
    return true;
}

void LessonPanel::Place()
{
    SizeLessonPanel(*this, area_);
}

void SizeLessonPanel(QWidget& panel, const QWidget& area)
{
    if (panel.parentWidget() && panel.parentWidget()->inherits("QDockWidget")) {
        panel.updateGeometry();  // in its pane the dock decides
        return;
    }
    // A third of the area has the last word. With a minimum hint of 280, an area 1200 wide gives
    // 360, but one 900 wide gives 300.
    const int width = std::min(std::max(panel.minimumSizeHint().width(), 360), area.width() / 3);
    // The width must be settled first, as wrapped text grows taller when narrower. A
    // heightForWidth of 0 or less gives no usable height, and the size hint is used.
    const int height = std::min(panel.heightForWidth(width) > 0 ? panel.heightForWidth(width) : panel.sizeHint().height(),
                                area.height() - 2 * kMargin);
    // An area lower than the two margins, 24 pixels, would otherwise give a negative height.
    panel.resize(width, std::max(height, 0));
}

}  // namespace kalv
