// The thumbnails of a "Welches Bild?" question, as the lesson panel makes
// them before it asks (the window waits for all of them): each candidate
// drawn headless from a fresh context after the pages before it, each of
// those until its picture stands still, read back at the lesson's picture
// size and made smaller. Measured for 2-4 candidates after one and after
// five pages, for the built-in lessons' own questions, and in parts (a
// fresh target, one frame, the read-back, the scaling) to show where the
// time goes.

#include "BenchMain.h"
#include "BuiltInLessons.h"
#include "CommandLine.h"
#include "Headless.h"
#include "Lesson.h"
#include "LessonPictures.h"
#include "StartState.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

namespace kalv::bench {
namespace {

// A lesson whose last page asks which of `candidates` pictures of 6.2 (the
// heaviest example) it shows, after `before` pages alternating between 6.5
// culling front faces and 6.2 turned.
Lesson PictureQuestion(int candidates, int before)
{
    QString pages;
    for (int i = 0; i < before; ++i)
        pages += i % 2 == 0 ? QStringLiteral(R"({"state": {"example": "6.5", "value1": 1}},)")
                            : QStringLiteral(R"({"state": {"example": "6.2", "angle": 20}},)");
    QStringList choices;
    for (int i = 0; i < candidates; ++i)
        choices << QStringLiteral(R"({"example": "6.2", "angle": %1})").arg(30 * i);
    const QString json = QStringLiteral(R"({"format": 1, "title": "T", "language": "de", "steps": [%1
        {"state": {"example": "6.2"}, "question": {"kind": "picture", "text": "?", "answer": 1,
                                                   "choices": [%2]}}]})")
                             .arg(pages, choices.join(QLatin1Char(',')));
    const LessonRead read = ParseLesson(json.toUtf8(), QStringLiteral("bench.kalv.json"));
    if (!read.lesson)
        qFatal("%s", qPrintable(read.error));
    return *read.lesson;
}

double ProcessCpuMs(std::clock_t start, const benchmark::State& run)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(run.iterations());
}

// All thumbnails of the question on `page`, as the panel asks for them.
void Thumbnails(benchmark::State& run, const Lesson& lesson, int page)
{
    const LessonQuestion& question = *lesson.pages.at(static_cast<std::size_t>(page)).question;
    const std::clock_t cpuStart = std::clock();  // the whole process: the driver's threads too
    for (auto _ : run)
        benchmark::DoNotOptimize(ChoiceThumbnails(lesson, page).size());
    run.counters["process_cpu_ms"] = ProcessCpuMs(cpuStart, run);
    run.counters["candidates"] = question.ChoiceCount();
    int frames = 0;
    for (const PictureChoice& choice : question.pictures)
        frames += 2 * (static_cast<int>(choice.after ? choice.after->size() : static_cast<std::size_t>(page)) + 1);
    run.counters["frames_drawn"] = frames;
}

const ClientSize kLessonPicture = CommandLineOptions{}.size;

// A candidate's own context and framebuffer, made and given back.
void FreshTarget(benchmark::State& run)
{
    for (auto _ : run) {
        HeadlessTarget target(kLessonPicture);
        benchmark::DoNotOptimize(target.Size().width);
    }
}

// One frame of 6.2 at the lesson's picture size, finished.
void Frame62(benchmark::State& run)
{
    HeadlessTarget target(kLessonPicture);
    StartState start = StartStateFor(PictureQuestion(2, 0).pages.front().state.options);
    for (auto _ : run)
        target.Draw(start.view, start.fields);
}

void ReadBack(benchmark::State& run)
{
    HeadlessTarget target(kLessonPicture);
    StartState start = StartStateFor(PictureQuestion(2, 0).pages.front().state.options);
    target.Draw(start.view, start.fields);
    for (auto _ : run)
        benchmark::DoNotOptimize(target.RgbImage().width());
}

void Scale(benchmark::State& run)
{
    const Lesson lesson = PictureQuestion(2, 0);
    const QImage picture = PagePicture(lesson, 0, kLessonPicture);
    const std::vector<QImage> reference = ChoiceThumbnails(lesson, 0);
    for (auto _ : run)
        benchmark::DoNotOptimize(picture.scaled(reference.front().size(), Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation).width());
}

void RegisterAll()
{
    std::vector<benchmark::internal::Benchmark*> all;
    for (int before : {1, 5})
        for (int candidates : {2, 3, 4})
            all.push_back(benchmark::RegisterBenchmark(
                ("choice_thumbnails/6.2/candidates:" + std::to_string(candidates) + "/steps_before:" +
                 std::to_string(before)).c_str(),
                Thumbnails, PictureQuestion(candidates, before), before));
    for (const BuiltInLesson& builtIn : BuiltInLessons(Language::German)) {
        const LessonRead read = LoadLesson(builtIn.path);
        for (std::size_t page = 0; read.lesson && page < read.lesson->pages.size(); ++page) {
            const std::optional<LessonQuestion>& question = read.lesson->pages[page].question;
            if (question && question->kind == LessonQuestion::Kind::Picture)
                all.push_back(benchmark::RegisterBenchmark(
                    ("choice_thumbnails/" + QFileInfo(builtIn.path).fileName().toStdString() + "/step:" +
                     std::to_string(page + 1)).c_str(),
                    Thumbnails, *read.lesson, static_cast<int>(page)));
        }
    }
    all.push_back(benchmark::RegisterBenchmark("choice_parts/fresh_target/1280x1000", FreshTarget));
    all.push_back(benchmark::RegisterBenchmark("choice_parts/frame_6.2/1280x1000", Frame62));
    all.push_back(benchmark::RegisterBenchmark("choice_parts/read_back/1280x1000", ReadBack));
    all.push_back(benchmark::RegisterBenchmark("choice_parts/scale_smooth/1280x1000", Scale));
    for (benchmark::internal::Benchmark* b : all)
        b->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Gui, kalv::bench::RegisterAll);
}
