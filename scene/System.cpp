/*
 * Runs the game as a state machine and rebuilds the road whenever the home state is entered.
 * Start-up prepares the shared services and menus, then enters Home. From there each state change
 * informs listeners, hides the menus and shows the one that belongs to the new state. Reset
 * replaces the map, connects it to the game screen and starts the delayed checks, which read the
 * saved progress when they fire. Delayed callbacks hold a Ref to the system and test it before
 * use.
 */
#include "scene/System.hpp"

#include "dating/FlirtBook.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "framework/AMenu.hpp"
#include "framework/AnimationSetup.hpp"
#include "framework/DataManager.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "framework/EventManager.hpp"
#include "framework/ResourcesManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/BoostManager.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/Player.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuLanguage.hpp"
#include "screens/PopupManager.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/QualityManager.hpp"

void System::OnCreate() {
    system(this);
    // The kit may be null here. The methods below that read it back through vXManager() check for
    // that.
    vXManager(VXManager::instance);
    services::Analytics::Initialize();
    if (BrisqManager* hub = brisqManager()) {
        hub->Init();
        if (hub->qualityManager) {
            hub->qualityManager->InitSetting(Quality::NONE);
        }
    }
    if (animationSetup) {
        animationSetup->Init();
    }
    SetupCheats();
    // SetupDatingDebug copies menuGame as it stands now, so the reference has to be wired before
    // this method runs.
    SetupDatingDebug();
}

// Menus are initialised before the state is set, because entering Home builds the first map and
// shows a menu at once. Absent references are skipped.
void System::Start() {
    if (deactivateLayoutAfterSetup) {
        deactivateLayoutAfterSetup->Launch();
    }
    if (menuLanguage) {
        menuLanguage->Init();
    }
    if (menuHome) {
        menuHome->Init();
    }
    state(States::Home);
}

// Listeners are told first, while the previous menu is still up and, for Home, the old map is
// still in place. There is no test for an unchanged value: setting Home twice rebuilds the map
// twice. None ends with every menu hidden.
void System::state(States value) {
    _state = value;
    if (!onStateChanged.IsEmpty()) {
        onStateChanged.Invoke(value);
    }
    HideAllMenus();
    auto display = [this](Menus menu) {
        // The enum value is the index into the menus array, so the order in which the array is
        // filled must match Menus: Win is 2 and reads menus[2]. An empty slot shows nothing.
        if (AMenu* m = menus[static_cast<size_t>(menu)].Get()) {
            m->Display();
        }
    };
    VXManager* kit = vXManager();
    switch (value) {
        case States::Home:
            // The map is rebuilt before the home menu shows, since that menu passes straight on to
            // the game screen.
            Reset();
            display(Menus::Home);
            break;
        case States::Playing:
            if (kit != nullptr) {
                kit->OnGameStarted(dataManager()->GetMapIndex());
            }
            display(Menus::Game);
            break;
        case States::Win:
            if (kit != nullptr) {
                kit->OnGameFinished(true);
            }
            dataManager()->NextMap();
            display(Menus::Win);
            break;
        case States::Lose:
            if (kit != nullptr) {
                kit->OnGameFinished(false);
            }
            display(Menus::Lose);
            break;
        case States::None: break;
    }
}

void System::HideAllMenus() {
    for (const engine::Ref<AMenu>& menu : menus) {
        if (menu) {
            menu->Hide();
        }
    }
}

// Only a running game can be won. After the first call the state is Win, so a repeated Win or a
// late Lose has no effect.
void System::Win() {
    if (_state == States::Playing) {
        state(States::Win);
    }
}

void System::Lose() {
    if (_state == States::Playing) {
        state(States::Lose);
    }
}

// Without the kit or its test manager the answer is false, so the player counts as outside the
// sample.
bool System::ABChat() const {
    const VXManager* kit = vXManager();
    return kit != nullptr && kit->abTestingManager && kit->abTestingManager->IsPlayerSample("chat-system");
}

