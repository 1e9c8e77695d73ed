#pragma once

#include <vector>

#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class LayoutGroup;
}  // namespace engine

namespace engine::ui {

// The engine's layout phase: one pass over the enabled layout groups of the scene, parents before children,
// so a group sees its parent's placement of this frame. A group whose rectangle, settings and children are
// as it left them at its last build is not built again.
class LayoutPass {
public:
    void Join(LayoutGroup& group);   // enabled
    void Leave(LayoutGroup& group);  // disabled
    void Run();

private:
    struct Entry {
        Ref<LayoutGroup> group;
        LayoutGroup* key = nullptr;  // identity while the group is alive, for Leave
        size_t depth = 0;
    };

    std::vector<Entry> _groups;
};

}  // namespace engine::ui
