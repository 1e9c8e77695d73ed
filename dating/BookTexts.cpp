/*
 * Looks up translations, sprites and girl names through the managers that BrisqBehaviour hands
 * out. Each lookup has a fallback for a manager that is absent, so callers get the key itself, an
 * empty sprite or an unchanged label instead of a null dereference.
 */
#include "dating/BookTexts.hpp"

#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"

namespace booktexts {

const TranslationUtility* Translation() {
    const Utilities* u = BrisqBehaviour::utilities();
    return u != nullptr ? u->translation.Get() : nullptr;
}

std::string Translated(const engine::Ref<engine::Text>& text, std::string_view key) {
    const TranslationUtility* translation = Translation();
    if (translation == nullptr) {
        return std::string(key);
    }
    // With a label, the overload that takes it is used; that empties the label, so the caller has
    // to assign the returned string afterwards.
    return text ? translation->GetTranslation(key, *text, FontType::NORMAL) : translation->GetTranslation(key);
}

engine::Sprite NamedSprite(const std::string& name) {
    const AssetsManager* assets = BrisqBehaviour::assetsManager();
    return assets != nullptr ? assets->GetSprite(name) : engine::Sprite{};
}

engine::Sprite EmoteSprite(int32_t level) { return NamedSprite("EMOTE_" + std::to_string(level)); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) { buttons::SetText(text.Get(), value); }

void SetGirlName(const engine::Ref<engine::Text>& text, int32_t girlIndex) {
    const TranslationUtility* translation = Translation();
    if (!text || translation == nullptr) {
        return;
    }
    const AssetsManager* assets = BrisqBehaviour::assetsManager();
    const GirlDictionary* girl = assets != nullptr ? assets->GetGirl(girlIndex) : nullptr;
    // Without a girl record the name is empty, which clears the label.
    const std::string name = girl != nullptr ? translation->ToUpper(girl->name) : std::string();
    if (text->text == name) {
        return;  // a card refreshes at every crossing while the book is open: keep its measured layout
    }
    // The font comes before the words because setting it empties the label; for the same reason
    // the comparison above has to run first.
    translation->SetFont(*text, FontType::NORMAL);
    SetText(text, name);
}

}  // namespace booktexts