bool System::ABCameraPan() const {
    const VXManager* kit = vXManager();
    return kit != nullptr && kit->abTestingManager && kit->abTestingManager->IsPlayerSample("camera-pan");
}

// Clears the old map if there is one, then builds the next from its template. The order matters:
// connect, initialise the map, reset the player and camera, initialise the game screen, choose the
// camera target, and only then announce the change.
void System::Reset() {
    if (map) {
        // the old copy lives to the end of the frame: "onMapClear" handlers still read it as `map`
        engine::Destroy(&map->GetGameObject());
        eventManager->TriggerEvent("onMapClear");
        // Runs only when an old map existed, so the first build at start-up does not reach the
        // unlock check.
        OnMapClear();
        map = nullptr;
    }
    std::optional<TemplateAsset> asset = resourcesManager()->GetMap();
    // A missing asset, a failed copy and a copy without a Map all end in a null map. The method
    // then stops before the menu, the camera, "onMapChange" and the review timer are touched.
    engine::GameObject* copy = asset ? engine::Templates::Instantiate(asset->path, &GetGameObject()) : nullptr;
    map = copy != nullptr ? copy->GetComponent<Map>() : nullptr;
    if (!map) {
        engine::Log::Error("System: the map template has no Map; the road stays empty");
        return;
    }
    // Connected before Init, so the managers already hold their game screen references when the
    // map initialises.
    ConnectMap(*map);
    map->Init();
    if (Player* p = player()) {
        p->Reset();
    }
    CameraBehaviour* camera = cam();
    if (camera != nullptr) {
        camera->Reset(map->cameraOffset);
    }
    if (menuGame) {
        menuGame->Init();
    }
    if (camera != nullptr) {
        const int32_t count = dataManager()->GetMapCount();
        // With 5 maps, indices 0, 5 and 10 leave remainder 0 and the camera follows the map
        // centre; index 6 leaves 1 and it follows the target group. The count test comes first
        // because a remainder by zero is undefined.
        const bool firstOfCycle = count > 0 && dataManager()->GetMapIndex() % count == 0;
        camera->FollowTarget(firstOfCycle ? map->mapCenter.Get() : camera->TargetGroupTransform());
    }
    eventManager->TriggerEvent("onMapChange");
    InvokeCallback(15.0f, [self = engine::Ref<System>(this)] {
        if (self) {
            self->ReviewPopup();
        }
    });
}

// Each manager on the map is optional and is skipped when absent. Without a game screen nothing is
// connected.
void System::ConnectMap(Map& target) const {
    if (!menuGame) {
        return;
    }
    if (target.checkpointManager) {
        target.checkpointManager->moneyManager = menuGame->moneyManager;
        target.checkpointManager->bLine = menuGame->bLine;
    }
    if (target.driverManager) {
        // ABUIAnimations() returns true, so heartPopup is the one handed over; heartPopupStatic is
        // the choice for false.
        target.driverManager->heartPopup = ABUIAnimations() ? menuGame->heartPopup : menuGame->heartPopupStatic;
        target.driverManager->bAdd = menuGame->bAdd;
        target.driverManager->bMerge = menuGame->bMerge;
        target.driverManager->tutorial = menuGame->tutorial;
    }
    if (target.boostManager) {
        target.boostManager->boostFillBar = menuGame->boostFillBar;
        target.boostManager->goldRushFillBar = menuGame->goldRushFillBar;
        target.boostManager->boostImage = menuGame->boostImage;
    }
    target.bExpand = menuGame->bExpand;
}

