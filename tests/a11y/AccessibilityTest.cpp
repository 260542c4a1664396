// The window as assistive technology meets it: the names and the scene
// description Qt hands to the accessibility bridge, the events that tell a
// screen reader something changed, and the keyboard path through the controls.

#include "DrawingSurface.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "TForm1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kalv {
namespace {

// Asks Qt's accessible interfaces for names and descriptions afresh at each call, so a test sees
// the text as it stands after its last action.
class AccessibilityTest : public test::ShownWindow {
protected:
    // An object without an accessible interface yields an empty string, so the comparison fails
    // with a readable message instead of the test crashing on a null pointer.
    QString Spoken(QObject* object, QAccessible::Text what = QAccessible::Name)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(what) : QString();
    }
    QString SceneDescription() { return Spoken(form.DrawingArea, QAccessible::Description); }
};

TEST_F(AccessibilityTest, FieldsAndGroupsHavePlainNames)
{
    // The spoken names leave out the equals sign and the spaces that the visible labels carry.
    EXPECT_EQ(Spoken(form.SpinEdit1), "Geschwindigkeit");
    EXPECT_EQ(Spoken(form.Wert1), "Value1");
    EXPECT_EQ(Spoken(form.Wert2), "Value2");
    EXPECT_EQ(Spoken(form.Wert3), "Value3");
    EXPECT_EQ(Spoken(form.Panel1), "Einstellungen");
    EXPECT_EQ(Spoken(form.Panel2), "Werte");
    EXPECT_EQ(Spoken(form.RadioGroup1), "Bewegungen");
    EXPECT_EQ(Spoken(form.RadioGroup2), "Projektionsart");
    EXPECT_EQ(Spoken(form.DrawingArea), "Szene");
    // The labels still show what they always showed.
    EXPECT_EQ(form.Label2->text(), "Value1 = ");
    EXPECT_EQ(form.Label3->text(), "Value2 =");
    // The buddy link ties the visible label to its field, independently of the spoken name.
    EXPECT_EQ(form.Label2->buddy(), form.Wert1);
}

TEST_F(AccessibilityTest, SceneDescriptionFollowsExampleAndValue1)
{
    // No example is chosen at the start, so the program title stands in for a description.
    EXPECT_EQ(SceneDescription(), "Projekt KALVEROTINEN");

    form.Fall3->trigger();
    EXPECT_TRUE(SceneDescription().startsWith("Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 0"))
        << SceneDescription().toStdString();
    form.Wert1->SetValue(-40);
    // Only the last digits are compared, because the decimal separator before them depends on the
    // locale.
    EXPECT_TRUE(SceneDescription().endsWith("9760.")) << SceneDescription().toStdString();

    // Typed text counts at once, before the next frame reads the field.
    form.Fall11->trigger();
    form.Wert1->setFocus();
    // Ctrl+A selects the old text, so the typed characters replace it. -041 reads as -41, which is
    // odd and gives the cube's both-faces setting.
    QTest::keyClick(form.Wert1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.Wert1, QStringLiteral("-041"));
    EXPECT_TRUE(SceneDescription().endsWith("glCullFace(GL_FRONT_AND_BACK).")) << SceneDescription().toStdString();
    // One step up from -41 is even again, so the description has to switch to the other setting.
    QTest::keyClick(form.Wert1, Qt::Key_Up);
    EXPECT_TRUE(SceneDescription().endsWith("glCullFace(GL_FRONT).")) << SceneDescription().toStdString();

    // Opening an example menu zeroes the values: back to the even case.
    form.Fall12->trigger();
    // 3 is odd and would give GL_FRONT for the church. Emitting aboutToShow by hand runs the
    // menu's handlers without opening a popup, and the zeroed value then gives GL_BACK.
    form.Wert1->SetValue(3);
    emit form.Fall1bis->aboutToShow();
    EXPECT_TRUE(SceneDescription().endsWith("glCullFace(GL_BACK).")) << SceneDescription().toStdString();
}

TEST_F(AccessibilityTest, TabFollowsTheScreenFromTopLeft)
{
    form.activateWindow();
    // Keyboard focus needs an active window. The test stops here if there is none, since every key
    // after this depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.CheckBox1->setFocus(Qt::TabFocusReason);

    // A radio group is a single Tab stop at its checked button. The last entry repeats the first
    // to show that the order closes into a ring.
    const std::vector<std::pair<const char*, QWidget*>> expected{
        {"CheckBox1", form.CheckBox1},
        {"SpinEdit1", form.SpinEdit1},
        {"CheckBox2", form.CheckBox2},
        {"Bewegungen", form.RadioGroup1Items->checkedButton()},
        {"Projektionsart", form.RadioGroup2Items->checkedButton()},
        {"Wert1", form.Wert1},
        {"Wert2", form.Wert2},
        {"Wert3", form.Wert3},
        {"CheckBox1 again", form.CheckBox1},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Stop 0 is the focus set above. Each later stop is reached by one Tab sent to whichever
        // widget holds the focus at that moment.
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QWidget* want = expected[i].second;
        // A composite control may give the focus to a child widget, so a descendant of the
        // expected widget counts as well.
        EXPECT_TRUE(focused && (focused == want || want->isAncestorOf(focused)))
            << "stop " << i << " should be " << expected[i].first << ", is "
            << (focused ? focused->metaObject()->className() : "nothing");
    }
}

TEST_F(AccessibilityTest, MenuOpensFromTheKeyboard)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.CheckBox1->setFocus(Qt::TabFocusReason);
    // Alt alone moves to the menu bar, as in any desktop program.
    QTest::keyPress(form.CheckBox1, Qt::Key_Alt, Qt::AltModifier);
    // The release with no other key in between is what makes Alt a command of its own rather than
    // a modifier.
    QTest::keyRelease(form.CheckBox1, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), form.menuBar());
    EXPECT_EQ(form.menuBar()->activeAction(), form.Fall1bis->menuAction());
    QTest::keyClick(form.menuBar(), Qt::Key_Down);
    // The popup may appear only after further events have run, so the test waits up to three
    // seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Fall1bis->isVisible(); }, 3000));
    EXPECT_EQ(form.Fall1bis->activeAction(), form.Fall1);
    // The first item is already active, so one Down reaches the second and Return chooses example
    // 6.2.
    QTest::keyClick(form.Fall1bis, Qt::Key_Down);
    QTest::keyClick(form.Fall1bis, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Fall1bis->isVisible(); }, 3000));
    EXPECT_EQ(form.State().ExampleId, kExample62);
}

}  // namespace
}  // namespace kalv
