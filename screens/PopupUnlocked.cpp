/*
 * Fills the unlock panel, shows it through AMenu and keeps one close action for the moment it is
 * hidden. Launch stores the action and the content before Display, and the close button leads to
 * Hide, which runs the action ahead of the base class.
 */
#include "screens/PopupUnlocked.hpp"

#include <utility>

#include "engine/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

void PopupUnlocked::OnCreate() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&PopupUnlocked::Hide>(this));
    }
}

void PopupUnlocked::Launch(const std::string& title, const std::string& message, const engine::Sprite& sprite,
                           std::function<void()> onClose) {
    _onClose = std::move(onClose);
    const TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr;
    // Both labels take the same steps; without a translation service the text is still set, in the
    // font the label already has.
    for (const auto& [label, content] : {std::pair{tTitle.Get(), &title}, std::pair{tMessage.Get(), &message}}) {
        if (label == nullptr) {
            continue;
        }
        if (translation != nullptr) {
            translation->SetFont(*label, FontType::NORMAL);
        }
        label->text = *content;
    }
    if (image) {
        image->sprite = sprite;
    }
    Display();
}

void PopupUnlocked::Hide() {
    // taken out before it runs, so that it runs once even when it throws
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
    AMenu::Hide();
}

void PopupUnlocked::UnlockSound() {
    BrisqManager* hub = brisqManager();
    if (hub != nullptr && hub->soundManager) {
        // The second argument varies by up to 15 percent around 1 from call to call.
        hub->soundManager->PlaySound("Bing", engine::Random::Range(0.85f, 1.15f), 1.0f);
    }
}
