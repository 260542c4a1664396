#pragma once
// One learner's answers to a lesson, saved as a result file
// (*.kalv-result.json) for the teacher: which lesson (its file's name and
// the SHA-256 of its bytes, so that answers to another version of it are
// not counted with these), the name or pseudonym the learner typed, and
// per question the choice, how sure, the reason, right or wrong and when.
// The format is in the README ("Ergebnisdateien").

#include "Lesson.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace kalv {

inline constexpr int kResultFormat = 1;
inline constexpr const char* kResultSuffix = ".kalv-result.json";

// How sure the learner was, chosen before the answer is shown.
enum class Confidence : std::int8_t { Sure, RatherSure, Guessed };
inline constexpr int kConfidenceCount = 3;

// "sure", "rather-sure", "guessed": the keys in result files and in JSON.
const char* ConfidenceKey(Confidence confidence);
std::optional<Confidence> ParseConfidence(const QString& key);
// "sicher", "eher sicher", "geraten" in the language installed.
QString ConfidenceName(Confidence confidence);

struct ResultAnswer {
    int page = 0;    // from 0 (in the file from 1)
    int choice = 0;  // from 0 (in the file from 1)
    Confidence confidence = Confidence::Guessed;
    QString reason;  // one line, may be empty
    bool right = false;
    QDateTime time;  // UTC
};

struct LessonResult {
    QString lessonFile;  // the lesson's file name, without its folder
    QString lessonHash;  // SHA-256 of the lesson file's bytes, hex
    QString lessonTitle;
    QString student;     // as typed: a name or a pseudonym, may be empty
    QDateTime saved;     // UTC
    std::vector<ResultAnswer> answers;  // in the order of their pages
};

// The SHA-256 of a lesson file's bytes in hex; empty when it cannot be read.
QString LessonFileHash(const QString& path);

QByteArray ResultJson(const LessonResult& result);

struct ResultRead {
    std::optional<LessonResult> result;
    QString error;  // one line naming the file, when result is empty
};

// Reads and checks a result file's bytes; `name` stands for the file in
// messages. Only the file's own rules are checked here.
ResultRead ParseResult(const QByteArray& json, const QString& name);
// Reads a result file of at most a few megabytes.
ResultRead LoadResult(const QString& path);

// Whether a result answers this lesson: the same file's bytes, and each
// answer one of its questions' choices. Empty when it does, else one line
// naming `name`.
QString ResultMismatch(const LessonResult& result, const Lesson& lesson, const QString& lessonHash,
                       const QString& name);

}  // namespace kalv
