/*
 * Boots the game on a manual clock, then lets tests step it, tap it and read back what it saved,
 * drew or played. The first boot and each restart share one routine, which creates the context,
 * seeds the store and only then builds the scene. Taps and waits both come down to stepping
 * frames, and each frame advances the clock before the engine runs. The scene's managers are
 * looked up through BrisqBehaviour at each call instead of being cached, so the accessors still
 * work after a restart.
 */
#include "tests/support/GameHarness.hpp"

#include <filesystem>
#include <stdexcept>

#include "engine/Log.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/RectTransform.hpp"
#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Texture.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/GameScene.hpp"
#include "scene/System.hpp"
#include "scene/VXKit.hpp"
#include "studio/RequestManager.hpp"

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : _options(std::move(options)) { Boot(); }

// Members go in reverse order of declaration, so the context is destroyed while the data folder
// still exists.
GameHarness::~GameHarness() = default;

void GameHarness::Boot() {
    engine::Log::SetStderrEnabled(false);
    engine::ContextOptions options;
    auto clock = std::make_unique<engine::ManualClock>();
    // Ownership moves into the options on the next line; this raw pointer is kept so that frames
    // can advance the clock, and each boot replaces it.
    _clock = clock.get();
    options.clock = std::move(clock);
    options.seed = _options.seed;
    options.dataFolder = _folder.Path();
    // A directory takes the store's file name, so the store cannot open a file there. On a restart
    // the directory already exists, which create_directory does not treat as an error.
    if (_options.storeInMemory) {
        std::filesystem::create_directory(_folder.Path() + "/" + std::string(engine::PreferenceStore::FILE_NAME));
    }
    options.device.systemLanguage = _options.language;
    options.device.systemMemoryMegabytes = _options.systemMemoryMegabytes;
    options.device.graphicsMemoryMegabytes = _options.graphicsMemoryMegabytes;
    options.audio = _options.recordAudio ? engine::audio::Backend::Recording : engine::audio::Backend::Silent;
    options.device.reachability = _options.reachability;
    engine::Result<std::unique_ptr<engine::Context>> context = engine::Context::Create(std::move(options));
    if (!context) {
        throw std::runtime_error("GameHarness: no headless platform: " + context.Error());
    }
    _context = std::move(context).Value();
    // Seeding has to come before StartGame so that the scene is built on the seeded values, and
    // the flush puts them on disk for Flushed() to find.
    if (_options.seedStore) {
        _options.seedStore(_context->GetStore());
        _context->GetStore().Flush();
    }
    // The address and the certificate bundle must be in place before StartGame, because the game
    // may call the server while its scene is being built. SERVER_URL is static, so it is assigned
    // on every boot, even when empty, and no earlier harness's address lingers.
    Brisqwell::RequestManager::SERVER_URL = _options.studioServer;
    engine::net::WebClient::Current().GetSettings().caFile = _options.caFile;
    const bool ads = _options.ads;
    scene::StartGame(_context->GetEngine(), [ads] {
        VXConfig config = VXConfig::Create();
        if (!ads) {
            config.AndroidInterstitial.clear();
            config.AndroidRewarded.clear();
            config.AndroidBanner.clear();
        }
        return Vexkit::BuildKitTemplate(config, services::ads::AdNetworkConfig::Load());
    });
    // the music decodes on a worker: tests hear the mix as a player would once it has arrived
    engine::AudioSource::FinishAllLoads();
}

// The old context goes first, so two games never hold the same data folder at once. The seed is
// dropped because running it again would write over what the first run saved. References taken
// from Engine() or Clock() before the call are dead afterwards.
void GameHarness::Restart() {
    _context.reset();
    _options.seedStore = nullptr;
    Boot();
}

void GameHarness::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        _clock->Advance(deltaSeconds);
        _context->GetEngine().Step();
    }
}

