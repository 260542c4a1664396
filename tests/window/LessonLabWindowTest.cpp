// A lesson whose pages edit the frame's calls (the depth lab's keys) in the
// window: every page shows the picture the lesson draws without a window,
// forwards, back and after a jump; what a page's edits set carries on to
// the pages after as GL keeps it; a question page's edits hold with the
// calls pane off; the learner's own edits in the pane leave the page's
// scene, and going back to the page takes them back.

#include "CallsPanel.h"
#include "CallsTool.h"
#include "LessonPictures.h"
#include "LessonRecorder.h"
#include "LessonState.h"
#include "Scenes.h"
#include "LessonWindow.h"
#include "PictureDifference.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

namespace kalv {
namespace {

// 6.1 with every fragment written, then 6.1 as it is, which inherits the
// depth function; 6.3 clearing to 0.976; a question on a page that stops
// the depth writes, whose frame then clears no depth either.
constexpr const char* kLabLesson = R"({"format": 1, "title": "Labor im Fenster", "language": "de", "steps": [
    {"state": {"example": "6.1", "depth-func": "GL_ALWAYS"}, "note": "Jedes Fragment gewinnt."},
    {"state": {"example": "6.1"}, "note": "Die Tiefenfunktion bleibt."},
    {"state": {"example": "6.3", "clear-depth": 0.976}, "note": "Näher gelöscht."},
    {"state": {"example": "6.1", "value1": 1, "depth-mask": "off"}, "note": "Nichts wird geschrieben.",
     "question": {"kind": "picture", "text": "Welches Bild?", "answer": 2,
                  "choices": [{"example": "6.1", "value1": 1}, {"example": "6.1", "value1": 1, "depth-mask": "off"}]}}]})";

class LessonLabWindowTest : public test::LessonWindow {
protected:
    void SetUp() override
    {
        test::LessonWindow::SetUp();
        path_ = Write(kLabLesson);
        const LessonRead read = LoadLesson(path_);
        ASSERT_TRUE(read.lesson) << read.error.toStdString();
        lesson_ = *read.lesson;
    }
    // A frame presented and what follows it (whether the scene is the page's) handled.
    void Settle()
    {
        form.FormPaint();
        QApplication::processEvents();
    }
    QImage Shown()
    {
        const QImage shown = form.Frames().Grab();
        EXPECT_FALSE(shown.isNull());
        return shown;
    }
    // The picture the lesson draws for `page` without a window.
    QImage Truth(int page)
    {
        return PagePicture(lesson_, page, form.Frames().DrawingClientSize());
    }
    void ExpectPage(int page)
    {
        SCOPED_TRACE(page);
        ASSERT_EQ(lessons().Page(), page);
        const QImage expected = Truth(page);
        EXPECT_EQ(test::DifferingPixels(expected, Shown().convertToFormat(expected.format()), 1), "");
    }
    CallsTool& Calls() { return form.Calls(); }
    QString path_;
    Lesson lesson_;
};

TEST_F(LessonLabWindowTest, EveryPageShowsTheLessonsPictureForwardsBackAndAfterAJump)
{
    // The truth differs from page to page where the edits carry on: the
    // second page is 6.1 with GL_ALWAYS still in force, not 6.1 as it is.
    Lesson plain = lesson_;
    plain.pages.erase(plain.pages.begin());
    const ClientSize size{320, 250};
    ASSERT_NE(PagePicture(lesson_, 1, size), PagePicture(plain, 0, size)) << "the lesson shows no carried edit";

    ASSERT_TRUE(lessons().Open(path_));
    Settle();
    ExpectPage(0);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    Settle();
    ExpectPage(1);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    Settle();
    ExpectPage(2);
    // The question: the page before stands, the calls pane unavailable.
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    Settle();
    ASSERT_TRUE(lessons().Asking());
    EXPECT_FALSE(Calls().Item->isEnabled());
    {
        const QImage before = Truth(2);
        EXPECT_EQ(test::DifferingPixels(before, Shown().convertToFormat(before.format()), 1), "");
    }
    lessons().Answer(1);
    Settle();
    ASSERT_FALSE(lessons().Asking());
    EXPECT_FALSE(Calls().Item->isChecked()) << "the page's edits hold without the pane";
    ExpectPage(3);
    EXPECT_FALSE(lessons().SceneLeft());
    // Back: from a fresh context, the pages before drawn again.
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    Settle();
    ExpectPage(2);
    for (int page : {0, 3, 1, 2}) {
        lessons().GoTo(page);
        Settle();
        ExpectPage(page);
        EXPECT_FALSE(lessons().SceneLeft());
    }
}

