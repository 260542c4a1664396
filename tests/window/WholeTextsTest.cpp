// Texts that were cut where their place is narrow: the view volume's
// headings in the panel's narrowest sizes, the lesson page dialog's
// placeholders, the frame-count dialog's title; in German and in English,
// and the dialogs at a larger font as well.

#include "AnimationSaving.h"
#include "Headless.h"
#include "Language.h"
#include "Scenes.h"
#include "PageDialog.h"
#include "VolumeFigure.h"
#include "VolumePanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

namespace kalv {
namespace {

const Language kLanguages[] = {Language::German, Language::English};

// Dark ink (the headings are black) in rows [top, bottom) right of x0.
int Ink(const QImage& image, int x0, int top, int bottom)
{
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = x0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100 ? 1 : 0;
        }
    return n;
}

struct HeadingInk {
    int inset, side, curve;
};

// Each heading's ink in the band between what lies above it and its panel.
HeadingInk InkOfHeadings(const VolumeFigure& f)
{
    const int x0 = f.insetArea.left();
    return {Ink(f.image, x0, 26, f.insetArea.top()),
            Ink(f.image, x0, f.insetArea.bottom() + 24, f.sideArea.top()),
            Ink(f.image, x0, f.sideArea.bottom() + 24, f.curveArea.top())};
}

TEST(WholeTexts, TheVolumeHeadingsKeepAllTheirInkInTheNarrowestPanel)
{
    HeadlessTarget target(ClientSize{640, 480});
    ViewState state;
    state.ExampleId = kExample63;
    const FieldValues fields{1, 0, 0, 0};
    for (const Language language : kLanguages) {
        ActiveLanguage active;
        ASSERT_EQ(active.Set(language), language);
        SCOPED_TRACE(LanguageCode(language).toStdString());
        for (int i = 0; i < 2; ++i)
            target.Draw(state, fields);
        target.Bind();
        // Wide enough for every heading on one line: all the ink a heading has.
        const HeadingInk whole = InkOfHeadings(DrawVolumeFigure(state, fields, ClientSize{640, 480}, target.Fonts(),
                                                                QSize(1600, 1000), nullptr));
        ASSERT_GT(whole.side, 0);
        for (const QSize area : {QSize(640, 700), QSize(807, 749), QSize(1024, 768)}) {
            const QSize panel = VolumePanelSize(area);
            SCOPED_TRACE(std::to_string(panel.width()) + "x" + std::to_string(panel.height()));
            target.Bind();
            const HeadingInk narrow =
                InkOfHeadings(DrawVolumeFigure(state, fields, ClientSize{640, 480}, target.Fonts(), panel, nullptr));
            // Wrapped, not cut: the same glyphs, give or take a little smoothing.
            EXPECT_NEAR(narrow.inset, whole.inset, whole.inset / 20);
            EXPECT_NEAR(narrow.side, whole.side, whole.side / 20);
            EXPECT_NEAR(narrow.curve, whole.curve, whole.curve / 20);
        }
    }
}

// The room a line edit gives its text, as the style lays it out.
int TextRoom(QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;  // the edit's own margin each side
}

class DialogTexts : public ::testing::TestWithParam<int> {  // the font's pixel size
protected:
    void SetUp() override
    {
        font_ = QApplication::font();
        QFont larger = font_;
        larger.setPixelSize(GetParam());
        QApplication::setFont(larger);
    }
    void TearDown() override { QApplication::setFont(font_); }

private:
    QFont font_;
};

TEST_P(DialogTexts, ThePageDialogsPlaceholdersShowWhole)
{
    for (const Language language : kLanguages) {
        ActiveLanguage active;
        ASSERT_EQ(active.Set(language), language);
        SCOPED_TRACE(LanguageCode(language).toStdString());
        const LessonState state;
        // The first step has no step before it, so no picture question widens the dialog.
        for (const LessonState* before : {static_cast<const LessonState*>(nullptr), &state}) {
            PageDialog dialog(state, before, nullptr);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            for (QLineEdit* edit : {dialog.PixelEdit, dialog.ObjectsEdit}) {
                ASSERT_FALSE(edit->placeholderText().isEmpty());
                EXPECT_GE(TextRoom(*edit), edit->fontMetrics().horizontalAdvance(edit->placeholderText()))
                    << edit->placeholderText().toStdString();
            }
        }
    }
}

TEST_P(DialogTexts, TheFrameCountDialogIsWiderThanItsTitle)
{
    for (const Language language : kLanguages) {
        ActiveLanguage active;
        ASSERT_EQ(active.Set(language), language);
        SCOPED_TRACE(LanguageCode(language).toStdString());
        const auto dialog = std::make_unique<FrameCountDialog>(nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_EQ(dialog->windowTitle(), language == Language::German ? QStringLiteral("Animation speichern")
                                                                     : QStringLiteral("Save animation"));
        // The title bar's text is bold and larger than the dialog's, beside an icon and three buttons.
        QFont title = dialog->font();
        title.setBold(true);
        title.setPixelSize(title.pixelSize() * 6 / 5);
        const QFontMetrics metrics(title);
        EXPECT_GE(dialog->width(), metrics.horizontalAdvance(dialog->windowTitle()) + 4 * metrics.height());
        dialog->close();
    }
}

INSTANTIATE_TEST_SUITE_P(FontSizes, DialogTexts, ::testing::Values(13, 20, 26));

}  // namespace
}  // namespace kalv
