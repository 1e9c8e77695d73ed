/*
 * Restarts the run on map 0 and raises the stored rebirth count by one. Display previews the
 * bonus; Reborn rewrites and saves the data, clears the road's checkpoints and drivers, then
 * refreshes the game screen and resets the system. The data comes first so that whatever reads the
 * store during the later steps finds the values of the new run.
 */
#include "screens/MenuRebirth.hpp"

#include <array>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RosesManager.hpp"
#include "screens/MenuGame.hpp"

namespace {

// The progress of one run; what is not listed (the rebirth count, free hearts, running boosts, counters,
// tutorials, buildings, cards, settings) carries over.
constexpr std::array<const char*, 14> RUN_KEYS = {
    keys::CHECKPOINT_PRICE_LEVEL, keys::CHECKPOINT_COUNT, DataManager::MAP,   keys::BOOST_LEVEL, keys::ROSES,
    keys::DRIVER_LEVEL,           keys::BOOST_PRICE,      keys::ADD_PRICE,   keys::MERGE_PRICE, keys::NEW_GIRL,
    keys::MAX_MERGE,              keys::GIRL_UPGRADE,     keys::MONEY,       keys::SAVED_DRIVERS};
}  // namespace

void MenuRebirth::OnCreate() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuRebirth::Hide>(this));
    }
    if (bRebirth) {
        bRebirth->onClick.Add(engine::Bind<&MenuRebirth::Reborn>(this));
    }
}

void MenuRebirth::Display() {
    AMenu::Display();
    // Shows the bonus after confirming, not the present one: with 2 rebirths stored, the label
    // ends in 4 * (2 + 1) = 12.
    const int32_t next = REBIRTH_BOOST_VALUE * (dataManager()->GetInt(keys::REBIRTH, 0) + 1);
    buttons::SetFontText(tRebirth.Get(), buttons::Translate("RESTART_BONUS") + std::to_string(next));
    buttons::SetTranslated(tTitle.Get(), "REBIRTH");
    buttons::SetTranslated(tConfirm.Get(), "REBIRTH");
}

void MenuRebirth::Reborn() {
    DataManager& data = *dataManager();
    data.AddInt(keys::REBIRTH, 1, 0);
    for (const char* key : RUN_KEYS) {
        data.RemoveKey(key);
    }
    // These keys carry a girl or checkpoint index, so they cannot stand in RUN_KEYS. The loop
    // covers the fixed maximum because the stored checkpoint count was removed just above. For i =
    // 3 it removes, among others, "GIRL_3_PRICE" and "NEW_SELFIE_3".
    for (int32_t i = 0; i < Checkpoint::MAX_GIRL_COUNT; ++i) {
        const std::string index = std::to_string(i);
        data.RemoveKey(keys::CheckpointKey(i));
        data.RemoveKey(keys::GirlLevelKey(i));
        data.RemoveKey("GIRL_" + index + "_PRICE");
        data.RemoveKey("NEW_SELFIE_" + index);
    }
    data.SetInt(DataManager::MAP, 0);
    data.ForceSave();

    ASystem* s = system();
    if (CameraBehaviour* camera = cam()) {
        camera->Pause();
    }
    Map* map = s != nullptr ? s->map.Get() : nullptr;
    if (map != nullptr && map->checkpointManager) {
        map->checkpointManager->Clear();
    }
    if (map != nullptr && map->driverManager) {
        map->driverManager->Clear();
    }
    EventManager* events = s != nullptr ? s->eventManager.Get() : nullptr;
    if (events != nullptr) {
        // Sent after the level keys are gone, so a listener that reads them finds no level of the
        // old run.
        events->TriggerEvent("onLevelUpGirl");
    }
    MenuGame* game = menuGame.Get();
    if (game != nullptr && game->moneyManager) {
        game->moneyManager->EarnMoney(BigInteger(0));
    }
    if (game != nullptr && game->rosesManager) {
        game->rosesManager->Refresh(0.0f);
    }
    if (game != nullptr) {
        game->SetupEvents();
        game->Refresh();
    }
    if (s != nullptr) {
        s->Reset();
    }
    if (events != nullptr) {
        // Comes after Reset, unlike "onLevelUpGirl", so its listeners run once the system has been
        // reset.
        events->TriggerEvent("onRebirth");
    }
    Hide();
}
