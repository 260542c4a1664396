#pragma once
// Writing consecutive ticks as one animated picture file: the ticks are
// drawn twice, first to gather their colours into one palette, then to
// encode them with it, so that no more than one frame is held at a time
// however many there are. Drawing is deterministic: the second run gives
// the first run's frames (the GL state a frame hands on depends on its
// inputs only, docs/scene-state.md).

#include <QImage>
#include <QString>

#include <functional>

#include <signal.h>

namespace kalv {

struct GifOutcome {
    enum class Result { Written, Cancelled, Failed };
    Result result = Result::Written;
    QString error;  // Failed: the reason
};

// tick(i) draws tick i (from 1; tick 1 starts again from the first state)
// and returns its picture as RGB888. progress(done, total) is asked after
// each frame drawn; false cancels. Nothing is left at `path` unless the
// file was written completely.
GifOutcome WriteGif(const QString& path, int count, const std::function<QImage(int)>& tick,
                    const std::function<bool(int, int)>& progress);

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
