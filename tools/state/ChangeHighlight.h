#pragma once
// Which lines of a panel changed recently: a value that differs from the
// previous reading stays marked for a hold time, then fades. The first
// reading marks nothing (there is nothing to compare it with).

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace kalv {

class ChangeHighlight {
public:
    using Clock = std::chrono::steady_clock;
    explicit ChangeHighlight(Clock::duration hold = std::chrono::seconds(2)) : hold_(hold) {}

    // values: one per line, in the same order every time.
    void Update(const std::vector<QString>& values, Clock::time_point now);
    bool Highlighted(std::size_t line, Clock::time_point now) const;
    // When the next mark fades; none when nothing is marked.
    std::optional<Clock::time_point> NextFade(Clock::time_point now) const;
    void Reset() { values_.clear(); changed_.clear(); }
    // Takes values as the reading to compare with, marking nothing and
    // keeping the marks there are: the same state told in another language.
    void Rebase(const std::vector<QString>& values);

private:
    Clock::duration hold_;
    std::vector<QString> values_;
    std::vector<std::optional<Clock::time_point>> changed_;
};

}  // namespace kalv
