#include "GifRun.h"

#include "GifFile.h"
#include "KeptFrames.h"
#include "Palette.h"

#include <csignal>
#include <memory>

namespace kalv {

namespace {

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
    bool AddKept(KeptFrames& kept)
    {
        for (int i = 0; i < kept.Count(); ++i) {
            if (!Add([&](int y) { return kept.Row(i, y); }))
                return false;
            kept.Release(i);
        }
        return true;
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
    using Result = GifOutcome::Result;
    PaletteHistogram histogram;
    std::unique_ptr<KeptFrames> kept;
    std::unique_ptr<Encoding> encoding;
    // Fixes the palette from the colours counted so far and writes the
    // frames kept with it.
    auto begin = [&]() -> bool {
        encoding = std::make_unique<Encoding>(path, kept->Size(), histogram.Palette());
        const bool written = encoding->Open() && encoding->AddKept(*kept);
        kept.reset();
        return written;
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
            if (kept->Bytes() > mostKeptBytes && i < count && !begin())
                return {Result::Failed, encoding->Error()};
        }
        if (!progress(i, count))
            return {Result::Cancelled, {}};  // the file's destructor removes what was begun
    }
    if (!encoding && !begin())
        return {Result::Failed, encoding->Error()};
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
