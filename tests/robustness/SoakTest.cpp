// A long run: many thousands of frames through every example, motion,
// projection and extreme value, with no GL error and no large memory growth.

#include "Animation.h"
#include "Headless.h"
#include "Scenes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <unistd.h>

namespace kalv {
namespace {

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::int32_t RandomValue(std::mt19937& random)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    switch (random() % 6) {
    case 0: return kMax;
    case 1: return kMin;
    case 2: return std::uniform_int_distribution<std::int32_t>(kMin, kMax)(random);
    default: return std::uniform_int_distribution<std::int32_t>(-100, 250)(random);
    }
}

TEST(Soak, TwentyThousandFramesWithoutErrorOrGrowth)
{
    constexpr int kFrames = 20000;
    constexpr int kWarmUp = 2000;
    const std::int8_t examples[] = {kExampleNone, kExample61, kExample62, kExample63, kExample64, kExample65};

    HeadlessTarget target{ClientSize{160, 120}};
    ViewState state;
    FieldValues fields;
    std::mt19937 random(20261215);
    long residentAfterWarmUp = 0;
    const auto start = std::chrono::steady_clock::now();

    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 7 == 0) {
            state.ExampleId = examples[random() % std::size(examples)];
            ChooseMotion(state, static_cast<int>(random() % 5));
            state.Perspective = random() % 2 == 0;
            state.AxesVisible = random() % 2 == 0;
            state.MotionEnabled = random() % 4 != 0;
            fields.value1 = RandomValue(random);
            fields.speed = RandomValue(random);
        }
        AdvanceRotation(state);
        target.Draw(state, fields);
        const GLenum error = glGetError();
        ASSERT_EQ(error, static_cast<GLenum>(GL_NO_ERROR))
            << "frame " << frame << ", example " << int(state.ExampleId) << ", Value1 " << state.Value1
            << ", angle " << state.RotAngle;
        if (frame == kWarmUp)
            residentAfterWarmUp = ResidentKiB();
    }

    const long growthKiB = ResidentKiB() - residentAfterWarmUp;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d frames in %.1f s; resident growth after warm-up %ld KiB\n", kFrames, seconds, growthKiB);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine, so resident size
    // says nothing there; LeakSanitizer checks for leaks at exit instead.
    (void)growthKiB;
#else
    // 18 000 frames after warm-up: the bound catches what leaks some 250
    // bytes or more a frame (a GL object, a buffer, a rebuilt glyph block).
    // Smaller leaks stay under it - a GLU quadric leaked in every 6.1 frame
    // adds only about 190 KiB here - and are left to LeakSanitizer in the
    // sanitised run, which reports any unfreed quadric.
    EXPECT_LT(growthKiB, 4 * 1024);
#endif
}

}  // namespace
}  // namespace kalv
