/*
 * Gathers lesson pages from the running window and writes them out as one lesson file.
 * RecordedState turns a view, its fields and edits into a page state. AskAndRecord shows a dialog
 * and passes its answers to Record, which appends a page to lesson_ and tells so over the scene.
 * ChooseFileAndSave settles path, title and language before Save writes lesson_. Two members steer
 * the asking: titled_ says that title and language were set, path_ holds the last file written
 * successfully.
 */
#include "LessonRecorder.h"

#include "WriteFailure.h"

#include "Animation.h"
#include "Examples.h"
#include "LabOptions.h"
#include "OptionTable.h"
#include "Scenes.h"
#include "SceneMenu.h"
#include "PageDialog.h"

#include "OverlayStyle.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace kalv {

// Builds JSON keys and lets ReadLessonState make the state from them, so a recorded page passes
// through the same reading as a written one. motionItem must be an index into kMotions: it is cast
// to an unsigned type, so -1 would become a huge index.
LessonState RecordedState(const ViewState& view, const FieldValues& fields, int motionItem, const FrameEdits& edits)
{
    QJsonObject keys;
    // A view that is neither a known example nor the lab scene gets neither key.
    if (const Example* example = FindExample(view.ExampleId))
        keys[QStringLiteral("example")] = QLatin1String(example->number);
    else if (view.ExampleId == kLabZFight)
        keys[QStringLiteral("lab")] = QStringLiteral("zfight");
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"value1", fields.value1}, {"value2", fields.value2}, {"value3", fields.value3}, {"speed", fields.speed}};
    for (const auto& [name, value] : numbers)
        keys[QLatin1String(name)] = value;
    keys[QStringLiteral("motion")] = QLatin1String(kMotions.at(static_cast<std::size_t>(motionItem)).optionName);
    keys[QStringLiteral("angle")] = static_cast<double>(view.RotAngle);
    // The drag's turn as well: a mouse-turned scene is a different picture.
    if (!IsIdentityTurn(view.Turn)) {
        QStringList turn;
        // Nine significant digits bring a float back exactly when read: 0.1f is written as
        // 0.100000001.
        for (const float part : view.Turn)
            turn << QString::number(part, 'g', 9);
        keys[QStringLiteral("turn")] = turn.join(u',');
    }
    // The first two are stored inverted, and a flag that is off writes no key. With motion on,
    // perspective off and axes visible, only "parallel" and "axes" appear.
    const std::pair<const char*, bool> flags[] = {
        {"paused", !view.MotionEnabled}, {"parallel", !view.Perspective}, {"axes", view.AxesVisible}};
    for (const auto& [name, on] : flags)
        if (on)
            keys[QLatin1String(name)] = true;
    // The lab's keys as the command line writes them, numbers as JSON numbers.
    for (const auto& [name, text] : LabOptionTexts(edits)) {
        // A name without an entry in the option table keeps its value as text.
        const Option* option = FindOption(name);
        keys[name] = option && option->value == OptionValue::Number ? QJsonValue(text.toDouble()) : QJsonValue(text);
    }
    return ReadLessonState(keys).state;
}

// Without a noteArea the note lies over the window itself. The menu items start without text, so
// Retranslate must run after both exist.
LessonRecorder::LessonRecorder(SceneMenu& menu, QWidget& window, std::function<LessonState()> state,
                               std::function<Language()> language, std::function<RecordingFrame()> frame,
                               QWidget* noteArea)
    : QObject(&window), window_(window), state_(std::move(state)), language_(std::move(language)),
      frame_(std::move(frame)), note_(new QLabel(noteArea ? noteArea : &window)), hideNote_(new QTimer(this))
{
    MakeOverlay(note_);
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->hide();
    hideNote_->setSingleShot(true);
    hideNote_->setInterval(4000);
    connect(hideNote_, &QTimer::timeout, note_, &QWidget::hide);
    RecordItem = menu.AddItem({});
    SaveItem = menu.AddItem({});
    SaveItem->setEnabled(false);
    Retranslate();
    connect(RecordItem, &QAction::triggered, this, &LessonRecorder::AskAndRecord);
    connect(SaveItem, &QAction::triggered, this, &LessonRecorder::ChooseFileAndSave);
}

