// Only in the program linked with the longer table of examples: the rows
// added draw in the window and without one, and the command line's words
// about the examples follow the table.

#include "CommandLine.h"
#include "ExampleMenu.h"
#include "HeadlessRun.h"
#include "LongerExampleTable.h"
#include "Probe.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "TForm1.h"
#include "WindowPicture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace kalv {
namespace {

using LongerExampleTableTest = test::ShownWindow;

// Both added rows share DrawBall, so the colour at one pixel tells that the ball was drawn but not
// which row drew it. The example id and the title in the accessible description tell the rows
// apart.
TEST_F(LongerExampleTableTest, TheAddedRowsDrawInTheWindow)
{
    ASSERT_EQ(kExamples.size(), 7u);
    // This is the point of the ball's surface on the z axis, one radius out from its centre.
    const QPoint middle = test::OnScreen(form, 0, 0, test::kBallRadius);
    for (std::int8_t id : {test::kBallWithKey, test::kBallWithoutKey}) {
        SCOPED_TRACE(ExampleNumber(id));
        // Going back to 6.1 before each row makes the pixel reddish first. Without it, the second
        // pass could find the blue left over from the first ball and pass without a new frame.
        form.Examples->Choose(kExample61);
        EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsReddish(test::At(test::Presented(form), middle)); }, 3000))
            << "the cone of 6.1 first";
        form.Examples->Choose(id);
        EXPECT_EQ(form.State().ExampleId, id);
        EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsBluish(test::At(test::Presented(form), middle)); }, 3000))
            << "the ball expected, saw " << test::At(test::Presented(form), middle);
        EXPECT_TRUE(form.DrawingArea->accessibleDescription().startsWith(
            QLatin1String(FindExample(id)->title)))
            << form.DrawingArea->accessibleDescription().toStdString();
    }
}

TEST(LongerExampleTable, TheAddedRowsDrawWithoutAWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kugel.png"));
    const ParsedCommandLine parsed = ParseCommandLine(
        {QStringLiteral("kalverotinen"), QStringLiteral("--example"), QStringLiteral("6.7"), QStringLiteral("--snapshot"),
         path, QStringLiteral("--size"), QStringLiteral("200x160")});
    // The options are dereferenced below, so a failed parse has to end the test here, with its
    // error shown.
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    ASSERT_EQ(RunHeadless(*parsed.options, stdout, stderr), 0);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // Half of 200x160 is (100, 80), the middle of the picture, which the ball covers.
    EXPECT_TRUE(test::IsBluish(test::At(picture, QPoint(100, 80)))) << test::At(picture, QPoint(100, 80));
}

TEST(LongerExampleTable, TheCommandLineNamesTheTablesRange)
{
    EXPECT_TRUE(CommandLineHelp().contains(QStringLiteral("6.1 bis 6.7"))) << CommandLineHelp().toStdString();
    // 6.8 is one past the table's last row, so it must be refused, and the range in the message
    // must end at 6.7.
    const ParsedCommandLine parsed =
        ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--example"), QStringLiteral("6.8")});
    EXPECT_EQ(parsed.error.toStdString(), "kalverotinen: --example: \"6.8\" ist kein Beispiel (6.1 bis 6.7)");
}

}  // namespace
}  // namespace kalv