TEST_F(LessonLabWindowTest, AQuestionPageShowsItsEditsWithTheCallsPaneOff)
{
    // Opened at the question: the pane stays off while it is open, and
    // once answered the page's picture shows with it still off.
    Calls().Item->setChecked(true);
    ASSERT_TRUE(lessons().Open(path_, 3));
    Settle();
    ASSERT_TRUE(lessons().Asking());
    EXPECT_FALSE(Calls().Item->isChecked());
    lessons().Answer(1);
    Settle();
    EXPECT_FALSE(Calls().Item->isChecked());
    ExpectPage(3);
    EXPECT_EQ(form.Frames().Edits(), lesson_.pages[3].state.options.edits);
}

TEST_F(LessonLabWindowTest, TheLearnersEditLeavesThePageAndGoingBackTakesItBack)
{
    ASSERT_TRUE(lessons().Open(path_, 2));
    Settle();
    Calls().Item->setChecked(true);
    Settle();
    Settle();
    ExpectPage(2);
    EXPECT_FALSE(lessons().SceneLeft()) << "the pane open with no edit of its own is the page's scene";
    // The listing is the frame's: the page's clear depth, marked as edited.
    int marked = 0;
    for (const CallRecord& call : Calls().Listing().calls)
        if (std::strcmp(call.function, "glClearDepth") == 0) {
            EXPECT_EQ(call.values[0], 0.976);
            EXPECT_TRUE(call.edited || call.added);
            ++marked;
        }
    EXPECT_EQ(marked, 2);
    EXPECT_FALSE(Calls().Panel()->ResetButton()->isEnabled()) << "nothing of the learner's to take back";

    FrameEdits own;
    own.depthFunc = GL_GREATER;
    for (const char* back : {"Zurück zu Seite", "Alles zurücksetzen"}) {
        SCOPED_TRACE(back);
        Calls().SetEdits(own);
        Settle();
        Settle();
        ASSERT_TRUE(lessons().SceneLeft());
        EXPECT_EQ(panel().SceneLeftText(), QStringLiteral("Die Szene entspricht nicht mehr Seite 3."));
        {
            const QImage page = Truth(2);
            EXPECT_NE(test::DifferingPixels(page, Shown().convertToFormat(page.format()), 1), "");
        }
        // The page's edit stays under the learner's.
        EXPECT_EQ(form.Frames().Edits().clearDepth, 0.976);
        EXPECT_EQ(form.Frames().Edits().depthFunc, GL_GREATER);
        if (std::strcmp(back, "Alles zurücksetzen") == 0)
            QTest::mouseClick(Calls().Panel()->ResetButton(), Qt::LeftButton);
        else
            panel().ReturnButton()->click();
        Settle();
        Settle();
        EXPECT_FALSE(lessons().SceneLeft());
        EXPECT_FALSE(Calls().Edits().Any());
        EXPECT_TRUE(Calls().Item->isChecked());
        EXPECT_EQ(form.Frames().Edits(), lesson_.pages[2].state.options.edits);
        ExpectPage(2);
    }
}

