#pragma once
// Two cores on one picture: a second thread makes band after band of it
// while the calling thread sends each band on (into GL, which wants one
// thread) as soon as it is made, and makes bands itself while it waits. The
// bands pass through a few slots, so making waits when sending falls that
// far behind.

#include <functional>

namespace kalv {

// make(band, slot) runs on either thread, for two bands at once at most;
// send(band, slot) on this one, in band order; a slot is reused only after
// its band was sent.
// meanwhile runs on this thread while the first bands are being made. Where
// no thread can start, all of it runs here, one after the other.
void RelayBands(int bands, int slots, const std::function<void(int band, int slot)>& make,
                const std::function<void(int band, int slot)>& send, const std::function<void()>& meanwhile = {});

}  // namespace kalv
