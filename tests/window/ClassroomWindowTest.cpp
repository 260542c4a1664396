// The classroom in the window: a learner predicts (choice, how sure, why)
// and saves the answers; the file read back holds what was given, in
// German and in English. A class's thirty files shown as a chart: bars as
// high as the counts, in the shades of how sure, the answer hidden until
// revealed. The handouts from the window are the command line's.

#include "BuiltInLessons.h"
#include "ClassChart.h"
#include "ClassResults.h"
#include "LessonClassroom.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "LessonResult.h"
#include "ProjectorItems.h"
#include "ShownWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalv {
namespace {

class ClassroomWindowTest : public test::ShownWindow, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        test::ShownWindow::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void Speak(Language language)
    {
        for (QAction* item : form.Projector().LanguageItems->actions())
            if (static_cast<Language>(item->data().toInt()) == language)
                item->trigger();
    }
    // The built-in lesson of example 6.3 in the interface's language.
    QString Lesson63(Language language)
    {
        for (const BuiltInLesson& lesson : BuiltInLessons(language))
            if (lesson.path.contains(QStringLiteral("6.3")))
                return lesson.path;
        ADD_FAILURE() << "no built-in lesson for 6.3";
        return {};
    }
    LessonPlayer& lessons() { return form.Lessons(); }
    LessonPanel& panel() { return *form.Lessons().Panel(); }
    QTemporaryDir dir;
};

TEST_P(ClassroomWindowTest, ARunAnsweringABuiltInLessonSavesThoseAnswers)
{
    const Language language = GetParam();
    const bool english = language == Language::English;
    Speak(language);
    const QString path = Lesson63(language);
    ASSERT_TRUE(lessons().Open(path));
    EXPECT_EQ(panel().NextButton()->text(), english ? QStringLiteral("Next") : QStringLiteral("Weiter"));
    EXPECT_EQ(panel().BackButton()->text(), english ? QStringLiteral("Back") : QStringLiteral("Zurück"));

    std::vector<ResultAnswer> given;
    for (int step = 0; step < static_cast<int>(lessons().Lesson()->steps.size()); ++step) {
        if (step > 0)
            lessons().Next();
        if (!lessons().Asking())
            continue;
        SCOPED_TRACE(step);
        const LessonQuestion& question = *lessons().Lesson()->steps[static_cast<std::size_t>(step)].question;
        if (question.kind == LessonQuestion::Kind::Pixel) {
            // The object names are keys; the buttons say them in the interface's language.
            QStringList words;
            for (int i = 0; i < panel().ChoiceCount(); ++i)
                words << panel().Choice(i)->text();
            const QString joined = words.join(u'|');
            EXPECT_EQ(joined.contains(QStringLiteral("Red torus")), english) << joined.toStdString();
            EXPECT_EQ(joined.contains(QStringLiteral("none / background")), english) << joined.toStdString();
            EXPECT_EQ(joined.contains(QStringLiteral("Torus rot")), !english) << joined.toStdString();
        }
        const int choice = step % question.ChoiceCount();
        const Confidence confidence = static_cast<Confidence>(step % kConfidenceCount);
        const QString reason = QStringLiteral("weil Schritt %1 so aussieht").arg(step + 1);
        QTest::mouseClick(panel().Choice(choice), Qt::LeftButton);
        EXPECT_TRUE(lessons().Asking()) << "no answer before how sure is said";
        EXPECT_EQ(panel().ConfidenceButton(Confidence::Sure)->text(), english ? QStringLiteral("sure") : QStringLiteral("sicher"));
        QTest::keyClicks(panel().ReasonEdit(), reason);
        QTest::mouseClick(panel().ConfidenceButton(confidence), Qt::LeftButton);
        EXPECT_FALSE(lessons().Asking());
        given.push_back({step, choice, confidence, reason, choice == question.answer, {}});
    }
    ASSERT_EQ(given.size(), 3u);
    const QString saved = dir.filePath(QStringLiteral("pinguin.kalv-result.json"));
    ASSERT_EQ(form.Classroom().SaveAnswers(saved, QStringLiteral("Pinguin 7")), QString());

    const ResultRead read = LoadResult(saved);
    ASSERT_TRUE(read.result) << read.error.toStdString();
    EXPECT_EQ(read.result->student, QStringLiteral("Pinguin 7"));
    EXPECT_EQ(read.result->lessonFile, QFileInfo(path).fileName());
    EXPECT_EQ(read.result->lessonTitle, lessons().Lesson()->title);
    EXPECT_EQ(ResultMismatch(*read.result, *lessons().Lesson(), LessonFileHash(path), saved), QString());
    ASSERT_EQ(read.result->answers.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        const ResultAnswer& answer = read.result->answers[i];
        EXPECT_EQ(answer.step, given[i].step);
        EXPECT_EQ(answer.choice, given[i].choice);
        EXPECT_EQ(answer.confidence, given[i].confidence);
        EXPECT_EQ(answer.reason, given[i].reason);
        EXPECT_EQ(answer.right, given[i].right);
        EXPECT_LE(std::abs(answer.time.secsTo(QDateTime::currentDateTimeUtc())), 600);
    }
    // Another language's lesson is another lesson: its file is refused.
    const QString other = Lesson63(english ? Language::German : Language::English);
    EXPECT_TRUE(ResultMismatch(*read.result, *lessons().Lesson(), LessonFileHash(other), saved).startsWith(saved));
}

