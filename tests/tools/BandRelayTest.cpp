// Bands made on two threads and sent on this one: each band is made once
// and sent once, in order, from a slot no later band has overwritten yet,
// however the two threads' speeds vary; the work in the meantime is done
// once, here.

#include "BandRelay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace kalv {
namespace {

TEST(BandRelayTest, EveryBandIsSentOnceInOrderBeforeItsSlotIsReused)
{
    for (int slots : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << slots << " slots");
        constexpr int kBands = 300;
        std::vector<int> held(slots, -1);
        std::vector<int> sent;
        std::vector<std::atomic<int>> madeTimes(kBands);
        const std::thread::id here = std::this_thread::get_id();
        std::thread::id sender;
        int meanwhile = 0;
        std::mt19937 makeRandom(slots), sendRandom(slots + 10);
        // Now one side, now the other the slower, so each waits for the other.
        auto pause = [](std::mt19937& random) {
            if (random() % 4 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 200));
        };
        RelayBands(
            kBands, slots,
            [&](int band, int slot) {
                ++madeTimes[band];
                pause(std::this_thread::get_id() == here ? sendRandom : makeRandom);
                held[slot] = band;
            },
            [&](int band, int slot) {
                sender = std::this_thread::get_id();
                pause(sendRandom);
                EXPECT_EQ(held[slot], band) << "slot " << slot;
                sent.push_back(band);
            },
            [&] {
                EXPECT_EQ(std::this_thread::get_id(), here);
                ++meanwhile;
            });
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(kBands));
        for (int band = 0; band < kBands; ++band) {
            EXPECT_EQ(sent[band], band);
            EXPECT_EQ(madeTimes[band], 1) << "band " << band;
        }
        EXPECT_EQ(sender, here);
        EXPECT_EQ(meanwhile, 1);
    }
    bool called = false;
    RelayBands(0, 2, [&](int, int) { called = true; }, [&](int, int) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kalv
