/*
 * Hands out trigger groups by bounds-checked index, and routes each change through a step that
 * raises the shared version, so a follower comparing versions notices it.
 */
#include "engine/spline/SplineTriggerGroups.hpp"

#include <algorithm>
#include <utility>

namespace engine::spline {

void SplineTriggerGroups::Reset(int32_t count) {
    ++_version;
    // Without this clear, resize would keep the surviving groups' triggers.
    _groups.clear();
    _groups.resize(static_cast<size_t>(std::max(count, 0)));
}

const TriggerGroup* SplineTriggerGroups::FindGroup(int32_t index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return &_groups[static_cast<size_t>(index)];
}

TriggerGroup* SplineTriggerGroups::FindEditableGroup(int32_t index) {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    // Counted at hand-out, not at the edit: fetch the pointer again for later edits, and never
    // keep it across Reset.
    ++_version;  // whoever holds it may change it
    return &_groups[static_cast<size_t>(index)];
}

bool SplineTriggerGroups::AddTrigger(int32_t groupIndex, SplineTrigger trigger) {
    TriggerGroup* group = FindEditableGroup(groupIndex);
    if (group == nullptr) {
        return false;
    }
    group->AddTrigger(std::move(trigger));
    return true;
}

}  // namespace engine::spline
