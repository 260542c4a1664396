/*
 * Shows one lesson page at a time and takes the learner's answer in two steps. ShowPage resets the
 * panel, then AskPictures or AskWords adds the choices. A click goes to Pick, which opens the
 * prediction row, and a confidence button goes to Give, which sends choice, confidence and reason
 * out as a signal; ShowNote then locks the choices and shows verdict and note. An index of -1
 * stands for "none" in the picked, chosen and left-page state. The event filter adds the
 * keyboard's way through the same steps.
 */
#include "LessonPanel.h"

#include "OverlayStyle.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

LessonPanel::LessonPanel(QWidget* area)
    : ScrollingPanel(area), area_(*area), title_(WrappedLabel(this)), position_(new QLabel(this)), question_(WrappedLabel(this)),
      choiceGrid_(new QGridLayout), verdict_(WrappedLabel(this)), note_(WrappedLabel(this)),
      history_(WrappedLabel(this)), score_(new QLabel(this)), left_(new QWidget(this)), leftText_(WrappedLabel(left_)),
      return_(new QPushButton(left_)), back_(new QPushButton(this)), next_(new QPushButton(this))
{
    auto* leftColumn = new QVBoxLayout(left_);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(leftText_);
    leftColumn->addWidget(return_, 0, Qt::AlignLeft);
    left_->hide();
    connect(return_, &QPushButton::clicked, this, &LessonPanel::returnRequested);
    predict_ = new QWidget(this);
    predictHint_ = WrappedLabel(predict_);
    reason_ = new QLineEdit(predict_);
    reason_->setMaxLength(200);
    auto* sure = new QHBoxLayout;
    for (int c = 0; c < kConfidenceCount; ++c) {
        confidence_[static_cast<std::size_t>(c)] = new QPushButton(predict_);
        sure->addWidget(confidence_[static_cast<std::size_t>(c)]);
        // The loop's number is captured by value, so each button keeps its own confidence.
        connect(confidence_[static_cast<std::size_t>(c)], &QPushButton::clicked, this,
                [this, c] { Give(static_cast<Confidence>(c)); });
        // Lets eventFilter move between these buttons with the arrow keys.
        confidence_[static_cast<std::size_t>(c)]->installEventFilter(this);
    }
    // Enter after the reason goes on to how sure.
    connect(reason_, &QLineEdit::returnPressed, this, [this] { confidence_[0]->setFocus(Qt::TabFocusReason); });
    auto* predictColumn = new QVBoxLayout(predict_);
    predictColumn->setContentsMargins(0, 0, 0, 0);
    predictColumn->addWidget(reason_);
    predictColumn->addWidget(predictHint_);
    predictColumn->addLayout(sure);
    predict_->hide();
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
    for (QWidget* part : std::initializer_list<QWidget*>{title_, position_, left_, question_})
        column->addWidget(part);
    column->addLayout(choiceGrid_);
    column->addWidget(predict_);
    for (QWidget* part : std::initializer_list<QWidget*>{verdict_, note_, history_})
        column->addWidget(part);
    column->addStretch();
    column->addLayout(buttons);
    // After all the widgets are made, since it sets texts on nearly all of them.
    Retranslate();
    connect(back_, &QPushButton::clicked, this, &LessonPanel::backRequested);
    connect(next_, &QPushButton::clicked, this, &LessonPanel::nextRequested);
    area->installEventFilter(this);
    hide();
}

// Builds the texts again from the stored state, so it can run at any time, also after an answer.
// The question, the note and the choices' words come from outside and are not touched; RenameWords
// takes the new words.
void LessonPanel::Retranslate()
{
    back_->setText(tr("Zurück"));
    next_->setText(tr("Weiter"));
    back_->setToolTip(tr("Vorige Seite (Strg+Bild auf)"));
    next_->setToolTip(tr("Nächste Seite (Strg+Bild ab)"));
    setAccessibleName(tr("Lektion"));
    reason_->setPlaceholderText(tr("weil …"));
    reason_->setAccessibleName(tr("Begründung"));
    predict_->setAccessibleName(tr("Vorhersage"));
    predictHint_->setText(tr("Wie sicher? Dann zeigt sich die Antwort."));
    for (int c = 0; c < kConfidenceCount; ++c)
        confidence_[static_cast<std::size_t>(c)]->setText(ConfidenceName(static_cast<Confidence>(c)));
    // With no lesson shown the count is 0 and the position stays empty.
    if (count_ > 0)
        position_->setText(tr("Seite %1 von %2").arg(page_ + 1).arg(count_));
    ShowScore(right_, asked_);
    ShowVerdict();
    ShowSceneLeft(leftPage_);
}

