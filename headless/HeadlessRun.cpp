#include "HeadlessRun.h"

#include "Animation.h"
#include "ClassroomRun.h"
#include "DepthView.h"
#include "FrameCallList.h"
#include "FrameSteps.h"
#include "GifRun.h"
#include "Headless.h"
#include "HistoryJson.h"
#include "Language.h"
#include "Lesson.h"
#include "LessonPictures.h"
#include "PictureFile.h"
#include "RunFiles.h"
#include "Settings.h"
#include "StartState.h"
#include "StateJson.h"
#include "VectorFile.h"
#include "VolumeFigure.h"
#include "WriteFailure.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <new>
#include <unistd.h>

namespace kalv {
namespace {

// The animation, with its progress on a terminal; an interrupt removes
// what was begun and ends with the usual 128 + signal.
int WriteGifTicks(const CommandLineOptions& options, const InterruptRequest& interrupt, RunFiles& files,
                  std::FILE* err, const std::function<QImage(int)>& tick)
{
    const bool terminal = isatty(fileno(err)) != 0;
    GifOutcome outcome;
    auto progress = [&](int done, int total) {
        if (terminal)
            std::fprintf(err, "\rkalverotinen: --gif: %s",
                         qPrintable(QCoreApplication::translate("CommandLine", "%1 von %2 Bildern").arg(done).arg(total)));
        return !interrupt.Requested();
    };
    // Not written is not written, whether cancelled or failed.
    files.Write(options.gif, [&](const QString& path) {
        outcome = WriteGif(path, std::max(options.frames, 1), tick, progress);
        return outcome.result == GifOutcome::Result::Written ? QString() : QStringLiteral("-");
    });
    if (terminal)
        std::fprintf(err, "\n");
    switch (outcome.result) {
    case GifOutcome::Result::Written: return 0;
    case GifOutcome::Result::Cancelled:
        std::fprintf(err, "kalverotinen: --gif: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "abgebrochen, %1 nicht geschrieben").arg(ShownName(options.gif))));
        return 128 + interrupt.Signal();
    case GifOutcome::Result::Failed: break;
    }
    std::fprintf(err, "kalverotinen: --gif: %s: %s\n", qPrintable(ShownName(options.gif)), qPrintable(outcome.error));
    return 1;
}

// The options with the scene's state taken from the lesson's page, or the
// exit code of a lesson that cannot be used.
struct LessonRun {
    std::optional<Lesson> lesson;
    CommandLineOptions options;
    int exitCode = 0;
};

LessonRun ReadLessonPage(const CommandLineOptions& options, std::FILE* err)
{
    LessonRun run{std::nullopt, options, 0};
    if (options.lesson.isEmpty())
        return run;
    LessonRead read = LoadLesson(options.lesson);
    if (!read.lesson) {
        std::fprintf(err, "kalverotinen: --lesson: %s\n", qPrintable(read.error));
        run.exitCode = 2;
        return run;
    }
    const int pages = static_cast<int>(read.lesson->pages.size());
    if (options.lessonPage > pages) {
        const QString why = QCoreApplication::translate("CommandLine", "%1 hat %2 Seiten, keine %3.")
                                .arg(options.lesson)
                                .arg(pages)
                                .arg(options.lessonPage);
        std::fprintf(err, "kalverotinen: --lesson-page: %s\n", qPrintable(why));
        run.exitCode = 2;
        return run;
    }
    const CommandLineOptions& state = read.lesson->pages[static_cast<std::size_t>(options.lessonPage - 1)].state.options;
    run.options.example = state.example;
    run.options.value1 = state.value1;
    run.options.value2 = state.value2;
    run.options.value3 = state.value3;
    run.options.motion = state.motion;
    run.options.speed = state.speed;
    run.options.angle = state.angle;
    run.options.turn = state.turn;
    run.options.paused = state.paused;
    run.options.parallel = state.parallel;
    run.options.axes = state.axes;
    run.options.edits = state.edits;  // the page's lab edits (--lesson takes none of its own)
    run.lesson = std::move(read.lesson);
    return run;
}

// The files of one run: all written, or none (what was there before stays).
int RunOn(HeadlessTarget* target, const CommandLineOptions& options, const std::optional<Lesson>& lesson,
          std::FILE* out, std::FILE* err)
{
    const InterruptRequest interrupt;
    RunFiles files;
    StartState start = StartStateFor(options);
    if (options.textPercent)
        target->SetTextScale(*options.textPercent / 100.0);
    const bool depthView = options.depth || options.tools.Has(ToolId::DepthView) || options.tools.Has(ToolId::LinearDepth);
    // A frame as the window shows it, with the depth view over it when asked.
    // A picture stands still: the depth view shows why pixels hold no depth.
    auto drawShown = [&] {
        double clearDepth = 1.0;
        RejectionMap rejections;
        if (depthView) {
            rejections = TakeRejectionMap(*target, start.view, start.fields, options.step.value_or(kWholeFrame));
            target->Bind();
            clearDepth = CurrentClearDepth();  // before the frame: examples change it while drawing
        }
        if (options.step) {
            target->Bind();
            DrawFrameUpToStep(*options.step, start.view, start.fields, options.size, target->Fonts());
            glFinish();
        } else {
            target->Draw(start.view, start.fields);
        }
        if (depthView) {
            target->Bind();
            DepthViewOptions view;
            view.linear = options.linear || options.tools.Has(ToolId::LinearDepth);
            view.scale = options.depthScale;
            // The legend's text grows with the scene's.
            ShowDepthView(options.size, clearDepth, view, options.textPercent.value_or(100) / 100.0, QLocale(),
                          &rejections);
        }
    };
    // A lesson's page as the window shows it after the pages before.
    if (lesson)
        DrawPagesBefore(*target, *lesson, options.lessonPage - 1);
    // As the window after a few ticks without motion: the fields are copied
    // and what the example leaves for the next frame (6.3's clear depth) is
    // in effect.
    std::optional<FrameCallList> warmUp;
    if (options.calls) {
        target->Bind();
        warmUp = RecordFrameCalls(start.view, start.fields, options.size, target->Fonts(), options.edits);
        glFinish();
    } else {
        target->Draw(start.view, start.fields);
    }
    // All of the frame drawn next, the one the (first) picture shows.
    std::vector<FrameStep> steps;
    if (options.steps || options.step || options.state) {
        target->Bind();
        steps = ListFrameSteps(start.view, start.fields, options.size, target->Fonts());
    }
    if (options.step && *options.step >= static_cast<int>(steps.size())) {
        const QString why = QCoreApplication::translate("CommandLine", "%1 gibt es nicht: das Bild hat %2 Schritte (0 bis %3)")
                                .arg(*options.step)
                                .arg(steps.size())
                                .arg(steps.size() - 1);
        std::fprintf(err, "kalverotinen: --step: %s\n", qPrintable(why));
        return 2;
    }
    std::optional<PixelHistory> history;
    if (options.history) {
        const QPoint p = *options.history;
        history = TakePixelHistory(*target, start.view, start.fields, p.x(), options.size.height - 1 - p.y(),
                                   options.step.value_or(kWholeFrame));
    }
    // Of the same frame as the history, before it is drawn: the clear value
    // it will clear with is the one current now.
    std::optional<VolumeFigure> volume;
    if (!options.volume.isEmpty()) {
        target->Bind();
        volume = DrawVolumeFigure(start.view, start.fields, options.size, target->Fonts(),
                                  QSize(options.size.width, options.size.height), history ? &*history : nullptr);
    }
    drawShown();

    if (volume) {
        // The vector files paint the figure once more, its words as text.
        const auto paint = [&](QPainter& painter) { PaintVolumeFigure(painter, *volume); };
        const FigureFormat format = FigureFormatOf(options.volume);
        const QString reason = files.Write(format == FigureFormat::Png ? PngPath(options.volume) : options.volume,
                                           [&](const QString& path) {
                                               switch (format) {
                                               case FigureFormat::Svg: return WriteSvg(volume->image.size(), volume->title, paint, path);
                                               case FigureFormat::Pdf: return WritePdf(volume->image.size(), volume->title, paint, path);
                                               case FigureFormat::Png: break;
                                               }
                                               return WritePng(volume->image, path);
                                           });
        if (!reason.isEmpty()) {
            std::fprintf(err, "kalverotinen: --volume: %s: %s\n", qPrintable(ShownName(options.volume)), qPrintable(reason));
            return 1;
        }
    }
    if (!options.snapshot.isEmpty()) {
        const int count = std::max(options.frames, 1);
        for (int i = 1; i <= count; ++i) {
            if (i > 1) {
                AdvanceRotation(start.view);  // one timer tick, then its frame
                drawShown();
            }
            const QString path = options.frames > 0 ? FramePath(options.snapshot, i, count) : options.snapshot;
            const QImage picture = target->RgbImage();
            const QString reason = files.Write(path, [&](const QString& name) { return WritePng(picture, name); });
            if (!reason.isEmpty()) {
                std::fprintf(err, "kalverotinen: --snapshot: %s: %s\n", qPrintable(ShownName(path)), qPrintable(reason));
                return 1;
            }
            if (interrupt.Requested()) {
                std::fprintf(err, "kalverotinen: --snapshot: %s\n",
                             qPrintable(QCoreApplication::translate("CommandLine", "abgebrochen, keines der Bilder dieses Laufs bleibt")));
                return 128 + interrupt.Signal();
            }
        }
    }
    if (!options.gif.isEmpty()) {
        const int status = WriteGifTicks(options, interrupt, files, err, [&](int tick) {
            if (tick == 1) {
                start = StartStateFor(options);  // each run of the ticks from the same first state
                target->Draw(start.view, start.fields);
            } else {
                AdvanceRotation(start.view);
            }
            drawShown();
            return target->RgbImage();
        });
        if (status != 0)
            return status;
    }
    if (options.state) {
        // As of a step, the state that step was drawn with; else the state the frame leaves.
        target->Context().MakeCurrent();
        const GLStateReadout state = options.step ? steps.at(*options.step).state : ReadGLState();
        if (!WriteOutput(out, GLStateJson(state, steps) + '\n', "--state", err))
            return 1;
    }
    if (history) {
        if (!history->valid) {
            std::fprintf(err, "kalverotinen: --history: %s\n",
                         qPrintable(QCoreApplication::translate("CommandLine", "keine Geschichte für dieses Pixel")));
            return 1;
        }
        if (!WriteOutput(out, PixelHistoryJson(*history, options.size.height) + '\n', "--history", err))
            return 1;
    }
    if (options.steps && !WriteOutput(out, FrameStepsJson(steps) + '\n', "--steps", err))
        return 1;
    if (warmUp) {
        // The frame after the one shown, from the same inputs: the calls the shown frame made.
        target->Bind();
        ViewState view = start.view;
        const FrameCallList calls =
            RecordFrameCalls(view, start.fields, options.size, target->Fonts(), options.edits, &*warmUp);
        if (!WriteOutput(out, QByteArray::fromStdString(FrameCallsText(calls, options.step)), "--calls", err))
            return 1;
    }
    files.Keep();
    return 0;
}

}  // namespace

int RunHeadless(const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    // A file size limit (ulimit -f) is a full disk to us: a write fails
    // (EFBIG) and is said and undone, instead of the signal ending the run
    // halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    // The scene texts and the messages in the language asked for, else the one remembered.
    ActiveLanguage language;
    language.Set(options.language.value_or(RememberedLanguage()));
    const LessonRun lesson = ReadLessonPage(options, err);
    if (lesson.exitCode != 0)
        return lesson.exitCode;
    // The context can be lost at any step (the display going away): one
    // line, and no picture half written, since pictures are read before
    // their file is opened.
    try {
        if (lesson.options.Classroom()) {
            // Handouts speak the lesson's language unless another is asked for.
            language.Set(options.language.value_or(lesson.lesson->language));
            if (const int status = RunClassroom(lesson.options, *lesson.lesson, out, err); status != 0)
                return status;
            language.Set(options.language.value_or(RememberedLanguage()));
            if (!lesson.options.Drawing())
                return 0;
        }
        HeadlessTarget target(options.size, options.depthBits.value_or(kWindowDepthBits));
        if (options.depthBits && target.DepthBits() != *options.depthBits) {
            std::fprintf(err, "kalverotinen: --depth-bits: %s\n",
                         qPrintable(QCoreApplication::translate("CommandLine", "der Grafiktreiber gibt %1 Bit statt %2")
                                        .arg(target.DepthBits())
                                        .arg(*options.depthBits)));
            return 2;
        }
        // Every frame of the run through the learner's edits (a lesson page's own).
        CallLayer edits(lesson.options.edits);
        if (lesson.options.edits.Any())
            target.SetCallLayer(&edits);
        return RunOn(&target, lesson.options, lesson.lesson, out, err);
    } catch (const GLBindingError& error) {
        std::fprintf(err, "kalverotinen: %s\n", error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        // Any buffer of the picture's size (the driver's, the depth values,
        // the image, the PNG) can be one too many under a memory limit.
        std::fprintf(err, "kalverotinen: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "zu wenig Speicher für --size %1x%2")
                                    .arg(options.size.width)
                                    .arg(options.size.height)));
        return 1;
    }
}

}  // namespace kalv
