/*
 * Keeps one stored count per card colour and shows their sum on a label. The store is the single
 * source: a reward or a spend reads all counts, alters one, writes them back through the setter
 * and then triggers "onCardChange". The setter also schedules a delayed redraw of the label, which
 * SpendCard does not wait for, as it calls ShowTotal itself.
 */
#include "dating/CardManager.hpp"

#include <numeric>
#include <string>

#include "dating/CardPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"

namespace {

// Index 1 gives "CARD_PURPLE". The index is not checked here, so callers pass 0 to 2.
std::string CardKey(int32_t cardIndex) { return std::string("CARD_") + CardPopup::COLORS[cardIndex]; }

bool IsColour(int32_t cardIndex) { return cardIndex >= 0 && cardIndex < CardManager::COLOR_COUNT; }

}  // namespace

std::array<int32_t, CardManager::COLOR_COUNT> CardManager::cards() const {
    std::array<int32_t, COLOR_COUNT> counts{};
    const DataManager* data = dataManager();
    for (int32_t i = 0; i < COLOR_COUNT && data != nullptr; ++i) {
        // A colour not yet stored counts as 0, as do all of them without a data manager.
        counts[static_cast<size_t>(i)] = data->GetInt(CardKey(i), 0);
    }
    return counts;
}

void CardManager::cards(const std::array<int32_t, COLOR_COUNT>& value) {
    DataManager* data = dataManager();
    for (int32_t i = 0; i < COLOR_COUNT && data != nullptr; ++i) {
        data->SetInt(CardKey(i), value[static_cast<size_t>(i)]);
    }
    // Until this fires, 1.5 seconds later, the label keeps the old total unless ShowTotal runs
    // sooner.
    Refresh(REFRESH_DELAY);
}

void CardManager::RewardCard(int32_t cardIndex, int32_t quantity) {
    if (!IsColour(cardIndex)) {
        engine::Log::Warning("CardManager: no card colour {}, nothing rewarded", cardIndex);
        return;
    }
    std::array<int32_t, COLOR_COUNT> counts = cards();
    counts[static_cast<size_t>(cardIndex)] += quantity;
    cards(counts);
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->TriggerEvent("onCardChange");
    }
}

void CardManager::SpendCard(int32_t cardIndex) {
    if (!IsColour(cardIndex)) {
        engine::Log::Warning("CardManager: no card colour {}, nothing spent", cardIndex);
        return;
    }
    // The caller must already know that a card of this colour is owned, as
    // CardSelection::SpendCard checks; the count is lowered without a look at it.
    std::array<int32_t, COLOR_COUNT> counts = cards();
    counts[static_cast<size_t>(cardIndex)] -= 1;
    cards(counts);
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->TriggerEvent("onCardChange");
    }
    ShowTotal();
}

void CardManager::Refresh(float delay) {
    // a delayed call, not a routine: the counter hides itself, and a hidden object runs no routine
    engine::tween::DelayedCall(delay, [self = engine::Ref<CardManager>(this)] {
        if (self) {
            self->ShowTotal();
        }
    });
}

void CardManager::Start() {
    GetGameObject().SetActive(false);
    ShowTotal();
}

void CardManager::ShowTotal() {
    if (!tCards) {
        return;
    }
    const std::array<int32_t, COLOR_COUNT> counts = cards();
    tCards->text = std::to_string(std::accumulate(counts.begin(), counts.end(), 0));
}
