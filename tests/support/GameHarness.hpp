#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.hpp"
#include "engine/Context.hpp"
#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {
class Texture;
}

namespace engine::audio {
class RecordingAudioOutput;
}

class System;
class DataManager;
class EventManager;

// The whole game scene, headless, on a fresh data folder and a manual clock, driven as a player would.
class GameHarness {
public:
    struct Options {
        engine::SystemLanguage language = engine::SystemLanguage::English;
        uint64_t seed = 1;
        std::function<void(engine::PreferenceStore&)> seedStore;  // runs before the scene is built
        bool ads = false;  // advertising units off unless a test asks for them
        int systemMemoryMegabytes = 4096;
        int graphicsMemoryMegabytes = 1024;
        std::string studioServer;  // the studio server's address; none: no server ever answers
        std::string caFile;        // a certificate bundle the web client trusts besides the system's
        engine::NetworkReachability reachability = engine::NetworkReachability::ViaLocalAreaNetwork;
        bool storeInMemory = false;  // the store finds no file it can open and keeps every value in memory
        bool recordAudio = true;     // false: no output at all, as the headless game runs
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();

    void StepFrames(int frames, double deltaSeconds = 1.0 / 60.0);
    void StepSeconds(double seconds, double deltaSeconds = 1.0 / 60.0);
    void Restart();  // quits, then runs the game again on the same data folder
    // Presses and releases the pointer on the centre of `widget`'s rectangle, a frame each, as a finger would.
    void Tap(const engine::Component& widget);

    engine::Engine& Engine() { return _context->GetEngine(); }
    engine::ManualClock& Clock() { return *_clock; }
    engine::audio::RecordingAudioOutput& AudioRecording();  // what the game's sources played
    System& GetSystem();
    DataManager& Data();
    EventManager& Events();
    void Subscribe(const std::string& eventName, std::function<void()> handler);

    // What a process killed now would leave on disk: the store's file and its log copied aside as they are
    // (the running game holds the file itself) and opened there.
    struct FlushedStore {
        TempFolder folder;
        std::unique_ptr<engine::PreferenceStore> store;
    };
    std::unique_ptr<FlushedStore> Flushed() const;
    bool HasStored(const std::string& key) const;
    std::string StoredString(const std::string& key) const;
    int32_t StoredInt(const std::string& key, int32_t defaultValue = 0) const;
    float StoredFloat(const std::string& key, float defaultValue = 0.0f) const;
    const std::string& DataFolder() const { return _folder.Path(); }
    bool SaveScreenshot(const std::string& path);  // the current frame drawn offscreen
    std::shared_ptr<engine::Texture> Screenshot();  // the same frame read back; empty when it could not be

private:
    void Boot();

    Options _options;
    TempFolder _folder;
    engine::ManualClock* _clock = nullptr;
    std::unique_ptr<engine::Context> _context;  // headless: fonts, layout and hit testing, no window
};
