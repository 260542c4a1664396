#pragma once
// The small dialog "Zustand als Lektionsseite aufnehmen" opens: the note
// beside the scene and, if wanted, a question about the page. "Welches
// Bild?" offers the page before and this one; "Welches Objekt gewinnt
// dieses Pixel?" a pixel of the frame as it is shown (the open probe's, or
// one clicked in the frame's picture) and the objects, named in the
// interface's language and stored as the scene's keys, each once, with
// "keins / Hintergrund". LessonTitleDialog asks a new file's title and
// language once.

#include "Lesson.h"

#include <QDialog>
#include <QImage>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace kalv {

// What the window shows while a page is recorded.
struct RecordingFrame {
    QImage picture;               // the frame as shown, for a click on a pixel; may be null
    QSize size = kLessonFrame;    // the frame's own pixels
    std::optional<QPoint> probe;  // the open probe's pixel in the frame, origin top left
    QStringList objects;          // keys of the objects whose fragments reach the probe's pixel
    QString winner;               // the key of the object the probe's pixel shows, or kNoObject
};

class PageDialog : public QDialog {
    Q_OBJECT
public:
    // before: the page recorded last, or none (then no picture question).
    PageDialog(const LessonState& now, const LessonState* before, QWidget* parent,
               const RecordingFrame& frame = RecordingFrame{});

    QString Note() const;
    std::optional<LessonQuestion> Question() const;
    // A pixel of the frame as picked in its picture (the frame's own pixels).
    void PickPixel(QPoint pixel);
    // Where a click at `at` in the picture shown lies in the frame.
    QPoint FramePixelAt(QPoint at) const;

    void accept() override;

    QPlainTextEdit* NoteEdit;
    QComboBox* KindChoice;
    QLineEdit* TextEdit;
    QLineEdit* PixelEdit;
    QLineEdit* ObjectsEdit;
    QSpinBox* AnswerChoice;
    QLabel* FramePicture;  // click: the pixel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowKind();
    QStringList Objects() const;

    LessonState now_;
    std::optional<LessonState> before_;
    RecordingFrame frame_;
    QLabel* problem_;
};

class LessonTitleDialog : public QDialog {
    Q_OBJECT
public:
    LessonTitleDialog(const QString& title, Language language, QWidget* parent);
    QString Title() const;
    Language ChosenLanguage() const;
    void accept() override;

    QLineEdit* TitleEdit;
    QComboBox* LanguageChoice;
};

}  // namespace kalv
