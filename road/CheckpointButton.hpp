#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/FlirtLimits.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class RosesManager;

// The "NEW FLIRT" button: sells the next flirt spot for roses, at a price that rises with every spot bought
// since the last rebirth, up to the map's number of spots.
class CheckpointButton : public BrisqBehaviour {
public:
    // rose price of a spot, by "CHECKPOINT_PRICE_LEVEL"
    static constexpr std::array<int32_t, 33> ROSES_STEPS = {1,   5,   14,  21,  28,  33,  38,  43,  48,  54,  60,
                                                            66,  75,  85,  95,  110, 125, 140, 150, 150, 150, 150,
                                                            150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150};
    static constexpr const std::array<int32_t, 10>& FLIRT_LIMITS = FlirtLimits::FLIRT_LIMITS;
    static constexpr float ROSE_REFRESH_DELAY_SECONDS = 1.5f;

    void AddClickEvent(std::function<void()> action);
    int32_t GetPrice() const;
    bool EnoughRoses() const;
    bool LimitIsNotReached() const;
    bool IsLimitReached() const { return !LimitIsNotReached(); }
    void Refresh();
    void SetTranslations();
    void ToggleIconAndPriceByCount();

    // Scene references, set by the scene builder.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> tPrice;
    engine::Ref<engine::Text> tFlirt;
    engine::Ref<engine::Text> tLimit;
    engine::Ref<engine::GameObject> roseIcon;
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<RosesManager> rosesManager;

protected:
    void Start() override;

private:
    void CheckAdd(const std::function<void()>& action);
    void RefreshAfterRose();  // "onEarnRose"
    void Click();

    std::function<void()> _actionOnClick;
};
