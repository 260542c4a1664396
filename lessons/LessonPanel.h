#pragma once
// The lesson beside the scene: its title, where the learner is ("Seite 2
// von 6"), the question with its choices, the answer's verdict, the note
// and the right answers so far. A pane beside the drawing area, like
// the tools' panels; it only shows and reports, LessonPlayer decides.
// Keys while a choice has the focus: 1-8 choose, arrows move, Enter or
// Space chooses the focused one. A choice is only a prediction until the
// learner says how sure (sicher / eher sicher / geraten) and, if wanted,
// why ("weil …"): then the answer is given.

#include "LessonResult.h"
#include "ScrollingPanel.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalv {

class LessonPanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit LessonPanel(QWidget* area);

    // A page: what is known before any question (the note waits for the answer).
    void ShowPage(const QString& title, int page, int count);
    // Choices as pictures (thumbnails) or as words; the first choice gets the focus.
    void AskPictures(const QString& question, const std::vector<QPixmap>& pictures);
    void AskWords(const QString& question, const QStringList& words);
    // The page without a question, or after its answer (chosen < 0: none asked).
    void ShowNote(const QString& note, int chosen = -1, int right = -1, const QStringList& history = {});
    void ShowScore(int right, int asked);
    // The scene on screen is no longer the one page `page` put there
    // (page < 0: it is again): the texts about the picture give way to
    // saying so, with a button back to the page.
    void ShowSceneLeft(int page);
    bool SceneLeft() const { return leftPage_ >= 0; }
    QString SceneLeftText() const;
    QPushButton* ReturnButton() const { return return_; }
    // Nothing of a lesson left: the lesson ended.
    void Clear();

    int ChoiceCount() const { return static_cast<int>(choices_.size()); }
    QAbstractButton* Choice(int index) const { return choices_.at(static_cast<std::size_t>(index)); }
    QString QuestionText() const;
    QString VerdictText() const;
    QString NoteText() const;
    QString HistoryText() const;
    QString PositionText() const;
    QString ScoreText() const;
    // The prediction so far: the choice picked (-1: none yet), the reason typed.
    int Picked() const { return picked_; }
    QLineEdit* ReasonEdit() const { return reason_; }
    QPushButton* ConfidenceButton(Confidence confidence) const
    {
        return confidence_.at(static_cast<std::size_t>(confidence));
    }
    // The words of a pixel question's choices again, in the language now installed.
    void RenameWords(const QStringList& words);
    void Retranslate();
    QPushButton* BackButton() const { return back_; }
    QPushButton* NextButton() const { return next_; }
    // Its size is SizeLessonPanel's, at every text size.
    void FitContent() override
    {
        SettleContent();
        Place();
    }

signals:
    void choiceMade(int index);
    // The prediction given: the choice, how sure, why.
    void answerGiven(int index, kalv::Confidence confidence, const QString& reason);
    void backRequested();
    void nextRequested();
    // Back to the page the scene left.
    void returnRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearChoices();
    void Pick(int index);
    void Give(Confidence confidence);
    void ShowVerdict();
    void AddChoice(QAbstractButton* button, const QString& text);
    // The choices' texts with the answer's marks: the right one ✓, a wrong choice ✗.
    void LabelChoices();
    void ShowPageTexts();
    void Place();

    QWidget& area_;
    QLabel* title_;
    QLabel* position_;
    QLabel* question_;
    QGridLayout* choiceGrid_;
    std::vector<QAbstractButton*> choices_;
    std::vector<QString> choiceTexts_;   // without the answer's marks
    std::vector<QPixmap> thumbnails_;    // of a picture question, as asked
    QWidget* predict_;  // how sure and why, shown once a choice is picked
    QLabel* predictHint_;
    std::array<QPushButton*, kConfidenceCount> confidence_{};
    QLineEdit* reason_;
    int picked_ = -1;
    int page_ = 0, count_ = 0, right_ = 0, asked_ = 0;
    int chosen_ = -1, answer_ = -1;  // the verdict shown, to say it again in another language
    QLabel* verdict_;
    QLabel* note_;
    QLabel* history_;
    QLabel* score_;
    QWidget* left_;  // the scene left the page: says so, with the way back
    QLabel* leftText_;
    QPushButton* return_;
    int leftPage_ = -1;
    QPushButton* back_;
    QPushButton* next_;
};

// A thumbnail with room around it for a frame, drawn there when `framed`
// (the right answer); the picture itself as it was, pixel for pixel.
QPixmap FramedThumbnail(const QPixmap& picture, bool framed);
// The frame's width in the thumbnail's logical pixels, and its colour.
inline constexpr int kThumbnailFrame = 4;
inline constexpr QRgb kThumbnailFrameColour = 0xff008c00;

// The lesson panel's size where it lies over an area (outside a pane): no
// wider than a third of it. In its pane the pane decides.
void SizeLessonPanel(QWidget& panel, const QWidget& area);

}  // namespace kalv
