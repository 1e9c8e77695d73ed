#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class CardManager;

// The date screen of one girl: pick a card colour, see the level the date leads to and its length, spend it.
class CardSelection : public BrisqBehaviour {
public:
    static constexpr int32_t COLOR_COUNT = 3;

    void Init();  // once, with the game screen's first frame
    void Open(int32_t girlIndex);
    void Refresh();
    void SelectCard(int32_t cardIndex);
    void SpendCard();
    void Close();
    int32_t GetSelectedCard() const { return _selectedCard; }

    engine::Ref<engine::Button> bClose;
    std::array<engine::Ref<engine::Text>, COLOR_COUNT> tCounts;
    std::array<engine::Ref<engine::Image>, COLOR_COUNT> selections;  // outlines, enabled on the chosen colour
    std::array<engine::Ref<engine::Button>, COLOR_COUNT> bCards;
    engine::Ref<engine::Button> bSpend;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tDuration;
    engine::Ref<engine::Image> emoteX;  // her current level
    engine::Ref<engine::Image> emoteY;  // the level the date leads to
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<CardManager> cardManager;

private:
    int32_t Owned(int32_t cardIndex) const;

    int32_t _selectedCard = 0;
    int32_t _girlIndex = 0;
};
