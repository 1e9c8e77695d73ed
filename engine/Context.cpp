/*
 * Builds one run of the game and takes it apart again. The constructor makes the data folder, log,
 * engine, store and audio, and Create adds the platform last because it needs the engine. The
 * engine gets plain pointers to the store and the audio, while the context owns both.
 */
#include "engine/Context.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/EngineState.hpp"
#include "engine/Log.hpp"

namespace engine {

Result<std::unique_ptr<Context>> Context::Create(ContextOptions options) {
    auto context = std::make_unique<Context>(CreateKey{}, options);
    Result<std::unique_ptr<Platform>> platform = Platform::Create(*context->_engine, options.platform);
    if (!platform) {
        // The half-built context is destroyed on return, so the destructor must cope with a null
        // platform.
        return Result<std::unique_ptr<Context>>::Failure(platform.Error());
    }
    context->_platform = std::move(platform).Value();
    return context;
}

Context::Context(CreateKey, ContextOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    // Not fatal: the run goes on without the folder.
    if (error) {
        Log::Error("Context: cannot create the data folder '{}': {}", options.dataFolder, error.message());
    }
    if (!options.logFileName.empty()) {
        const std::string logPath = (std::filesystem::path(options.dataFolder) / options.logFileName).string();
        _logFile = Log::OpenFile(logPath);
        if (!_logFile) {
            Log::Warning("Context: cannot open the log file '{}'", logPath);
        }
    }
    std::unique_ptr<Clock> clock = options.clock ? std::move(options.clock) : std::make_unique<SteadyClock>();
    _engine = std::make_unique<Engine>(std::move(clock), options.seed);
    _engine->GetState().device = std::move(options.device);
    // Set after the move, so it replaces any path the caller put in the device info.
    _engine->GetState().device.persistentDataPath = options.dataFolder;
    _store = PreferenceStore::Open(
        (std::filesystem::path(options.dataFolder) / std::string(PreferenceStore::FILE_NAME)).string());
    _engine->SetStore(_store.get());
    _audio = audio::Audio::Open(options.audio);
    _engine->SetAudio(_audio.get());
    _storeSlot = _engine->Join(Module::Store, *this);
}

Context::~Context() {
    _engine->Quit();
    _engine->DestroyAll();
    // Must precede the store's reset, since RunPhase uses the store unchecked.
    _storeSlot.Leave();
    // The engine outlives the audio and the store, so its pointer to each is cleared first.
    _engine->SetAudio(nullptr);
    _audio.reset();
    _engine->SetStore(nullptr);
    _store.reset();
    _platform.reset();
    _engine.reset();
    if (_logFile) {
        Log::CloseFile();
    }
}

void Context::RunPhase(Phase /*phase*/) { _store->Flush(); }

}  // namespace engine
