#include "sdk/VXConfig.hpp"

#include <limits>
#include <optional>

#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

std::string VXConfig::deviceKey() { return engine::Device::UniqueIdentifier(); }

void VXConfig::LogWarning(std::string_view message) { engine::Log::Warning("[Vexkit][CONFIG]{}", message); }

VXConfig VXConfig::Create() {
    const std::string path = std::string(RESOURCE_FOLDER) + std::string(RESOURCE_NAME);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        LogWarning(" no configuration at '" + path + "', using the defaults");
        return VXConfig{};
    }
    engine::Result<VXConfig> config = FromJson(*text);
    if (!config) {
        LogWarning(" '" + path + "' is unreadable (" + config.Error() + "), using the defaults");
        return VXConfig{};
    }
    return std::move(config).Value();
}

engine::Result<VXConfig> VXConfig::FromJson(std::string_view text) {
    engine::Result<engine::JsonValue> parsed = engine::JsonValue::Parse(text);
    if (!parsed) {
        return engine::Result<VXConfig>::Failure(parsed.Error());
    }
    const engine::JsonValue& json = *parsed;
    if (!json.IsObject()) {
        return engine::Result<VXConfig>::Failure("the configuration is not a JSON object");
    }
    VXConfig c = engine::JsonUtility::FromJsonValue<VXConfig>(json);
    const int64_t version = json.Get("ABVersion").AsInt64(c.ABVersion);
    if (version >= 0 && version <= std::numeric_limits<uint32_t>::max()) {
        c.ABVersion = static_cast<uint32_t>(version);
    } else {
        LogWarning(" ABVersion " + std::to_string(version) + " is not an unsigned 32-bit number, keeping 1");
    }
    return c;
}
