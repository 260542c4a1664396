#pragma once
// A teacher builds a lesson in the window: "Zustand als Lektionsschritt
// aufnehmen" adds the scene's state as a step (a small dialog asks for the
// note and, if wanted, a question), "Lektion speichern …" writes the steps
// recorded so far. No JSON to touch.

#include "Lesson.h"
#include "Render.h"
#include "ViewState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class SceneMenu;

// The window's state as a step's state: the keys a fresh start with the
// same options reads back, read by the command line's own parser.
// motionItem: the "Bewegungen" item chosen.
LessonState RecordedState(const ViewState& view, const FieldValues& fields, int motionItem);

class LessonRecorder : public QObject {
    Q_OBJECT
public:
    // state: the window's state now; language: the interface's.
    LessonRecorder(SceneMenu& menu, QWidget& window, std::function<LessonState()> state,
                   std::function<Language()> language);

    // Adds the state now as a step with this note and question.
    void Record(const QString& note, const std::optional<LessonQuestion>& question = std::nullopt);
    // Writes the steps recorded; empty on success, else the reason (also told).
    QString Save(const QString& path);

    void Retranslate();

    QAction* RecordItem = nullptr;
    QAction* SaveItem = nullptr;

private:
    void AskAndRecord();
    void ChooseFileAndSave();

    QWidget& window_;
    std::function<LessonState()> state_;
    std::function<Language()> language_;
    kalv::Lesson lesson_;
    QString path_;
};

}  // namespace kalv