void LessonPanel::ShowVerdict()
{
    if (chosen_ >= 0)
        verdict_->setText(chosen_ == answer_ ? tr("Richtig.") : tr("Leider falsch: richtig ist %1.").arg(answer_ + 1));
}

void LessonPanel::RenameWords(const QStringList& words)
{
    // The shorter of the two lists decides, so a list of another length leaves the remaining
    // choices as they are.
    for (int i = 0; i < std::min(ChoiceCount(), static_cast<int>(words.size())); ++i) {
        choiceTexts_[static_cast<std::size_t>(i)] = QStringLiteral("%1  %2").arg(i + 1).arg(words[i]);
        Choice(i)->setAccessibleName(words[i]);
    }
    LabelChoices();
}

void LessonPanel::LabelChoices()
{
    // Starts from the stored text without a mark, so repeated calls don't pile marks up. The right
    // choice is tested first: with answer 1 and choice 0 chosen, 1 gets the tick and 0 the cross;
    // with 1 chosen there is just the tick.
    for (int i = 0; i < ChoiceCount(); ++i) {
        QString text = choiceTexts_[static_cast<std::size_t>(i)];
        if (chosen_ >= 0 && i == answer_)
            text += QStringLiteral(" ✓");
        else if (chosen_ >= 0 && i == chosen_)
            text += QStringLiteral(" ✗");
        Choice(i)->setText(text);
    }
}

void LessonPanel::Pick(int index)
{
    // A prediction, not yet the answer: it may change until how sure is said.
    picked_ = index;
    // A click on a checkable button toggles it, so clicking the picked one again would release it.
    // Setting all of them afterwards keeps exactly the picked one pressed. Checkable comes first,
    // because setChecked does nothing without it.
    for (int i = 0; i < ChoiceCount(); ++i) {
        Choice(i)->setCheckable(true);
        Choice(i)->setChecked(i == index);
    }
    // Shown before the focus is set, as a hidden field can't take it.
    predict_->show();
    reason_->setFocus(Qt::OtherFocusReason);
    emit choiceMade(index);
    FitContent();
}

void LessonPanel::Give(Confidence confidence)
{
    // Without a pick there is nothing to be sure of.
    if (picked_ < 0)
        return;
    const int picked = picked_;
    predict_->hide();
    // simplified() trims the reason and joins runs of blanks; an empty reason is sent as well.
    emit answerGiven(picked, confidence, reason_->text().simplified());
}

// Has to come before AskPictures, AskWords or ShowNote: those add to what is there, and the
// choices, marks and texts of the last page are taken away here.
void LessonPanel::ShowPage(const QString& title, int page, int count)
{
    page_ = page;
    count_ = count;
    title_->setText(title);
    position_->setText(tr("Seite %1 von %2").arg(page + 1).arg(count));
    picked_ = -1;
    chosen_ = answer_ = -1;
    leftPage_ = -1;
    left_->hide();
    reason_->clear();
    predict_->hide();
    // On page 0 of 5 "Zurück" is off, on page 4 "Weiter" is. With a count of 0, as Clear passes,
    // both are off.
    back_->setEnabled(page > 0);
    next_->setEnabled(page + 1 < count);
    ClearChoices();
    // Emptied as well as hidden, because ShowPageTexts decides by the text whether a label is
    // shown.
    for (QLabel* part : {question_, verdict_, note_, history_})
        part->clear();
    for (QLabel* part : {question_, verdict_, note_, history_})
        part->hide();
    Place();
}

void LessonPanel::AskPictures(const QString& question, const std::vector<QPixmap>& pictures)
{
    question_->setText(question);
    question_->show();
    // Kept without frames, so ShowNote can draw them again with the right one framed.
    thumbnails_ = pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The unframed picture gets a transparent edge of the frame's width, so the button keeps
        // its size when the frame appears.
        const QPixmap shown = FramedThumbnail(pictures[i], false);
        QIcon icon(shown);
        icon.addPixmap(shown, QIcon::Disabled);  // answered, the pictures keep their colours
        button->setIcon(icon);
        button->setIconSize(shown.deviceIndependentSize().toSize());
        button->setAccessibleName(tr("Bild %1").arg(i + 1));
        // Filled row by row: with two columns, picture 3 goes to row 1, column 1.
        choiceGrid_->addWidget(button, static_cast<int>(i) / kPictureColumns, static_cast<int>(i) % kPictureColumns);
        AddChoice(button, QString::number(i + 1));
    }
    Place();
}

