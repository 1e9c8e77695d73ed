#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Clock.hpp"
#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/FrameModule.hpp"
#include "engine/Result.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace engine {

struct ContextOptions {
    std::unique_ptr<Clock> clock;  // none: the steady clock
    uint64_t seed = 0;
    PlatformOptions platform;
    std::string dataFolder;   // the store (and the log file, when named) live here; made when missing
    std::string logFileName;  // empty: no log file
    Device::Info device;      // what the run reports of its device; its data folder is the one above
    audio::Backend audio = audio::Backend::Silent;
};

// One run of the game in this process: it owns the log file, the engine (and through it the process state
// of one run), the platform and the store, and ends them in one order. Everything else reaches them through
// Engine::Current(). Teardown:
//   1. quit hooks, then the store's last flush;
//   2. the scene, the kit's kept objects included, while the store, the audio and the platform are still there;
//   3. the audio and the store close; 4. the platform goes (window, fonts, input);
//   5. the engine goes: routines, then the teardowns the layers above registered (shared references, kit
//      instance, debug buttons, analytics), last registered first, then tweens, templates, device, screen;
//   6. the log file closes.
class Context : private FrameModule {
    struct CreateKey {  // only Create constructs one
        explicit CreateKey() = default;
    };

public:
    [[nodiscard]] static Result<std::unique_ptr<Context>> Create(ContextOptions options);
    Context(CreateKey, ContextOptions& options);
    ~Context() override;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Engine& GetEngine() { return *_engine; }
    Platform& GetPlatform() { return *_platform; }
    PreferenceStore& GetStore() { return *_store; }
    audio::Audio& GetAudio() { return *_audio; }

private:
    void RunPhase(Phase phase) override;  // after the pause and quit hooks: the store flushes

    bool _logFile = false;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<PreferenceStore> _store;
    std::unique_ptr<audio::Audio> _audio;
    ModuleRegistration _storeSlot;
};

}  // namespace engine
