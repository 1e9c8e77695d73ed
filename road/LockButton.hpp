#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DeactivateLayoutAfterSetup;

// The map's flirt requirement: the spots on the road against those the map asks for before the expand
// button, which stands in its place, can open the next map.
class LockButton : public BrisqBehaviour {
public:
    // flirt spots required to unlock the expand button, by map index; the last is every girl there is
    static constexpr std::array<int32_t, 10> FLIRT_STEPS = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};

    void Init();
    void Refresh();          // "onCheckpointChange", "onLevelUpGirl"
    void SetTranslations();  // "onLanguageChange"

    // Scene references, set by the scene builder.
    engine::Ref<engine::Text> tCount;
    engine::Ref<engine::Text> tText;
    engine::Ref<engine::GameObject> expandButton;
    engine::Ref<engine::GameObject> gEmotes;
    engine::Ref<engine::Image> emoteX;
    engine::Ref<engine::Image> emoteY;
    engine::Ref<DeactivateLayoutAfterSetup> deactivateLayoutAfterSetup;  // the screen's layout pass

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool _started = false;
    bool _subscribed = false;  // "onCheckpointChange", from the first map build on
};
