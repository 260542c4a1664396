#include "GifRun.h"

#include "GifFile.h"
#include "KeptFrames.h"
#include "Palette.h"

#include <csignal>
#include <functional>
#include <memory>

namespace kalv {

namespace {

using Result = GifOutcome::Result;

// The file with its palette, and the frames turned into its indices.
class Encoding {
public:
    Encoding(const QString& path, QSize size, std::vector<QRgb> palette)
        : file_(path, size, palette), map_(std::move(palette)), dither_(map_, size.width()),
          indices_(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height())),
          size_(size)
    {
    }
    bool Open() { return file_.Open(); }
    // row(y): the runs of the frame's row y.
    template <typename Row>
    bool Add(const Row& row)
    {
        dither_.Reset();
        const auto width = static_cast<std::size_t>(size_.width());
        for (int y = 0; y < size_.height(); ++y)
            dither_.Row(row(y), indices_.data() + static_cast<std::size_t>(y) * width);
        return file_.Add(indices_);
    }
    // stillWanted() is asked after each frame; false stops.
    Result AddKept(KeptFrames& kept, const std::function<bool()>& stillWanted)
    {
        for (int i = 0; i < kept.Count(); ++i) {
            if (!Add([&](int y) { return kept.Row(i, y); }))
                return Result::Failed;
            kept.Release(i);
            if (!stillWanted())
                return Result::Cancelled;
        }
        return Result::Written;
    }
    bool AddImage(const QImage& frame)
    {
        return Add([&](int y) {
            RgbRowRuns(frame.constScanLine(y), size_.width(), runs_);
            return runs_.data();
        });
    }
    bool Commit() { return file_.Commit(); }
    QString Error() const { return file_.Error(); }

private:
    GifFile file_;
    PaletteMap map_;
    PaletteDither dither_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint32_t> runs_;
    QSize size_;
};

}  // namespace

GifOutcome WriteGif(const QString& path, int count, const std::function<QImage(int)>& tick,
                    const std::function<bool(int, int)>& progress, std::size_t mostKeptBytes)
{
    PaletteHistogram histogram;
    std::unique_ptr<KeptFrames> kept;
    std::unique_ptr<Encoding> encoding;
    // Fixes the palette from the colours counted so far and writes the
    // frames kept with it, still asking whether to go on (the drawing is
    // done: the steps stay where they are).
    auto begin = [&](int done) {
        encoding = std::make_unique<Encoding>(path, kept->Size(), histogram.Palette());
        const Result result = encoding->Open() ? encoding->AddKept(*kept, [&] { return progress(done, count); })
                                               : Result::Failed;
        kept.reset();
        return result;
    };
    auto outcome = [&](Result result) {
        return result == Result::Failed ? GifOutcome{result, encoding->Error()} : GifOutcome{result, {}};
    };
    for (int i = 1; i <= count; ++i) {
        const QImage frame = tick(i);
        if (encoding) {
            // Past the memory kept: the palette of the frames before, which
            // for a turning scene has seen every side of it.
            if (!encoding->AddImage(frame))
                return {Result::Failed, encoding->Error()};
        } else {
            if (!kept)
                kept = std::make_unique<KeptFrames>(frame.size());
            kept->Add(frame, histogram);
            if (kept->Bytes() > mostKeptBytes && i < count) {
                const Result result = begin(i);
                if (result != Result::Written)
                    return outcome(result);
            }
        }
        if (!progress(i, count))
            return {Result::Cancelled, {}};  // the file's destructor removes what was begun
    }
    if (!encoding) {
        const Result result = begin(count);
        if (result != Result::Written)
            return outcome(result);
    }
    if (!encoding->Commit())
        return {Result::Failed, encoding->Error()};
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
