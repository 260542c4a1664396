#pragma once
// Writing consecutive ticks as one animated picture file, each tick drawn
// once: the frames are kept (KeptFrames) until the last has given its
// colours to the palette, then written. A run too long to keep fixes its
// palette from the frames kept so far and writes the rest as they come.

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>

#include <signal.h>

namespace kalv {

struct GifOutcome {
    enum class Result { Written, Cancelled, Failed };
    Result result = Result::Written;
    QString error;  // Failed: the reason
};

// Far more than a whole turn of the examples at slide size takes.
inline constexpr std::size_t kMostKeptBytes = std::size_t{256} << 20;

// tick(i) draws tick i (from 1; tick 1 starts again from the first state)
// and returns its picture as RGB888; it is asked once for each tick, in
// order. progress(done, total) is asked after each frame drawn and after
// each kept frame written (done stays); false cancels. Nothing is left at
// `path` unless the file was written completely. Beyond `mostKeptBytes` of
// frames kept the palette is fixed and the rest written as they come.
GifOutcome WriteGif(const QString& path, int count, const std::function<QImage(int)>& tick,
                    const std::function<bool(int, int)>& progress, std::size_t mostKeptBytes = kMostKeptBytes);

// While it lives, SIGINT and SIGTERM do not end the process but set a flag
// a long run asks, so it can remove what it began before it ends.
class InterruptRequest {
public:
    InterruptRequest();
    ~InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;
    bool Requested() const;
    int Signal() const;  // the signal that came, or 0

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace kalv
