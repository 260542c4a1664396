#pragma once
// Two cores on one picture: a second thread makes band after band of it
// while the calling thread sends each band on (into GL, which wants one
// thread) as soon as it is made. The bands pass through a few slots, so the
// maker waits when the sender falls that far behind.

#include <functional>

namespace kalv {

// make(band, slot) runs on the second thread, send(band, slot) on this one,
// both in band order; a slot is reused only after its band was sent.
// meanwhile runs on this thread while the first bands are being made. Where
// no thread can start, all of it runs here, one after the other.
void RelayBands(int bands, int slots, const std::function<void(int band, int slot)>& make,
                const std::function<void(int band, int slot)>& send, const std::function<void()>& meanwhile = {});

}  // namespace kalv
