/*
 * Lets the player pick a card colour for one girl and spends that card on a timed date. Init wires
 * the buttons and subscribes Refresh to "onCardChange", which CardManager triggers after a reward
 * or a spend. Open stores the girl, picks a colour and shows the screen; SelectCard redraws the
 * preview at each choice, and SpendCard works on the girl and colour these two left behind. Counts
 * are not cached here: Owned asks CardManager, which reads the store again.
 */
#include "dating/CardSelection.hpp"

#include <algorithm>
#include <string>

#include "dating/CardManager.hpp"
#include "dating/CardMenu.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/CheckpointManager.hpp"

namespace {

constexpr int32_t LEVEL_CAP = 9;               // levels are bought below it before the first rebirth
constexpr int32_t LEVEL_CAP_AFTER_REBIRTH = 11;

// A date, as a bought level, needs the girl below the level cap of the current rebirth count.
bool GirlNotMaxLevel(int32_t girlIndex) {
    const DataManager* data = BrisqBehaviour::dataManager();
    if (data == nullptr) {
        // Without data the girl counts as being at the cap, so no date can start.
        return false;
    }
    // At level 9 a date is refused until the first rebirth; after it, levels 9 and 10 pass and 11
    // is refused.
    const int32_t cap = data->GetInt(keys::REBIRTH, 0) > 0 ? LEVEL_CAP_AFTER_REBIRTH : LEVEL_CAP;
    return data->GetInt(keys::GirlLevelKey(girlIndex), 0) < cap;
}

void SetEmote(const engine::Ref<engine::Image>& image, int32_t level) {
    if (image && BrisqBehaviour::assetsManager() != nullptr) {
        image->sprite = BrisqBehaviour::assetsManager()->GetSprite("EMOTE_" + std::to_string(level));
    }
}

}  // namespace

// Each call adds the click handlers and the subscription again, so Init is to run once per object.
void CardSelection::Init() {
    Refresh();
    for (const engine::Ref<engine::Image>& outline : selections) {
        if (outline) {
            outline->SetEnabled(false);
        }
    }
    for (int32_t j = 0; j < COLOR_COUNT; ++j) {
        if (bCards[static_cast<size_t>(j)]) {
            // j is copied into the handler, so each button keeps its own colour index after the
            // loop ends.
            bCards[static_cast<size_t>(j)]->onClick.Add(
                engine::MakeHandler([self = engine::Ref<CardSelection>(this), j] {
                    if (self) {
                        self->SelectCard(j);
                    }
                }));
        }
    }
    if (bSpend) {
        bSpend->onClick.Add(engine::Bind<&CardSelection::SpendCard>(this));
    }
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&CardSelection::Close>(this));
    }
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->SubscribeToEvent("onCardChange", engine::Bind<&CardSelection::Refresh>(this));
    }
}

void CardSelection::Open(int32_t girlIndex) {
    _selectedCard = 0;
    _girlIndex = girlIndex;
    // Counts of 4, 2 and 0 end on index 1, purple.
    for (int32_t i = 0; i < static_cast<int32_t>(tCounts.size()); ++i) {
        if (Owned(i) > 0 && i > _selectedCard) {
            _selectedCard = i;  // the highest colour owned, blue when none
        }
    }
    SelectCard(_selectedCard);
    GetGameObject().SetActive(true);
}

void CardSelection::Refresh() {
    bool any = false;
    for (int32_t i = 0; i < COLOR_COUNT; ++i) {
        const int32_t owned = Owned(i);
        any = any || owned > 0;
        if (tCounts[static_cast<size_t>(i)]) {
            tCounts[static_cast<size_t>(i)]->text = std::to_string(owned);
        }
    }
    if (shadowLock) {
        shadowLock->SetActive(!any);
    }
}

void CardSelection::SelectCard(int32_t cardIndex) {
    if (cardIndex < 0 || cardIndex >= COLOR_COUNT) {
        engine::Log::Warning("CardSelection: no card colour {}", cardIndex);
        return;
    }
    _selectedCard = cardIndex;
    for (int32_t i = 0; i < COLOR_COUNT; ++i) {
        if (selections[static_cast<size_t>(i)]) {
            selections[static_cast<size_t>(i)]->SetEnabled(i == cardIndex);
        }
    }
    // A card raises the previewed level by its index plus one: from level 3, gold (2) previews 6.
    // From level 8 the sum is 11, which is cut to 9.
    const int32_t level = dataManager() != nullptr ? dataManager()->GetInt(keys::GirlLevelKey(_girlIndex), 0) : 0;
    SetEmote(emoteX, level);
    // the preview stops at the emote of level 9, also after a rebirth
    SetEmote(emoteY, std::min(level + cardIndex + 1, CheckpointManager::LIMIT_LEVEL_GIRLS - 1));
    if (tTitle) {
        const GirlDictionary* girl = assetsManager() != nullptr ? assetsManager()->GetGirl(_girlIndex) : nullptr;
        const Utilities* utilities = BrisqBehaviour::utilities();
        const std::string name = girl != nullptr ? girl->name : std::string{};
        tTitle->text = "GO ON A DATE WITH " +
                       (utilities != nullptr && utilities->translation ? utilities->translation->ToUpper(name) : name);
    }
    if (tDuration) {
        tDuration->text = std::to_string(CardMenu::DURATION[static_cast<size_t>(cardIndex)]) + "s";
    }
    // Judged on the chosen colour alone, while Refresh looks at all three.
    if (shadowLock) {
        shadowLock->SetActive(Owned(cardIndex) <= 0);
    }
}

void CardSelection::SpendCard() {
    // The count is tested here because CardManager::SpendCard lowers it unchecked.
    if (Owned(_selectedCard) <= 0 || !GirlNotMaxLevel(_girlIndex) || !cardManager) {
        return;
    }
    cardManager->SpendCard(_selectedCard);
    DataManager* data = dataManager();
    if (data != nullptr) {
        const std::string girl = "GIRL_" + std::to_string(_girlIndex);
        // Stored one above the colour index, so blue is 1 and gold is 3.
        data->SetInt(girl + "_DATING", _selectedCard + 1);
        // An absolute end in Unix seconds, not a remaining time: a purple date started at 1000
        // ends at 1070.
        const int64_t end = engine::Device::UnixSeconds() + CardMenu::DURATION[static_cast<size_t>(_selectedCard)];
        data->SetString(girl + "_TIMER", std::to_string(end));
    }
    GetGameObject().SetActive(false);
}

void CardSelection::Close() { GetGameObject().SetActive(false); }

// The index must be 0 to 2. Without a cardManager nothing counts as owned, so SpendCard returns
// early and the lock shows.
int32_t CardSelection::Owned(int32_t cardIndex) const {
    return cardManager ? cardManager->cards()[static_cast<size_t>(cardIndex)] : 0;
}