void LessonPanel::AskWords(const QString& question, const QStringList& words)
{
    question_->setText(question);
    question_->show();
    for (int i = 0; i < words.size(); ++i) {
        auto* button = new QPushButton(this);
        button->setAccessibleName(words[i]);
        // Words stand one below the other. No thumbnails are stored, so ShowNote has nothing to
        // frame.
        choiceGrid_->addWidget(button, i, 0);
        AddChoice(button, QStringLiteral("%1  %2").arg(i + 1).arg(words[i]));
    }
    Place();
}

void LessonPanel::AddChoice(QAbstractButton* button, const QString& text)
{
    // The index is the place the button is about to take in choices_. The click handler and the
    // grid rely on the choices being added in order.
    const int index = static_cast<int>(choices_.size());
    button->setText(text);
    choiceTexts_.push_back(text);
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, [this, index] { Pick(index); });
    choices_.push_back(button);
    button->show();  // a layout would show it later, and a hidden widget takes no focus
    // The choice keys are read by the filter on the buttons, so one of them needs the focus for
    // the keys to work at once.
    if (index == 0)
        button->setFocus(Qt::OtherFocusReason);
}

void LessonPanel::ClearChoices()
{
    // The buttons are deleted at once, not later, so this must not run while one of them is still
    // handling its own click. Deleting also takes them out of the grid.
    for (QAbstractButton* button : choices_)
        delete button;
    choices_.clear();
    choiceTexts_.clear();
    thumbnails_.clear();
}

// With chosen at -1 there is no verdict and the choices stay as they are; just the note and the
// history are shown.
void LessonPanel::ShowNote(const QString& note, int chosen, int right, const QStringList& history)
{
    predict_->hide();
    if (chosen >= 0) {
        chosen_ = chosen;
        answer_ = right;
        ShowVerdict();
        verdict_->show();
        for (int i = 0; i < ChoiceCount(); ++i) {
            QAbstractButton* button = Choice(i);
            button->setEnabled(false);
            // The choice made stays pressed; the right picture is framed.
            button->setCheckable(true);
            button->setChecked(i == chosen);
            // Empty for a question in words, so this part is passed over there.
            if (i < static_cast<int>(thumbnails_.size())) {
                const QPixmap shown = FramedThumbnail(thumbnails_[static_cast<std::size_t>(i)], i == right);
                QIcon icon(shown);
                icon.addPixmap(shown, QIcon::Disabled);
                button->setIcon(icon);
            }
        }
        LabelChoices();
    }
    note_->setText(note);
    history_->setText(history.join(u'\n'));
    // After the texts are set, since they decide what is visible.
    ShowPageTexts();
    // The disabled choices can't keep the focus, so it goes on to the next step. On the last page
    // there is none, and the focus is not moved.
    if (next_->isEnabled())
        next_->setFocus(Qt::OtherFocusReason);
    Place();
}

void LessonPanel::ShowScore(int right, int asked)
{
    right_ = right;
    asked_ = asked;
    score_->setText(asked > 0 ? tr("%1 von %2 richtig").arg(right).arg(asked) : QString());
}

void LessonPanel::ShowPageTexts()
{
    // While the scene is elsewhere, what explains the page's picture would explain another.
    note_->setVisible(leftPage_ < 0 && !note_->text().isEmpty());
    history_->setVisible(leftPage_ < 0 && !history_->text().isEmpty());
}

// A page of 0 or more says which page the scene no longer matches, -1 that it matches again. Page
// 2 is named "Seite 3".
void LessonPanel::ShowSceneLeft(int page)
{
    leftPage_ = page;
    const int named = page >= 0 ? page : page_;  // hidden, still named for a screen reader
    leftText_->setText(tr("Die Szene entspricht nicht mehr Seite %1.").arg(named + 1));
    return_->setText(tr("Zurück zu Seite %1").arg(named + 1));
    left_->setAccessibleName(leftText_->text());
    left_->setVisible(page >= 0);
    ShowPageTexts();
    if (isVisible())
        FitContent();
}

// The label keeps its words while hidden, so the state is asked and not the label.
QString LessonPanel::SceneLeftText() const
{
    return leftPage_ >= 0 ? leftText_->text() : QString();
}

