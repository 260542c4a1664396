/*
 * Keeps the last reading of a panel's lines and stamps each line that differs in the next one with
 * the time. Expired stamps stay stored; the queries merely compare their age with hold_.
 */
#include "ChangeHighlight.h"

namespace kalv {

void ChangeHighlight::Update(const std::vector<QString>& values, Clock::time_point now)
{
    // With another line count, as on a first reading or after Reset, lines cannot be paired, so
    // all marks are dropped.
    if (values.size() != values_.size()) {
        values_ = values;
        changed_.assign(values.size(), std::nullopt);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != values_[i]) {
            values_[i] = values[i];
            // A repeated change restarts the hold time.
            changed_[i] = now;
        }
    }
}

void ChangeHighlight::Rebase(const std::vector<QString>& values)
{
    if (values.size() != values_.size())
        changed_.assign(values.size(), std::nullopt);
    values_ = values;
}

bool ChangeHighlight::Highlighted(std::size_t line, Clock::time_point now) const
{
    return line < changed_.size() && changed_[line] && now - *changed_[line] < hold_;
}

std::optional<ChangeHighlight::Clock::time_point> ChangeHighlight::NextFade(Clock::time_point now) const
{
    std::optional<Clock::time_point> next;
    for (const auto& at : changed_) {
        if (!at || now - *at >= hold_)
            continue;
        const Clock::time_point fade = *at + hold_;
        if (!next || fade < *next)
            next = fade;
    }
    return next;
}

}  // namespace kalv
