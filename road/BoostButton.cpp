/*
 * Sells the next boost level, for money or, when the money is short, for a rewarded video. The
 * level and the next price live in the data store; the private fields keep the last read values
 * and the labels made from them, so a redraw can skip parsing and text building. Start hooks the
 * tap to CheckAdd and the events to the two refreshes, which redraw through Show. Both ways of
 * paying end in AddBoost, which stores the new level and price before it redraws and raises
 * "onUpgradeBoost".
 */
#include "road/BoostButton.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "road/MoneyManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

namespace {
constexpr const char* RV_COUNT = "RV_COUNT";
}  // namespace

void BoostButton::Start() {
    Refresh();
    if (button) {
        button->onClick.Add(engine::Bind<&BoostButton::CheckAdd>(this));
    }
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->SubscribeToEvent("onMoneyChange", engine::Bind<&BoostButton::RefreshMoney>(this));
        s->eventManager->SubscribeToEvent("onLanguageChange", engine::Bind<&BoostButton::Refresh>(this));
    }
    Refresh();
}

BigInteger BoostButton::GetPrice() const {
    return dataManager()->GetBigInteger(keys::BOOST_PRICE, BigInteger(FIRST_BOOST_PRICE));
}

bool BoostButton::EnoughMoney() const { return moneyManager && moneyManager->money() >= GetPrice(); }

bool BoostButton::RewardedReady() {
    const VXManager* kit = vXManager();
    return kit != nullptr && kit->adsManager && kit->adsManager->IsRewardedAdReady();
}

void BoostButton::Refresh() { Show(true); }

// A crossing changes the money many times a second; the level label's words change only with the boost level
// or the language, whose change refreshes in full, and fitting the label measures its text.
void BoostButton::RefreshMoney() { Show(false); }

void BoostButton::Show(bool fitLevelLabel) {
    const int32_t level = BoostLevel();
    const bool below = LimitIsNotReached(level);
    // At the top level without a manager nothing below needs the price: its label is blank and
    // enough is false.
    if (below || moneyManager) {
        ReadPrice();
    }
    const bool enough = moneyManager && moneyManager->money() >= _price;
    buttons::SetText(tPrice.Get(), below ? std::string_view(_priceLabel) : std::string_view());
    if (tPrice) {
        tPrice->color = enough ? engine::Color::White() : PRICE_SHORT;
    }
    buttons::SetActive(iconAd2.Get(), below && !enough);
    // Locked at the top level, or when neither way of paying is open: too little money and no
    // video ready.
    buttons::SetActive(shadowLock.Get(), !below || (!enough && !RewardedReady()));
    const std::string& label = LevelLabel(level);
    if (fitLevelLabel || !tLevel || tLevel->text != label) {
        buttons::SetFontText(tLevel.Get(), label);
    }
}

void BoostButton::ReadPrice() {
    const DataManager& data = *dataManager();
    // The kept price stands while the key is still missing or still holds the same text.
    if (_priceKnown && (_priceAbsent ? !data.HasKey(_priceKey) : data.HoldsString(_priceKey, _storedPrice))) {
        return;
    }
    _price = GetPrice();  // it may repair the key: what it leaves is what is kept
    _priceAbsent = !data.HasKey(_priceKey);
    _storedPrice = data.GetString(keys::BOOST_PRICE, "");
    _priceLabel = "$" + Utilities::ConvertUnit(_price);
    _priceKnown = true;
}

int32_t BoostButton::BoostLevel() const { return dataManager()->GetInt(_levelKey, 0); }

const std::string& BoostButton::LevelLabel(int32_t level) {
    // Level 0 gives "(Lv.1)" and level 9 "(Lv.10)"; from level 10 on the maximum words stand
    // alone. The words are compared as well as the level, so a language change makes the label
    // anew.
    const bool below = LimitIsNotReached(level);
    const std::string& words = below ? _upgradeWords.Get() : _maxWords.Get();
    if (!_labelMade || _labelLevel != level || _labelWords != words) {
        _levelLabel = below ? words + " (Lv." + std::to_string(level + 1) + ")" : words;
        _labelWords = words;
        _labelLevel = level;
        _labelMade = true;
    }
    return _levelLabel;
}

void BoostButton::CheckAdd() {
    const int32_t level = BoostLevel();
    if (!LimitIsNotReached(level)) {
        return;
    }
    if (!EnoughMoney()) {
        const VXManager* kit = vXManager();
        if (kit == nullptr || !kit->adsManager) {
            return;
        }
        // The video ends later, when the button may be gone, so the callback holds a Ref and tests
        // it. The level is captured at the tap: the event reports the level before the upgrade.
        kit->adsManager->ShowRewarded([self = engine::Ref<BoostButton>(this), level](bool watched) {
            if (!self || !watched) {
                return;
            }
            self->AddBoost();
            buttons::SendEvent("UPGRADE", {{"Type", "BOOST"},
                                           {"Cost", "RV"},
                                           {"RVCount", std::to_string(dataManager()->GetInt(RV_COUNT, 0))},
                                           {"Level", std::to_string(level)}});
        });
        return;
    }
    // EnoughMoney has shown that moneyManager is set and covers the price. Payment comes first
    // because AddBoost replaces the stored price, and GetPrice would then charge for the next
    // level.
    moneyManager->money(moneyManager->money() - GetPrice());
    AddBoost();
    buttons::SendEvent("UPGRADE", {{"Type", "BOOST"}, {"Cost", "MONEY"}, {"Level", std::to_string(level)}});
}

void BoostButton::AddBoost() {
    dataManager()->AddInt(keys::BOOST_LEVEL, 1, 0);
    const size_t slot = buttons::MapSlot(buttons::MapIndex(), RATIOS.size());
    // The next price starts from 750 again, not from the last price: on map index 3 it is 750 plus
    // the progression value for 1200.
    const BigInteger next = BigInteger(FIRST_BOOST_PRICE) +
                            (moneyManager ? moneyManager->GetProgressionValueNoBoost(RATIOS[slot]) : BigInteger());
    dataManager()->SetBigInteger(keys::BOOST_PRICE, next);
    dataManager()->ForceSave();
    buttons::GrantRose(rosesManager.Get(), iconParent.Get(), initialSpot.Get(), iconEndSpot.Get());
    Refresh();
    const BrisqManager* hub = brisqManager();
    if (hub != nullptr && hub->soundManager) {
        hub->soundManager->PlaySound("BoostUpgrade", 1.0f, 1.0f);
    }
    // BoostManager::Refresh answers this event by reading the stored level, so the level has to be
    // written before it is raised.
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onUpgradeBoost");
    }
}
