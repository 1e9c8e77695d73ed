/*
 * Takes the text authored in the component as its key, replaces it with the translation and
 * registers with the language manager to be refreshed on later changes.
 */
#include "sdk/I18n/I18nElement.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/I18n/I18nManager.hpp"
#include "sdk/VXManager.hpp"

namespace {
I18nManager* Languages() {
    VXManager* kit = BaseManager::vxManager();
    return kit != nullptr ? kit->i18nManager.Get() : nullptr;
}
}  // namespace

void I18nElement::OnCreate() {
    engine::Text* text = GetGameObject().GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Error("Text component not found for translation");
        return;
    }
    _text = text;
    // Must be read before UpdateText, which overwrites the component's text with the translation.
    _key = text->text;
    UpdateText();
    if (I18nManager* languages = Languages()) {
        languages->AddElement(*this);
    }
}

// Runs only when the object goes away while the app keeps running; at quit the list is left alone.
void I18nElement::OnDestroyNotQuitting() {
    if (I18nManager* languages = Languages()) {
        languages->DelElement(*this);
    }
}

void I18nElement::UpdateText() {
    const I18nManager* languages = Languages();
    if (!_text || languages == nullptr) {
        return;
    }
    _text->text = languages->GetString(_key, &GetGameObject());
}