INSTANTIATE_TEST_SUITE_P(Languages, ClassroomWindowTest, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param == Language::German ? "German" : "English");
                         });

class ClassChartTest : public ClassroomWindowTest {};

TEST_F(ClassChartTest, ThirtyResultsShowAsBarsAsHighAsTheirCountsBeforeTheAnswer)
{
    const QString path = Lesson63(Language::German);
    ASSERT_TRUE(lessons().Open(path));
    const kalv::Lesson& lesson = *lessons().Lesson();
    QRandomGenerator random(30);
    std::map<std::pair<int, int>, int> chosen;
    for (int learner = 0; learner < 30; ++learner) {
        LessonResult result{QFileInfo(path).fileName(), LessonFileHash(path), lesson.title, {}, QDateTime::currentDateTimeUtc(), {}};
        for (int s = 0; s < static_cast<int>(lesson.steps.size()); ++s)
            if (const auto& question = lesson.steps[static_cast<std::size_t>(s)].question) {
                // Skewed, so that the bars differ: many choose the first.
                const int choice = random.bounded(2) == 0 ? static_cast<int>(random.bounded(question->ChoiceCount())) : 0;
                ++chosen[{s, choice}];
                static const char* const reasons[] = {"weil der Text weiter weg liegt", "weil der Löschwert kleiner wird",
                                                      "weil der Text immer oben liegt", ""};
                result.answers.push_back({s, choice, static_cast<Confidence>(random.bounded(kConfidenceCount)),
                                          QString::fromUtf8(reasons[random.bounded(4)]), choice == question->answer,
                                          result.saved});
            }
        QFile file(dir.filePath(QStringLiteral("s%1.kalv-result.json").arg(learner)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ResultJson(result));
    }
    ClassChart* chart = form.Classroom().ShowClassResults({dir.path()});
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    ASSERT_EQ(chart->Bars().size(), 3u);
    int q = 0;
    for (int s = 0; s < static_cast<int>(lesson.steps.size()); ++s) {
        if (!lesson.steps[static_cast<std::size_t>(s)].question)
            continue;
        SCOPED_TRACE(s);
        ChoiceBars& bars = *chart->Bars()[static_cast<std::size_t>(q++)];
        EXPECT_FALSE(bars.Revealed()) << "the split first, the answer after the discussion";
        int most = 0, tallest = 0, sum = 0;
        for (int c = 0; c < bars.BarCount(); ++c) {
            most = std::max(most, chosen[{s, c}]);
            tallest = std::max(tallest, bars.BarRect(c).height());
            sum += chosen[{s, c}];
        }
        EXPECT_EQ(sum, 30);
        const QImage picture = bars.grab().toImage();
        for (int c = 0; c < bars.BarCount(); ++c) {
            // In proportion: height / tallest = count / most, to the pixel.
            EXPECT_NEAR(bars.BarRect(c).height() * most, (chosen[{s, c}] * tallest), most) << "choice " << c + 1;
            for (int k = 0; k < kConfidenceCount; ++k) {
                const QRect part = bars.BarPart(c, static_cast<Confidence>(k));
                if (part.height() < 3)
                    continue;
                const QPoint middle = part.center() * picture.devicePixelRatio();
                EXPECT_EQ(picture.pixelColor(middle), ChoiceBars::Shade(static_cast<Confidence>(k))) << "choice " << c + 1;
            }
        }
    }
    chart->RevealBox()->setChecked(true);
    for (ChoiceBars* bars : chart->Bars())
        EXPECT_TRUE(bars->Revealed());
    // The README's figure, when asked for (scripts/docs-pictures.sh).
    if (const QByteArray figure = qgetenv("KALVEROTINEN_CLASS_CHART_FIGURE"); !figure.isEmpty()) {
        chart->RevealBox()->setChecked(false);
        chart->resize(560, 760);
        QTest::qWait(50);
        chart->grab().save(QString::fromLocal8Bit(figure));
    }
    chart->close();
}

// "Arbeitsblatt drucken …" writes the same worksheet the command line does.
TEST_F(ClassChartTest, TheWorksheetFromTheWindowHasTheLessonsQuestions)
{
    const QString path = Lesson63(Language::German);
    ASSERT_TRUE(lessons().Open(path));
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_EQ(form.Classroom().SaveHandout(Handout::Worksheet, pdf), QString());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const LessonStep& step : lessons().Lesson()->steps)
        if (step.question)
            EXPECT_TRUE(words.contains(step.question->text.simplified())) << step.question->text.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Ich erwarte …")));
}

}  // namespace
}  // namespace kalv
