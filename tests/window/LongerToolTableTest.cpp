// A tool added as the design map says - one row of the tools' table with
// its make function (LongerToolTable.cpp) - is in the window everywhere
// the window walks the table: the context menu, its shortcut, --tools and
// its help, its pane, Esc, and a lesson's question.

#include "LongerToolTable.h"

#include "CommandLine.h"
#include "LessonPlayer.h"
#include "Panes.h"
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

namespace kalv {
namespace {

constexpr const char* kQuestion = R"({"format": 1, "title": "Frage", "language": "de", "steps": [
    {"state": {"example": "6.1"}, "note": "Vorher."},
    {"state": {"example": "6.1"},
     "question": {"kind": "pixel", "text": "Wer gewinnt?", "pixel": "700,430", "answer": 1,
                  "choices": ["Kegel", "Kugel", "keins / Hintergrund"]}}]})";

class LongerToolTableTest : public test::ShownWindow {
protected:
    QAction* Item() const { return form.ToolItemsMade().Item(test::kTestTool); }
    QLabel* Content() const { return form.findChild<QLabel*>(QString::fromLatin1(test::kTestToolContent)); }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            form.FormPaint();
            QTest::qWait(20);
        }
    }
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

    Key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(item->isChecked());
    Settle();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(content->text().isEmpty()) << "its AfterFrame ran with the frame's context";

    Key(Qt::Key_Escape);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(pane->isVisible());
}

TEST_F(LongerToolTableTest, ToolsNamesItSwitchesItOnAndTellsOfIt)
{
    EXPECT_TRUE(CommandLineHelp().contains(QStringLiteral("testtool (Testwerkzeug)")));
    const ParsedCommandLine parsed =
        ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--tools"), QStringLiteral("testtool")});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error.toStdString();
    EXPECT_TRUE(parsed.options->tools.Has(test::kTestTool));
    ApplyToWindow(*parsed.options, form);
    EXPECT_TRUE(Item()->isChecked());
    Settle();
    EXPECT_TRUE(form.Panes().PaneOf(Content())->isVisible());
    Item()->setChecked(false);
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
    file.close();
    ASSERT_TRUE(form.Lessons().Open(file.fileName(), 1));
    ASSERT_TRUE(form.Lessons().Asking());
    EXPECT_FALSE(Item()->isChecked());
    EXPECT_FALSE(Item()->isEnabled());
    Settle();
    EXPECT_FALSE(form.Panes().PaneOf(Content())->isVisible());
    form.Lessons().Close();
    EXPECT_TRUE(Item()->isEnabled());
}

}  // namespace
}  // namespace kalv
