// Hands on: dragging turns the objects, keys choose the examples and reach
// the menu bar, and the interface speaks English when asked - on the real
// window, through the events a user's mouse and keyboard send.

#include "CommandLine.h"
#include "Cp1252.h"
#include "DrawingSurface.h"
#include "HeadlessRun.h"
#include "Language.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "SceneMenu.h"
#include "Settings.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "StartOnWindow.h"
#include "FrameLoop.h"
#include "Preferences.h"
#include "ProjectorItems.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QRadioButton>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

namespace kalv {
namespace {

// Plays the user's mouse and keyboard on the real window and checks the resulting state and
// pictures. The fixture's helpers send a key through a focused number field, drag across the
// drawing surface and paint until the frame is settled, so that two grabs can be compared pixel by
// pixel. The headless tests further down work without the window, on snapshots written to files,
// the translation catalogue and the language object. Both groups share the application's
// translations and the remembered language, so tests that remember or switch a language depend on
// the order of their steps.
class HandsOnTest : public test::ShownWindow {
protected:
    // The example at its fixed point, then the frame as shown.
    QImage Settled()
    {
        // The first paint may still start from what the previous example left behind; the second
        // starts from this example's own frame. Grabbing after one paint could make equal scenes
        // compare as different.
        form.FormPaint();
        form.FormPaint();
        return form.Frames().Grab();
    }

    void Key(QKeyCombination key)
    {
        form.activateWindow();
        // The key is sent to an editable field on purpose: shortcuts must get through even while a
        // field could take the key as input.
        form.Wert1->setFocus();
        // Focus arrives through the event loop, so it is awaited before the key is sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
        QTest::keyClick(form.Wert1, key.key(), key.keyboardModifiers());
    }

    // A drag with the left button from the scene's centre, in steps.
    void Drag(QPoint by, Qt::KeyboardModifiers modifiers = {})
    {
        // Mouse events go to the native drawing surface, not to the widget around it, and the
        // positions are relative to that surface.
        QWindow* surface = form.Surface();
        const QPoint from(surface->width() / 2, surface->height() / 2);
        QTest::mousePress(surface, Qt::LeftButton, modifiers, from);
        // For a drag by (120, 60) the moves land 30,15 then 60,30 then 90,45 and 120,60 from the
        // centre, so the last move is already at the release point. The modifiers accompany only
        // the press and the release.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(surface, from + by * step / 4);
        QTest::mouseRelease(surface, Qt::LeftButton, modifiers, from + by);
    }

    // Compares a horizontal band given as fractions of the height; the upper end is excluded. At
    // 400 rows, 0.0 to 0.2 means rows 0 to 79 and 0.75 to 1.0 means rows 300 to 399. Pictures of
    // different size never match.
    static bool SameRows(const QImage& a, const QImage& b, double fromFraction, double toFraction)
    {
        const int from = static_cast<int>(a.height() * fromFraction), to = static_cast<int>(a.height() * toFraction);
        return a.size() == b.size() && a.copy(0, from, a.width(), to - from) == b.copy(0, from, b.width(), to - from);
    }

