/*
 * Reads the ad network's settings from a JSON resource and turns its region text into an enum.
 * Load gives a usable configuration whatever it finds: a missing or unparsable text yields the
 * struct's defaults, with a warning.
 */
#include "services/ads/AdNetworkConfig.hpp"

#include <optional>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace services::ads {

AdNetworkConfig AdNetworkConfig::Load(std::string_view path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("AdNetwork: no configuration at '{}', using the defaults", path);
        return AdNetworkConfig{};
    }
    engine::Result<AdNetworkConfig> config = engine::JsonUtility::FromJson<AdNetworkConfig>(*text);
    if (!config) {
        engine::Log::Warning("AdNetwork: '{}' is unreadable ({}), using the defaults", path, config.Error());
        return AdNetworkConfig{};
    }
    AdNetworkConfig result = std::move(config).Value();
    // Written as a negated range test so that NaN, which fails both comparisons, is caught too; it
    // then ends at 0. 1.5 becomes 1 and -0.2 becomes 0.
    if (!(result.fillRate >= 0.0f && result.fillRate <= 1.0f)) {
        engine::Log::Warning("AdNetwork: fill rate {} in '{}' is outside 0..1, clamping", result.fillRate, path);
        result.fillRate = result.fillRate > 1.0f ? 1.0f : 0.0f;
    }
    return result;
}

ConsentGeography AdNetworkConfig::GetConsentGeography() const {
    if (consentGeography == "GDPR") {
        return ConsentGeography::Gdpr;
    }
    if (consentGeography == "OTHER") {
        return ConsentGeography::Other;
    }
    // The match is exact, so "gdpr" in lower case lands here as well.
    return ConsentGeography::Unknown;
}

}  // namespace services::ads
