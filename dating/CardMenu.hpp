#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class LayoutGroup;
}  // namespace engine

class Card;
class CardPackageClip;

// The opening screen of a card package: the package's clip plays, and its reveal event turns three cards.
class CardMenu : public BrisqBehaviour {
public:
    static constexpr int32_t NB_CARDS_PER_PACK = 3;
    static constexpr int32_t BLUE_PACKAGE_INDEX = 0;
    static constexpr int32_t PURPE_PACKAGE_INDEX = 1;
    static constexpr int32_t GOLD_PACKAGE_INDEX = 2;
    static constexpr std::array<int32_t, 3> DURATION = {40, 70, 100};  // date seconds by colour
    static constexpr float TURN_DELAY = 0.25f;
    static constexpr float SPREAD_DELAY = 0.151f;  // after the turn: the cards have faced the player
    static constexpr float CLOSE_DELAY = 1.25f;

    // Colour of card `card` (0-based) of a package of colour `packageIndex`: the first has the package's
    // colour, the others the colour below it.
    static int32_t CardColor(int32_t packageIndex, int32_t card);

    void Open(int32_t index);
    void AnimationEventCard();
    void Close();
    void GenerateCards();
    void Clear();
    const std::vector<engine::Ref<Card>>& GetCards() const { return _cards; }

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Image> iPackageRight;
    engine::Ref<engine::Image> iPackageLeft;
    engine::Ref<engine::Image> iPackageCorner;
    std::array<engine::Ref<engine::Image>, NB_CARDS_PER_PACK> iCards;
    engine::Ref<CardPackageClip> animator;
    engine::Ref<engine::Transform> cardParent;
    engine::Ref<engine::LayoutGroup> layout;
    engine::Ref<engine::GameObject> tReward;

protected:
    void Start() override;

private:
    void TurnCards();

    std::vector<engine::Ref<Card>> _cards;
    int32_t _packageIndex = 0;
};
