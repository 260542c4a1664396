#pragma once
// Whether a headless frame fits in what the address-space limit (RLIMIT_AS,
// `ulimit -v`) still leaves. Asked before the GL context is made: once the
// driver starts its threads under too tight a limit it fails in ways no
// caller can catch (a crash in context creation, a mutex destroyed locked),
// and how soon that happens grows with the number of threads it starts.

#include "Render.h"

#include <cstdint>
#include <optional>

namespace kalv {

// The threads the software rasteriser starts: LP_NUM_THREADS when set,
// else one per processor, at most the 32 it supports.
int DriverThreads();

// The address space a context with a framebuffer of this size and the
// pictures read from it take, beyond what the process holds already.
std::uint64_t FrameAddressSpace(ClientSize size, int driverThreads);

// What the limit leaves beside what the process holds now; nothing when
// there is no limit.
std::optional<std::uint64_t> AddressSpaceLeft();

// FrameAddressSpace against AddressSpaceLeft, for the threads the driver starts.
bool AddressSpaceFits(ClientSize size);

}  // namespace kalv