// Ended, the lesson's edits leave the frames, and what only an edit writes
// goes back: the examples after the lesson draw as without it.
TEST_F(LessonLabWindowTest, EndedTheLessonsEditsLeaveTheFrames)
{
    ASSERT_TRUE(lessons().Open(path_, 0));
    Settle();
    ASSERT_TRUE(form.Frames().Edits().depthFunc);
    lessons().Close();
    EXPECT_FALSE(form.Frames().Edits().Any());
    Settle();
    Settle();
    // 6.1 as the command line draws it: GL_ALWAYS of the first page is gone.
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);  // the window's context: current after its frames
    EXPECT_EQ(func, GL_LESS);
    Lesson plain = lesson_;
    plain.pages.erase(plain.pages.begin());  // 6.1 without the page before it
    const QImage expected = PagePicture(plain, 0, form.Frames().DrawingClientSize());
    const QImage withAlways = PagePicture(lesson_, 1, form.Frames().DrawingClientSize());
    EXPECT_EQ(test::DifferingPixels(expected, Shown().convertToFormat(expected.format()), 1), "");
    EXPECT_NE(test::DifferingPixels(withAlways, expected, 1), "") << "the two must differ for the test to tell";
}

// The lab's scene, reached by no menu, and edits of the planes and the
// faces, each page after the state the ones before leave.
TEST_F(LessonLabWindowTest, TheLabsSceneAndTheOtherEditsShowTheLessonsPictures)
{
    const QString path = Write(R"({"format": 1, "title": "Labor", "language": "de", "steps": [
        {"state": {"example": "6.3"}},
        {"state": {"example": "6.1", "depth-func": "GL_GREATER", "near": 0.5, "far": 60}},
        {"state": {"lab": "zfight", "polygon-offset": "0,-4"}},
        {"state": {"example": "6.2", "front-face": "cw", "cull": "on"}}]})", "z.kalv.json");
    const Lesson lesson = *LoadLesson(path).lesson;
    ASSERT_TRUE(lessons().Open(path));
    Settle();
    for (int page : {1, 2, 3, 2, 0, 3}) {
        if (page == lessons().Page() + 1)
            Press(Qt::Key_PageDown, Qt::ControlModifier);
        else
            lessons().GoTo(page);
        Settle();
        SCOPED_TRACE(page);
        const QImage expected = PagePicture(lesson, page, form.Frames().DrawingClientSize());
        EXPECT_EQ(test::DifferingPixels(expected, Shown().convertToFormat(expected.format()), 1), "");
        EXPECT_FALSE(lessons().SceneLeft());
    }
}

// "Zustand als Lektionsseite aufnehmen" keeps the edits the frame draws
// with (the pane's and the page's) and the lab's scene: the page read back
// holds the very edits, by the command line's own reading.
TEST_F(LessonLabWindowTest, ARecordedPageHoldsTheEditsAndTheLabsScene)
{
    FrameEdits all;
    all.clearDepth = 0.976;
    all.depthFunc = GL_GEQUAL;
    all.depthMask = false;
    all.depthRange = std::array<double, 2>{0.1, 0.9};
    all.polygonOffset = std::array<float, 2>{1.5f, -4.0f};
    all.zNear = 0.3;
    all.zFar = 250.0;
    all.frontFace = GL_CW;
    all.cull = true;
    all.cullFace = GL_FRONT_AND_BACK;
    FrameEdits one;
    one.zFar = 100000.0;
    for (const FrameEdits& edits : {all, one, FrameEdits{}}) {
        Calls().SetEdits(edits);
        Settle();
        ASSERT_EQ(form.Frames().Edits(), edits);
        const LessonState recorded =
            RecordedState(form.State(), FieldValues{1, 0, 0, 0}, 0, form.Frames().Edits());
        EXPECT_EQ(recorded.options.edits, edits);
        const LessonStateRead reread = ReadLessonState(recorded.keys);
        ASSERT_TRUE(reread.problem.isEmpty()) << reread.key.toStdString() << ": " << reread.problem.toStdString();
        EXPECT_EQ(reread.state.options.edits, edits);
    }
    ViewState lab;
    lab.ExampleId = kLabZFight;
    const LessonState recorded = RecordedState(lab, FieldValues{1, 10, 0, 0}, 0);
    EXPECT_EQ(recorded.keys.value(QStringLiteral("lab")).toString(), QStringLiteral("zfight"));
    EXPECT_EQ(recorded.options.example, kLabZFight);
}

}  // namespace
}  // namespace kalv
