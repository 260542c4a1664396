// Every pane's heading and title follow the language switched in the
// window while the pane is open: the menu's "Sprache" retells what is on
// screen, not only what is shown next.

#include "BuiltInLessons.h"
#include "DepthLegendPane.h"
#include "DepthScaleItems.h"
#include "DepthTool.h"
#include "FrameStepping.h"
#include "HistoryPanel.h"
#include "HistoryTool.h"
#include "Language.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "StatePanel.h"
#include "StateTool.h"
#include "StepCaption.h"
#include "StillWindow.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QLabel>

#include <functional>
#include <vector>

namespace kalv {
namespace {

// A pane as a user meets it: how it opens, what it holds, and its heading
// as text or, where the panel paints it, as the picture that carries it.
struct PaneCase {
    const char* name;
    std::function<void(TForm1&)> open;
    std::function<QWidget*(TForm1&)> content;
    const char* englishTitle;  // the pane's title bar
    std::function<QString(TForm1&)> heading;
    std::vector<const char*> englishHeading;  // what it says; none: it is painted, and `picture` must change
    std::function<QImage(TForm1&)> picture;
};

class PaneHeadingsTest : public test::StillWindow {
protected:
    void TearDown() override { form.Preferences().SetLanguage(Language::German, false); }

    // As the user switches it: the menu's item.
    void SwitchToEnglish()
    {
        for (QAction* item : form.Projector().LanguageItems->actions())
            if (static_cast<Language>(item->data().toInt()) == Language::English)
                item->trigger();
        ASSERT_EQ(form.Preferences().CurrentLanguage(), Language::English);
        Settle();
        QApplication::processEvents();
    }
};

QPoint SceneCentre(TForm1& form) { return QPoint(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2); }

const PaneCase kPanes[] = {
    {"state", [](TForm1& f) { f.GLState().StateItem->setChecked(true); },
     [](TForm1& f) -> QWidget* { return f.GLState().StateView(); }, "GL state",
     [](TForm1& f) { return f.GLState().StateView()->Moment(); }, {"after the frame"}, nullptr},
    {"history",
     [](TForm1& f) {
         QTest::mouseClick(f.Surface(), Qt::LeftButton, Qt::ControlModifier, SceneCentre(f));
     },
     [](TForm1& f) -> QWidget* { return f.History().HistoryView(); }, "Pixel history",
     [](TForm1& f) { return f.History().HistoryView()->Title(); }, {"Pixel history"}, nullptr},
    {"volume", [](TForm1& f) { f.Volume().Item->setChecked(true); },
     [](TForm1& f) -> QWidget* { return f.Volume().Panel(); }, "View volume", nullptr, {},
     [](TForm1& f) { return f.Volume().Panel()->Figure() ? f.Volume().Panel()->Figure()->image : QImage(); }},
    {"steps caption", [](TForm1& f) { f.Stepping().SteppingItem->setChecked(true); },
     [](TForm1& f) { return f.Stepping().Caption(); }, "Step by step",
     [](TForm1& f) { return static_cast<StepCaption*>(f.Stepping().Caption())->Title(); },
     {"Step 0 of ", "Clear (glClear)"}, nullptr},
    {"depth legend", [](TForm1& f) { f.Depth().DepthViewItem->setChecked(true); },
     [](TForm1& f) -> QWidget* { return f.Depth().LegendPane(); }, "Depth view legend", nullptr, {},
     [](TForm1& f) { return f.Depth().LegendPane()->pixmap().toImage(); }},
    // Only the objects' depths: the scene text, which the language changes, changes no figure of the legend.
    {"depth legend, objects only",
     [](TForm1& f) {
         f.Depth().DepthViewItem->setChecked(true);
         f.Depth().Scales().ItemFor(DepthScale::Objects)->trigger();
     },
     [](TForm1& f) -> QWidget* { return f.Depth().LegendPane(); }, "Depth view legend", nullptr, {},
     [](TForm1& f) { return f.Depth().LegendPane()->pixmap().toImage(); }},
    {"lesson",
     [](TForm1& f) { ASSERT_TRUE(f.Lessons().Open(BuiltInLessons(Language::German).front().path)); },
     [](TForm1& f) -> QWidget* { return f.Lessons().Panel(); }, "Lesson",
     [](TForm1& f) { return f.Lessons().Panel()->PositionText(); }, {"Page 1 of "}, nullptr},
};

TEST_F(PaneHeadingsTest, AnOpenPanesHeadingAndTitleFollowTheLanguage)
{
    for (const PaneCase& pane : kPanes) {
        SCOPED_TRACE(pane.name);
        form.Preferences().SetLanguage(Language::German, false);
        Show(kExample61, 0);
        pane.open(form);
        QWidget* content = pane.content(form);
        ASSERT_TRUE(QTest::qWaitFor([&] { return content->isVisible(); }, 3000));
        Settle();
        QDockWidget* dock = form.Panes().PaneOf(content);
        ASSERT_NE(dock, nullptr);
        const QImage german = pane.picture ? pane.picture(form) : QImage();
        if (pane.picture) {
            ASSERT_FALSE(german.isNull());
        }

        SwitchToEnglish();
        ASSERT_TRUE(content->isVisible());
        EXPECT_EQ(dock->windowTitle(), QString::fromUtf8(pane.englishTitle));
        for (const char* words : pane.englishHeading)
            EXPECT_TRUE(pane.heading(form).contains(QString::fromUtf8(words))) << pane.heading(form).toStdString();
        if (pane.picture) {
            EXPECT_NE(pane.picture(form), german) << "the painted heading is still the German one";
        }
        dock->close();  // as its ×: the tool goes off
        ASSERT_TRUE(QTest::qWaitFor([&] { return !content->isVisible(); }, 3000));
    }
}

}  // namespace
}  // namespace kalv
