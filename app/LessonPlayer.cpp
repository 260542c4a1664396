#include "LessonPlayer.h"

#include "BuiltInLessons.h"
#include "CarriedState.h"
#include "HistoryText.h"
#include "LessonMarks.h"
#include "LessonPanel.h"
#include "LessonPictures.h"
#include "SceneMenu.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <vector>

namespace kalv {
namespace {

// Object names are keys in a lesson (the scene's German names); shown translated.
QStringList ObjectNames(const QStringList& keys)
{
    QStringList names;
    for (const QString& key : keys)
        names << ObjectName(key.toStdString());
    return names;
}

}  // namespace

LessonPlayer::LessonPlayer(SceneMenu& menu, QWidget& area, LessonWindow window)
    : QObject(&area), area_(area), window_(std::move(window)), cover_(new SceneCover(&area)),
      mark_(new PixelMark(&area))
{
    panel_ = new LessonPanel(&area);  // after the cover: it lies over it
    OpenItem = menu.AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_L));
    LessonsMenu = menu.AddSubmenu({});
    NextItem = menu.AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    BackItem = menu.AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    EndItem = menu.AddItem({});
    for (QAction* item : {NextItem, BackItem, EndItem})
        item->setEnabled(false);
    Retranslate();
    connect(OpenItem, &QAction::triggered, this, &LessonPlayer::ChooseFile);
    connect(LessonsMenu, &QMenu::triggered, this, [this](QAction* item) { Open(item->data().toString()); });
    connect(NextItem, &QAction::triggered, this, &LessonPlayer::Next);
    connect(BackItem, &QAction::triggered, this, &LessonPlayer::Back);
    connect(EndItem, &QAction::triggered, this, &LessonPlayer::End);
    connect(panel_, &LessonPanel::returnRequested, this, &LessonPlayer::Return);
    connect(panel_, &LessonPanel::nextRequested, this, &LessonPlayer::Next);
    connect(panel_, &LessonPanel::backRequested, this, &LessonPlayer::Back);
    connect(panel_, &LessonPanel::answerGiven, this,
            [this](int choice, Confidence confidence, const QString& reason) { Answer(choice, confidence, reason); });
}

void LessonPlayer::Retranslate()
{
    OpenItem->setText(tr("Lektion öffnen …"));
    LessonsMenu->setTitle(tr("Lektionen"));
    NextItem->setText(tr("Nächste Lektionsseite"));
    BackItem->setText(tr("Vorige Lektionsseite"));
    EndItem->setText(tr("Lektion beenden"));
    FillLessonsMenu();
    panel_->Retranslate();
    if (lesson_ && asking_) {
        const LessonQuestion& question = *lesson_->pages[static_cast<std::size_t>(page_)].question;
        if (question.kind == LessonQuestion::Kind::Pixel)
            panel_->RenameWords(ObjectNames(question.objects));
    }
}

QWidget* LessonPlayer::Cover() const
{
    return cover_;
}

void LessonPlayer::FillLessonsMenu()
{
    // Retitled in place when the language changes: an item stays the same item.
    const std::vector<BuiltInLesson> lessons = BuiltInLessons(window_.language());
    QList<QAction*> items = LessonsMenu->actions();
    // Item i belongs to lesson i. With five items and three lessons the last two are deleted,
    // which also takes them off the menu.
    while (items.size() > static_cast<qsizetype>(lessons.size()))
        delete items.takeLast();
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        QAction* item = i < static_cast<std::size_t>(items.size()) ? items[static_cast<qsizetype>(i)]
                                                                    : LessonsMenu->addAction(QString());
        item->setText(lessons[i].title);
        item->setData(lessons[i].path);
    }
}

void LessonPlayer::ChooseFile()
{
    const QString path = QFileDialog::getOpenFileName(&area_, tr("Lektion öffnen"), QFileInfo(path_).path(),
                                                      tr("Lektionen (*.kalv.json);;Alle Dateien (*)"));
    if (!path.isEmpty())
        Open(path);
}

