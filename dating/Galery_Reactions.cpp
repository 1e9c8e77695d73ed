/*
 * Loads, shows and sends the player's like or dislike on the selfies of the girl on display. Two
 * requests fill the state: one brings the player's own reactions, the other the totals per selfie.
 * A tap colours the buttons at once and posts the reaction, and the totals move only when the
 * server answers. Answers can come late, so the handlers that touch the gallery carry the girl's
 * index from the time of the request and drop out if another girl is shown by then.
 */
#include "dating/Galery.hpp"

#include <string>

#include "dating/StudioRequests.hpp"
#include "engine/GameObject.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/Utilities.hpp"

namespace tw = engine::tween;

namespace {

void Tint(const engine::Ref<engine::Button>& button, engine::Color color) {
    if (button && button->targetGraphic) {
        button->targetGraphic->color = color;
    }
}

}  // namespace

// Asks for the player's own reactions to the current girl's selfies. Success and failure both end
// by setting _canReact, so a failed load does not keep the player from reacting.
void Galery::RequestMyReaction() {
    if (!dating::IsProfilInit()) {
        return;
    }
    const engine::Ref<Galery> self(this);
    // Copied now because _girlIndex may have changed by the time the answer arrives.
    const int32_t girl = _girlIndex;
    const std::string girlText = std::to_string(girl);
    const std::string player = dating::PlayerId();
    dating::Post(
        "/get-user-reactions", dating::StringBody({{"player_id", player}, {"girl_id", girlText}}),
        [self, girl](const std::string& text) {
            if (!self || !self->IsShowing(girl)) {
                return;  // an answer about the girl shown before
            }
            const engine::Result<ReactionWrapper> reply = engine::JsonUtility::FromJson<ReactionWrapper>(text);
            if (!reply) {
                engine::Log::Warning("Galery: unreadable reactions of girl {}: {}", girl, reply.Error());
            }
            // Cleared first, so an unreadable reply leaves zeros and a short one leaves zeros for
            // the selfies it lacks. The loop stops at the shorter of the two lists, so extra
            // entries are ignored.
            self->_reactions.fill(0);
            for (size_t i = 0; reply && i < reply->reactions.size() && i < self->_reactions.size(); ++i) {
                self->_reactions[i] = reply->reactions[i];
            }
            // The next tap is counted from _sentReactions, so it has to start from what the server
            // reported.
            self->_sentReactions = self->_reactions;
            self->RefreshCurrentReactions();
            self->_canReact = true;
        },
        [self, girl](const std::string& error) {
            if (!self || !self->IsShowing(girl)) {
                return;
            }
            self->ClearReactions();
            self->_canReact = true;
            engine::Log::Warning("Galery: /get-user-reactions failed: {}", error);
        });
}

void Galery::RequestReactionCounts() {
    // a count request without a profile would be the only dating request sent without one
    if (!dating::IsConnected() || !dating::IsProfilInit()) {
        return;
    }
    const engine::Ref<Galery> self(this);
    const int32_t girl = _girlIndex;
    dating::Post(
        "/get-selfie-reactions", dating::StringBody({{"girl_id", std::to_string(girl)}}),
        [self, girl](const std::string& text) {
            if (!self || !self->IsShowing(girl)) {
                return;
            }
            engine::Result<ReactionsWrapper> reply = engine::JsonUtility::FromJson<ReactionsWrapper>(text);
            if (!reply) {
                engine::Log::Warning("Galery: unreadable counts of girl {}: {}", girl, reply.Error());
                return;
            }
            // The list is moved out of the reply, which is why reply is not const here. It
            // replaces the old totals whole.
            self->_reactionCounts = std::move(reply.Value().reactions);
            self->RefreshCounts();
        },
        [](const std::string& error) { engine::Log::Warning("Galery: /get-selfie-reactions failed: {}", error); });
}

// Takes 1 for a like and -1 for a dislike. _selfieIndex must be a valid index into _sentReactions,
// as it is used unchecked.
void Galery::LikeDislikeSelfie(int32_t isLike) {
    if (!dating::IsProfilInit() || !_canReact) {
        return;
    }
    DisplayHeartAndThumb(isLike);
    ColourReaction(isLike);
    const int32_t s = _selfieIndex;
    const int32_t girl = _girlIndex;
    // counted from what was last sent: two quick likes are one like, whatever order the answers come in
    const int32_t previous = _sentReactions[static_cast<size_t>(s)];
    // Written before the request leaves, so a second tap made before the first answer starts from
    // it. From no reaction, a like then a dislike gives the steps 0 to 1 and 1 to -1; applied in
    // either order they add up to no like and one dislike.
    _sentReactions[static_cast<size_t>(s)] = isLike;
    const engine::Ref<Galery> self(this);
    dating::Post(
        "/like-selfie",
        dating::StringBody({{"player_id", dating::PlayerId()},
                            {"girl_id", std::to_string(girl)},
                            {"selfie_id", std::to_string(s)},
                            {"liked", std::to_string(isLike)}}),
        [self, girl, s, previous, isLike](const std::string&) {
            if (!self || !self->IsShowing(girl)) {
                return;
            }
            // The player may have moved to another selfie of the same girl: the buttons then
            // belong to that one and keep their colours, while the totals of selfie s are still
            // updated.
            if (self->_selfieIndex == s) {
                self->ColourReaction(isLike);
            }
            self->CountReaction(s, previous, isLike);
            self->_reactions[static_cast<size_t>(s)] = isLike;
            self->RefreshCounts();
            self->_canReact = true;
        },
        [self, girl, s](const std::string& error) {
            if (!self || !self->IsShowing(girl)) {
                return;
            }
            self->ClearReactions();
            self->_reactions[static_cast<size_t>(s)] = 0;
            self->_sentReactions[static_cast<size_t>(s)] = 0;
            self->_canReact = true;
            engine::Log::Warning("Galery: /like-selfie failed: {}", error);
        });
}

