/*
 * Runs the opening of a card package, from the clip to the cards facing the player. Open resets
 * the screen, restarts the clip and prepares the cards while they are still edge-on.
 * AnimationEventCard then hides the iCards images and starts the timed steps: TurnCards after a
 * short delay, the layout and reward object after that, and last the close button. _cards and
 * _packageIndex carry the state between these steps, so Open must have run before
 * AnimationEventCard.
 */
#include "dating/CardMenu.hpp"

#include <string>

#include "dating/Card.hpp"
#include "dating/CardPackageClip.hpp"
#include "dating/CardPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"

namespace {

std::string Colour(int32_t index) { return CardPopup::COLORS[static_cast<size_t>(index)]; }

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (image && BrisqBehaviour::assetsManager() != nullptr) {
        image->sprite = BrisqBehaviour::assetsManager()->GetSprite(name);
    }
}

}  // namespace

// A gold package (2) gives colours 2, 1, 1 and a purple one (1) gives 1, 0, 0. Blue has no colour
// below it, so package 0 gives 0, 0, 0.
int32_t CardMenu::CardColor(int32_t packageIndex, int32_t card) {
    return card == 0 || packageIndex == 0 ? packageIndex : packageIndex - 1;
}

void CardMenu::Open(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(CardPopup::COLORS.size())) {
        engine::Log::Warning("CardMenu: no package colour {}", index);
        return;
    }
    _packageIndex = index;
    for (int32_t i = 0; i < NB_CARDS_PER_PACK; ++i) {
        const engine::Ref<engine::Image>& image = iCards[static_cast<size_t>(i)];
        SetSprite(image, "CARD_" + Colour(CardColor(index, i)));
        if (image) {
            image->GetGameObject().SetActive(true);
        }
    }
    if (layout) {
        // Off until the cards have turned, so they stay stacked at the origin where Card::Init
        // puts them.
        layout->SetEnabled(false);
    }
    if (tReward) {
        tReward->SetActive(false);
    }
    if (bClose) {
        bClose->interactable = false;
    }
    if (animator) {
        animator->SetEnabled(false);  // enabling plays the clip from its start, also when it was still playing
        animator->SetEnabled(true);
    }
    SetSprite(iPackageRight, "CARD_PACKAGE_RIGHT_SIDE_" + Colour(index));
    SetSprite(iPackageLeft, "CARD_PACKAGE_LEFT_SIDE_" + Colour(index));
    SetSprite(iPackageCorner, "CARD_PACKAGE_CORNER_" + Colour(index));
    // The previous cards must leave the parent before new ones are made: Clear removes every child
    // but the first, so the other order would throw away the new cards.
    Clear();
    GenerateCards();
    GetGameObject().SetActive(true);
}

void CardMenu::AnimationEventCard() {
    if (animator) {
        animator->SetEnabled(false);
    }
    for (const engine::Ref<engine::Image>& image : iCards) {
        if (!image) {
            continue;
        }
        image->GetGameObject().SetActive(false);
        if (engine::Transform* parent = image->GetTransform().GetParent()) {
            parent->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    // The delayed calls may outlive this screen, so each holds a Ref and tests it before use.
    const engine::Ref<CardMenu> self(this);
    InvokeCallback(TURN_DELAY, [self] {
        if (self) {
            // one frame later still, as the cards were laid out edge-on in the frame of the delay
            self->InvokeCallback(engine::Time::deltaTime(), [self] {
                if (self) {
                    self->TurnCards();
                }
            });
        }
    });
    // Counted from the same moment as the turn, not after it: at normal frame rates the turn
    // starts just past 0.25 s, the spread follows 0.151 s later, and both are over by 1.25 s.
    InvokeCallback(CLOSE_DELAY, [self] {
        if (self && self->bClose) {
            self->bClose->interactable = true;
        }
    });
}

void CardMenu::Close() { GetGameObject().SetActive(false); }

void CardMenu::GenerateCards() {
    _cards.clear();
    AssetsManager* assets = assetsManager();
    if (assets == nullptr || !cardParent) {
        return;
    }
    for (int32_t i = 0; i < NB_CARDS_PER_PACK; ++i) {
        engine::GameObject* object = assets->GetPoolElement("UI", "Card", cardParent.Get(), false);
        Card* card = object != nullptr ? object->GetComponent<Card>() : nullptr;
        // A missing card is skipped, so _cards may hold fewer than three.
        if (card == nullptr) {
            engine::Log::Warning("CardMenu: the pool gave no card");
            continue;
        }
        card->Init(CardColor(_packageIndex, i));
        // out of the pool until it turns, so the next request does not hand out the same inactive card
        assets->RemoveFromPool("UI", "Card", object);
        _cards.emplace_back(card);
    }
}

void CardMenu::Clear() {
    if (!cardParent) {
        return;
    }
    engine::GameObject& parent = cardParent->GetGameObject();
    if (parent.GetChildCount() < 2) {
        return;
    }
    // Collected first, because SetParent changes the child list that the indices run over.
    std::vector<engine::GameObject*> revealed;
    for (size_t i = 1; i < parent.GetChildCount(); ++i) {
        revealed.push_back(parent.GetChildByIndex(i));
    }
    engine::GameObject* trash = system() != nullptr && system()->trash ? &system()->trash->GetGameObject() : nullptr;
    for (engine::GameObject* child : revealed) {
        child->SetActive(false);
        child->SetParent(trash);
    }
}

void CardMenu::Start() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&CardMenu::Close>(this));
    }
}

void CardMenu::TurnCards() {
    for (const engine::Ref<Card>& card : _cards) {
        if (card) {
            card->TurnCard();
        }
    }
    // A turn takes 0.15 s, so a wait of 0.151 s lets the widening end before the layout moves the
    // cards.
    const engine::Ref<CardMenu> self(this);
    InvokeCallback(SPREAD_DELAY, [self] {
        if (!self) {
            return;
        }
        if (self->layout) {
            self->layout->SetEnabled(true);
        }
        if (self->tReward) {
            self->tReward->SetActive(true);
        }
    });
}
