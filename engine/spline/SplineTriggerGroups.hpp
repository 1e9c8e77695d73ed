#pragma once

#include <cstdint>
#include <vector>

#include "engine/spline/SplineTrigger.hpp"
#include "engine/spline/TriggerGroup.hpp"

namespace engine::spline {

// The trigger groups of a path, by group index; a follower fires only the group whose index it carries.
class SplineTriggerGroups {
public:
    SplineTriggerGroups() = default;
    // Followers tell a change by the version: an assignment would bring in another object's count.
    SplineTriggerGroups& operator=(const SplineTriggerGroups&) = delete;
    SplineTriggerGroups& operator=(SplineTriggerGroups&&) = delete;

    void Reset(int32_t count);  // replaces every group by `count` empty ones (a negative count reads 0)
    int32_t GetCount() const { return static_cast<int32_t>(_groups.size()); }

    const TriggerGroup* FindGroup(int32_t index) const;          // null when out of range
    TriggerGroup* FindEditableGroup(int32_t index);              // null when out of range
    bool AddTrigger(int32_t groupIndex, SplineTrigger trigger);  // false, and nothing added, when out of range
    uint64_t GetVersion() const { return _version; }             // moves on whenever a group may have changed

private:
    std::vector<TriggerGroup> _groups;
    uint64_t _version = 0;  // counts the resets and every hand-out of a group to edit
};

}  // namespace engine::spline
