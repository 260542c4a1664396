#include "BandRelay.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <system_error>
#include <vector>

namespace kalv {

void RelayBands(int bands, int slots, const std::function<void(int band, int slot)>& make,
                const std::function<void(int band, int slot)>& send, const std::function<void()>& meanwhile)
{
    std::mutex mutex;
    std::condition_variable changed;
    int claimed = 0, sent = 0;
    std::vector<char> made(static_cast<std::size_t>(bands), 0);
    // The next band, if its slot is free (its band before has been sent).
    auto claim = [&]() -> int { return claimed < bands && claimed - sent < slots ? claimed++ : -1; };
    // Called and returning with the lock held.
    auto makeOne = [&](std::unique_lock<std::mutex>& lock, int band) {
        lock.unlock();
        make(band, band % slots);
        lock.lock();
        made[static_cast<std::size_t>(band)] = 1;
        changed.notify_all();
    };
    auto maker = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            int band = -1;
            changed.wait(lock, [&] { return claimed >= bands || (band = claim()) >= 0; });
            if (band < 0)
                return;
            makeOne(lock, band);
        }
    };
    std::future<void> making;
    try {
        making = std::async(std::launch::async, maker);
    } catch (const std::system_error&) {
        // No second thread: this one makes every band itself, below.
    }
    if (meanwhile)
        meanwhile();
    std::unique_lock<std::mutex> lock(mutex);
    for (int band = 0; band < bands; ++band) {
        // Waiting for the band to send, this thread makes bands too.
        while (!made[static_cast<std::size_t>(band)]) {
            const int other = claim();
            if (other >= 0)
                makeOne(lock, other);
            else
                changed.wait(lock);
        }
        lock.unlock();
        send(band, band % slots);
        lock.lock();
        sent = band + 1;
        changed.notify_all();
    }
    lock.unlock();
    if (making.valid())
        making.get();
}

}  // namespace kalv
