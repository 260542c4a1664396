#pragma once
// A teacher builds a lesson in the window: "Zustand als Lektionsseite
// aufnehmen" adds the scene's state as a page (a small dialog asks for the
// note and, if wanted, a question), "Lektion speichern …" writes the pages
// recorded so far (its title and language asked once per file). A note
// over the scene confirms each page recorded. No JSON to touch.

#include "Lesson.h"
#include "PageDialog.h"
#include "FrameCalls.h"
#include "Render.h"
#include "ViewState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QTimer;
class QWidget;

namespace kalv {

class SceneMenu;

// The window's state as a page's state: the keys a fresh start with the
// same options reads back, read by the command line's own parser.
// motionItem: the "Bewegungen" item chosen; edits: the frame's edits in
// force (the calls pane's and a page's), which a page holds as the lab's keys.
LessonState RecordedState(const ViewState& view, const FieldValues& fields, int motionItem,
                          const FrameEdits& edits = {});

class LessonRecorder : public QObject {
    Q_OBJECT
public:
    // state: the window's state now; language: the interface's; frame: the
    // frame shown and the open probe; noteArea: where the confirming note lies.
    LessonRecorder(SceneMenu& menu, QWidget& window, std::function<LessonState()> state,
                   std::function<Language()> language, std::function<RecordingFrame()> frame = {},
                   QWidget* noteArea = nullptr);

    // Adds the state now as a page with this note and question.
    void Record(const QString& note, const std::optional<LessonQuestion>& question = std::nullopt);
    // Writes the pages recorded; empty on success, else the reason (also told).
    QString Save(const QString& path);
    const kalv::Lesson& Recorded() const { return lesson_; }
    // The title and language of the file being recorded (asked once per file).
    void SetTitle(const QString& title, Language language);
    // The frame and probe the page dialog starts from.
    RecordingFrame FrameNow() const { return frame_ ? frame_() : RecordingFrame{}; }
    QLabel* Note() const { return note_; }

    void Retranslate();

    QAction* RecordItem = nullptr;
    QAction* SaveItem = nullptr;

private:
    void AskAndRecord();
    void ChooseFileAndSave();

    QWidget& window_;
    std::function<LessonState()> state_;
    std::function<Language()> language_;
    std::function<RecordingFrame()> frame_;
    kalv::Lesson lesson_;
    bool titled_ = false;  // title and language chosen for this file
    QString path_;
    QLabel* note_;
    QTimer* hideNote_;
};

}  // namespace kalv
