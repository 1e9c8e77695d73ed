/*
 * Assembles the whole game as one object tree and hands it to the engine. StartGame fills the
 * template registry, makes sure the kit's central object exists, then loads the tree that
 * BuildGameScene returns. Inside the build the managers come before the interface, because the
 * interface builders use the picture table and the pointers set by earlier steps. The number of
 * maps travels from RegisterTemplates to the scene through a file-level variable, so the templates
 * have to be registered before the scene is built.
 */
#include "scene/GameScene.hpp"

#include "engine/Log.hpp"
#include "engine/Templates.hpp"
#include "framework/AnimationSetup.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "framework/EventManager.hpp"
#include "screens/MenuLanguage.hpp"
#include "framework/ResourcesManager.hpp"
#include "scene/System.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/Player.hpp"
#include "scene/ButtonBarBuilder.hpp"
#include "scene/CameraRigBuilder.hpp"
#include "scene/ContentSprites.hpp"
#include "scene/FlirtBookBuilder.hpp"
#include "scene/Fonts.hpp"
#include "scene/GameScreenBuilder.hpp"
#include "scene/LanguageMenuBuilder.hpp"
#include "scene/MapTemplates.hpp"
#include "scene/PhoneBuilder.hpp"
#include "dating/ChatPhone.hpp"
#include "dating/FlirtBook.hpp"
#include "scene/RoadScreenBuilder.hpp"
#include "scene/RoadSpotTemplates.hpp"
#include "scene/RoadTemplates.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/SettingsMenusBuilder.hpp"
#include "scene/Sounds.hpp"
#include "scene/StateMenusBuilder.hpp"
#include "scene/DatingScreensBuilder.hpp"
#include "scene/GalleryScreensBuilder.hpp"
#include "dating/Galery.hpp"
#include "scene/UiBuild.hpp"
#include "engine/ui/Canvas.hpp"
#include "road/HeartPopup.hpp"
#include "road/MoneyManager.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuLose.hpp"
#include "screens/MenuWin.hpp"
#include "screens/PopupManager.hpp"
#include "scene/VXKit.hpp"
#include "sdk/VXManager.hpp"
#include "sdk/ABTestingManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/ChronoManager.hpp"
#include "studio/FPSManager.hpp"
#include "studio/PlaytimeManager.hpp"
#include "studio/RequestManager.hpp"
#include "studio/QualityManager.hpp"
#include "studio/ReviewPopup.hpp"
#include "studio/SoundManager.hpp"
#include "studio/VibrationManager.hpp"

