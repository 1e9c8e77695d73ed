/*
 * Fills one language entry with its flag and code and wires its button to switch the kit's
 * language; each of the three parts may be absent.
 */
#include "sdk/I18n/LangSelector.hpp"

#include "engine/Action.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/I18n/I18nManager.hpp"
#include "sdk/VXManager.hpp"

void LangSelector::Init(std::string_view lang, std::function<void()> onChoose) {
    _lang = lang;
    VXManager* kit = BaseManager::vxManager();
    I18nManager* languages = kit != nullptr ? kit->i18nManager.Get() : nullptr;
    if (icon && languages != nullptr) {
        icon->sprite = languages->GetLangSprite(_lang);
    }
    if (tCode) {
        tCode->text = _lang;
    }
    if (!bLang) {
        return;
    }
    // Init may run again on the same entry; without this a tap would run the earlier handlers too.
    bLang->onClick.Clear();
    // Holds a Ref instead of a bare pointer, so a tap after the entry is gone is noticed and
    // ignored.
    bLang->onClick.Add(engine::MakeHandler<>([self = engine::Ref<LangSelector>(this), onChoose = std::move(onChoose)] {
        VXManager* central = BaseManager::vxManager();
        if (!self || central == nullptr || !central->i18nManager) {
            return;
        }
        central->i18nManager->SetLanguage(self->_lang);
        // Called after the switch, so the callback already sees the new language.
        if (onChoose) {
            onChoose();
        }
    }));
}
