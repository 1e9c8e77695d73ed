/*
 * Announces a package of one colour and passes that colour on to CardMenu. OpenMenu stores the
 * index and fills in the picture and title; a tap on bPackage, wired in Start, runs OpenPackage,
 * which hides the popup and opens the menu with the stored index.
 */
#include "dating/CardPopup.hpp"

#include <string>

#include "dating/CardMenu.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AnimationEvent.hpp"
#include "framework/AssetsManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

void CardPopup::OpenMenu(int32_t index) {
    // An invalid index returns before anything is stored or shown, so the last package stays
    // current.
    if (index < 0 || index >= static_cast<int32_t>(COLORS.size())) {
        engine::Log::Warning("CardPopup: no package colour {}", index);
        return;
    }
    _packageIndex = index;
    if (animationEvent) {
        animationEvent->value = index;
    }
    const std::string colour = COLORS[static_cast<size_t>(index)];
    if (iPackage && assetsManager() != nullptr) {
        iPackage->sprite = assetsManager()->GetSprite("CARD_PACKAGE_" + colour);
    }
    if (tTitle) {
        tTitle->text = "YOU GOT A NEW " + colour + " CARD PACKAGE!";
    }
    GetGameObject().SetActive(true);
    const BrisqManager* hub = brisqManager();
    if (hub != nullptr && hub->soundManager) {
        hub->soundManager->PlaySound("OpenMenu", engine::Random::Range(0.5f, 1.5f), 1.0f);
    }
}

void CardPopup::OpenPackage() {
    // Without a cardMenu the popup still closes and nothing opens.
    Close();
    if (cardMenu) {
        cardMenu->Open(_packageIndex);
    }
}

void CardPopup::Close() { GetGameObject().SetActive(false); }

void CardPopup::Start() {
    if (bPackage) {
        bPackage->onClick.Add(engine::Bind<&CardPopup::OpenPackage>(this));
    }
}