    // Each item carries its language as an integer in its data; nullptr means no item has the one
    // asked for.
    QAction* LanguageItem(Language language)
    {
        for (QAction* item : form.Projector().LanguageItems->actions())
            if (static_cast<Language>(item->data().toInt()) == language)
                return item;
        return nullptr;
    }
};

// 6.2's tori lie between a quarter and three quarters of the height; the
// title above and the texts below them.
TEST_F(HandsOnTest, DraggingTurnsTheObjectsNotTheTextsAndCtrl0ReturnsTheUndraggedFrame)
{
    form.State().ExampleId = kExample62;
    const QImage undragged = Settled();
    // Two null images compare equal, so without this check the comparisons of unchanged rows could
    // pass with no picture at all.
    ASSERT_FALSE(undragged.isNull());

    Drag(QPoint(120, 60));
    EXPECT_FALSE(IsIdentityTurn(form.State().Turn));
    const QImage dragged = Settled();
    // The middle half of the rows, from a quarter to three quarters of the height.
    EXPECT_NE(dragged.copy(0, dragged.height() / 4, dragged.width(), dragged.height() / 2),
              undragged.copy(0, undragged.height() / 4, undragged.width(), undragged.height() / 2))
        << "the tori turned";
    EXPECT_TRUE(SameRows(dragged, undragged, 0.0, 0.2)) << "the title stays";
    EXPECT_TRUE(SameRows(dragged, undragged, 0.75, 1.0)) << "the texts stay";

    // Another example and "keine Bewegung" keep the turn.
    Key(Qt::CTRL | Qt::Key_5);
    form.RadioGroup1Items->button(0)->click();
    EXPECT_FALSE(IsIdentityTurn(form.State().Turn));
    // Back to 6.2 before the reset, since the final picture is compared with one of 6.2.
    Key(Qt::CTRL | Qt::Key_2);

    Key(Qt::CTRL | Qt::Key_0);
    EXPECT_TRUE(IsIdentityTurn(form.State().Turn));
    // The whole picture must match, so a turn that is only nearly undone is not enough.
    EXPECT_EQ(Settled(), undragged) << "bit for bit the frame never dragged";
}

TEST_F(HandsOnTest, AnArmedProbeAndCtrlClickTakeThePressInsteadOfTurning)
{
    form.State().ExampleId = kExample61;
    Settled();
    // Arms the probe, so that the next press on the scene belongs to it.
    form.History().HistoryItem->trigger();
    Drag(QPoint(80, 0));
    EXPECT_TRUE(IsIdentityTurn(form.State().Turn));
    EXPECT_TRUE(form.History().LastHistory().has_value()) << "the probe took the press";

    // The armed probe was used up by the drag before, so here it is Ctrl alone that keeps the
    // press from turning the objects.
    Drag(QPoint(80, 0), Qt::ControlModifier);
    EXPECT_TRUE(IsIdentityTurn(form.State().Turn));

    Drag(QPoint(80, 0));
    EXPECT_FALSE(IsIdentityTurn(form.State().Turn)) << "a plain drag turns again once the probe is done";
}

TEST_F(HandsOnTest, CtrlDigitChoosesTheExampleWithTheFieldsZeroedWhileAFieldHasTheFocus)
{
    form.Wert1->setFocus();
    form.Wert1->selectAll();
    // Typed over the selection but never confirmed with Enter, so the field holds pending text
    // when the example changes. That text must not come back as a value afterwards.
    QTest::keyClicks(form.Wert1, QStringLiteral("-37"));
    form.Wert2->SetValue(4);
    Key(Qt::CTRL | Qt::Key_3);
    EXPECT_EQ(form.State().ExampleId, kExample63);
    EXPECT_EQ(form.Wert1->Value(), 0);
    EXPECT_EQ(form.Wert2->Value(), 0);
    // A paint after the switch shows that the frame's state gets the zero too, not just the field.
    form.FormPaint();
    EXPECT_EQ(form.State().Value1, 0);

    // Key 3 was tested above. Starting from 6.3, each key here leads to an example other than the
    // current one, so no check can pass on a leftover choice.
    const std::pair<Qt::Key, std::int8_t> keys[] = {{Qt::Key_1, kExample61}, {Qt::Key_2, kExample62},
                                                    {Qt::Key_4, kExample64}, {Qt::Key_5, kExample65}};
    for (auto [key, example] : keys) {
        Key(Qt::CTRL | key);
        EXPECT_EQ(form.State().ExampleId, example);
    }
}

TEST_F(HandsOnTest, AltAloneReachesTheMenuBar)
{
    // A click is a press and a release with no other key between them, which is what moves the
    // focus to the menu bar.
    Key(Qt::Key_Alt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.menuBar()->activeAction() != nullptr; }, 3000));
}

TEST_F(HandsOnTest, F10OpensTheFirstMenu)
{
    Key(Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Fall1bis->isVisible(); }, 3000));
    // Sent to the menu itself, which takes the keyboard while it is open; waiting for it to close
    // leaves no popup behind.
    QTest::keyClick(form.Fall1bis, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Fall1bis->isVisible(); }, 3000));
}

// Every caption of the context menu, submenus included, hidden items too.
void Captions(const QMenu* menu, std::vector<QAction*>& into)
{
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        // An item that opens a submenu is collected for its own caption first, then the submenu's
        // items follow.
        into.push_back(item);
        if (item->menu())
            Captions(item->menu(), into);
    }
}