void LessonPlayer::Tell(const QString& message)
{
    lastError_ = message;
    // Not blocking: the window and the lesson open before stay usable.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Lektion"), message, QMessageBox::Ok, area_.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool LessonPlayer::Open(const QString& path, int page)
{
    LessonRead read = LoadLesson(path);
    if (!read.lesson) {
        Tell(read.error);
        return false;
    }
    const int count = static_cast<int>(read.lesson->pages.size());
    if (page < 0 || page >= count) {
        Tell(tr("%1: die Lektion hat %2 Seiten, keine %3.").arg(QFileInfo(path).fileName()).arg(count).arg(page + 1));
        return false;
    }
    // Read and checked first: a file that cannot open asks nothing.
    if (!MayEnd([this, path, page] { Open(path, page); }))
        return false;
    lastError_.clear();
    lesson_ = std::move(read.lesson);
    path_ = path;
    hash_ = LessonFileHash(path);
    answers_.clear();
    unsaved_ = false;
    panel_->ShowScore(0, 0);
    panel_->show();
    panel_->raise();
    EndItem->setEnabled(true);
    GoTo(page);
    emit lessonChanged();
    return true;
}

void LessonPlayer::SetPicture(QWidget& pictureArea, const DrawingSurface& surface)
{
    cover_->SetPicture(&pictureArea);
    mark_->SetPicture(&pictureArea, &surface);
}

void LessonPlayer::End()
{
    if (MayEnd())
        Close();
}

bool LessonPlayer::MayEnd(std::function<void()> then)
{
    if (!lesson_ || !unsaved_)
        return true;
    if (question_)
        return false;  // asked already: that answer decides
    // Not blocking, as the other messages: the lesson stays usable behind it.
    auto* box = new QMessageBox(QMessageBox::Question, tr("Lektion beenden"),
                                tr("Die Antworten in „%1“ sind noch nicht gespeichert.").arg(lesson_->title),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, area_.window());
    box->setInformativeText(tr("Vorher speichern?"));
    box->button(QMessageBox::Save)->setText(tr("Speichern …"));
    box->button(QMessageBox::Discard)->setText(tr("Verwerfen"));
    box->button(QMessageBox::Cancel)->setText(tr("Abbrechen"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    question_ = box;
    connect(box, &QMessageBox::finished, this, [this, box, then = std::move(then)] {
        const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
        question_ = nullptr;
        if (chosen == QMessageBox::Save) {
            if (!save_ || !save_())
                return;  // not written: the lesson stays with its answers
        } else if (chosen != QMessageBox::Discard) {
            return;
        }
        Close();
        if (then)
            then();
    });
    box->open();
    return false;
}

void LessonPlayer::Close()
{
    if (!lesson_)
        return;
    if (question_)
        question_->close();  // nothing left to ask about
    lesson_.reset();
    answers_.clear();
    unsaved_ = false;
    asking_ = false;
    expected_.reset();
    left_ = false;
    cover_->Cover(false);
    mark_->Unmark();
    panel_->Clear();
    panel_->hide();
    for (QAction* item : {NextItem, BackItem, EndItem})
        item->setEnabled(false);
    window_.revealingToolsAvailable(true);
    emit lessonChanged();
}

void LessonPlayer::Expect(int page)
{
    if (page >= 0)
        expected_ = StartStateFor(lesson_->pages[static_cast<std::size_t>(page)].state.options);
    else
        expected_.reset();
    left_ = false;
    panel_->ShowSceneLeft(-1);
}

void LessonPlayer::FollowScene()
{
    if (!lesson_ || !expected_ || !window_.scene)
        return;
    const bool same = SameScene(*expected_, window_.scene());
    if (!same && !left_)
        Leave();
    else if (same && left_)
        Return();  // set back by hand: the GL state the pages before hand on comes back too
}

void LessonPlayer::Leave()
{
    left_ = true;
    mark_->Unmark();
    panel_->ShowSceneLeft(page_);
}

void LessonPlayer::Return()
{
    if (!lesson_)
        return;
    expected_.reset();  // the frames drawn on the way are the lesson's own
    Replay(page_);
    if (!asking_) {
        Reveal();
        return;
    }
    ShowPageBefore();
    MarkPixel();
}

void LessonPlayer::ShowPageBefore()
{
    if (page_ == 0) {
        Expect(-1);  // covered: no scene stands for the question
        return;
    }
    // A jump draws only the pages whose GL state counts: one that writes
    // none (the title) is left out, and the question would stand on an
    // earlier page's scene. Drawn now it changes no carried state.
    const LessonState& before = lesson_->pages[static_cast<std::size_t>(page_ - 1)].state;
    if (window_.scene && !SameScene(StartStateFor(before.options), window_.scene()))
        ShowState(before);
    Expect(page_ - 1);
}

void LessonPlayer::MarkPixel()
{
    const LessonPage& page = lesson_->pages[static_cast<std::size_t>(page_)];
    if (page.question && page.question->kind == LessonQuestion::Kind::Pixel && (asking_ || answers_.count(page_)))
        mark_->Mark(page.question->pixel, !page.state.options.parallel, page.question->frame);
    else
        mark_->Unmark();
}

void LessonPlayer::Next()
{
    // Walking on: the scene shows the page before, as a question wants it.
    // From a scene gone elsewhere, the pages before are drawn again.
    if (lesson_ && page_ + 1 < static_cast<int>(lesson_->pages.size()))
        left_ ? GoTo(page_ + 1) : Enter(page_ + 1);
}

void LessonPlayer::Back()
{
    if (lesson_ && page_ > 0)
        GoTo(page_ - 1);
}

void LessonPlayer::GoTo(int page)
{
    if (!lesson_ || page < 0 || page >= static_cast<int>(lesson_->pages.size()))
        return;
    // Any jump starts again from the first page: what a page shows depends
    // on the GL state the pages before it leave.
    expected_.reset();
    Replay(page);
    Enter(page);
}

void LessonPlayer::Enter(int page)
{
    page_ = page;
    asking_ = false;
    cover_->Cover(false);
    mark_->Unmark();
    Expect(-1);
    panel_->ShowPage(lesson_->title, page_, static_cast<int>(lesson_->pages.size()));
    if (lesson_->pages[static_cast<std::size_t>(page_)].question && !answers_.count(page_))
        Ask();
    else
        Reveal();
}

void LessonPlayer::Replay(int page)
{
    window_.restartFrames();
    std::vector<const LessonState*> before;
    for (int i = 0; i < page; ++i)
        before.push_back(&lesson_->pages[static_cast<std::size_t>(i)].state);
    // Only the pages whose GL state still stands at `page`, one frame each:
    // drawn in order they leave what all of them drawn until still would
    // (a frame writes what it writes from its own inputs; the second frame
    // only makes its picture still, and these pictures pass unseen).
    for (const LessonState* state : StatesThatCount(before)) {
        window_.applyState(state->options);
        window_.redraw();
    }
}

void LessonPlayer::ShowState(const LessonState& state)
{
    window_.applyState(state.options);
    // Until still: two frames with the same inputs leave the GL state every later one does.
    window_.redraw();
    window_.redraw();
}

void LessonPlayer::Ask()
{
    asking_ = true;
    window_.revealingToolsAvailable(false);
    NextItem->setEnabled(false);
    BackItem->setEnabled(page_ > 0);
    panel_->NextButton()->setEnabled(false);
    const LessonQuestion& question = *lesson_->pages[static_cast<std::size_t>(page_)].question;
    if (page_ == 0)
        cover_->Cover(true);  // no page before whose picture could stand in
    panel_->raise();
    if (question.kind == LessonQuestion::Kind::Picture) {
        std::vector<QPixmap> pictures;
        for (const QImage& thumbnail : ChoiceThumbnails(*lesson_, page_))
            pictures.push_back(QPixmap::fromImage(thumbnail));
        panel_->AskPictures(question.text, pictures);
    } else {
        MarkPixel();
        panel_->AskWords(question.text, ObjectNames(question.objects));
    }
    ShowPageBefore();  // what stands on screen while the question is open
}

void LessonPlayer::Answer(int choice, Confidence confidence, const QString& reason)
{
    if (!asking_)
        return;
    const LessonQuestion& question = *lesson_->pages[static_cast<std::size_t>(page_)].question;
    if (choice < 0 || choice >= question.ChoiceCount())
        return;
    answers_[page_] = {page_, choice, confidence, reason, choice == question.answer, QDateTime::currentDateTimeUtc()};
    unsaved_ = true;
    if (left_) {
        // The page's picture follows the pages before it, not where the scene went.
        expected_.reset();
        Replay(page_);
    }
    Reveal();
    emit lessonChanged();
}

LessonResult LessonPlayer::Result(const QString& student) const
{
    LessonResult result;
    if (!lesson_)
        return result;
    result.lessonFile = QFileInfo(path_).fileName();
    result.lessonHash = hash_;
    result.lessonTitle = lesson_->title;
    result.student = student;
    result.saved = QDateTime::currentDateTimeUtc();
    for (const auto& [page, answer] : answers_)
        result.answers.push_back(answer);
    return result;
}

void LessonPlayer::Reveal()
{
    asking_ = false;
    cover_->Cover(false);
    expected_.reset();
    ShowState(lesson_->pages[static_cast<std::size_t>(page_)].state);
    window_.revealingToolsAvailable(true);
    const int count = static_cast<int>(lesson_->pages.size());
    NextItem->setEnabled(page_ + 1 < count);
    BackItem->setEnabled(page_ > 0);
    panel_->NextButton()->setEnabled(page_ + 1 < count);
    const LessonPage& page = lesson_->pages[static_cast<std::size_t>(page_)];
    const auto given = answers_.find(page_);
    if (!page.question || given == answers_.end()) {
        panel_->ShowNote(page.note);
    } else {
        QStringList history;
        if (page.question->kind == LessonQuestion::Kind::Pixel) {
            history << tr("Pixel-Geschichte von %1,%2:").arg(page.question->pixel.x()).arg(page.question->pixel.y());
            history << DescribeHistory(PagePixelHistory(*lesson_, page_));
        }
        panel_->ShowNote(page.note, given->second.choice, page.question->answer, history);
    }
    panel_->ShowScore(RightAnswers(), static_cast<int>(answers_.size()));
    MarkPixel();
    Expect(page_);
}

int LessonPlayer::RightAnswers() const
{
    int right = 0;
    for (const auto& [page, answer] : answers_)
        right += answer.right ? 1 : 0;
    return right;
}

}  // namespace kalv
