/*
 * Plays the attribution vendor from a configuration: Load reads the scripted answer, the
 * constructor takes it over, and GetDeferredDeeplink delivers it through the engine's delayed
 * calls. Named events are passed straight on to Analytics.
 */
#include "services/attribution/AttributionSdk.hpp"

#include <memory>
#include <optional>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "services/analytics/Analytics.hpp"

namespace services::attribution {

AttributionConfig AttributionConfig::Load(std::string_view path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        return AttributionConfig{};
    }
    engine::Result<AttributionConfig> config = engine::JsonUtility::FromJson<AttributionConfig>(*text);
    // A missing file gives the defaults silently, while one that is present but does not parse
    // also logs a warning.
    if (!config) {
        engine::Log::Warning("Attribution: '{}' is unreadable ({}), using the defaults", path, config.Error());
        return AttributionConfig{};
    }
    return std::move(config).Value();
}

AttributionSdk::AttributionSdk(std::string apiKey, AttributionConfig config)
    : _apiKey(std::move(apiKey)), _config(std::move(config)), _alive(std::make_shared<bool>(true)) {}

AttributionSdk::~AttributionSdk() { *_alive = false; }

void AttributionSdk::GetDeferredDeeplink(DeeplinkCallback callback) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr || !callback) {
        return;
    }
    // The answer is copied and the flag held weakly, so the pending call needs nothing from the
    // SDK object. Once the SDK is destroyed, lock finds no flag or a false one, and the callback
    // is skipped.
    engine->CallLater(
        _config.deeplinkDelaySeconds,
        [alive = std::weak_ptr<bool>(_alive), answer = _config.deeplinkAnswer, callback = std::move(callback)] {
            const std::shared_ptr<bool> live = alive.lock();
            if (live && *live) {
                callback(answer);
            }
        },
        true);
}

void AttributionSdk::SendEvent(std::string_view name) {
    Analytics::SendKitEvent(Analytics::KitService::Attribution, name);
}

}  // namespace services::attribution