void System::OnMapClear() {
    // The flirt book is announced only with map index 1 and no rebirth: index 1 with REBIRTH 0
    // goes on, index 2 or REBIRTH 1 returns. A missing REBIRTH entry reads as 0.
    if (dataManager()->GetMapIndex() != 1 || dataManager()->GetInt(keys::REBIRTH, 0) != 0) {
        return;
    }
    InvokeCallback(1.5f, [self = engine::Ref<System>(this)] {
        // The managers are looked up when the delay ends, not when it starts, so they are tested
        // here.
        if (!self || popupManager() == nullptr || utilities() == nullptr || !utilities()->translation) {
            return;
        }
        TranslationUtility& translation = *utilities()->translation;
        popupManager()->DisplayUnlock(translation.GetTranslation("FLIRT BOOK"),
                                      translation.GetTranslation("FLIRT_BOOK_UNLOCKED"), "BookIcon", [self] {
                                          if (self) {
                                              self->GenerateBookIcon();
                                          }
                                      });
    });
}

void System::GenerateBookIcon() {
    if (!menuGame || utilities() == nullptr) {
        return;
    }
    MenuGame& game = *menuGame;
    if (!game.bBook) {
        return;
    }
    const engine::Transform& book = game.bBook->GetTransform();
    // A canvas button gives the centre of its canvas rectangle as the icon's destination. The
    // pointer cast yields null for a plain transform, and then the world x and y are used.
    const auto* bookRect = dynamic_cast<const engine::RectTransform*>(&book);
    const engine::Vec3 world = book.GetPosition();
    const engine::Vec2 end = bookRect != nullptr ? bookRect->GetCanvasRect().Center() : engine::Vec2{world.x, world.y};
    utilities()->IconsEffect(1, "BookIcon", game.iconParent.Get(), game.initialSpot.Get(), end, 0.0f);
}

// Evaluated when the timer fires, so a player who has left map index 2 by then sees nothing. A
// missing REVIEW_DONE entry reads as 0 and lets the popup through.
void System::ReviewPopup() {
    if (dataManager()->GetMapIndex() != 2 || dataManager()->GetInt("REVIEW_DONE", 0) == 1) {
        return;
    }
    StartRoutine(OpenReviewOnceBookCloses());
}

engine::Routine System::OpenReviewOnceBookCloses() {
    // The wait also ends when the game screen has no flirt book, so the review does not depend on
    // one. A book hidden through an inactive parent counts as closed.
    co_await engine::WaitUntil([self = engine::Ref<System>(this)] {
        return !self || !self->menuGame || !self->menuGame->flirtBook ||
               !self->menuGame->flirtBook->GetGameObject().IsActiveInHierarchy();
    });
    if (menuGame && menuGame->menuReview) {
        menuGame->menuReview->Display();
    }
}

// trash points to a new object after this call, so code that kept the old transform has to read
// the member again.
void System::ResetTrash() {
    if (trash) {
        engine::Destroy(&trash->GetGameObject());
    }
    engine::GameObject* fresh = engine::Engine::Current().AddRoot(engine::GameObject::Create("Trash"));
    trash = &fresh->GetTransform();
}

void System::SetupCheats() {
    auto self = engine::Ref<System>(this);
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Add 10B", [self] { if (self) { self->MoneyCheat(); } });
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Add 50 roses", [self] { if (self) { self->RosesCheat(); } });
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Add 10 hearts", [self] { if (self) { self->HeartsCheat(); } });
}

void System::MoneyCheat() {
    DataManager& data = *dataManager();
    // Money is stored as text because it outgrows 32 bits: the ten billion added here already
    // exceeds 2147483647. A balance of 250 becomes 10000000250, and a missing entry counts as 0.
    const BigInteger money = data.GetBigInteger(keys::MONEY, BigInteger(0)) + BigInteger(10000000000LL);
    data.SetString(keys::MONEY, money.ToString());
    data.ForceSave();
}

void System::RosesCheat() {
    dataManager()->AddInt(keys::ROSES, 50, 0);
    dataManager()->ForceSave();
}

void System::HeartsCheat() {
    dataManager()->AddInt(keys::FREE_HEART_COUNT, 10, 0);
    dataManager()->ForceSave();
}
