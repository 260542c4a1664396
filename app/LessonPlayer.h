#pragma once
// Lessons in the window: opening one ("Lektion öffnen …", Ctrl+L, the
// built-in "Lektionen", the command line), walking through its pages
// (Strg+Bild ab / Strg+Bild auf: the plain keys belong to stepping through
// a frame) and its questions. A page's state reaches the window as a fresh
// start with the same options would set it; a question is asked before
// its page is shown, with the scene still showing the page before (or
// covered on the first page) and the tools that would tell the answer
// unavailable. When the scene on screen leaves the page's (another example,
// Value1, the projection, a drag …: SameScene), the ring and the texts
// about the picture give way until the page is back, by the pane's button
// or by hand.

#include "Language.h"
#include "Lesson.h"
#include "LessonResult.h"
#include "StartState.h"

#include <QDateTime>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace kalv {

class LessonPanel;
class DrawingSurface;
class PixelMark;
class SceneCover;
class SceneMenu;

// What the lesson needs of the window.
struct LessonWindow {
    std::function<void(const CommandLineOptions&)> applyState;  // as a fresh start would set it
    std::function<void()> redraw;                               // draws and presents a frame now
    std::function<bool()> restartFrames;                        // a fresh GL context
    std::function<void(bool)> revealingToolsAvailable;          // depth view, history, state panel
    std::function<Language()> language;                         // of the interface
    // On screen now, as a start with it would be; without it the scene is not followed.
    std::function<StartState()> scene;
};

class LessonPlayer : public QObject {
    Q_OBJECT
public:
    // area: the widget the drawing surface fills, parent of the panel.
    LessonPlayer(SceneMenu& menu, QWidget& area, LessonWindow window);

    // Opens the lesson at page `page` (from 0). On failure a message names
    // the file, the page and the key; the lesson open before stays. With
    // answers of that one still unsaved it asks first (MayEnd): false
    // while asking, the lesson opened once the answers are saved or given up.
    bool Open(const QString& path, int page = 0);
    void GoTo(int page);
    void Next();
    void Back();
    // The prediction given for the question open now: it is shown and kept.
    void Answer(int choice, Confidence confidence = Confidence::Guessed, const QString& reason = {});

    void Retranslate();

    bool HasLesson() const { return lesson_.has_value(); }
    const std::optional<kalv::Lesson>& Lesson() const { return lesson_; }
    int Page() const { return page_; }
    bool Asking() const { return asking_; }
    int RightAnswers() const;
    // The answers given so far as a result file holds them, for this learner.
    LessonResult Result(const QString& student) const;
    bool HasAnswers() const { return !answers_.empty(); }
    // Answers given since the last save (or since the lesson opened).
    bool Unsaved() const { return unsaved_; }
    void AnswersSaved() { unsaved_ = false; }
    // How answers are saved when the lesson would end without them: the
    // usual dialogs; true once written.
    void SetSaving(std::function<bool()> save) { save_ = std::move(save); }
    // Whether the lesson may end now: yes with nothing unsaved. Else it asks
    // (save, discard, cancel) without blocking and says no; saved or
    // discarded, the lesson ends and `then` runs; cancelled, all stays.
    bool MayEnd(std::function<void()> then = {});
    // The question open now, if any.
    QMessageBox* EndQuestion() const { return question_; }
    // "Lektion beenden": ends once MayEnd allows.
    void End();
    const QString& Path() const { return path_; }
    const QString& LastError() const { return lastError_; }
    LessonPanel* Panel() const { return panel_; }
    // The drawing surface and the widget it fills, where the ring and the
    // cover lie.
    void SetPicture(QWidget& pictureArea, const DrawingSurface& surface);
    // Ends the lesson now, unsaved answers and all: the tools it put away
    // come back, and nothing of it stays on screen.
    void Close();
    // A frame was presented: whether the scene is still the page's.
    void FollowScene();
    // The scene no longer the page's (and the ring and the texts about it put away).
    bool SceneLeft() const { return left_; }
    // Back to the page from wherever the scene went, the GL state the pages
    // before it hand on included.
    void Return();
    QWidget* Cover() const;

signals:
    // A lesson opened, or an answer given.
    void lessonChanged();

public:
    QAction* OpenItem = nullptr;
    QMenu* LessonsMenu = nullptr;
    QAction* NextItem = nullptr;
    QAction* BackItem = nullptr;
    QAction* EndItem = nullptr;

private:
    void ChooseFile();
    void FillLessonsMenu();
    void Tell(const QString& message);
    // From a fresh context, the GL state the pages before `page` leave, each
    // drawn until still; only those drawn whose state still stands
    // (CarriedState.h), one frame each, which leaves the same.
    void Replay(int page);
    void ShowState(const LessonState& state);
    // Shows page `page` from what the scene shows now: its question first, if any.
    void Enter(int page);
    void Ask();
    void Reveal();
    // The ring around the question's pixel, while the page's picture or the one before it shows.
    void MarkPixel();
    // The scene the lesson stands for on screen now: page `page`'s (none below 0).
    void Expect(int page);
    void Leave();
    // The page before the question's on screen, as the question stands on it.
    void ShowPageBefore();

    QWidget& area_;
    LessonWindow window_;
    LessonPanel* panel_;
    SceneCover* cover_;
    PixelMark* mark_;
    std::optional<kalv::Lesson> lesson_;
    QString path_;
    int page_ = 0;
    bool asking_ = false;
    std::optional<StartState> expected_;  // none while covered, or while the lesson draws
    bool left_ = false;
    QString hash_;                          // of the lesson file's bytes as opened
    std::map<int, ResultAnswer> answers_;  // by page
    bool unsaved_ = false;
    std::function<bool()> save_;
    QPointer<QMessageBox> question_;
    QString lastError_;
};

}  // namespace kalv
