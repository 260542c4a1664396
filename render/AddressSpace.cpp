#include "AddressSpace.h"

#include <QByteArray>
#include <QFile>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace kalv {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

// Measured with the software rasteriser under a limit: what making a
// context takes (the compiler it loads, its first shaders); per thread its
// stack and the allocator's arena of 64 MiB, which is mapped at twice its
// size to align it (short of that the driver crashes now and then, at any
// thread count, instead of failing); per pixel the colour and
// depth storage, the depth values read for the depth view and the pictures
// read back and encoded, with room to spare.
constexpr std::uint64_t kContextBytes = 400 * kMiB;
constexpr std::uint64_t kArenaBytes = 64 * kMiB;
constexpr std::uint64_t kBytesPerPixel = 32;

std::uint64_t ThreadStackBytes()
{
    rlimit stack{};
    if (getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur == RLIM_INFINITY)
        return 8 * kMiB;  // what threads get then
    return stack.rlim_cur;
}

std::uint64_t AddressSpaceHeld()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pages = statm.readLine().split(' ').value(0);
    return pages.toULongLong() * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

int DriverThreads()
{
    constexpr int kMostThreads = 32;
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("LP_NUM_THREADS", &given);
    const int threads = given ? asked : QThread::idealThreadCount();
    return std::clamp(threads, 0, kMostThreads);
}

std::uint64_t FrameAddressSpace(ClientSize size, int driverThreads)
{
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(std::max(size.width, 1)) * static_cast<std::uint64_t>(std::max(size.height, 1));
    return kContextBytes + static_cast<std::uint64_t>(driverThreads) * (ThreadStackBytes() + 2 * kArenaBytes) + pixels * kBytesPerPixel;
}

std::optional<std::uint64_t> AddressSpaceLeft()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const std::uint64_t held = AddressSpaceHeld();
    return limit.rlim_cur > held ? limit.rlim_cur - held : 0;
}

bool AddressSpaceFits(ClientSize size)
{
    const std::optional<std::uint64_t> left = AddressSpaceLeft();
    return !left || FrameAddressSpace(size, DriverThreads()) <= *left;
}

}  // namespace kalv
