#pragma once

#include <vector>

#include "engine/Action.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
}  // namespace engine

class ResponsiveButtonLimit;

// The one-time layout pass of the game screen: its layout groups run for one rebuild and stay off, so that
// later changes of its elements (tweens, counts) never make the layout move them again.
class DeactivateLayoutAfterSetup : public BrisqBehaviour {
public:
    void Launch();
    // The rest of the pass, on the first frame this object is active (it runs on System, which stays active):
    // the merge button shown, the layout rebuilt once, then the merge check.
    void Deactivate();
    void ForceLayoutRefresh();
    void ToggleAll(bool mode);

    std::vector<engine::Ref<engine::VerticalLayoutGroup>> verticalLayouts;
    std::vector<engine::Ref<engine::HorizontalLayoutGroup>> horizontalLayouts;
    engine::Ref<engine::RectTransform> rectParent;
    std::vector<engine::Ref<ResponsiveButtonLimit>> buttonLimits;
    engine::Ref<engine::GameObject> mergeButton;  // shown for the rebuild; the merge check then decides
    engine::Action<> onLayoutDone;  // the merge check of the current map's hearts, wired by the scene

private:
    static engine::Routine RefreshOnceActive(engine::Ref<DeactivateLayoutAfterSetup> self);
    void RefreshLimits();
};
