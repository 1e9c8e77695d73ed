#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.hpp"
#include "sdk/BaseManager.hpp"

namespace engine {
class Object;
}

// The kit's own language tables (key -> text), one per language code, read from the packaged "I18n" folder and
// completed from the base texts of "I18nBase", with each language's flag.
class I18nResourcesManager : public BaseManager {
public:
    static constexpr std::string_view FOLDER = "I18n";
    static constexpr std::string_view BASE_FOLDER = "I18nBase/";
    static constexpr std::string_view SPRITE_FOLDER = "Sprites/I18n/";

    int GetExecutionOrder() const override { return -15; }

    const std::map<std::string, std::string>* GetStrings(std::string_view lang) const;  // null without a table
    // The text of key in lang; the key itself when there is none, logged when the table is not empty.
    std::string GetString(std::string_view lang, std::string_view key, const engine::Object* context) const;
    engine::Sprite GetSprite(std::string_view lang) const;  // the empty sprite when there is none

    // Language code -> its table, in code order.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> i18ns;
    // Set in the template: the flags, by sprite path ("Sprites/I18n/" + code).
    std::map<std::string, engine::Sprite, std::less<>> flags;

protected:
    void OnCreate() override;
};