// Rounds to the nearest whole frame: at 1/60 s, 0.02 s is 1.2 frames and steps one, while 0.005 s
// is 0.3 frames and steps none.
void GameHarness::StepSeconds(double seconds, double deltaSeconds) {
    StepFrames(static_cast<int>(seconds / deltaSeconds + 0.5), deltaSeconds);
}

bool GameHarness::SaveScreenshot(const std::string& path) { return _context->GetPlatform().SaveScreenshot(path); }

// The picture makes a round trip through a temporary file, which is loaded before the folder goes
// out of scope. A failed save and a failed load both give null.
std::shared_ptr<engine::Texture> GameHarness::Screenshot() {
    const TempFolder folder;
    const std::string path = folder.Path() + "/frame.png";
    if (!SaveScreenshot(path)) {
        return nullptr;
    }
    engine::Result<std::shared_ptr<engine::Texture>> loaded = engine::Texture::LoadFile(path);
    return loaded ? loaded.Value() : nullptr;
}

void GameHarness::Tap(const engine::Component& widget) {
    const engine::RectTransform* rect = widget.GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        throw std::logic_error("Tap: '" + widget.GetName() + "' is not an interface object");
    }
    // The point is worked out once, before the press, so the release lands on the same spot even
    // if the widget moves or disappears in the frame between.
    const engine::Vec2 point = engine::RectTransformUtility::GetScreenCenter(*rect);
    engine::Input::InjectPointer(engine::PointerAction::Press, point);
    StepFrames(1);
    engine::Input::InjectPointer(engine::PointerAction::Release, point);
    StepFrames(1);
}

engine::audio::RecordingAudioOutput& GameHarness::AudioRecording() {
    if (engine::audio::RecordingAudioOutput* recording = _context->GetAudio().GetRecording()) {
        return *recording;
    }
    throw std::logic_error("the harness records its audio");
}

System& GameHarness::GetSystem() {
    // The cast gives null both when no system is registered and when it is of another type, so
    // either case ends in the exception.
    if (auto* s = dynamic_cast<System*>(BrisqBehaviour::system())) {
        return *s;
    }
    throw std::logic_error("the game scene has no System");
}

DataManager& GameHarness::Data() {
    if (DataManager* d = BrisqBehaviour::dataManager()) {
        return *d;
    }
    throw std::logic_error("the game scene has no DataManager");
}

EventManager& GameHarness::Events() { return *GetSystem().eventManager; }

void GameHarness::Subscribe(const std::string& eventName, std::function<void()> handler) {
    Events().SubscribeToEvent(eventName, engine::MakeHandler<>(std::move(handler)));
}

std::unique_ptr<GameHarness::FlushedStore> GameHarness::Flushed() const {
    // SQLite may keep committed changes in the "-wal" file until a checkpoint moves them to the
    // main file, so both are copied under matching names and opening the copy picks up the logged
    // changes.
    auto flushed = std::make_unique<FlushedStore>();
    const std::string name(engine::PreferenceStore::FILE_NAME);
    for (const std::string& file : {name, name + "-wal"}) {
        std::error_code absent;  // no log: everything is in the file
        std::filesystem::copy_file(_folder.Path() + "/" + file, flushed->folder.Path() + "/" + file, absent);
    }
    flushed->store = engine::PreferenceStore::Open(flushed->folder.Path() + "/" + name);
    return flushed;
}

// This and the getters below ask the running game's store, whereas Flushed() reads a copy of the
// files on disk.
bool GameHarness::HasStored(const std::string& key) const { return engine::PreferenceStore::Current()->HasKey(key); }

std::string GameHarness::StoredString(const std::string& key) const {
    return engine::PreferenceStore::Current()->GetString(key, "");
}

// A stored value equal to the default cannot be told from an absent key; HasStored() settles which
// it is.
int32_t GameHarness::StoredInt(const std::string& key, int32_t defaultValue) const {
    return engine::PreferenceStore::Current()->GetInt(key, defaultValue);
}

float GameHarness::StoredFloat(const std::string& key, float defaultValue) const {
    return engine::PreferenceStore::Current()->GetFloat(key, defaultValue);
}
