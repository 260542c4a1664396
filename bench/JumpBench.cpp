// Opening a big lesson at its last page: 1000 pages, every example and both
// parities throughout, and either no question or on every page the
// question which of four pictures it shows, each after 100 states of its
// own. In the window (`Open`, as
// "Lektion öffnen …" and `--lesson` call it: reading, the jump, the
// question's thumbnails) and headless as `--lesson F --lesson-page 1000
// --snapshot` runs it. `frames` counts the window's frames presented per
// opening.

#include "BenchMain.h"
#include "CommandLine.h"
#include "FrameLoop.h"
#include "HeadlessRun.h"
#include "LessonPlayer.h"
#include "TForm1.h"

#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace kalv::bench {
namespace {

// Every page asks when `questions`: 400 000 states in all, just under the
// size a lesson file may have.
QByteArray BigLesson(bool questions)
{
    static constexpr const char* kNumbers[] = {"6.1", "6.2", "6.3", "6.4", "6.5"};
    auto state = [](int i) {
        return QStringLiteral(R"({"example":"%1","value1":%2})").arg(QLatin1String(kNumbers[i % 5])).arg(i % 7);
    };
    QStringList pages;
    for (int i = 0; i < 1000; ++i) {
        QString question;
        if (questions) {
            QStringList choices;
            for (int c = 0; c < 4; ++c) {
                QStringList after;
                for (int k = 0; k < 100; ++k)
                    after << QStringLiteral(R"({"example":"%1"})").arg(QLatin1String(kNumbers[(i + c + k) % 5]));
                choices << QStringLiteral(R"({"example":"6.%1","after":[%2]})").arg(c + 1).arg(after.join(QLatin1Char(',')));
            }
            question = QStringLiteral(R"(,"question":{"kind":"picture","text":"?","answer":1,"choices":[%1]})")
                           .arg(choices.join(QLatin1Char(',')));
        }
        pages << QStringLiteral(R"({"state":%1%2})").arg(state(i), question);
    }
    return QStringLiteral(R"({"format":1,"title":"Groß","language":"de","steps":[%1]})")
        .arg(pages.join(QLatin1Char(',')))
        .toUtf8();
}

struct LessonFile {
    QTemporaryDir dir;
    QString path;

    explicit LessonFile(bool question) : path(dir.filePath(QStringLiteral("gross.kalv.json")))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(BigLesson(question)) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
};

void Window(benchmark::State& run, bool question)
{
    const LessonFile lesson(question);
    TForm1 form;
    form.Timer1->stop();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        run.SkipWithError("no window");
        return;
    }
    form.resize(1280, 1000 + form.menuBar()->height());
    QTest::qWait(200);
    int frames = 0;
    QObject::connect(&form, &TForm1::FramePresented, [&] { ++frames; });
    for (auto _ : run) {
        if (!form.Lessons().Open(lesson.path, 999))
            run.SkipWithError(qPrintable(form.Lessons().LastError()));
    }
    run.counters["frames"] = static_cast<double>(frames) / static_cast<double>(run.iterations());
}

void Headless(benchmark::State& run, bool question)
{
    const LessonFile lesson(question);
    const ParsedCommandLine parsed =
        ParseCommandLine({QStringLiteral("kalverotinen"), QStringLiteral("--lesson"), lesson.path,
                          QStringLiteral("--lesson-page"), QStringLiteral("1000"), QStringLiteral("--snapshot"),
                          lesson.dir.filePath(QStringLiteral("seite.png"))});
    if (!parsed.options) {
        run.SkipWithError(qPrintable(parsed.error));
        return;
    }
    for (auto _ : run)
        if (RunHeadless(*parsed.options) != 0)
            run.SkipWithError("the run failed");
}

void RegisterAll()
{
    for (const bool question : {false, true}) {
        const std::string kind = question ? "/every_page_asks:4x100" : "/no_question";
        for (benchmark::internal::Benchmark* b :
             {benchmark::RegisterBenchmark(("lesson_jump/window/page:1000" + kind).c_str(), Window, question),
              benchmark::RegisterBenchmark(("lesson_jump/headless/page:1000" + kind).c_str(), Headless, question)})
            b->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
    }
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Widgets, kalv::bench::RegisterAll);
}
