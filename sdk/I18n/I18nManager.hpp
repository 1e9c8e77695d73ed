#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Device.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "sdk/BaseManager.hpp"

namespace engine {
class Object;
}
class I18nElement;
class I18nResourcesManager;

// The kit's language: chosen once per install from the system language, stored, and changed from the settings
// window; answers the kit's texts and refreshes every registered text when it changes.
class I18nManager : public BaseManager {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "EN";

    int GetExecutionOrder() const override { return -14; }

    static std::string LanguageCode(engine::SystemLanguage language);  // the kit's code of a system language

    std::string GetLanguage() const;  // the stored language when it has a table, else "EN"
    void SetLanguage(std::string_view lang);
    std::string GetString(std::string_view key, const engine::Object* context = nullptr) const;
    engine::Sprite GetLangSprite(std::string_view lang) const;
    engine::Sprite GetCurrentSprite() const { return GetLangSprite(GetLanguage()); }
    void AddElement(I18nElement& element);
    void DelElement(I18nElement& element);

    engine::Ref<I18nResourcesManager> i18NResourcesManager;  // set in the template
    engine::Action<> onChange;

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<I18nElement>> _elements;  // in registration order
};
