/*
 * Dresses a pooled card in its colour and turns it towards the player by widening it. Init has to
 * come first: it leaves the card squeezed on x, and TurnCard grows it from there, shows it and
 * gives it back to the pool.
 */
#include "dating/Card.hpp"

#include <string>

#include "dating/CardPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"

void Card::Init(int32_t packageIndex) {
    _packageIndex = packageIndex;
    // The index is not checked: it must be 0 to 2, as CardMenu::CardColor yields for a valid
    // package.
    const std::string colour = CardPopup::COLORS[static_cast<size_t>(packageIndex)];
    if (tTitle) {
        tTitle->text = colour + " \nDATING CARD";
    }
    if (assetsManager() != nullptr) {
        if (iCard) {
            iCard->sprite = assetsManager()->GetSprite("CARD_FACE_" + colour);
        }
        if (iDest) {
            iDest->sprite = assetsManager()->GetSprite("DESTINATION_" + colour);
        }
    }
    if (gTexts) {
        gTexts->SetActive(true);
    }
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({0.015f, 1.0f, 1.0f});  // edge-on until it turns
}

void Card::TurnCard() {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    engine::tween::ScaleTo(engine::Ref<engine::Transform>(&transform), engine::Vec3{1.0f, 1.0f, 1.0f}, TURN_SECONDS);
    // Activated before it rejoins the pool, since an inactive card there could be handed out
    // again.
    GetGameObject().SetActive(true);
    if (assetsManager() != nullptr) {
        assetsManager()->AddToPool("UI", "Card", &GetGameObject());
    }
}
