/*
 * Counts a class's result files against one lesson and turns the counts into JSON. ResultFiles
 * makes the list of paths, TallyResults loads each, sets aside those that do not fit the lesson
 * and counts the rest, and ClassTallyJson writes the tally out. The tally stores page indexes, not
 * questions, so ClassTallyJson must be given the lesson the tally was made from. Pages and choices
 * count from 0 in memory and from 1 in the JSON.
 */
#include "ClassResults.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <numeric>

namespace kalv {

// Adds up the confidence counts of one choice. A choice out of range, negative ones included,
// makes at() throw std::out_of_range.
int QuestionTally::Chose(int choice) const
{
    const auto& byConfidence = counts.at(static_cast<std::size_t>(choice));
    return std::accumulate(byConfidence.begin(), byConfidence.end(), 0);
}

int QuestionTally::Answered() const
{
    int answered = 0;
    for (int i = 0; i < static_cast<int>(counts.size()); ++i)
        answered += Chose(i);
    return answered;
}

// A path that is no existing folder comes back unchecked, so a missing file only shows when
// TallyResults loads it. Subfolders are not searched, and a folder without matches gives an empty
// list.
QStringList ResultFiles(const QString& folderOrFile)
{
    const QFileInfo info(folderOrFile);
    if (!info.isDir())
        return {folderOrFile};
    const QDir folder(folderOrFile);
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*") + QLatin1String(kResultSuffix)}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

ClassTally TallyResults(const Lesson& lesson, const QString& lessonHash, const QStringList& paths)
{
    ClassTally tally;
    // Maps a page to its place in tally.questions, -1 where it asks nothing: with questions on
    // pages 1 and 3 of four, {-1, 0, -1, 1}.
    std::vector<int> questionOfPage(lesson.pages.size(), -1);
    for (std::size_t page = 0; page < lesson.pages.size(); ++page) {
        if (!lesson.pages[page].question)
            continue;
        questionOfPage[page] = static_cast<int>(tally.questions.size());
        QuestionTally question;
        question.page = static_cast<int>(page);
        // One zeroed row per choice, so a choice nobody took still appears in the JSON with count
        // 0.
        question.counts.assign(static_cast<std::size_t>(lesson.pages[page].question->ChoiceCount()), {});
        tally.questions.push_back(std::move(question));
    }
    for (const QString& path : paths) {
        const ResultRead read = LoadResult(path);
        const QString mismatch =
            read.result ? ResultMismatch(*read.result, lesson, lessonHash, path) : read.error;
        if (!mismatch.isEmpty()) {
            tally.refused << mismatch;
            continue;
        }
        ++tally.results;
        for (const ResultAnswer& answer : read.result->answers) {
            // The indexes are not checked here: the answer's page must hold a question (-1 would
            // turn into a huge index), and choice and confidence must lie within the question's
            // rows.
            QuestionTally& question = tally.questions[static_cast<std::size_t>(questionOfPage[static_cast<std::size_t>(answer.page)])];
            ++question.counts[static_cast<std::size_t>(answer.choice)][static_cast<std::size_t>(answer.confidence)];
            if (!answer.reason.trimmed().isEmpty())
                question.reasons << answer.reason.trimmed();
        }
    }
    for (QuestionTally& question : tally.questions)
        std::sort(question.reasons.begin(), question.reasons.end());
    return tally;
}

QByteArray ClassTallyJson(const ClassTally& tally, const Lesson& lesson, const QString& lessonFile)
{
    QJsonArray questions;
    for (const QuestionTally& question : tally.questions) {
        const LessonQuestion& asked = *lesson.pages[static_cast<std::size_t>(question.page)].question;
        QJsonArray choices;
        for (int i = 0; i < static_cast<int>(question.counts.size()); ++i) {
            // The confidence keys added below split this count up, so together they sum to it.
            QJsonObject choice{{QStringLiteral("choice"), i + 1}, {QStringLiteral("count"), question.Chose(i)}};
            for (int c = 0; c < kConfidenceCount; ++c)
                choice[QLatin1String(ConfidenceKey(static_cast<Confidence>(c)))] =
                    question.counts[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
            choices.append(choice);
        }
        questions.append(QJsonObject{{QStringLiteral("step"), question.page + 1},  // the format's key for the page
                                     {QStringLiteral("text"), asked.text},
                                     {QStringLiteral("answer"), asked.answer + 1},
                                     {QStringLiteral("answered"), question.Answered()},
                                     {QStringLiteral("choices"), choices},
                                     {QStringLiteral("reasons"), QJsonArray::fromStringList(question.reasons)}});
    }
    // The lesson's file name goes in without its folders, and the refused files as a number
    // without their lines.
    const QJsonObject root{{QStringLiteral("lesson"), QFileInfo(lessonFile).fileName()},
                           {QStringLiteral("title"), lesson.title},
                           {QStringLiteral("results"), tally.results},
                           {QStringLiteral("refused"), static_cast<int>(tally.refused.size())},
                           {QStringLiteral("questions"), questions}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

}  // namespace kalv
