/*
 * Offers one reward and pays it out plain or multiplied. Launch fixes the reward index and fills
 * in the texts and icon; the claim buttons then lead to ClaimReward, directly or after an earned
 * video, and it pays, shows a bubble and hides the popup. The index selects from parallel arrays,
 * so their order, the switch in ClaimReward and the money case in GetRewardCount have to agree.
 */
#include "screens/FlyingPopup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/Utilities.hpp"
#include "road/AddButton.hpp"
#include "road/BoostManager.hpp"
#include "road/ButtonUi.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RosesManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/MenuGame.hpp"
#include "screens/PopupManager.hpp"

namespace {

void Bubble(const std::string& message) {
    if (PopupManager* popups = BrisqBehaviour::popupManager()) {
        popups->LaunchPopup(message);
    }
}

// A multiple of the lap income to two decimals, in whole money.
BigInteger LapShare(const MenuGame* menu, float multiple) {
    // Without a menu or money manager the share is zero.
    if (menu == nullptr || !menu->moneyManager) {
        return BigInteger();
    }
    // Multiplies before dividing, to keep the two decimals in integer arithmetic: 1.25 becomes
    // 125, and a lap of 1000 gives 125000 / 100 = 1250. The remainder is dropped, so a lap of 3
    // gives 3.
    return menu->moneyManager->GetLapCountWithGirlBoost() * BigInteger(static_cast<int64_t>(multiple * 100.0f)) / 100;
}

}  // namespace

void FlyingPopup::Init() {
    if (bClaim) {
        bClaim->onClick.Add(engine::MakeHandler<>([self = engine::Ref<FlyingPopup>(this)] {
            if (self) {
                self->ClaimReward(false);
            }
        }));
    }
    if (bClaimRV) {
        bClaimRV->onClick.Add(engine::Bind<&FlyingPopup::ClaimWithVideo>(this));
    }
}

// An unearned video changes nothing and leaves the popup open, so the plain claim is still
// available.
void FlyingPopup::ClaimWithVideo() {
    const VXManager* kit = vXManager();
    if (kit == nullptr || !kit->adsManager) {
        return;
    }
    kit->adsManager->ShowRewarded([self = engine::Ref<FlyingPopup>(this)](bool earned) {
        if (self && earned) {
            self->ClaimReward(true);
        }
    });
}

void FlyingPopup::Launch(int32_t rewardIndex) {
    // Keeps the index inside the arrays: -1 becomes 0 and 9 becomes 3.
    _rewardIndex = std::clamp(rewardIndex, 0, static_cast<int32_t>(REWARD_KINDS) - 1);
    const auto i = static_cast<size_t>(_rewardIndex);
    buttons::SetFontText(tTitle.Get(), REWARDS[i]);
    buttons::SetTranslated(tClaim.Get(), "CLAIM");
    // RV_MULTIPLIER feeds just this label; the amounts paid come from REWARD_RV, so the two have
    // to be changed together.
    buttons::SetFontText(tClaimRV.Get(), buttons::Translate("CLAIM") + " x" + std::to_string(RV_MULTIPLIER));
    buttons::SetFontText(tCount.Get(), std::string(REWARD_PREFIX[i]) + GetRewardCount(false) + std::string(REWARD_SUFIX[i]));
    if (image) {
        const AssetsManager* assets = assetsManager();
        // Falls back to an empty sprite, so the icon of an earlier reward does not linger.
        image->sprite = assets != nullptr ? assets->GetSprite(ICONS[i]) : engine::Sprite{};
    }
    Display();
}

float FlyingPopup::RewardValue(bool multiplied) const {
    const auto i = static_cast<size_t>(_rewardIndex);
    return multiplied ? REWARD_RV[i] : REWARD_COUNT[i];
}

std::string FlyingPopup::GetRewardCount(bool multiplied) const {
    const float v = RewardValue(multiplied);
    // Money is the one reward stored as a multiple, so it is converted to an amount here.
    // ClaimReward computes it again, and the sum paid follows the lap income at that moment.
    if (_rewardIndex == 1) {
        return Utilities::ConvertUnit(LapShare(menuGame.Get(), v));
    }
    return fmt::format("{}", v);
}

void FlyingPopup::ClaimReward(bool multiplied) {
    const float v = RewardValue(multiplied);
    // Used for roses and hearts, whose table values are whole numbers, so nothing is cut off.
    const auto whole = static_cast<int32_t>(v);
    MenuGame* menu = menuGame.Get();
    switch (_rewardIndex) {
        case 0:
            if (ASystem* s = system(); s != nullptr && s->map && s->map->boostManager) {
                s->map->boostManager->SetGoldRush(v);
            }
            Bubble(fmt::format("{}", v) + "s GOLDEN RUSH");
            break;
        case 1:
            if (menu != nullptr && menu->moneyManager) {
                // Read before the earnings are added, since the icon count weighs the gain against
                // the old balance; the minimum of 1 keeps a zero balance out of that comparison.
                const BigInteger before = std::max(BigInteger(1), menu->moneyManager->money());
                const BigInteger gained = LapShare(menu, v);
                menu->moneyManager->EarnMoney(gained);
                Bubble(Utilities::ConvertUnit(gained) + " GOLD");
                buttons::FlyIcons(MenuBuildings::GoldIconCount(gained, before), "GoldIcon", menu->iconParent.Get(),
                                  menu->initialSpot.Get(), menu->iconGoldSpot.Get());
            }
            break;
        case 2:
            if (menu != nullptr && menu->rosesManager) {
                menu->rosesManager->AddRoses(whole);
            }
            Bubble("ROSES +" + fmt::format("{}", v));
            GenerateRoses(whole);
            break;
        // Reached by index 3 alone, because Launch clamps the index.
        default:
            dataManager()->AddInt(keys::FREE_HEART_COUNT, whole, 0);
            if (menu != nullptr && menu->bAdd) {
                menu->bAdd->SwitchButton(true);
            }
            Bubble(fmt::format("{}", v) + " FREE HEART");
            GenerateHearts(whole);
            break;
    }
    // Closes the popup in each case, even where a missing manager meant that nothing was paid.
    Hide();
}

// Purely visual: the roses themselves were already added in ClaimReward. Without a menu there are
// no anchors to fly between, so nothing is shown.
void FlyingPopup::GenerateRoses(int32_t quantity) {
    if (const MenuGame* menu = menuGame.Get()) {
        buttons::FlyIcons(quantity, "RoseIcon", menu->iconParent.Get(), menu->initialSpot.Get(),
                          menu->iconRosesSpot.Get());
    }
}

void FlyingPopup::GenerateHearts(int32_t quantity) {
    if (const MenuGame* menu = menuGame.Get()) {
        buttons::FlyIcons(quantity, "HeartIcon", menu->iconParent.Get(), menu->initialSpot.Get(),
                          menu->iconAddSpot.Get());
    }
}