void LessonPanel::Clear()
{
    // ShowPage writes a position even for 0 pages, "Seite 1 von 0", so the position is emptied
    // after it, not before.
    ShowPage(QString(), 0, 0);
    position_->clear();
    ShowScore(0, 0);
}

QString LessonPanel::QuestionText() const { return question_->text(); }
QString LessonPanel::VerdictText() const { return verdict_->text(); }
QString LessonPanel::NoteText() const { return note_->text(); }
QString LessonPanel::HistoryText() const { return history_->text(); }
QString LessonPanel::PositionText() const { return position_->text(); }
QString LessonPanel::ScoreText() const { return score_->text(); }

bool LessonPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The area is only watched for its size; its events always go on to it.
    if (watched == &area_) {
        if (event->type() == QEvent::Resize && isVisible())
            Place();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Between the confidence buttons: arrows move, Enter chooses.
    const auto sure = std::find(confidence_.begin(), confidence_.end(), watched);
    if (sure != confidence_.end()) {
        const int at = static_cast<int>(sure - confidence_.begin());
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            (*sure)->click();
            return true;
        }
        const int move = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
        // Adding the count keeps the remainder from going negative: Left on button 0 gives the
        // last button, Right on the last gives 0.
        if (move != 0)
            confidence_[static_cast<std::size_t>((at + move + kConfidenceCount) % kConfidenceCount)]->setFocus(Qt::TabFocusReason);
        return move != 0;
    }
    const auto found = std::find(choices_.begin(), choices_.end(), watched);
    // Keys held with Ctrl, Alt or Shift are passed on, so shortcuts such as Ctrl+Page Down still
    // work. The keypad's own modifier is allowed, so its digits and arrows count too.
    if (found == choices_.end() || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int index = static_cast<int>(found - choices_.begin());
    const int count = ChoiceCount();
    // A digit picks its choice whichever choice has the focus: with 3 choices, keys 1 to 3 act and
    // 4 is passed on. In the reason's field digits are plain text, as this filter isn't set on it.
    if (key->key() >= Qt::Key_1 && key->key() < Qt::Key_1 + count) {
        Choice(key->key() - Qt::Key_1)->click();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Choice(index)->click();
        return true;
    }
    int by = 0;
    if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
        by = 1;
    else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
        by = -1;
    if (by == 0)
        return false;
    // The arrows move just the focus, round the ends; nothing is picked until Enter, a digit or a
    // click.
    Choice((index + by + count) % count)->setFocus(Qt::TabFocusReason);
    return true;
}

void LessonPanel::Place()
{
    SizeLessonPanel(*this, area_);
}

QPixmap FramedThumbnail(const QPixmap& picture, bool framed)
{
    const qreal ratio = picture.devicePixelRatio();
    const QSize logical = picture.deviceIndependentSize().toSize();
    // A pixmap is made in device pixels: a logical size of 100 with its frame needs 200 at a ratio
    // of 2. Setting the ratio afterwards lets the painter below work in logical units.
    QPixmap shown((logical + QSize(2 * kThumbnailFrame, 2 * kThumbnailFrame)) * ratio);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    if (framed)
        painter.fillRect(QRect(QPoint(0, 0), logical + QSize(2 * kThumbnailFrame, 2 * kThumbnailFrame)),
                         QColor::fromRgba(kThumbnailFrameColour));
    // The picture replaces what lies under it instead of blending, so its transparent parts don't
    // take on the frame's colour.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPoint(kThumbnailFrame, kThumbnailFrame), picture);
    return shown;
}

void SizeLessonPanel(QWidget& panel, const QWidget& area)
{
    if (panel.parentWidget() && panel.parentWidget()->inherits("QDockWidget")) {
        panel.updateGeometry();  // in its pane the dock decides
        return;
    }
    // At least 360 wide, or more if the content needs it, but never over a third of the area: an
    // area of 1500 gives 360, one of 900 gives 300.
    const int width = std::min(std::max(panel.minimumSizeHint().width(), 360), area.width() / 3);
    // Wrapped texts grow taller as the panel gets narrower, so the height is asked for this width;
    // the size hint serves where no such height is given.
    const int height = std::min(panel.heightForWidth(width) > 0 ? panel.heightForWidth(width) : panel.sizeHint().height(),
                                area.height() - 2 * kMargin);
    // In an area less than two margins high, 24 pixels, the height would come out negative.
    panel.resize(width, std::max(height, 0));
}

}  // namespace kalv