TEST_F(HandsOnTest, AFreshConfigurationStartsGermanAndTheMenuSwitchesEverythingAndIsRemembered)
{
    EXPECT_EQ(form.Preferences().CurrentLanguage(), Language::German);
    EXPECT_EQ(form.Fall1bis->title(), QStringLiteral("Beispiele 6.1-6.3  || "));
    EXPECT_TRUE(LanguageItem(Language::German)->isChecked());
    Key(Qt::CTRL | Qt::Key_1);
    const QImage german = Settled();
    std::vector<QAction*> items;
    Captions(form.SceneMenu().Menu(), items);
    // Keyed by the action objects, which works because a change of language gives the same objects
    // new texts. Rebuilding the menu instead would leave these pointers dangling.
    std::map<QAction*, QString> before;
    for (QAction* item : items)
        before[item] = item->text();

    LanguageItem(Language::English)->trigger();
    EXPECT_EQ(form.Preferences().CurrentLanguage(), Language::English);
    EXPECT_EQ(form.Fall1bis->title(), QStringLiteral("Examples 6.1-6.3  || "));
    EXPECT_EQ(form.RadioGroup1Items->button(0)->text(), QStringLiteral("no motion"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Project KALVEROTINEN"));
    EXPECT_TRUE(form.DrawingArea->accessibleDescription().startsWith(QStringLiteral("Example 6.1: Cone and sphere.")))
        << form.DrawingArea->accessibleDescription().toStdString();
    for (QAction* item : items) {
        const QString text = item->text();
        // The names of the languages and the percentages read the same in both languages, so they
        // are exempt from having to change.
        if (text == QLatin1String("Deutsch") || text == QLatin1String("English") || text.endsWith(QLatin1String(" %")))
            continue;
        EXPECT_NE(text, before[item]) << "still German: " << text.toStdString();
    }
    const QImage english = Settled();
    EXPECT_FALSE(SameRows(english, german, 0.0, 0.2)) << "the title line is English";
    // The band ends at 0.7 to stay above the texts at the bottom, which change with the language.
    EXPECT_TRUE(SameRows(english, german, 0.2, 0.7)) << "the objects are the same";

    EXPECT_EQ(RememberedLanguage(), Language::English);
    {
        // A second window created while the first still exists must take its language from the
        // stored setting. The block destroys it before the first window is switched back.
        TForm1 next;
        EXPECT_EQ(next.Preferences().CurrentLanguage(), Language::English);
        EXPECT_EQ(next.Fall11bis->title(), QStringLiteral("Examples 6.4+6.5  ||"));
    }
    LanguageItem(Language::German)->trigger();
    EXPECT_EQ(form.Fall1bis->title(), QStringLiteral("Beispiele 6.1-6.3  || "));
    // Going to English and back must leave no trace in the frame.
    EXPECT_EQ(Settled(), german);
    EXPECT_EQ(RememberedLanguage(), Language::German);
}

TEST_F(HandsOnTest, LangOnTheCommandLineHoldsForThisRunOnly)
{
    CommandLineOptions options;
    options.language = Language::English;
    ApplyToWindow(options, form);
    EXPECT_EQ(form.Ende1->text(), QStringLiteral("Quit"));
    EXPECT_TRUE(LanguageItem(Language::English)->isChecked());
    // The window is English now, yet the stored choice still reads German: the option must not be
    // written to the settings.
    EXPECT_EQ(RememberedLanguage(), Language::German);
}

// Headless pictures: the language asked for, else the one remembered.
TEST(HeadlessLanguage, SnapshotUsesTheChosenOrRememberedLanguage)
{
    QTemporaryDir dir;
    // Runs the program's headless path to a file and reads the picture back, so the comparisons
    // below cover the saved result. Passing no language leaves the choice to the run itself.
    auto snapshot = [&](const char* name, std::optional<Language> language) {
        CommandLineOptions options;
        options.example = kExample63;
        options.size = ClientSize{400, 320};
        options.snapshot = dir.filePath(QLatin1String(name));
        options.language = language;
        EXPECT_EQ(RunHeadless(options), 0);
        return QImage(options.snapshot);
    };
    const QImage german = snapshot("de.png", Language::German);
    const QImage english = snapshot("en.png", Language::English);
    // If the two pictures were alike, the comparisons below could not tell which language was
    // used.
    EXPECT_NE(german, english);
    // Has to run before English is remembered below, or it would no longer test the default.
    EXPECT_EQ(snapshot("default.png", std::nullopt), german) << "German when nothing is remembered";
    RememberLanguage(Language::English);
    EXPECT_EQ(snapshot("remembered.png", std::nullopt), english);
    // Written straight to the settings, because RememberLanguage takes only a Language and so
    // offers no way to store an unknown code.
    ProgramSettings()->setValue(QStringLiteral("Darstellung/Sprache"), QStringLiteral("fr"));
    EXPECT_EQ(RememberedLanguage(), Language::German) << "an unknown stored language counts as none";
    // Translators belong to the whole application. The English snapshots must have removed theirs,
    // so that the lookup gives the German title again.
    EXPECT_EQ(QCoreApplication::translate("Scenes", kProgramTitle), QStringLiteral("Projekt KALVEROTINEN"))
        << "the run leaves the application German";
}

// The scene texts are drawn with the same glyph lists in both languages:
// every English scene text must stay inside their code page.
TEST(HeadlessLanguage, EnglishSceneTextsStayInTheGlyphListsCodePage)
{
    QFile catalogue(QStringLiteral(KALVEROTINEN_CATALOGUE));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&catalogue);
    QString context;
    int sceneTexts = 0;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        // In a Qt translation file a context's name comes before its messages, so the last name
        // read tells which context a translation belongs to.
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.name() == QLatin1String("translation") && context == QLatin1String("Scenes")) {
            const QString english = ts.readElementText();
            ++sceneTexts;
            // A question mark in the converted text is taken as a character the code page lacks.
            // An English scene text with a question mark of its own would therefore fail here as
            // well.
            EXPECT_EQ(ToCp1252(english.toStdString()).find('?'), std::string::npos) << english.toStdString();
        }
    }
    // The reader also reports its end after malformed XML, so the loop alone cannot tell a
    // complete catalogue from a broken one.
    EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
    // Guards against passing with no texts checked, for example if the context were renamed.
    EXPECT_GT(sceneTexts, 10);
}