void LessonRecorder::Retranslate()
{
    RecordItem->setText(tr("Zustand als Lektionsseite aufnehmen …"));
    SaveItem->setText(tr("Lektion speichern …"));
}

void LessonRecorder::SetTitle(const QString& title, Language language)
{
    lesson_.title = title;
    lesson_.language = language;
    titled_ = true;
}

// Until SetTitle has run, each recording takes the interface language anew, so the last page
// recorded decides.
void LessonRecorder::Record(const QString& note, const std::optional<LessonQuestion>& question)
{
    if (!titled_)
        lesson_.language = language_();
    const LessonState state = state_();
    lesson_.pages.push_back({state, note, question});
    SaveItem->setEnabled(true);
    // Told over the scene: the page, its state as the command line names it, its question.
    QString told = tr("Seite %1 aufgenommen: %2")
                       .arg(lesson_.pages.size())
                       .arg(LessonStateArguments(state).join(u' '));
    if (question)
        told += tr(" – Frage: %1").arg(question->text);
    note_->setText(told);
    note_->adjustSize();
    QWidget* area = note_->parentWidget();
    // The width limit comes before the second adjustSize, and the move after it, because the
    // position is computed from the final size. In an area 900 wide the note gets at most 600 and
    // then starts at x = 150.
    note_->setMaximumWidth(area->width() * 2 / 3);
    note_->adjustSize();
    note_->move((area->width() - note_->width()) / 2, area->height() - note_->height() - 24);
    note_->show();
    note_->raise();
    // Starting a running timer restarts it, so a note that replaces another still gets its full
    // four seconds.
    hideNote_->start();
}

void LessonRecorder::AskAndRecord()
{
    const LessonState now = state_();
    // Points into lesson_.pages. Record appends there, so it runs only once the dialog has closed.
    const LessonState* before = lesson_.pages.empty() ? nullptr : &lesson_.pages.back().state;
    PageDialog dialog(now, before, &window_, FrameNow());
    if (dialog.exec() == QDialog::Accepted)
        Record(dialog.Note(), dialog.Question());
}

// Returns an empty string on success, else the reason, which the user has then already been shown.
// A title filled in from the file name leaves titled_ false, so ChooseFileAndSave still asks for
// one.
QString LessonRecorder::Save(const QString& path)
{
    if (lesson_.title.isEmpty())
        lesson_.title = QFileInfo(path).fileName().remove(QLatin1String(kLessonSuffix));
    const QString reason = SaveLesson(lesson_, path);
    if (reason.isEmpty()) {
        // Set only after a successful write: a first save that failed asks for the title again on
        // the next try.
        path_ = path;
        return reason;
    }
    // Window-modal but not blocking, as for a picture: the scene goes on.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Lektion speichern"),
                                tr("%1 wurde nicht gespeichert: %2").arg(ShownName(path), reason), QMessageBox::Ok, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return reason;
}

void LessonRecorder::ChooseFileAndSave()
{
    QString path = QFileDialog::getSaveFileName(&window_, tr("Lektion speichern"), path_,
                                                tr("Lektionen (*.kalv.json)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(kLessonSuffix)))
        path += QLatin1String(kLessonSuffix);
    // Asked once for each file: saving the same file again keeps them.
    if (!titled_ || path != path_) {
        // Offers the title already held, even one from a failed save, before falling back to the
        // file name.
        const QString title = lesson_.title.isEmpty() ? QFileInfo(path).fileName().remove(QLatin1String(kLessonSuffix))
                                                      : lesson_.title;
        LessonTitleDialog dialog(title, titled_ ? lesson_.language : language_(), &window_);
        if (dialog.exec() != QDialog::Accepted)
            return;
        SetTitle(dialog.Title(), dialog.ChosenLanguage());
    }
    // The result can be dropped, since Save reports a failure itself.
    Save(path);
}

}  // namespace kalv
