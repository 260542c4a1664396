/*
 * Passes bands from a maker thread to the caller by two counters, made and sent, guarded by one
 * mutex and announced through one condition variable. The work itself runs outside the lock, so
 * making and sending can overlap.
 */
#include "BandRelay.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <system_error>

namespace kalv {

void RelayBands(int bands, int slots, const std::function<void(int band, int slot)>& make,
                const std::function<void(int band, int slot)>& send, const std::function<void()>& meanwhile)
{
    std::mutex mutex;
    std::condition_variable changed;
    int made = 0, sent = 0;
    auto maker = [&] {
        for (int band = 0; band < bands; ++band) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                // A band takes over the slot of the band that lies slots before it, which must be
                // sent first: with 4 slots, band 4 waits until sent is 1.
                changed.wait(lock, [&] { return band - sent < slots; });
            }
            make(band, band % slots);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                made = band + 1;
            }
            changed.notify_all();
        }
    };
    std::future<void> making;
    try {
        making = std::async(std::launch::async, maker);
    } catch (const std::system_error&) {
        // No band has been made yet, so the whole job can still run here in order.
        if (meanwhile)
            meanwhile();
        for (int band = 0; band < bands; ++band) {
            make(band, band % slots);
            send(band, band % slots);
        }
        return;
    }
    if (meanwhile)
        meanwhile();
    for (int band = 0; band < bands; ++band) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return made > band; });
        }
        send(band, band % slots);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            sent = band + 1;
        }
        changed.notify_all();
    }
    making.get();
}

}  // namespace kalv
