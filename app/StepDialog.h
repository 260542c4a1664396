#pragma once
// The small dialog "Zustand als Lektionsschritt aufnehmen" opens: the note
// beside the scene and, if wanted, a question about the step. "Welches
// Bild?" offers the step before and this one; "Welches Objekt gewinnt
// dieses Pixel?" a pixel and the objects (with "keins / Hintergrund").

#include "Lesson.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace kalv {

class StepDialog : public QDialog {
    Q_OBJECT
public:
    // before: the step recorded last, or none (then no picture question).
    StepDialog(const LessonState& now, const LessonState* before, QWidget* parent);

    QString Note() const;
    std::optional<LessonQuestion> Question() const;

    void accept() override;

    QPlainTextEdit* NoteEdit;
    QComboBox* KindChoice;
    QLineEdit* TextEdit;
    QLineEdit* PixelEdit;
    QLineEdit* ObjectsEdit;
    QSpinBox* AnswerChoice;

private:
    void FollowKind();
    QStringList Objects() const;

    LessonState now_;
    std::optional<LessonState> before_;
    QLabel* problem_;
};

}  // namespace kalv