namespace scene {
namespace {

// Written by RegisterTemplates and copied into ResourcesManager by BuildGameScene; a scene built
// with no registration before it gets the default.
int32_t g_numberMaps = ResourcesManager::DEFAULT_NUMBER_MAPS;

// The layout pass ends with the merge check of whichever map is built when it runs.
void WireLayoutPass(DeactivateLayoutAfterSetup& layoutPass, System& system) {
    // The map is looked up each time the handler runs, not when it is wired, so a map that
    // replaced another is the one checked. The system, its map and the map's driver manager can
    // each be null, and then the check is skipped.
    layoutPass.onLayoutDone.Add(engine::MakeHandler([owner = engine::Ref<System>(&system)] {
        DriverManager* drivers = owner && owner->map ? owner->map->driverManager.Get() : nullptr;
        if (drivers != nullptr) {
            drivers->CheckButtons();
        }
    }));
}

}  // namespace

void RegisterTemplates() {
    // Emptied first, so a repeated start does not mix its templates with those of the start
    // before.
    engine::Templates::Clear();
    // The count is a static that outlives an engine run, so the teardown puts the default back for
    // the next one.
    engine::Engine::Current().AddTeardown(&g_numberMaps, [] { g_numberMaps = ResourcesManager::DEFAULT_NUMBER_MAPS; });
    // Counts Maps/Map0, Maps/Map1 and so on up to the first number that has no file.
    g_numberMaps = RegisterMapTemplates();
    RegisterInterfaceTemplates();
    RegisterBookTemplates();
    RegisterButtonTemplates();
    RegisterRoadTemplates();
    RegisterSpotTemplates();
    RegisterPhoneTemplates();
    RegisterCardTemplates();
    RegisterGalleryTemplates();
    // Too few maps are only logged. With Map0 to Map2 present the count is 3, the line is written,
    // and 3 is still what the scene receives.
    if (g_numberMaps < 4) {
        engine::Log::Error("GameScene: {} map templates, the game needs at least 4", g_numberMaps);
    }
}

// The caller owns the returned root. The raw pointers used below all lead to objects inside this
// tree, so they are good only as long as the tree lives.
std::unique_ptr<engine::GameObject> BuildGameScene() {
    auto root = engine::GameObject::Create("GameScene");
    // first of the order-0 behaviours: every subscription finds the event table filled
    EventManager* events = root->CreateChild("EventManager")->AddComponent<EventManager>();

    engine::GameObject* hub = root->CreateChild("BrisqManager");
    BrisqManager* brisq = hub->AddComponent<BrisqManager>();
    brisq->qualityManager = hub->AddComponent<QualityManager>();
    brisq->soundManager = hub->AddComponent<SoundManager>();
    brisq->soundManager->audioClips = LoadSoundEffects();
    brisq->playtimeManager = hub->AddComponent<PlaytimeManager>();
    brisq->requestManager = hub->AddComponent<Brisqwell::RequestManager>();
    brisq->fPSManager = hub->AddComponent<FPSManager>();
    brisq->chronoManager = hub->AddComponent<ChronoManager>();
    brisq->brisqConfig.gameId = "heartlaps";
    brisq->brisqConfig.gameInfos = GameInfos{"heartlaps", "Heart Laps", "", ""};
    // The kit is looked up at each call and not stored: it can be absent or have no testing
    // manager, and the sample is then an empty string.
    brisq->playerSample = [] {
        VXManager* kit = BrisqBehaviour::vXManager();
        return kit != nullptr && kit->abTestingManager ? kit->abTestingManager->GetPlayerSample() : std::string{};
    };
    brisq->vibrationManager = hub->AddComponent<VibrationManager>();
    brisq->reviewPopup = hub->AddComponent<ReviewPopup>();

    root->CreateChild("DataManager")->AddComponent<DataManager>();
    engine::GameObject* utilitiesObject = root->CreateChild("Utilities");
    Utilities* utilities = utilitiesObject->AddComponent<Utilities>();
    utilities->translation = utilitiesObject->AddComponent<TranslationUtility>();
    AssetsManager* assets = root->CreateChild("AssetsManager")->AddComponent<AssetsManager>();
    AddContentSprites(*assets);
    AddVideoEntries(*assets);
    BrisqBehaviour::assetsManager(assets);  // the builders below take their pictures from the table
    ResourcesManager* resources = root->CreateChild("ResourcesManager")->AddComponent<ResourcesManager>();
    resources->numberMaps = g_numberMaps;
    PopupManager* popups = root->CreateChild("PopupManager")->AddComponent<PopupManager>();
    // The reference is tested at each call, because the callback can outlive the popup manager;
    // the message is then dropped.
    brisq->requestManager->launchPopup = [popups = engine::Ref<PopupManager>(popups)](const std::string& message,
                                                                                     const engine::Color& color) {
        if (popups) {
            popups->LaunchPopup(message, color);
        }
    };
    BuildCameraRig(*root);
    root->CreateChild("Player")->AddComponent<Player>();

    engine::GameObject* systemObject = root->CreateChild("System");
    System* system = systemObject->AddComponent<System>();
    system->eventManager = events;
    system->animationSetup = systemObject->AddComponent<AnimationSetup>();
    system->deactivateLayoutAfterSetup = systemObject->AddComponent<DeactivateLayoutAfterSetup>();
    engine::GameObject* trash = root->CreateChild("Trash");
    system->trash = &trash->GetTransform();

    utilities->translation->fonts = BuildFontBlocs();
    // Later children of the canvas are drawn over earlier ones, so the order of the builders below
    // is also the stacking order. The popup layer is added last to lie over the menus.
    engine::GameObject* canvas = ui::AddStretched(*root, "Canvas");
    canvas->AddComponent<engine::Canvas>();
    MenuHome* home = BuildHomeMenu(*canvas);
    engine::GameObject* screen = ui::AddStretched(*canvas, "MenuGame");
    MenuGame* game = screen->AddComponent<MenuGame>();
    DeactivateLayoutAfterSetup& layoutPass = *system->deactivateLayoutAfterSetup;
    // BuildGameScreen runs first, as the argument. It returns the bar, the roses counter and the
    // boost strip that the button bar fills, and it sets the money manager that both heart popups
    // below dereference.
    BuildButtonBar(BuildGameScreen(*screen, *game, layoutPass), *game, layoutPass);
    WireLayoutPass(layoutPass, *system);
    system->menuLanguage = BuildLanguageMenu(*canvas, *screen);
    game->heartPopup = BuildHeartPopup(*canvas, *game->moneyManager);
    game->heartPopupStatic = BuildHeartPopup(*canvas, *game->moneyManager);
    BuildScreenPanels(*canvas, *game);
    game->chatPhone = BuildChatPhone(*canvas);
    BuildCardScreens(*canvas, *game);
    game->galery = BuildGallery(*canvas, *game);
    if (game->flirtBook && game->galery) {
        WireGalleryButton(*game->flirtBook, *game->galery);
    }
    game->flirtBook->chatPhone = game->chatPhone;
    BuildRebirthMenu(*canvas, *game);
    auto [win, lose] = BuildEndMenus(*canvas);
    BuildSettingsMenus(*canvas, *screen, *root, *home, *game);
    BuildUnlockPanel(*canvas, *popups);
    BuildPopupLayer(*canvas, *popups);
    system->menuHome = home;
    system->menuGame = game;
    // The language menu is not in this list; the system holds it in a field of its own.
    system->menus = {home, game, win, lose};
    return root;
}

// The order matters: the scene copies the map count that the registration finds, and the kit root
// has to be in the engine before the scene is loaded.
void StartGame(engine::Engine& engine, const KitBuilder& buildKit) {
    RegisterTemplates();
    // A kit left from an earlier start is used again, and buildKit is then not called. Without
    // this test a second start would add a second kit root.
    if (!VXManager::instance) {
        // the kit exists before the first scene and keeps itself across scene loads
        engine.AddRoot(buildKit ? buildKit() : Vexkit::BuildKitTemplate());
    }
    // The argument is evaluated first, so the engine receives a finished tree and takes ownership
    // of it.
    engine.LoadScene(BuildGameScene());
}

}  // namespace scene
