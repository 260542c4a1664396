#pragma once
// The lesson beside the scene: its title, where the learner is ("Schritt 2
// von 6"), the question with its choices, the answer's verdict, the note
// and the right answers so far. A pane beside the drawing area, like
// the tools' panels; it only shows and reports, LessonPlayer decides.
// Keys while a choice has the focus: 1-8 choose, arrows move, Enter or
// Space chooses the focused one.

#include "ScrollingPanel.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kalv {

class LessonPanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit LessonPanel(QWidget* area);

    // A step: what is known before any question (the note waits for the answer).
    void ShowStep(const QString& title, int step, int count);
    // Choices as pictures (thumbnails) or as words; the first choice gets the focus.
    void AskPictures(const QString& question, const std::vector<QPixmap>& pictures);
    void AskWords(const QString& question, const QStringList& words);
    // The step without a question, or after its answer (chosen < 0: none asked).
    void ShowNote(const QString& note, int chosen = -1, int right = -1, const QStringList& history = {});
    void ShowScore(int right, int asked);

    int ChoiceCount() const { return static_cast<int>(choices_.size()); }
    QAbstractButton* Choice(int index) const { return choices_.at(static_cast<std::size_t>(index)); }
    QString QuestionText() const;
    QString VerdictText() const;
    QString NoteText() const;
    QString HistoryText() const;
    QString PositionText() const;
    QString ScoreText() const;
    QPushButton* NextButton() const { return next_; }
    // Its size is SizeLessonPanel's, at every text size.
    void FitContent() override
    {
        SettleContent();
        Place();
    }

signals:
    void choiceMade(int index);
    void backRequested();
    void nextRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearChoices();
    void AddChoice(QAbstractButton* button);
    void Place();

    QWidget& area_;
    QLabel* title_;
    QLabel* position_;
    QLabel* question_;
    QGridLayout* choiceGrid_;
    std::vector<QAbstractButton*> choices_;
    QLabel* verdict_;
    QLabel* note_;
    QLabel* history_;
    QLabel* score_;
    QPushButton* back_;
    QPushButton* next_;
};

// The lesson panel's size where it lies over an area (outside a pane): no
// wider than a third of it. In its pane the pane decides.
void SizeLessonPanel(QWidget& panel, const QWidget& area);

}  // namespace kalv
