#pragma once

#include <cstdint>
#include <vector>

#include "engine/spline/SplineTrigger.hpp"
#include "engine/spline/TriggerGroup.hpp"

namespace engine::spline {

// The trigger groups of a path, by group index; a follower fires only the group whose index it carries.
class SplineTriggerGroups {
public:
    void Reset(int32_t count);  // replaces every group by `count` empty ones (a negative count reads 0)
    int32_t GetCount() const { return static_cast<int32_t>(_groups.size()); }

    const TriggerGroup* FindGroup(int32_t index) const;          // null when out of range
    TriggerGroup* FindEditableGroup(int32_t index);              // null when out of range
    bool AddTrigger(int32_t groupIndex, SplineTrigger trigger);  // false, and nothing added, when out of range

private:
    std::vector<TriggerGroup> _groups;
};

}  // namespace engine::spline
