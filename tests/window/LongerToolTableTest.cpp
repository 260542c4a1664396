// A tool added as the design map says - one row of the tools' table with
// its make function (LongerToolTable.cpp) - is in the window everywhere
// the window walks the table: made with the tools above it to find, in the
// frame's order, the context menu, its shortcut, --tools and its help, its
// pane, Esc, Ctrl+H, and a lesson's question.

#include "LongerToolTable.h"

#include "CommandLine.h"
#include "HistoryTool.h"
#include "LessonPlayer.h"
#include "Panes.h"
#include "ProjectorItems.h"
#include "SceneMenu.h"
#include "ShownWindow.h"
#include "StartOnWindow.h"
#include "ToolMenu.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>

namespace kalv {
namespace {

// Only the second step asks something. The first is a plain step, so the index given when the
// lesson is opened decides whether a question is up.
constexpr const char* kQuestion = R"({"format": 1, "title": "Frage", "language": "de", "steps": [
    {"state": {"example": "6.1"}, "note": "Vorher."},
    {"state": {"example": "6.1"},
     "question": {"kind": "pixel", "text": "Wer gewinnt?", "pixel": "700,430", "answer": 1,
                  "choices": ["Kegel", "Kugel", "keins / Hintergrund"]}}]})";

// TestTool sits in an unnamed namespace of another file, so the tests reach it from outside: its
// menu item by tool id, its two labels by object name. A lookup by name gives null when there is
// no such label.
class LongerToolTableTest : public test::ShownWindow {
protected:
    QAction* Item() const { return form.ToolItemsMade().Item(test::kTestTool); }
    QLabel* Content() const { return form.findChild<QLabel*>(QString::fromLatin1(test::kTestToolContent)); }
    QLabel* Mark() const { return form.findChild<QLabel*>(QString::fromLatin1(test::kTestToolMark)); }
    // Each round handles pending events, paints a frame and waits 20 ms, which lets the tool's
    // AfterFrame fill its label and the panes take their new visibility before a test reads them.
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            form.FormPaint();
            QTest::qWait(20);
        }
    }
    // The key goes to whichever widget has the focus, or to the form if none has. A failed ASSERT
    // here leaves only this helper; the calling test carries on with the failure recorded.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, key, modifiers);
    }
};

TEST_F(LongerToolTableTest, TheAddedToolIsInTheMenuOnItsKeyInItsPaneAndClosedByEsc)
{
    QAction* item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Testwerkzeug"));
    EXPECT_EQ(item->data().toInt(), static_cast<int>(test::kTestTool));
    EXPECT_TRUE(form.SceneMenu().Menu()->actions().contains(item));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_FALSE(item->isChecked()) << "off by default";
    QLabel* content = Content();
    ASSERT_NE(content, nullptr);
    QDockWidget* pane = form.Panes().PaneOf(content);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->objectName(), QStringLiteral("Testwerkzeug"));
    EXPECT_FALSE(pane->isVisible());

    // The shortcut checks the item, and its toggled signal shows the label through the visibility
    // function the tool was given.
    Key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(item->isChecked());
    Settle();
    EXPECT_TRUE(pane->isVisible());
    // AfterFrame writes at least the picture's number, so an empty label would mean that it never
    // ran.
    EXPECT_FALSE(content->text().isEmpty()) << "its AfterFrame ran with the frame's context";

    // Esc has to uncheck the item as well as hide the pane, so that the menu and the window agree.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(pane->isVisible());
}

