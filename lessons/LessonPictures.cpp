#include "LessonPictures.h"

#include "CarriedState.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "StartState.h"

#include <QCoreApplication>

#include <vector>

namespace kalv {
namespace {

// The target's frames through `layer` (nullptr: none) while it lives, then
// through the one before: a page's frames have only the page's edits.
class EditedFrames {
public:
    EditedFrames(HeadlessTarget& target, CallLayer* layer) : target_(target), before_(target.Calls())
    {
        target_.SetCallLayer(layer);
    }
    ~EditedFrames() { target_.SetCallLayer(before_); }
    EditedFrames(const EditedFrames&) = delete;
    EditedFrames& operator=(const EditedFrames&) = delete;

private:
    HeadlessTarget& target_;
    CallLayer* before_;
};

// A state's frame until its picture stands still: what the frames after a
// change draw depends on the GL state the frame before left, and two
// frames with the same inputs reach the state every later one leaves.
// A page's lab edits are its frames' calls as edited: they go through a
// layer with them, as --depth-func and the others' frames do. What the
// added calls set stays for the pages after, as a call written into the
// example would.
void DrawFrames(HeadlessTarget& target, const LessonState& state, int frames)
{
    StartState start = StartStateFor(state.options);
    CallLayer edits(start.edits);
    const EditedFrames edited(target, start.edits.Any() ? &edits : nullptr);
    for (int frame = 0; frame < frames; ++frame)
        if (!target.Draw(start.view, start.fields))
            throw GLBindingError(
                QCoreApplication::translate("Lesson", "Das Lektionsbild konnte nicht gezeichnet werden.").toStdString());
}

void DrawUntilStill(HeadlessTarget& target, const LessonState& state)
{
    DrawFrames(target, state, 2);
}

std::vector<const LessonState*> PagesBefore(const Lesson& lesson, int page)
{
    std::vector<const LessonState*> before;
    for (int i = 0; i < page; ++i)
        before.push_back(&lesson.pages.at(static_cast<std::size_t>(i)).state);
    return before;
}

// What the states of `before` leave, drawn into target: only the ones
// whose writes still stand after the last (CarriedState.h), one frame each:
// what a frame writes it writes with a value from its own inputs, so the
// second frame that makes its picture still leaves the same state again.
// The frames drawn.
int DrawForWhatTheyLeave(HeadlessTarget& target, const std::vector<const LessonState*>& before)
{
    const std::vector<const LessonState*> counting = StatesThatCount(before);
    for (const LessonState* earlier : counting)
        DrawFrames(target, *earlier, 1);
    return static_cast<int>(counting.size());
}

QImage PictureAfter(const std::vector<const LessonState*>& before, const LessonState& state, ClientSize size)
{
    HeadlessTarget target(size);
    DrawForWhatTheyLeave(target, before);
    DrawUntilStill(target, state);
    return target.RgbImage();
}

}  // namespace

int DrawPagesBefore(HeadlessTarget& target, const Lesson& lesson, int page)
{
    return DrawForWhatTheyLeave(target, PagesBefore(lesson, page));
}

QImage PagePicture(const Lesson& lesson, int page, ClientSize size)
{
    return PictureAfter(PagesBefore(lesson, page), lesson.pages.at(static_cast<std::size_t>(page)).state, size);
}

QImage ChoicePicture(const Lesson& lesson, int page, int choice, ClientSize size)
{
    const LessonQuestion& question = lesson.pages.at(static_cast<std::size_t>(page)).question.value();
    const PictureChoice& picture = question.pictures.at(static_cast<std::size_t>(choice));
    std::vector<const LessonState*> before = PagesBefore(lesson, page);
    if (picture.after) {
        before.clear();
        for (const LessonState& state : *picture.after)
            before.push_back(&state);
    }
    return PictureAfter(before, picture.state, size);
}

std::vector<QImage> ChoiceThumbnails(const Lesson& lesson, int page)
{
    static constexpr QSize kThumbnail{200, 156};
    const LessonQuestion& question = lesson.pages.at(static_cast<std::size_t>(page)).question.value();
    std::vector<QImage> thumbnails;
    for (int i = 0; i < question.ChoiceCount(); ++i)
        thumbnails.push_back(ChoicePicture(lesson, page, i, CommandLineOptions{}.size)
                                 .scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return thumbnails;
}

PixelHistory PagePixelHistory(const Lesson& lesson, int page)
{
    const LessonQuestion& question = lesson.pages.at(static_cast<std::size_t>(page)).question.value();
    const ClientSize size{question.frame.width(), question.frame.height()};
    HeadlessTarget target(size);
    DrawPagesBefore(target, lesson, page);
    const LessonState& state = lesson.pages.at(static_cast<std::size_t>(page)).state;
    DrawUntilStill(target, state);
    StartState start = StartStateFor(state.options);
    CallLayer edits(start.edits);
    const EditedFrames edited(target, start.edits.Any() ? &edits : nullptr);
    return TakePixelHistory(target, start.view, start.fields, question.pixel.x(), size.height - 1 - question.pixel.y());
}

QString PixelWinner(const Lesson& lesson, int page)
{
    QString winner = QString::fromLatin1(kNoObject);
    for (const FragmentStep& fragment : PagePixelHistory(lesson, page).steps)
        if (fragment.outcome == Outcome::Written)
            winner = QString::fromStdString(fragment.object);
    return winner;
}

}  // namespace kalv
