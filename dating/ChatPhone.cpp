/*
 * Runs a scripted chat as a coroutine that shows bubbles, waits for the player's choice and
 * answers it. OpenChat finds the script, resets the screen and starts PlayChat, which plays its
 * rounds through PlayRound; the choice buttons reach the waiting routine through _choice. When the
 * rounds are over, the completion callback swaps the footer for the like button. The like leads to
 * Ending, which raises the event and calls Hide, and Hide fades the phone before Closed. Closed is
 * where both ways out meet, and it restores the state the next opening starts from.
 */
#include "dating/ChatPhone.hpp"

#include <algorithm>

#include "dating/ChatBlock.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/RectTransform.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ParentConstraint.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"

namespace {

constexpr float AVATAR_INSET = 55.0f;  // her avatar's centre from the column's left edge, in the bubbles' gutter
constexpr float AVATAR_BLEND_SECONDS = 0.25f;
constexpr float LIKE_TO_ENDING_SECONDS = 1.5f;
constexpr float CLOSE_DELAY_SECONDS = 2.5f;
// Serves both as the length of the fade and as the wait before Closed, so the menu goes away as
// the fade ends.
constexpr float CLOSE_SECONDS = 0.5f;
constexpr int32_t TOP_GIRL_LEVEL = 11;  // the stored level's ceiling; emotes exist for each level up to it
constexpr const char* FALLBACK_LANGUAGE = "en";

void RaiseChatEnd() {
    ASystem* s = BrisqBehaviour::system();
    if (s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onChatEnd");
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ChatPhone::OnCreate() {
    AMenu::OnCreate();
    Show(choicesPanel, false);
    CenterPresentation();
    if (bLike) {
        bLike->onClick.Add(engine::Bind<&ChatPhone::LikeMessage>(this));
    }
    if (bBack) {
        bBack->onClick.Add(engine::Bind<&ChatPhone::Leave>(this));
    }
}

// Looks for the script first: when there is none, it returns before stopping a routine or changing
// the screen.
bool ChatPhone::OpenChat(int32_t girlIndex, int32_t chatLevel, std::function<void()> onComplete) {
    _currentLevelChat = FindChatLevel(girlIndex, chatLevel);
    if (!_currentLevelChat) {
        engine::Log::Error("[ChatPhone] No chat data cached for girl {0}.", girlIndex);
        return false;
    }
    StopRoutine(_chat);
    ShowGirl(girlIndex);
    // The caller's callback runs before the like button appears. The phone is checked after it,
    // since that callback may have destroyed the phone.
    _onChatComplete = [self = engine::Ref<ChatPhone>(this), onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        if (self) {
            self->ActivateLikeButton();
        }
    };
    SetEmojiSprite(girlIndex);
    ClearContent();
    AMenu::Display();
    // The previous close may have faded the group to 0.
    if (canvasGroup) {
        canvasGroup->alpha = 1.0f;
    }
    // A routine stopped in the middle of a round leaves its choice handlers on the buttons, and
    // PlayRound would add them a second time.
    for (const engine::Ref<engine::Button>& button : {btnChoiceFlirty, btnChoiceNormal}) {
        if (button) {
            button->onClick.Clear();
        }
    }
    _chatting = true;
    _chat = StartRoutine(PlayChat());
    return true;
}

// Her file, then girl 0's, in the current language, then in English; files load when first asked for. A level
// is found only whole: the files drop what they cannot play as they load.
std::optional<ChatLevel> ChatPhone::FindChatLevel(int32_t girlIndex, int32_t chatLevel) const {
    AssetsManager* assets = assetsManager();
    if (assets == nullptr) {
        return std::nullopt;
    }
    for (const bool english : {false, true}) {
        // For girl 3 the order is 3 then 0 in the current language, then 3 then 0 in English. For
        // girl 0 both inner steps ask for the same file.
        for (const int32_t girl : {girlIndex, 0}) {
            if (english) {
                assets->LoadGirlChatIfMissing(girl, FALLBACK_LANGUAGE);
            } else {
                assets->LoadGirlChatIfMissing(girl);
            }
            const GirlChatFile* file =
                english ? assets->GetGirlChat(girl, FALLBACK_LANGUAGE) : assets->GetGirlChat(girl);
            if (const ChatLevel* level = file != nullptr ? file->GetLevel(chatLevel) : nullptr) {
                return *level;
            }
        }
    }
    return std::nullopt;
}

// Without assets or an entry for the girl, the portrait and name become empty, so the previous
// girl's do not stay on screen.
void ChatPhone::ShowGirl(int32_t girlIndex) {
    const AssetsManager* assets = assetsManager();
    const engine::Sprite portrait =
        assets != nullptr ? assets->GetSprite("GIRL_" + std::to_string(girlIndex)) : engine::Sprite{};
    for (const engine::Ref<engine::Image>& image : iAvatar) {
        if (image) {
            image->sprite = portrait;
        }
    }
    const GirlDictionary* girl = assets != nullptr ? assets->GetGirl(girlIndex) : nullptr;
    const TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr;
    for (const engine::Ref<engine::Text>& name : tName) {
        if (!name) {
            continue;
        }
        if (translation != nullptr) {
            translation->SetFont(*name, FontType::NORMAL);
        }
        name->text = girl != nullptr ? girl->name : "";
    }
    for (const engine::Ref<engine::Text>& choice : {tChoiceFlirty, tChoiceNormal}) {
        if (choice && translation != nullptr) {
            translation->SetFont(*choice, FontType::NORMAL);
        }
    }
}

engine::Routine ChatPhone::PlayChat() {
    // The routine keeps its own copy across its waits, so a later OpenChat can replace the member
    // without changing the script being played.
    const ChatLevel level = *_currentLevelChat;
    // A draw of 1 lets the player open; otherwise her opener comes first and the opening round is
    // the one written as an answer to it.
    if (engine::Random::Range(0, 2) == 1) {
        co_await PlayRound(level.opening.whenWeStart, true);
    } else {
        co_await engine::WaitForSeconds{START_DELAY};
        SpawnBubble(level.herOpener, true);
        // The bubble shows her typing for TYPING_DELAY, so the player gets the full READING_DELAY,
        // 1.5 seconds, with the visible text before the choices appear.
        co_await engine::WaitForSeconds{TYPING_DELAY + READING_DELAY};
        co_await PlayRound(level.opening.whenSheStarts, true);
    }
    for (const ChatRound& round : level.rounds) {
        co_await PlayRound(round, false);
    }
    Show(choicesPanel, false);
    if (_onChatComplete) {
        _onChatComplete();
    }
}

// Plays one choice and its answer. The round is taken by value, so the reference to the chosen
// line stays valid through the waits. Counted from the player's bubble, the avatar moves beside it
// at 1.9 seconds, her typing starts at 2.9, her text and the avatar's next move come at 3.9, and
// the round ends at 5.8.
engine::Routine ChatPhone::PlayRound(ChatRound round, bool forced) {
    if (tChoiceFlirty) {
        tChoiceFlirty->text = round.flirty.text;
    }
    if (tChoiceNormal) {
        tChoiceNormal->text = round.normal.text;
    }
    // Must be reset before the wait, or the previous round's choice would end it at once.
    _choice = Choice::None;
    if (btnChoiceFlirty) {
        btnChoiceFlirty->onClick.Add(engine::Bind<&ChatPhone::ChooseFlirty>(this));
    }
    if (btnChoiceNormal) {
        btnChoiceNormal->onClick.Add(engine::Bind<&ChatPhone::ChooseNormal>(this));
    }
    Show(choicesPanel, true);
    co_await engine::WaitUntil([self = engine::Ref<ChatPhone>(this)] { return !self || self->_choice != Choice::None; });
    // Each round adds its handlers again, so they are removed here to keep one per button.
    if (btnChoiceFlirty) {
        btnChoiceFlirty->onClick.Remove(engine::Bind<&ChatPhone::ChooseFlirty>(this));
    }
    if (btnChoiceNormal) {
        btnChoiceNormal->onClick.Remove(engine::Bind<&ChatPhone::ChooseNormal>(this));
    }
    Show(choicesPanel, false);
    const ChatLine& chosen = _choice == Choice::Flirty ? round.flirty : round.normal;
    SpawnBubble(chosen.text, false);
    co_await engine::WaitForSeconds{RECEPTION_DELAY};
    co_await engine::WaitForSeconds{READING_DELAY};
    if (viewAvatar) {
        viewAvatar->GetGameObject().SetActive(true);
    }
    // The newest bubble is still the player's here, so the avatar goes beside the line she has
    // just read. The second call, after her reply is spawned, moves it on to her own bubble.
    SetAvatarView(forced);
    co_await engine::WaitForSeconds{TYPING_DELAY};
    SpawnBubble(chosen.reply, true);
    co_await engine::WaitForSeconds{TYPING_DELAY};
    SetAvatarView(false);
    co_await engine::WaitForSeconds{RECEPTION_DELAY};
    co_await engine::WaitForSeconds{READING_DELAY};
}

void ChatPhone::ChooseFlirty() { _choice = Choice::Flirty; }

void ChatPhone::ChooseNormal() { _choice = Choice::Normal; }

void ChatPhone::SpawnBubble(const std::string& message, bool isHer) {
    // The seen mark belongs to the newest bubble, so the one before loses it.
    if (_previousBubble) {
        _previousBubble->HideView();
    }
    AssetsManager* assets = assetsManager();
    engine::GameObject* object =
        assets != nullptr && content ? assets->GetPoolElement("UI", "PhoneChatBlock", content.Get(), true) : nullptr;
    ChatBlock* bubble = object != nullptr ? object->GetComponent<ChatBlock>() : nullptr;
    if (bubble == nullptr) {
        engine::Log::Error("[ChatPhone] No chat bubble to show a message in");
        return;
    }
    // A pooled bubble may come back at an old place among the children; the newest message has to
    // be the last.
    object->SetAsLastSibling();
    _previousBubble = bubble;
    // Launch sets the bubble's height, which the layout rebuild in ScrollToBottom needs.
    bubble->Launch(message, isHer);
    ScrollToBottom();
}

void ChatPhone::ScrollToBottom() {
    if (!content) {
        return;
    }
    // The column's height has to include the new bubble before the scroll position is set; 0 is
    // the bottom.
    engine::ForceRebuildLayoutImmediate(*content);
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(0.0f);
    }
}

// Moves the avatar to the newest bubble by blending between the constraint's two sources. The slot
// not in use is pointed at the bubble, then the weights cross over: with old 0 and next 1 they go
// from 1 and 0 to 0 and 1. When forced, the new source starts at full weight, so the first
// placement of a chat does not slide in from elsewhere.
void ChatPhone::SetAvatarView(bool forced) {
    if (!viewAvatar || !_previousBubble || !content) {
        return;
    }
    viewAvatar->GetGameObject().SetAsLastSibling();
    const int old = _avatarCurrentSource;
    const int next = 1 - old;
    viewAvatar->sources[static_cast<size_t>(next)] = {_previousBubble->GetGameObject().GetRectTransform(),
                                                      forced ? 1.0f : 0.0f};
    if (engine::RectTransform* rect = viewAvatar->GetGameObject().GetRectTransform()) {
        // In a column 1000 wide this is -(500 - 55) = -445.
        rect->anchoredPosition.x = -(content->GetLocalRect().width * 0.5f - AVATAR_INSET);
    }
    _avatarSequence.Kill();
    const engine::Ref<engine::ParentConstraint> constraint = viewAvatar;
    auto weight = [constraint, next](int source) {
        return engine::tween::FloatTo(
            constraint,
            [constraint, source] { return constraint ? constraint->sources[static_cast<size_t>(source)].weight : 0.0f; },
            [constraint, source](float w) {
                if (constraint) {
                    constraint->sources[static_cast<size_t>(source)].weight = w;
                }
            },
            source == next ? 1.0f : 0.0f, AVATAR_BLEND_SECONDS);
    };
    _avatarSequence = engine::tween::Sequence();
    _avatarSequence.Append(weight(old)).Join(weight(next));
    // The slots swap roles when the blend completes. A blend killed earlier leaves the index
    // alone, and the next call fills the same slot again.
    _avatarSequence.OnComplete([self = engine::Ref<ChatPhone>(this), next] {
        if (self) {
            self->_avatarCurrentSource = next;
        }
    });
}

void ChatPhone::SetEmojiSprite(int32_t girlIndex) {
    const AssetsManager* assets = assetsManager();
    const DataManager* data = dataManager();
    if (assets == nullptr) {
        return;
    }
    const int32_t stored = data != nullptr ? data->GetInt(keys::GirlLevelKey(girlIndex), 0) : 0;
    // The clamp keeps the sprite name within the existing emotes: a stored 14 gives EMOTE_11 and a
    // negative level gives EMOTE_0.
    const engine::Sprite emote = assets->GetSprite("EMOTE_" + std::to_string(std::clamp(stored, 0, TOP_GIRL_LEVEL)));
    if (iEmoji) {
        iEmoji->sprite = emote;
    }
    for (const engine::Ref<engine::Image>& image : emoji) {
        if (image) {
            image->sprite = emote;
        }
    }
}

void ChatPhone::ClearContent() {
    _previousBubble = {};
    if (!content) {
        return;
    }
    const auto& children = content->GetGameObject().GetChildren();
    // Stops before child 0, the presentation, which stays visible. Counting down keeps the
    // remaining indexes valid should deactivating a child alter the list, and an empty list skips
    // the loop.
    for (size_t i = children.size(); i > 1; --i) {
        children[i - 1]->SetActive(false);
    }
}

void ChatPhone::CenterPresentation() {
    if (presentation && content) {
        presentation->sizeDelta.x = content->GetLocalRect().width - 200.0f;
    }
}

// Trades the footer for the like button; Closed undoes both halves.
void ChatPhone::ActivateLikeButton() {
    if (bLike) {
        bLike->GetGameObject().SetActive(true);
    }
    for (const engine::Ref<engine::GameObject>& element : footerElements) {
        Show(element, false);
    }
}

void ChatPhone::LikeMessage() {
    if (_previousBubble) {
        _previousBubble->Like();
    }
    // Hidden at once, so one chat takes one like while the ending is pending.
    if (bLike) {
        bLike->GetGameObject().SetActive(false);
    }
    InvokeCallback(
        LIKE_TO_ENDING_SECONDS,
        [self = engine::Ref<ChatPhone>(this)] {
            if (self) {
                self->Ending();
            }
        },
        true);
}

void ChatPhone::Ending() {
    if (!pulse) {
        return;
    }
    engine::Ref<engine::Transform> scaled(&pulse->GetTransform());
    // Tweens left on the same target would keep writing over the starting values set here.
    engine::tween::KillByTarget(scaled);
    pulse->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::tween::ScaleTo(scaled, 2.0f, 0.5f);
    engine::tween::KillByTarget(pulse);
    pulse->color = {1.0f, 1.0f, 1.0f, 0.0f};
    engine::tween::Sequence flash;
    flash.Append(engine::tween::FadeTo(pulse, 1.0f, 0.25f));
    flash.Append(engine::tween::FadeTo(pulse, 0.0f, 0.5f));
    flash.AppendCallback([self = engine::Ref<ChatPhone>(this)] {
        if (!self) {
            return;
        }
        if (self->iEmoji) {
            const engine::Ref<engine::Transform> emote(&self->iEmoji->GetTransform());
            self->iEmoji->GetGameObject().SetActive(true);
            self->iEmoji->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
            engine::tween::ScaleTo(emote, 1.0f, 0.3f).OnComplete([self] {
                if (self) {
                    self->AnimationEmojiParticles();
                }
            });
        }
        // Cleared before the event, so that listeners asking IsChatting already get false.
        self->_chatting = false;
        RaiseChatEnd();
        self->Hide();
    });
}

void ChatPhone::AnimationEmojiParticles() { Show(particles, true); }

// Only schedules the close: 2.5 seconds of waiting, then 0.5 of fading, so Closed runs about 3
// seconds after the call. The second timer does not depend on the canvas group, so a phone without
// one closes too.
void ChatPhone::Hide() {
    InvokeCallback(
        CLOSE_DELAY_SECONDS,
        [self = engine::Ref<ChatPhone>(this)] {
            if (!self) {
                return;
            }
            if (self->canvasGroup) {
                engine::tween::FloatTo(
                    self->canvasGroup, [group = self->canvasGroup] { return group ? group->alpha : 0.0f; },
                    [group = self->canvasGroup](float a) {
                        if (group) {
                            group->alpha = a;
                        }
                    },
                    0.0f, CLOSE_SECONDS)
                    .SetUpdate(true);
            }
            self->InvokeCallback(
                CLOSE_SECONDS,
                [self] {
                    if (self) {
                        self->Closed();
                    }
                },
                true);
        },
        true);
}

// Skips the delay and the fade, and raises no "onChatEnd" itself.
void ChatPhone::Leave() {
    _chatting = false;
    Closed();
}

void ChatPhone::Closed() {
    StopRoutine(_chat);
    // Killed before the sources are cleared below, or the blend would go on writing weights into
    // them.
    _avatarSequence.Kill();
    // The base version is named because this class's own Hide would start the closing delay again.
    AMenu::Hide();
    Show(particles, false);
    if (iEmoji) {
        iEmoji->GetGameObject().SetActive(false);
    }
    if (viewAvatar) {
        // Drops the links to this chat's bubbles, which go back to use in the next one.
        viewAvatar->sources = {};
        viewAvatar->GetGameObject().SetActive(false);
    }
    for (const engine::Ref<engine::GameObject>& element : footerElements) {
        Show(element, true);
    }
    if (bLike) {
        bLike->GetGameObject().SetActive(false);
    }
    Show(choicesPanel, false);
}
