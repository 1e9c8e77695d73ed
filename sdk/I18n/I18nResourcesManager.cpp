/*
 * Loads the language tables once at creation and answers texts and flags from memory. Each table
 * is parsed from its own file, then filled up from the base file of the same name; lookups that
 * find nothing give back the key or an empty sprite, so callers need no error path.
 */
#include "sdk/I18n/I18nResourcesManager.hpp"

#include <optional>

#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "sdk/Abstracts/AResourcesManager.hpp"
#include "sdk/VXDataManager.hpp"

namespace {

// A packaged table is authored data: a member that is not a text is skipped with a line, not taken as empty.
std::map<std::string, std::string> ParseTable(const std::string& name, const std::string& text) {
    std::map<std::string, std::string> table;
    engine::Result<engine::JsonValue> parsed = engine::JsonValue::Parse(text);
    // A failed parse is tested first, since only a successful one has a value to look into.
    if (!parsed || !parsed->IsObject()) {
        engine::Log::Error("[Vexkit] language table '{}' is not a JSON object of texts; it stays empty", name);
        // The empty table is still stored under its name, so GetStrings finds the language and
        // GetString answers with bare keys.
        return table;
    }
    for (const auto& [key, value] : parsed->Members()) {
        if (!value.IsString()) {
            engine::Log::Error("[Vexkit] language table '{}': \"{}\" is not a text, skipped", name, key);
            continue;
        }
        table.insert_or_assign(key, value.AsString());
    }
    return table;
}

}  // namespace

void I18nResourcesManager::OnCreate() {
    const std::map<std::string, std::string> files = Orvexa::AResourcesManager::LoadDictionary<std::string>(FOLDER);
    for (const auto& [name, text] : files) {
        std::map<std::string, std::string> table = ParseTable(name, text);
        const std::string basePath = std::string(BASE_FOLDER) + name;
        if (const std::optional<std::string> base = Orvexa::AResourcesManager::Load<std::string>(basePath)) {
            // the language's own file wins over its base texts
            for (auto& [key, value] : ParseTable(basePath, *base)) {
                // try_emplace leaves existing keys alone: own texts a=1 with base texts a=2 and
                // b=3 end as a=1 and b=3.
                table.try_emplace(key, std::move(value));
            }
        }
        i18ns.insert_or_assign(name, std::move(table));
    }
}

const std::map<std::string, std::string>* I18nResourcesManager::GetStrings(std::string_view lang) const {
    // The outer map compares with std::less<>, so the view is looked up without a copy; the inner
    // tables lack that, hence the std::string built in GetString.
    auto it = i18ns.find(lang);
    return it != i18ns.end() ? &it->second : nullptr;
}

std::string I18nResourcesManager::GetString(std::string_view lang, std::string_view key,
                                            const engine::Object* context) const {
    const std::map<std::string, std::string>* table = GetStrings(lang);
    if (table == nullptr) {
        return std::string(key);
    }
    if (auto it = table->find(std::string(key)); it != table->end()) {
        return it->second;
    }
    // An empty table stays silent, otherwise every text on screen would log a line.
    if (!table->empty()) {
        const std::string where = context != nullptr ? " (" + context->GetName() + ")" : std::string();
        engine::Log::Error("[VXManager.i18nManager] Couldn't find the {} translation for \"{}\"{}",
                           VXDataManager::GetLanguage(), key, where);
    }
    return std::string(key);
}

engine::Sprite I18nResourcesManager::GetSprite(std::string_view lang) const {
    // The key is the full sprite path, so FR is looked up as "Sprites/I18n/FR".
    auto it = flags.find(std::string(SPRITE_FOLDER) + std::string(lang));
    return it != flags.end() ? it->second : engine::Sprite{};
}
