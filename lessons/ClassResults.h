#pragma once
// A class's answers to one lesson at a glance: the result files counted
// per question, choice and confidence, with the reasons given (without
// names). Files that do not belong to the lesson are refused, each with
// one line, and not counted.

#include "Lesson.h"
#include "LessonResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kalv {

struct QuestionTally {
    int page = 0;  // from 0
    // Per choice: how many chose it, by confidence.
    std::vector<std::array<int, kConfidenceCount>> counts;
    QStringList reasons;  // sorted, so that their order tells no one's name

    int Chose(int choice) const;
    int Answered() const;
};

struct ClassTally {
    int results = 0;      // result files counted
    QStringList refused;  // one line each
    std::vector<QuestionTally> questions;  // every question of the lesson, in order
};

// The result files of a folder (*.kalv-result.json, by name), or a file as it is.
QStringList ResultFiles(const QString& folderOrFile);

ClassTally TallyResults(const Lesson& lesson, const QString& lessonHash, const QStringList& paths);

// The counts as JSON for --class-results.
QByteArray ClassTallyJson(const ClassTally& tally, const Lesson& lesson, const QString& lessonFile);

}  // namespace kalv