// Shows the totals of the current selfie. With no totals loaded yet it fills the list with zeros,
// so both texts get a value.
void Galery::RefreshCounts() {
    if (_reactionCounts.empty()) {
        _reactionCounts.assign(SELFIES_COUNT, Reactions{});
    }
    // the server should answer five entries; a short list shows zeros for the selfies it lacks
    const bool known = _selfieIndex < static_cast<int32_t>(_reactionCounts.size());
    const Reactions shown = known ? _reactionCounts[static_cast<size_t>(_selfieIndex)] : Reactions{};
    if (tLikes) {
        tLikes->text = Utilities::ConvertUnit(BigInteger{shown.likes});
    }
    if (tDislikes) {
        tDislikes->text = Utilities::ConvertUnit(BigInteger{shown.dislikes});
    }
}

void Galery::RefreshCurrentReactions() { ColourReaction(_reactions[static_cast<size_t>(_selfieIndex)]); }

void Galery::ClearReactions() {
    Tint(bLike, COLOR_WHITE);
    Tint(bDislike, COLOR_WHITE);
}

// Plays the floating icon for a tap: a heart for 1, a thumb for -1. Other values return before an
// icon is taken from the pool.
void Galery::DisplayHeartAndThumb(int32_t isLike) {
    AssetsManager* assets = assetsManager();
    if ((isLike != 1 && isLike != -1) || assets == nullptr || !iconParent) {
        return;
    }
    engine::GameObject* icon =
        assets->GetPoolElement("UI", isLike == 1 ? "HeartLike" : "ThumbDislike", iconParent.Get(), false);
    engine::Image* image = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    const engine::Ref<engine::Transform> transform(&icon->GetTransform());
    const engine::Ref<engine::Image> picture(image);
    const engine::Ref<engine::GameObject> object(icon);
    // A pooled icon may still be running the tweens of its last use. They are stopped before the
    // position, scale and colour are reset, or they would go on changing the icon.
    tw::KillByTarget(picture);
    tw::KillByTarget(transform);
    const auto hide = [object] {
        if (object) {
            object->SetActive(false);
        }
    };
    if (isLike == 1) {
        image->color = COLOR_ROSE;
        icon->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon->GetTransform().SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -15.0f));
        icon->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
        icon->SetActive(true);
        // The fade starts at 0.75 s and lasts 0.5 s, so it ends at 1.25 s, together with the
        // upward move (0.25 s delay plus 1 s). Hiding the icon then cuts neither short.
        tw::FadeTo(picture, 0.0f, 0.5f).SetDelay(0.75f).SetEase(engine::tween::Ease::Linear).OnComplete(hide);
        tw::ScaleTo(transform, 1.0f, 0.15f).SetEase(engine::tween::Ease::OutElastic);
        tw::LocalMoveYTo(transform, 500.0f, 1.0f).SetDelay(0.25f).SetEase(engine::tween::Ease::Linear);
        // Swings from -15 to 15 degrees. Three yoyo passes end on the 15 side, so a last short
        // turn brings the heart upright.
        tw::LocalRotateTo(transform, {0.0f, 0.0f, 15.0f}, 0.1f)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(3, engine::tween::LoopType::Yoyo)
            .OnComplete([transform] {
                if (transform) {
                    tw::LocalRotateTo(transform, {0.0f, 0.0f, 0.0f}, 0.1f);
                }
            });
        return;
    }
    image->color = COLOR_YELLOW;
    icon->GetTransform().SetLocalPosition({0.0f, 200.0f, 0.0f});
    icon->GetTransform().SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 0.0f));
    icon->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    icon->SetActive(true);
    tw::FadeTo(picture, 0.0f, 0.5f).SetDelay(1.25f).SetEase(engine::tween::Ease::Linear).OnComplete(hide);
    tw::ScaleTo(transform, 1.0f, 0.1f).SetEase(engine::tween::Ease::Linear);
    tw::ShakeLocalPosition(transform, 2.0f, {50.0f, 50.0f, 50.0f}, 10, 90.0f, false, true).OnComplete(hide);
}

void Galery::ColourReaction(int32_t reaction) {
    Tint(bLike, reaction == 1 ? COLOR_ROSE : COLOR_WHITE);
    Tint(bDislike, reaction == -1 ? COLOR_YELLOW : COLOR_WHITE);
}

// Moves one selfie's totals from the player's previous reaction to the new one. With 10 likes and
// 4 dislikes, going from 1 to -1 gives 9 and 5, while going from 0 to 1 gives 11 and 4. The same
// reaction twice changes nothing.
void Galery::CountReaction(int32_t selfie, int32_t previous, int32_t reaction) {
    if (_reactionCounts.size() <= static_cast<size_t>(selfie)) {
        _reactionCounts.resize(static_cast<size_t>(selfie) + 1);  // a short reply: count from zero
    }
    // Taken after the resize, which may move the entries and would leave an earlier reference
    // dangling.
    Reactions& counts = _reactionCounts[static_cast<size_t>(selfie)];
    if (previous == reaction) {
        return;
    }
    if (previous == 1 && reaction == -1) {
        --counts.likes;
        ++counts.dislikes;
    } else if (previous == -1 && reaction == 1) {
        ++counts.likes;
        --counts.dislikes;
    } else if (reaction == 1) {
        ++counts.likes;
    } else {
        ++counts.dislikes;
    }
}

// Compares the girl only; handlers that depend on the selfie check _selfieIndex themselves.
bool Galery::IsShowing(int32_t girlIndex) const { return _girlIndex == girlIndex; }
