#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/spline/SplineTrigger.hpp"

namespace engine::spline {

// The triggers of one group in the order a follower meets them: by percent, equal percents in the order added.
class TriggerGroup {
public:
    void AddTrigger(SplineTrigger trigger);
    void Clear() {
        _triggers.clear();
        _percents.clear();
    }

    const std::vector<SplineTrigger>& GetTriggers() const { return _triggers; }
    const std::vector<double>& GetPercents() const { return _percents; }  // each trigger's, in the same order
    int32_t GetTriggerCount() const { return static_cast<int32_t>(_triggers.size()); }
    size_t FirstAfter(double percent) const;               // index of the first trigger strictly beyond percent
    size_t FirstAfter(double percent, size_t near) const;  // the same index, tried at `near` before a search

private:
    std::vector<SplineTrigger> _triggers;
    // The triggers' percents side by side: a follower reads one or two of them every frame and a whole trigger
    // only when it crosses one, so they stay in a few cache lines.
    std::vector<double> _percents;
};

}  // namespace engine::spline
