/*
 * Runs the layout pass in two stages. Launch switches the groups on and caps the buttons at once,
 * then a routine on the shared ASystem waits for this object to become active, rebuilds, switches
 * the groups off and fires onLayoutDone.
 */
#include "framework/DeactivateLayoutAfterSetup.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "framework/ResponsiveButtonLimit.hpp"
#include "framework/ASystem.hpp"

void DeactivateLayoutAfterSetup::Launch() {
    ToggleAll(true);
    RefreshLimits();
    Deactivate();
}

void DeactivateLayoutAfterSetup::Deactivate() {
    ASystem* owner = system();
    if (owner == nullptr) {
        engine::Log::Warning(
            "DeactivateLayoutAfterSetup: no System to run the layout pass on; the layout stays as built");
        return;
    }
    owner->StartRoutine(RefreshOnceActive(engine::Ref<DeactivateLayoutAfterSetup>(this)));
}

void DeactivateLayoutAfterSetup::ForceLayoutRefresh() {
    if (rectParent) {
        engine::ForceRebuildLayoutImmediate(*rectParent);
    }
    // The groups go off only after the rebuild that needs them, and before the limits, so that no
    // running group can stretch a narrowed button again.
    ToggleAll(false);
    RefreshLimits();
}

void DeactivateLayoutAfterSetup::ToggleAll(bool mode) {
    for (const auto& layout : verticalLayouts) {
        if (layout) {
            layout->SetEnabled(mode);
        }
    }
    for (const auto& layout : horizontalLayouts) {
        if (layout) {
            layout->SetEnabled(mode);
        }
    }
}

// Static, with a Ref in place of this: the object can be destroyed between two frames of the wait,
// so self is tested again after each one.
engine::Routine DeactivateLayoutAfterSetup::RefreshOnceActive(engine::Ref<DeactivateLayoutAfterSetup> self) {
    while (self && !self->GetGameObject().IsActiveInHierarchy()) {
        co_await engine::NextFrame{};
    }
    if (!self) {
        co_return;
    }
    // Shown before the rebuild so that the layout reserves its place.
    if (self->mergeButton) {
        self->mergeButton->SetActive(true);
    }
    self->ForceLayoutRefresh();
    self->onLayoutDone.Invoke();
}

void DeactivateLayoutAfterSetup::RefreshLimits() {
    for (const auto& limit : buttonLimits) {
        if (limit) {
            limit->Refresh();
        }
    }
}
