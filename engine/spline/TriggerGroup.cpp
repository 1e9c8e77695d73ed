#include "engine/spline/TriggerGroup.hpp"

#include <algorithm>
#include <utility>

#include "engine/spline/SplinePath.hpp"

namespace engine::spline {

void TriggerGroup::AddTrigger(SplineTrigger trigger) {
    trigger.percent = SplinePath::WrapPercent(trigger.percent);
    const auto place = std::upper_bound(_triggers.begin(), _triggers.end(), trigger.percent,
                                        [](double p, const SplineTrigger& t) { return p < t.percent; });
    _triggers.insert(place, std::move(trigger));
}

size_t TriggerGroup::FirstAfter(double percent) const {
    const auto first = std::upper_bound(_triggers.begin(), _triggers.end(), percent,
                                        [](double p, const SplineTrigger& t) { return p < t.percent; });
    return static_cast<size_t>(first - _triggers.begin());
}

}  // namespace engine::spline
