// F1 on the real window: the teachers' guide in the program's own help
// window, its sections and pictures there, the developers' sections not,
// in whatever place the program runs (no desktop viewer is asked).

#include "GuideWindow.h"
#include "Preferences.h"
#include "ShownWindow.h"
#include "StartHint.h"

#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace kalv {
namespace {

// Drives the help window that F1 opens from the program's main window and reads what it shows. The
// fixture's F1 helper sends the key and waits for the guide, and the tests then inspect the
// guide's title, its language note and the text document in its browser. The interface language is
// state the tests share through the form, so it is set back to German after each one. The last
// test needs no window: it feeds plain strings to the function that cuts the guide's section out
// of a longer text.
class GuideWindowTest : public test::ShownWindow {
protected:
    void TearDown() override { form.Preferences().SetLanguage(Language::German, false); }

    GuideWindow& PressF1()
    {
        // Without an active window QApplication has no focus widget, and the key would not take
        // the path a user's key takes.
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        // The key goes to whatever widget holds the focus, so F1 has to work from there; the form
        // itself is only the fallback.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, Qt::Key_F1);
        GuideWindow* guide = form.StartHint().Guide();
        EXPECT_TRUE(guide);
        EXPECT_TRUE(QTest::qWaitFor([&] { return guide && guide->isVisible(); }, 3000));
        return *guide;
    }

    // Returns the headings in document order. Body text has heading level 0, so any level above
    // that counts.
    static QStringList Headings(const QTextDocument& document)
    {
        QStringList headings;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                headings << block.text();
        return headings;
    }
};

TEST_F(GuideWindowTest, F1ShowsTheTeachersSectionsWithTheirPicturesAndNoDevelopersSection)
{
    GuideWindow& guide = PressF1();
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("Anleitung für den Unterricht"));
    EXPECT_FALSE(guide.LanguageNote()->isVisible());

    const QTextDocument& document = *guide.Browser()->document();
    const QStringList headings = Headings(document);
    // Each entry must equal a whole heading, not just occur in one.
    for (const char* expected :
         {"Für den Unterricht: die fünf Beispiele", "6.1 Kegel und Kugel — Tiefentest ein und aus",
          "6.5 Kirche — Culling von Rück- oder Vorderseiten", "Werkzeuge im Kontextmenü",
          "Bilder für Folien: die Befehlszeile", "Textgröße am Beamer", "Lektionen: erst vorhersagen, dann sehen"})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(expected))) << expected;
    // These are compared as prefixes, so a developers' heading with further words after it is
    // caught too.
    for (const char* developers :
         {"KALVEROTINEN", "Two commands", "For developers", "Screen readers", "Looking inside the frame",
          "Benchmarks", "Installing", "Layout"})
        for (const QString& heading : headings)
            EXPECT_FALSE(heading.startsWith(QString::fromUtf8(developers))) << heading.toStdString();
    // Headings alone would not reveal a stray command or a section mark left in the running text,
    // so the plain text is searched as well.
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("cmake --install")));
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("<!--")));

    // Every picture the guide names is there to be shown.
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Qt keeps an inline picture as a text fragment whose character format is an image
            // format, so walking the fragments finds each one.
            const QTextFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            ++pictures;
            // Asks the browser itself, so the name is resolved the way it is for display; a null
            // variant means nothing was found.
            const QVariant image = guide.Browser()->loadResource(QTextDocument::ImageResource, QUrl(name));
            EXPECT_FALSE(image.isNull()) << name.toStdString();
            // Scaled into the window: a frame of the full window is wider than it.
            const double width = format.toImageFormat().width();
            // An image format without an explicit width reports 0, so this also proves that a
            // width was set.
            EXPECT_GT(width, 0.0) << name.toStdString();
            EXPECT_LE(width, guide.Browser()->viewport()->width()) << name.toStdString();
        }
    // Keeps the loop from passing on a document in which no pictures were found.
    EXPECT_GE(pictures, 9);

    // F1 again brings the same window forward.
    QTest::keyClick(&guide, Qt::Key_F1);
    // The same pointer shows that no second guide was created.
    EXPECT_EQ(form.StartHint().Guide(), &guide);
    guide.close();
}

TEST_F(GuideWindowTest, WithTheEnglishInterfaceItSaysTheGuideIsGerman)
{
    // Set before F1, so the guide is opened under the English interface.
    form.Preferences().SetLanguage(Language::English, false);
    GuideWindow& guide = PressF1();
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("Teaching guide"));
    EXPECT_TRUE(guide.LanguageNote()->isVisible());
    EXPECT_TRUE(guide.LanguageNote()->text().contains(QStringLiteral("German"))) << guide.LanguageNote()->text().toStdString();

    // A change of language while it is open follows at once.
    form.Preferences().SetLanguage(Language::German, false);
    // Nothing waits between the change and this check: the title must be new by the time
    // SetLanguage returns.
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("Anleitung für den Unterricht"));
    EXPECT_FALSE(guide.LanguageNote()->isVisible());
    guide.close();
}

TEST(GuideSection, IsTheTextBetweenTheMarksAndNothingWithoutBoth)
{
    const QString readme = QStringLiteral("# Top\nbuild\n<!-- guide: begin -->\n## Teach\ntext\n<!-- guide: end -->\n## Dev\n");
    // The line breaks next to the marks are dropped with them, so the result begins at "## Teach"
    // and ends at "text".
    EXPECT_EQ(GuideSection(readme), QStringLiteral("## Teach\ntext"));
    EXPECT_TRUE(GuideSection(QStringLiteral("<!-- guide: begin -->\n## Teach\n")).isEmpty());
    EXPECT_TRUE(GuideSection(QStringLiteral("## Teach\n<!-- guide: end -->\n")).isEmpty());
}

}  // namespace
}  // namespace kalv
