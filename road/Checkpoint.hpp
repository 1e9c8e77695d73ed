#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BigInteger.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/StoreKeys.hpp"
#include "road/CheckpointColors.hpp"
#include "road/Fwd.hpp"
#include "road/RisingAmount.hpp"
#include "road/SpotMotions.hpp"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

// One flirt spot beside the road: its girl's picture, level and level colour, and what a crossing heart
// sets off there (emote, floating amount, puffs, sound).
class Checkpoint : public BrisqBehaviour {
public:
    static constexpr const std::array<engine::Color, CheckpointColors::COUNT>& COLORS = CheckpointColors::COLORS;
    static constexpr engine::Color COLOR_GOLD = CheckpointColors::COLOR_GOLD;
    static constexpr int32_t GIRL_COUNT = 21;      // girls that can be drawn before any rebirth
    static constexpr int32_t MAX_GIRL_COUNT = 30;  // and after one
    static constexpr std::array<const char*, 3> SOUNDS = {"Button", "Button - High", "Button - Low"};

    static constexpr float EMOTE_COOLDOWN_SECONDS = 2.0f;
    static constexpr engine::Vec3 GIRL_BLOC_BACK_SIDE{-0.35f, 0.5f, -1.15f};  // spot turned 90..270 degrees
    static constexpr engine::Vec3 GIRL_BLOC_FRONT_SIDE{0.0f, 0.15f, 1.0f};

    void Init(int32_t index);
    void TriggerEvent(int32_t driverLevel);  // a heart of that level crossed this spot
    void Show();
    void Hide();
    void Clear();

    void InitLevel();       // "onLevelUpGirl"
    void RefreshQuality();  // "onQualityChange"
    void StartGoldRush();   // "onGoldRushStart"
    void StopGoldRush();    // "onGoldRushStop"

    void DisplayEmote();
    void DisplayText(const std::string& shown, int32_t driverLevel);  // shown: "+" and the amount
    void Sound();

    int32_t GetCheckpointIndex() const { return _checkpointIndex; }
    int32_t GetGirlIndex() const { return _girlIndex; }
    int32_t GetGirlLevel() const;
    engine::Color GetLevelColor() const { return CheckpointColors::ForLevel(GetGirlLevel()); }
    bool IsInGoldRush() const { return _isInGoldRush; }
    int32_t GetQuality() const { return _quality; }

    // The girls spot `index` may draw: 0..count-1 without those of the spots before it (an absent key
    // counts as girl 0). `count` is MAX_GIRL_COUNT after a rebirth, GIRL_COUNT before.
    static std::vector<int32_t> FreeGirls(const DataManager& data, int32_t index, int32_t count);
    // The spot's turn about the vertical axis, in degrees 0 up to 360.
    static float YawDegrees(const engine::Quat& rotation);
    static engine::Vec3 GirlBlocPosition(float yawDegrees);

    // Scene references, set by the spot's template. The last two sit right before the records that the spot's
    // pass moves under them, so a frame's pass finds all it reads in one or two cache lines.
    float ratioDistance = 1.0f;  // font size of an amount per world unit to the camera
    std::vector<engine::Ref<engine::ParticleSystem>> puffEffects;
    engine::Ref<engine::Image> iGirl;
    std::vector<engine::Ref<engine::Image>> iColoring;
    std::vector<engine::Ref<engine::Text>> tColoring;
    engine::Ref<engine::Text> tLevel;
    engine::Ref<engine::Transform> girlBloc;
    engine::Ref<engine::Transform> bounceable;
    engine::Ref<MoneyManager> moneyManager;  // prices a crossing; handed over by the spot's manager
    engine::Ref<engine::Transform> canvas;   // parent of the floating amounts
    engine::Ref<engine::Transform> emotesParent;

protected:
    void Start() override;

private:
    void SetGirlIndex();
    int32_t GetRandomGirlIndex(int32_t index) const;
    void PlayPuffs(engine::Color color);
    void ClearFloatingTexts();
    void JoinTweens();
    void MoveEffects(double stepSeconds);
    engine::Transform* Trash() const;

    // What a crossing sets off, moved by this spot's own pass in the Tweens phase.
    std::vector<RisingAmount> _amounts;  // shown and still moving, oldest first
    std::vector<EmoteHop> _emotes;
    SpotBounce _bounce;
    KeptParent _amountsParent;  // of canvas
    KeptParent _emotesParent;
    bool _joinedTweens = false;  // its pass is there
    int32_t _checkpointIndex = 0;
    int32_t _girlIndex = 0;
    engine::StoreKey _girlLevelKey{keys::GirlLevelKey(0)};  // her stored level's key, read by every frame's colours
    bool _isInGoldRush = false;
    double _emoteTimer = 0.0;  // game time before which no new emote shows
    int32_t _quality = -1;     // the stored graphics quality, -1 unset
};
