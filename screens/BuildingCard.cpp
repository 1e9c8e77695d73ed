/*
 * Runs one building's progress from the data store, under keys derived from its type, so the card
 * itself holds no level or amount. Fill turns the stored bag flag into an amount to collect, while
 * CheckUpgrade leads through a rewarded video to OnUpgradeEarned, which raises the level. The text
 * getters read the level afresh on each call and so reflect an upgrade as soon as they are asked
 * again.
 */
#include "screens/BuildingCard.hpp"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "screens/MenuBuildings.hpp"

namespace {

constexpr const char* RV_COUNT = "RV_COUNT";

EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

Vexkit::AdsManager* Ads() {
    const VXManager* kit = BrisqBehaviour::vXManager();
    return kit != nullptr ? kit->adsManager.Get() : nullptr;
}

// Takes unsigned char because tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

int32_t BuildingCard::GetStoredLevel() const {
    // a damaged store must not unlock past the last level or below locked
    return std::clamp(dataManager()->GetInt(GetBuildingLevelKey(), 0), 0, MAX_LEVEL);
}

// With the default 10 and 5, level 3 gives 10 + 5 * 2 = 20, and levels 0 and 1 both give 10.
int32_t BuildingCard::GetBagQuantity(int32_t level) const {
    return initialQuantity + step * (std::max(level, 1) - 1);
}

void BuildingCard::Init() {
    if (EventManager* events = Events()) {
        events->SubscribeToEvent("onFillBag", engine::Bind<&BuildingCard::Fill>(this));
    }
    Fill();  // a bag that became ready while no card listened
}

void BuildingCard::Fill() {
    if (!dataManager()->GetBool(GetResourceKey(), false)) {
        return;
    }
    // The flag is cleared before the amount is added, so a repeated event finds nothing to fill.
    dataManager()->SetBool(GetResourceKey(), false);
    dataManager()->AddInt(GetCollectKey(), GetBagQuantity(GetStoredLevel()), 0);
    if (EventManager* events = Events()) {
        events->TriggerEvent("onBagReady");
    }
}

void BuildingCard::Refresh() { buttons::SetTranslated(tTitle.Get(), buildingName); }

// A refused request returns silently and onUpgrade is not called; the same holds when the video
// ends unearned.
void BuildingCard::CheckUpgrade(std::function<void()> onUpgrade) {
    Vexkit::AdsManager* ads = Ads();
    if (ads == nullptr || !ads->IsRewardedAdReady() || GetStoredLevel() >= MAX_LEVEL) {
        return;
    }
    // The card may be gone by the time the video ends, hence the Ref tested inside.
    ads->ShowRewarded([self = engine::Ref<BuildingCard>(this), onUpgrade = std::move(onUpgrade)](bool earned) {
        if (self && earned) {
            self->OnUpgradeEarned(onUpgrade);
        }
    });
}

void BuildingCard::OnUpgradeEarned(const std::function<void()>& onUpgrade) {
    const int32_t level = dataManager()->AddInt(GetBuildingLevelKey(), 1, 0);
    // AddInt returns the new total, so 1 means the building has just left the locked state.
    if (level == 1) {
        UnlockBuilding();
    }
    if (onUpgrade) {
        onUpgrade();
    }
    // The key carries no building type, so cards share this count.
    const int32_t count = dataManager()->AddInt(RV_COUNT, 1, 0);
    buttons::SendEvent("UPGRADE", {{"Type", "BUILDING"},
                                   {"BuildingType", std::string(Building::TypeName(type))},
                                   {"Cost", "RV"},
                                   {"RVCount", std::to_string(count)},
                                   {"Level", std::to_string(level)}});
}

void BuildingCard::UnlockBuilding() {
    if (menu) {
        menu->Close();
    }
    if (EventManager* events = Events()) {
        events->TriggerEvent("onUnlockBuilding");
    }
}

std::string BuildingCard::GetLevel() const {
    const int32_t level = GetStoredLevel();
    return level == 0 ? buttons::Translate("LOCKED") : buttons::Translate("LEVEL") + " " + std::to_string(level);
}

std::string BuildingCard::GetProductionValue() const {
    return buttons::Translate("PRODUCTION") + ":\n" +
           Utilities::ConvertUnit(BigInteger(GetBagQuantity(GetStoredLevel()))) + ext +
           Lower(Building::TypeName(type));
}

// Later checks override earlier ones: level 0 shows the unlock text or the required map, levels 1
// and 2 the gain, level 3 the maximum. Also refreshes the title, which is why it is not const.
std::string BuildingCard::GetUpgradeDetails() {
    const int32_t level = GetStoredLevel();
    std::string details = buttons::Translate("UNLOCK");
    if (buttons::MapIndex() < mapUnlock) {
        details = buttons::Translate("UNLOCK ON MAP") + " " + std::to_string(mapUnlock);
    }
    if (level != 0) {
        details = buttons::Translate("UPGRADE") + " " + buttons::Translate("PRODUCTION") + " + " +
                  std::to_string(step) + ext;
    }
    if (level == MAX_LEVEL) {
        details = buttons::Translate("MAX") + " " + buttons::Translate("LEVEL");
    }
    Refresh();
    return details;
}
