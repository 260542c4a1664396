#pragma once
// The lesson open in the window for the classroom: "Antworten speichern …"
// writes the learner's predictions as a result file, "Klassenergebnis …"
// shows a class's result files for this lesson as a chart, "Arbeitsblatt
// drucken …" and "Lösungen drucken …" write the lesson as a PDF to print.

#include "LessonHandouts.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace kalv {

class ClassChart;
class LessonPlayer;
class SceneMenu;

class LessonClassroom : public QObject {
    Q_OBJECT
public:
    LessonClassroom(SceneMenu& menu, QWidget& window, LessonPlayer& lessons);

    // Each writes whole or not at all; empty on success, else the reason (also told).
    QString SaveAnswers(const QString& path, const QString& student);
    QString SaveHandout(Handout handout, const QString& path);
    // The chart of these result files (folders: the result files in them),
    // shown without blocking; owned by the window, closed with it.
    ClassChart* ShowClassResults(const QStringList& paths);

    void Retranslate();

    QAction* SaveAnswersItem = nullptr;
    QAction* ClassResultsItem = nullptr;
    QAction* WorksheetItem = nullptr;
    QAction* AnswerKeyItem = nullptr;

private:
    void FollowLesson();
    // The usual dialogs: the learner's name, the file. True once written.
    bool AskAndSaveAnswers();
    void ChooseResults();
    void ChooseAndSaveHandout(Handout handout);
    QString Folder() const;
    QString Told(const QString& title, const QString& path, const QString& reason);

    QWidget& window_;
    LessonPlayer& lessons_;
    QString student_;
};

}  // namespace kalv