TEST_F(LongerToolTableTest, ItsRowMakesItAmongTheToolsWithTheHistorysProbeToRead)
{
    const MadeTools& tools = form.ToolsMade();
    Tool* tool = tools.Made(test::kTestTool);
    ASSERT_NE(tool, nullptr);
    const std::vector<Tool*>& order = tools.InFrameOrder();
    // A tool that isn't in the list gets the index order.size(), because std::find then returns
    // end(). The last of the three comparisons rules that out for the added tool.
    const auto at = [&](Tool* wanted) { return std::find(order.begin(), order.end(), wanted) - order.begin(); };
    EXPECT_GT(at(tool), at(tools.Made(ToolId::Volume)));
    EXPECT_LT(at(tool), at(tools.Made(ToolId::Readout)));
    EXPECT_LT(at(tool), static_cast<std::ptrdiff_t>(order.size()));

    Item()->setChecked(true);
    Settle();
    // The label holds the picture's number alone until a history exists, then gains a space and
    // "x,y": "5" would become "5 320,240". A comma therefore shows that the tool read a history.
    EXPECT_FALSE(Content()->text().contains(QLatin1Char(','))) << "no history taken yet";
    form.History().Probe(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    Settle();
    const std::optional<PixelHistory>& history = form.History().LastHistory();
    ASSERT_TRUE(history.has_value());
    // Only the end is compared, because the picture's number stands in front of the coordinates.
    EXPECT_TRUE(Content()->text().endsWith(QStringLiteral(" %1,%2").arg(history->x).arg(history->y)))
        << Content()->text().toStdString();
    Item()->setChecked(false);
}

TEST_F(LongerToolTableTest, CtrlHHidesItsMarkOverTheSceneAndBringsItBackOnlyWhileItIsOn)
{
    QLabel* mark = Mark();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    Item()->setChecked(true);
    EXPECT_TRUE(mark->isVisible());
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(form.Projector().HideControlsItem->isChecked());
    EXPECT_FALSE(mark->isVisible());
    // The tool is switched off while the controls are hidden, so showing them again must follow
    // the item's present state and not what was visible before.
    Item()->setChecked(false);
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_FALSE(form.Projector().HideControlsItem->isChecked());
    EXPECT_FALSE(mark->isVisible()) << "off stays off when the controls come back";
    // Switching it on once more shows that the mark stayed away because of its item, not because
    // the hiding was still in force.
    Item()->setChecked(true);
    EXPECT_TRUE(mark->isVisible());
    Item()->setChecked(false);
}

TEST_F(LongerToolTableTest, ToolsNamesItSwitchesItOnAndTellsOfIt)
{
    // The help wraps its lines wherever the longer list of names takes it.
    EXPECT_TRUE(CommandLineHelp().simplified().contains(QStringLiteral("testtool (Testwerkzeug)")));
    const ParsedCommandLine parsed =
        ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--tools"), QStringLiteral("testtool")});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error.toStdString();
    // The name "testtool" comes from the added row, and parsing turns it into that row's id.
    EXPECT_TRUE(parsed.options->tools.Has(test::kTestTool));
    ApplyToWindow(*parsed.options, form);
    EXPECT_TRUE(Item()->isChecked());
    Settle();
    EXPECT_TRUE(form.Panes().PaneOf(Content())->isVisible());
    Item()->setChecked(false);
    // No row is called "nichts", so parsing fails, and the error has to offer the added tool's
    // name too.
    const ParsedCommandLine wrong =
        ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--tools"), QStringLiteral("nichts")});
    EXPECT_TRUE(wrong.error.contains(QStringLiteral("testtool")));
}

TEST_F(LongerToolTableTest, ALessonsQuestionSwitchesItOffUntilAnswered)
{
    Item()->setChecked(true);
    Settle();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("frage.kalv.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kQuestion);
    // Closing writes out what is buffered, so the lesson player reads the whole file.
    file.close();
    // Steps count from zero here: 1 opens the second step, the one with the question.
    ASSERT_TRUE(form.Lessons().Open(file.fileName(), 1));
    ASSERT_TRUE(form.Lessons().Asking());
    EXPECT_FALSE(Item()->isChecked());
    // Being unchecked is not enough: a disabled action answers neither the menu nor its shortcut,
    // so the tool cannot be brought back while the question is open.
    EXPECT_FALSE(Item()->isEnabled());
    Settle();
    EXPECT_FALSE(form.Panes().PaneOf(Content())->isVisible());
    // The lesson is closed here without an answer, and that alone must make the item usable again.
    form.Lessons().Close();
    EXPECT_TRUE(Item()->isEnabled());
}

}  // namespace
}  // namespace kalv
