/*
 * Wires the language menu's buttons and redraws its labels and flag. A button's position in bLang
 * is the language index it passes to ChooseLanguage, which comes back here through Refresh and
 * ShowFlag.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "screens/MenuLanguage.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"

void MenuLanguage::SetButtons() {
    const engine::Ref<MenuLanguage> self(this);
    for (size_t j = 0; j < bLang.size(); ++j) {
        if (bLang[j]) {
            bLang[j]->onClick.Add(engine::MakeHandler<>([self, j] {
                if (self) {
                    self->ChooseLanguage(static_cast<int32_t>(j));
                }
            }));
        }
    }
    if (bOpen) {
        bOpen->onClick.Add(engine::Bind<&MenuLanguage::Display>(this));
    }
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuLanguage::Hide>(this));
    }
}

void MenuLanguage::Refresh() {
    TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr;
    // Without translations the labels keep the text they have.
    if (translation == nullptr) {
        return;
    }
    if (tTitle) {
        tTitle->text = translation->GetTranslation("SELECT YOUR LANGUAGE", *tTitle, FontType::NORMAL);
    }
    // in the chosen language at once, as every other close of the game
    if (tClose) {
        tClose->text = translation->GetTranslation("CLOSE", *tClose, FontType::NORMAL);
    }
}

void MenuLanguage::ShowFlag(int32_t index) {
    // The caller checks the index against the language codes, not against bLang, which is filled
    // separately and may be shorter or hold empty entries.
    if (!iFlag || index < 0 || static_cast<size_t>(index) >= bLang.size() || !bLang[static_cast<size_t>(index)]) {
        return;
    }
    engine::Button& button = *bLang[static_cast<size_t>(index)];
    // The sprite comes from the language button's own graphic, so no separate list of flags is
    // needed.
    if (const auto* flag = dynamic_cast<const engine::Image*>(button.targetGraphic.Get())) {
        iFlag->sprite = flag->sprite;
    }
}
