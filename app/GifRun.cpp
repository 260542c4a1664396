/*
 * WriteGif calls tick for the same numbers in two passes: the first fills the histogram whose
 * palette opens the file, the second encodes. InterruptRequest turns SIGINT and SIGTERM into a
 * flag that a progress callback can ask, so a run stops between frames and its destructors still
 * clean up.
 */
#include "GifRun.h"

#include "GifFile.h"
#include "Palette.h"

#include <csignal>

namespace kalv {

GifOutcome WriteGif(const QString& path, int count, const std::function<QImage(int)>& tick,
                    const std::function<bool(int, int)>& progress)
{
    using Result = GifOutcome::Result;
    // Both passes count as progress: with count 3 the first reports 1 to 3 of 6, the second 4 to
    // 6.
    const int total = 2 * count;
    PaletteHistogram histogram;
    QSize size;
    for (int i = 1; i <= count; ++i) {
        const QImage frame = tick(i);
        size = frame.size();
        histogram.Add(frame);
        if (!progress(i, total))
            return {Result::Cancelled, {}};
    }
    GifFile file(path, size, histogram.Palette());
    if (!file.Open())
        return {Result::Failed, file.Error()};
    for (int i = 1; i <= count; ++i) {
        if (!file.Add(tick(i)))
            return {Result::Failed, file.Error()};
        if (!progress(count + i, total))
            return {Result::Cancelled, {}};  // the file's destructor removes what was begun
    }
    if (!file.Commit())
        return {Result::Failed, file.Error()};
    return {};
}

namespace {

// A signal handler can only set a flag of this type; it is the one
// process-wide state, as signals are.
volatile std::sig_atomic_t interruptSignal = 0;

extern "C" void NoteInterrupt(int signal)
{
    interruptSignal = signal;
}

}  // namespace

InterruptRequest::InterruptRequest()
{
    // Cleared before the handlers are installed, so a signal noted during an earlier request does
    // not cancel this one.
    interruptSignal = 0;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

InterruptRequest::~InterruptRequest()
{
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool InterruptRequest::Requested() const
{
    return interruptSignal != 0;
}

int InterruptRequest::Signal() const
{
    return interruptSignal;
}

}  // namespace kalv
