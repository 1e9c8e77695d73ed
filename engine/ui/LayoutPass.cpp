#include "engine/ui/LayoutPass.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace engine::ui {
namespace {

size_t DepthOf(const GameObject& object) {
    size_t depth = 0;
    for (const GameObject* parent = object.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

void LayoutPass::Join(LayoutGroup& group) {
    _groups.push_back({Ref<LayoutGroup>(&group), &group, 0});
}

void LayoutPass::Leave(LayoutGroup& group) {
    std::erase_if(_groups, [&group](const Entry& e) { return e.key == &group; });
}

void LayoutPass::Run() {
    std::erase_if(_groups, [](const Entry& e) { return !e.group; });
    // depths are read every frame: a group may have moved to another parent since it joined
    for (Entry& e : _groups) {
        e.depth = DepthOf(e.group->GetGameObject());
    }
    std::stable_sort(_groups.begin(), _groups.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) {
            return a.depth < b.depth;
        }
        return a.group->GetGameObject().GetSerial() < b.group->GetGameObject().GetSerial();
    });
    // a rebuild never adds or removes groups: the list stays put during the walk
    for (const Entry& e : _groups) {
        LayoutGroup* group = e.group.Get();
        if (group != nullptr && group->IsActiveAndEnabled() && group->HasChangedSinceBuilt()) {
            group->Rebuild();
        }
    }
}

}  // namespace engine::ui
