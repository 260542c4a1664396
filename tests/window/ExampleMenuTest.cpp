// Choosing an example from the real menu with the mouse and typing into
// Wert1, then reading what the window presents; and every way to an
// example reaching the same one.

#include "CommandLine.h"
#include "DrawingSurface.h"
#include "ExampleMenu.h"
#include "Examples.h"
#include "ProjectorItems.h"
#include "SceneMenu.h"
#include "StartOnWindow.h"
#include "Probe.h"
#include "Scenes.h"
#include "SpinEdit.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "WindowPicture.h"

#include <GL/gl.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace kalv {
namespace {

class ExampleMenuTest : public test::ShownWindow {
protected:
    void ChooseFromMenu(QMenu* menu, QAction* item)
    {
        QMenuBar* bar = form.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 3000));
    }

    // Every field set and no example chosen: each path must zero the fields.
    void Unchosen()
    {
        form.State().ExampleId = kExampleNone;
        form.Wert1->SetValue(7);
        form.Wert2->SetValue(-8);
        form.Wert3->SetValue(9);
    }

    void ExpectChosen(std::int8_t id, const char* path)
    {
        EXPECT_EQ(form.State().ExampleId, id) << path;
        EXPECT_EQ(form.Wert1->Value(), 0) << path << " zeroes the fields";
        EXPECT_EQ(form.Wert2->Value(), 0) << path;
        EXPECT_EQ(form.Wert3->Value(), 0) << path;
    }

    QMenu* FullScreenCopyOf(QMenu* barMenu)
    {
        for (QAction* a : form.SceneMenu().Menu()->actions())
            if (a->menu() && a->text() == barMenu->title())
                return a->menu();
        return nullptr;
    }

    void TypeIntoWert1(const QString& text)
    {
        form.Wert1->setFocus();
        form.Wert1->selectAll();
        QTest::keyClicks(form.Wert1, text);
        QTest::keyClick(form.Wert1, Qt::Key_Return);
    }
};

// The sphere of 6.1 lies behind the cone's middle: the running program shows
// the cone there while Wert1 is even and the sphere once Wert1 is odd.
TEST_F(ExampleMenuTest, ExampleChosenFromTheMenuFollowsWert1)
{
    form.Wert1->SetValue(3);
    ChooseFromMenu(form.Fall1bis, form.Fall1);
    EXPECT_EQ(form.State().ExampleId, kExample61);
    EXPECT_EQ(form.Wert1->Value(), 0) << "opening the menu zeroes the fields";

    const QPoint behindCone = test::OnScreen(form, -1, 0, -5);
    const QPoint title = test::OnScreen(form, -4, 10, 0);
    ASSERT_TRUE(form.centralWidget()->rect().contains(behindCone));
    // The timer presents the frames; wait for the one that shows the example.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsReddish(test::At(test::Presented(form), behindCone)); }, 3000))
        << "cone expected, saw " << test::At(test::Presented(form), behindCone);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    TypeIntoWert1(QStringLiteral("-1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::IsGreenish(test::At(test::Presented(form), behindCone)); }, 3000))
        << "sphere expected, saw " << test::At(test::Presented(form), behindCone);
    EXPECT_EQ(form.State().Value1, -1);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

    // The title's first letter starts at its raster position, in black.
    const QImage shown = test::Presented(form);
    int black = 0;
    for (int dy = -18; dy <= 2; ++dy)
        for (int dx = 0; dx < 40; ++dx)
            black += shown.pixel(title + QPoint(dx, dy)) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(black, 30) << "the title in black";
}

// The designer's names reach the items of the five, whatever else the table holds.
TEST_F(ExampleMenuTest, TheDesignersNamesAreTheItemsOfTheFiveExamples)
{
    const std::pair<QAction*, std::int8_t> designed[] = {
        {form.Fall1, 1}, {form.Fall2, 2}, {form.Fall3, 3}, {form.Fall11, 11}, {form.Fall12, 12}};
    for (const auto& [item, id] : designed) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item, form.Examples->Item(id));
        EXPECT_EQ(item->objectName().toStdString(), FindExample(id)->designerName);
    }
    EXPECT_EQ(form.Examples->Submenu(0), form.Fall1bis);
    EXPECT_EQ(form.Examples->Submenu(1), form.Fall11bis);
}

// Built by this test's program with the program's own table, and again with
// a longer one (LongerExampleTable.cpp): every row, however many, is reached.
TEST_F(ExampleMenuTest, EveryRowOfTheTableIsReachedTheSameWayByMenuKeyFullScreenAndCommandLine)
{
    ASSERT_EQ(form.Examples->Items().size(), kExamples.size());
    for (std::size_t row = 0; row < kExamples.size(); ++row) {
        const Example& example = kExamples[row];
        SCOPED_TRACE(example.number);
        QAction* item = form.Examples->Items()[row];
        EXPECT_EQ(item, form.Examples->Item(example.id)) << "menu order";
        EXPECT_EQ(item->objectName().toStdString(), example.designerName);
        QMenu* barMenu = example.submenu == 0 ? form.Fall1bis : form.Fall11bis;
        ASSERT_TRUE(barMenu->actions().contains(item));
        EXPECT_TRUE(item->text().startsWith(QStringLiteral("Beispiel %1 ").arg(QLatin1String(example.number))))
            << item->text().toStdString();
        // The key beside the caption, in the desktop's words, as shortcut text only.
        if (example.digit != 0)
            EXPECT_TRUE(item->text().endsWith(QStringLiteral("\tStrg+%1").arg(example.digit)))
                << item->text().toStdString();
        else
            EXPECT_FALSE(item->text().contains(QLatin1Char('\t'))) << "no key, none shown";
        EXPECT_TRUE(item->shortcut().isEmpty());

        Unchosen();
        ChooseFromMenu(barMenu, item);
        ExpectChosen(example.id, "the menu bar");

        if (example.digit != 0) {
            Unchosen();
            form.activateWindow();
            form.Wert2->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert2->hasFocus(); }, 3000));
            QTest::keyClick(form.Wert2, static_cast<Qt::Key>(Qt::Key_0 + example.digit), Qt::ControlModifier);
            ExpectChosen(example.id, "Ctrl+digit");
        }

        Unchosen();
        QMenu* copy = FullScreenCopyOf(barMenu);  // shown in full screen, present always
        ASSERT_NE(copy, nullptr);
        emit copy->aboutToShow();
        const qsizetype at = barMenu->actions().indexOf(item);
        EXPECT_EQ(copy->actions().at(at)->text(), item->text());
        copy->actions().at(at)->trigger();
        ExpectChosen(example.id, "the full-screen copy");

        Unchosen();
        const ParsedCommandLine parsed =
            ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--example"), QLatin1String(example.number)});
        ASSERT_TRUE(parsed.options.has_value());
        ApplyToWindow(*parsed.options, form);
        ExpectChosen(example.id, "--example");
        EXPECT_EQ(StartStateFor(*parsed.options).view.ExampleId, example.id) << "the headless start";
    }
}

}  // namespace
}  // namespace kalv
