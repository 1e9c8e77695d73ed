#include "engine/spline/TriggerGroup.hpp"

#include <algorithm>
#include <utility>

#include "engine/spline/SplinePath.hpp"

namespace engine::spline {

void TriggerGroup::AddTrigger(SplineTrigger trigger) {
    trigger.percent = SplinePath::WrapPercent(trigger.percent);
    const size_t place = FirstAfter(trigger.percent);
    _percents.insert(_percents.begin() + static_cast<std::ptrdiff_t>(place), trigger.percent);
    _triggers.insert(_triggers.begin() + static_cast<std::ptrdiff_t>(place), std::move(trigger));
}

size_t TriggerGroup::FirstAfter(double percent) const {
    return static_cast<size_t>(std::upper_bound(_percents.begin(), _percents.end(), percent) - _percents.begin());
}

// `near` is the answer when the trigger before it is at or below the percent and it is beyond: the triggers
// are in order, so only one index is both.
size_t TriggerGroup::FirstAfter(double percent, size_t near) const {
    const size_t count = _percents.size();
    const bool belowFits = near == 0 || (near <= count && _percents[near - 1] <= percent);
    const bool aboveFits = near == count || (near < count && _percents[near] > percent);
    return belowFits && aboveFits ? near : FirstAfter(percent);
}

}  // namespace engine::spline
