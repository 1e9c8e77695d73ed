#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Text;
}

// The dating cards owned per colour, kept in the store, and the counter of their total.
class CardManager : public BrisqBehaviour {
public:
    static constexpr int32_t COLOR_COUNT = 3;
    static constexpr float REFRESH_DELAY = 1.5f;  // seconds the counter waits after a purchase

    std::array<int32_t, COLOR_COUNT> cards() const;  // read from the store at every call
    void cards(const std::array<int32_t, COLOR_COUNT>& value);

    void RewardCard(int32_t cardIndex, int32_t quantity);
    void SpendCard(int32_t cardIndex);
    void Refresh(float delay);

    engine::Ref<engine::Text> tCards;

protected:
    void Start() override;

private:
    void ShowTotal();
};
