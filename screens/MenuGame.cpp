/*
 * Connects the game screen's buttons to the menus behind them and decides from the stored map
 * index which of them show. Start wires the listeners and does the first refresh; Init resets the
 * road's parts at a map load. The book is revealed from map 1 and the buildings from map 2, at
 * once when the screen starts or after a delay on a map change, and a reveal drops its own
 * onMapChange subscription. The bag events then swap the buildings button with the collect button.
 */
#include "screens/MenuGame.hpp"

#include <string>

#include "dating/CardSelection.hpp"
#include "dating/FlirtBook.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/ASystem.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/AddButton.hpp"
#include "road/Building.hpp"
#include "road/ButtonUi.hpp"
#include "road/LockButton.hpp"
#include "road/MergeButton.hpp"
#include "road/MoneyManager.hpp"
#include "road/Tutorial.hpp"
#include "screens/FlyingRewardManager.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/PopupManager.hpp"

namespace {

constexpr const char* FIRST_FLIRT = "FIRST_FLIRT";
constexpr float BOOK_REVEAL_DELAY = 5.5f;      // seconds after the map change to map 1
constexpr float BUILDING_REVEAL_DELAY = 4.0f;  // seconds after the map change to map 2
constexpr int TUTORIAL_DELAY_FRAMES = 10;

EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

// Subscribes without ever holding the handler twice: the screen subscribes again at every rebirth.
void SubscribeOnce(EventManager& events, std::string_view eventName, const engine::Handler<>& handler) {
    // Relies on two Bind results for the same method and object counting as the same handler.
    events.UnsubscribeFromEvent(eventName, handler);
    events.SubscribeToEvent(eventName, handler);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void MenuGame::Start() {
    if (bBook && flirtBook) {
        bBook->onClick.Add(engine::Bind<&FlirtBook::Open>(flirtBook.Get()));
        // Looks up the popup and the translation when an alert is raised, so the book needs no
        // link to either.
        flirtBook->launchAlert = [](std::string_view key) {
            PopupManager* popups = popupManager();
            const Utilities* u = utilities();
            if (popups == nullptr || u == nullptr || !u->translation) {
                return;
            }
            const std::string message = popups->alertMessage
                                            ? u->translation->GetTranslation(key, *popups->alertMessage, FontType::NORMAL)
                                            : u->translation->GetTranslation(key);
            popups->LaunchAlert(message, 0.0f);
        };
    }
    if (bBuilding && building) {
        bBuilding->onClick.Add(engine::Bind<&MenuBuildings::Open>(building.Get()));
    }
    if (bCollect && building) {
        bCollect->onClick.Add(engine::Bind<&MenuBuildings::Collect>(building.Get()));
    }
    if (EventManager* events = Events()) {
        // the label is written at each map build; a language chosen in the menu meanwhile relabels it at once
        events->SubscribeToEvent("onLanguageChange", engine::Bind<&MenuGame::SetRebirthLabel>(this));
    }
    SetupEvents();
    Refresh();
    if (flirtBook) {
        flirtBook->Init();
    }
    if (cardSelection) {
        cardSelection->Init();
    }
    if (building) {
        building->Init();
    }
    // Ten frames at the current frame time, about 0.17 seconds at 60 frames per second.
    InvokeCallback(static_cast<float>(TUTORIAL_DELAY_FRAMES) * engine::Time::deltaTime(),
                   [self = engine::Ref<MenuGame>(this)] {
                       if (self && self->tutorial) {
                           self->tutorial->RefreshTutorial();
                       }
                   });
}

// Adds no listeners itself, so it can run at each map load; the click handlers are added in Start.
void MenuGame::Init() {
    if (moneyManager) {
        moneyManager->Reset();  // the price table and one income handler per heart level for the new map
    }
    if (lockButton) {
        lockButton->Init();
    }
    if (flirtBook) {
        flirtBook->Reset();
    }
    if (bAdd) {
        bAdd->Init();
    }
    if (bMerge) {
        bMerge->Init();
    }
    SetRebirthLabel();
}

void MenuGame::SetupEvents() {
    EventManager* events = Events();
    if (events == nullptr) {
        return;
    }
    // Past map 0, Refresh already shows the book, so no map change has to reveal it.
    if (dataManager()->GetMapIndex() == 0) {
        SubscribeOnce(*events, "onMapChange", engine::Bind<&MenuGame::CheckButtons>(this));
    }
    SubscribeOnce(*events, "onMapChange", engine::Bind<&MenuGame::CheckButtonBuildings>(this));
    SubscribeOnce(*events, "onBagReady", engine::Bind<&MenuGame::CheckCollectButton>(this));
    SubscribeOnce(*events, "onCollectBag", engine::Bind<&MenuGame::CheckCollectButton>(this));
    // Has to follow the subscriptions: from map 2 on it removes CheckButtonBuildings again at
    // once. Run earlier, it would find nothing to remove, and the next map change would start a
    // needless delayed check.
    RefreshButtonBuilding(0.0f);
}

void MenuGame::Refresh() {
    RefreshButtonBook(0.0f);
    CheckButtonRV();
    CheckFlyingRewards();
}

void MenuGame::CheckButtons() {
    // Only the book waits; the reward buttons and the gifts are checked right away.
    RefreshButtonBook(BOOK_REVEAL_DELAY);
    CheckButtonRV();
    CheckFlyingRewards();
}

// There is no map check here, so with the switch on the gifts start on map 0 too. Later calls have
// no effect, as the manager's Init returns early after the first.
void MenuGame::CheckFlyingRewards() {
    const ASystem* s = system();
    if (s != nullptr && s->ABFlyingRewards() && flyingRewardManager) {
        flyingRewardManager->Init();
    }
}

void MenuGame::CheckButtonBuildings() { RefreshButtonBuilding(BUILDING_REVEAL_DELAY); }

void MenuGame::RefreshButtonBook(float delay) {
    if (dataManager()->GetMapIndex() <= 0) {
        SetShown(bBook, false);
        return;
    }
    if (delay <= 0.0f) {
        ShowButtonBook();
        return;
    }
    // CheckButtons stays subscribed during the delay, so another map change within 5.5 seconds
    // schedules a second reveal; _bookHintPending keeps that one from adding the tap listener
    // twice.
    InvokeCallback(delay, [self = engine::Ref<MenuGame>(this)] {
        if (self) {
            self->ShowButtonBook();
        }
    });
}

void MenuGame::ShowButtonBook() {
    SetShown(bBook, true);
    if (flirtBook) {
        flirtBook->CheckPastille();
    }
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onMapChange", engine::Bind<&MenuGame::CheckButtons>(this));
    }
    // The hint comes back at later reveals until the player has tapped the book once.
    if (dataManager()->GetInt(FIRST_FLIRT, 0) == 1 || !bBook) {
        return;
    }
    if (!_bookHintPending) {
        bBook->onClick.Add(engine::Bind<&MenuGame::OnFirstBookTap>(this));
        _bookHintPending = true;
    }
    if (tutorial) {
        tutorial->LaunchTutorial(FLIRTBOOK_BUTTON_DESTINATION_INDEX);
    }
}

// Runs on the same tap that opens the book, then takes itself off the button so that later taps no
// longer stop a tutorial.
void MenuGame::OnFirstBookTap() {
    dataManager()->SetInt(FIRST_FLIRT, 1);
    if (bBook) {
        bBook->onClick.Remove(engine::Bind<&MenuGame::OnFirstBookTap>(this));
    }
    _bookHintPending = false;
    if (tutorial) {
        tutorial->StopTutorial();
    }
}

void MenuGame::CheckButtonRV() {
    if (rvButtons) {
        rvButtons->SetActive(dataManager()->GetMapIndex() > 0);
    }
}

void MenuGame::RefreshButtonBuilding(float delay) {
    if (dataManager()->GetMapIndex() < 2) {
        SetShown(bBuilding, false);
        return;
    }
    if (delay <= 0.0f) {
        CheckCollectButton();
    } else {
        InvokeCallback(delay, [self = engine::Ref<MenuGame>(this)] {
            if (self) {
                self->CheckCollectButton();
            }
        });
    }
    if (EventManager* events = Events()) {
        // Dropped as soon as map 2 is reached, without waiting for the delay, so a further map
        // change in those 4 seconds schedules nothing more.
        events->UnsubscribeFromEvent("onMapChange", engine::Bind<&MenuGame::CheckButtonBuildings>(this));
    }
}

// Sets the two buttons to opposite states. Pending amounts of 0, 5, 0 and 0 end the loop at the
// second type, so collect shows and buildings hides until Collect has cleared them.
void MenuGame::CheckCollectButton() {
    bool waiting = false;
    for (size_t i = 0; i < Building::TYPE_COUNT; ++i) {
        if (dataManager()->GetInt(Building::CollectKey(static_cast<Building::BuildingType>(i)), 0) > 0) {
            waiting = true;
            break;
        }
    }
    SetShown(bCollect, waiting);
    SetShown(bBuilding, !waiting);
}

void MenuGame::SetRebirthLabel() {
    if (!tRebirth) {
        return;
    }
    const int32_t rebirths = dataManager()->GetInt(keys::REBIRTH, 0);
    if (const TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr) {
        translation->SetFont(*tRebirth, FontType::NORMAL);
        // one line under the roses: a long word ("ПЕРЕРОЖДЕНИЕ") shrinks rather than wrapping onto the money
        buttons::SetText(tRebirth.Get(), translation->GetTranslation("REBIRTH") + " " + std::to_string(rebirths));
    }
    // Runs without a translation too: the old text then stays, but the label still hides at zero
    // rebirths.
    tRebirth->GetGameObject().SetActive(rebirths > 0);
}