TEST(HeadlessLanguage, AnUnreadableCatalogueLeavesTheInterfaceGerman)
{
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("broken.qm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a catalogue");
    // Closing writes the buffered bytes out, so the loader meets a file with wrong content rather
    // than an empty one.
    broken.close();
    // Two ways to fail: a file that exists but is no catalogue, and a path where there is no file.
    for (const QString& path : {broken.fileName(), dir.filePath(QStringLiteral("missing.qm"))}) {
        ActiveLanguage language;
        // Set returns the language really in effect, which can differ from the one asked for.
        EXPECT_EQ(language.Set(Language::English, path), Language::German) << path.toStdString();
        EXPECT_EQ(QCoreApplication::translate("Scenes", kProgramTitle), QStringLiteral("Projekt KALVEROTINEN"));
    }
    ActiveLanguage language;
    // The same request without a path succeeds, so the failures above come from the files and not
    // from English as such.
    EXPECT_EQ(language.Set(Language::English), Language::English) << "the built-in catalogue";
    EXPECT_EQ(QCoreApplication::translate("Scenes", kProgramTitle), QStringLiteral("Project KALVEROTINEN"));
}

// Qt's own words (shortcut names, the buttons of its dialogs) come from the
// toolkit's catalogue: German with the German interface, English otherwise.
TEST(HeadlessLanguage, QtsOwnWordsFollowTheInterfaceLanguage)
{
    const QKeySequence save(Qt::CTRL | Qt::Key_S);
    // Looked up anew at each call, so the answer follows the translators installed at that moment.
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    auto saveButton = [] { return QCoreApplication::translate("QPlatformTheme", "Save"); };
    ActiveLanguage language;
    language.Set(Language::German);
    // The native text of a shortcut goes through Qt's own translations, which makes it a visible
    // sign of whether the toolkit's German catalogue is in use.
    EXPECT_EQ(save.toString(QKeySequence::NativeText), QStringLiteral("Strg+S"));
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(saveButton(), QStringLiteral("Speichern"));
    language.Set(Language::English);
    EXPECT_EQ(save.toString(QKeySequence::NativeText), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    // The second change to German shows that the toolkit's catalogue comes back after English has
    // put it aside.
    language.Set(Language::German);
    EXPECT_EQ(save.toString(QKeySequence::NativeText), QStringLiteral("Strg+S"));
}

}  // namespace
}  // namespace kalv
