#include "HeadlessRun.h"

#include "Animation.h"
#include "DepthView.h"
#include "FrameSteps.h"
#include "Headless.h"
#include "HistoryJson.h"
#include "Language.h"
#include "PictureFile.h"
#include "StartState.h"
#include "StateJson.h"

namespace kalv {
namespace {

int RunOn(HeadlessTarget* target, const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    // The scene texts in the language asked for, else the one remembered.
    ActiveLanguage language;
    language.Set(options.language.value_or(RememberedLanguage()));
    StartState start = StartStateFor(options);
    // A frame as the window shows it, with the depth view over it when asked.
    auto drawShown = [&] {
        double clearDepth = 1.0;
        if (options.depth) {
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
        if (options.depth) {
            target->Bind();
            ShowDepthView(options.size, clearDepth, DepthViewOptions{});
        }
    };
    // As the window after a few ticks without motion: the fields are copied
    // and what the example leaves for the next frame (6.3's clear depth) is
    // in effect.
    target->Draw(start.view, start.fields);
    // All of the frame drawn next, the one the (first) picture shows.
    std::vector<FrameStep> steps;
    if (options.steps || options.step || options.state) {
        target->Bind();
        steps = ListFrameSteps(start.view, start.fields, options.size, target->Fonts());
    }
    if (options.step && *options.step >= static_cast<int>(steps.size())) {
        std::fprintf(err, "kalverotinen: --step: %d gibt es nicht: das Bild hat %zu Schritte (0 bis %zu)\n",
                     *options.step, steps.size(), steps.size() - 1);
        return 2;
    }
    std::optional<PixelHistory> history;
    if (options.history) {
        const QPoint p = *options.history;
        history = TakePixelHistory(*target, start.view, start.fields, p.x(), options.size.height - 1 - p.y(),
                                   options.step.value_or(kWholeFrame));
    }
    drawShown();

    if (!options.snapshot.isEmpty()) {
        const int count = std::max(options.frames, 1);
        for (int i = 1; i <= count; ++i) {
            if (i > 1) {
                AdvanceRotation(start.view);  // one timer tick, then its frame
                drawShown();
            }
            const QString path = options.frames > 0 ? FramePath(options.snapshot, i, count) : options.snapshot;
            const QString reason = WritePng(target->RgbImage(), path);
            if (!reason.isEmpty()) {
                std::fprintf(err, "kalverotinen: --snapshot: %s: %s\n", qPrintable(path), qPrintable(reason));
                return 1;
            }
        }
    }
    if (options.state) {
        // As of a step, the state that step was drawn with; else the state the frame leaves.
        target->Context().MakeCurrent();
        const GLStateReadout state = options.step ? steps.at(*options.step).state : ReadGLState();
        std::fprintf(out, "%s\n", GLStateJson(state, steps).constData());
    }
    if (history) {
        if (!history->valid) {
            std::fprintf(err, "kalverotinen: --history: keine Geschichte für dieses Pixel\n");
            return 1;
        }
        std::fprintf(out, "%s\n", PixelHistoryJson(*history, options.size.height).constData());
    }
    if (options.steps)
        std::fprintf(out, "%s\n", FrameStepsJson(steps).constData());
    return 0;
}

}  // namespace

int RunHeadless(const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    // The context can be lost at any step (the display going away): one
    // line, and no picture half written, since pictures are read before
    // their file is opened.
    try {
        HeadlessTarget target(options.size);
        return RunOn(&target, options, out, err);
    } catch (const GLBindingError& error) {
        std::fprintf(err, "kalverotinen: %s\n", error.what());
        return 1;
    }
}

}  // namespace kalv
