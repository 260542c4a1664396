/*
 * Writes a lesson's handouts, then tallies a class's result files as JSON on out. The handouts go
 * through Write into one RunFiles, whose destructor undoes them when a later one fails. They are
 * settled before the tally begins, so a failure there changes the exit code but leaves them in
 * place.
 */
#include "ClassroomRun.h"

#include "ClassResults.h"
#include "LessonHandouts.h"
#include "LessonResult.h"
#include "OutputFile.h"
#include "RunFiles.h"
#include "WriteFailure.h"

#include <QCoreApplication>

namespace kalv {
namespace {

bool Write(RunFiles& files, const QByteArray& bytes, const QString& path, const char* option, std::FILE* err)
{
    const QString reason =
        files.Write(path, [&](const QString& target) { return WriteWholeFile(bytes, target); });
    if (reason.isEmpty())
        return true;
    // The path goes through ShownName so that a newline in it cannot split the message.
    std::fprintf(err, "kalverotinen: --%s: %s: %s\n", option, qPrintable(ShownName(path)), qPrintable(reason));
    return false;
}

}  // namespace

int RunClassroom(const CommandLineOptions& options, const Lesson& lesson, std::FILE* out, std::FILE* err)
{
    // All or nothing: a failure takes back the handouts written before it.
    RunFiles written;
    // The && chain stops at an empty option, so a handout nobody asked for is not even built.
    if (!options.worksheet.isEmpty() &&
        !Write(written, LessonPdf(lesson, Handout::Worksheet, options.size), options.worksheet, "worksheet", err))
        return 1;
    if (!options.answerKey.isEmpty() &&
        !Write(written, LessonPdf(lesson, Handout::AnswerKey, options.size), options.answerKey, "answer-key", err))
        return 1;
    if (!options.moodle.isEmpty() &&
        !Write(written, LessonMoodleXml(lesson, options.size), options.moodle, "moodle", err))
        return 1;
    // Has to come before the return 0 below: without it the destructor would take the handouts
    // back on a successful run too.
    written.Keep();
    if (options.classResults.isEmpty())
        return 0;
    const QString hash = LessonFileHash(options.lesson);
    const QStringList files = ResultFiles(options.classResults);
    const ClassTally tally = TallyResults(lesson, hash, files);
    for (const QString& refused : tally.refused)
        std::fprintf(err, "kalverotinen: --class-results: %s\n", qPrintable(refused));
    if (files.isEmpty())
        std::fprintf(err, "kalverotinen: --class-results: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "%1: keine Ergebnisdateien (*%2)")
                                    .arg(options.classResults, QLatin1String(kResultSuffix))));
    // Printed even when files were refused or none was found, so the counts that could be made
    // still come out.
    if (!WriteOutput(out, ClassTallyJson(tally, lesson, options.lesson) + '\n', "--class-results", err))
        return 1;
    // Three files with one refused give 1 after the JSON; so does finding no file at all.
    return tally.refused.isEmpty() && !files.isEmpty() ? 0 : 1;
}

}  // namespace kalv
