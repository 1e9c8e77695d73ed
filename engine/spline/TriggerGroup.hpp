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
    void Clear() { _triggers.clear(); }

    const std::vector<SplineTrigger>& GetTriggers() const { return _triggers; }
    int32_t GetTriggerCount() const { return static_cast<int32_t>(_triggers.size()); }
    size_t FirstAfter(double percent) const;  // index of the first trigger strictly beyond percent

private:
    std::vector<SplineTrigger> _triggers;
};

}  // namespace engine::spline
