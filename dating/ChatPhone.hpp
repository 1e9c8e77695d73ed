#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Sequence.hpp"
#include "framework/AMenu.hpp"
#include "framework/GirlChatFile.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParentConstraint;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class ChatBlock;

// The phone of a date: a short scripted chat with one girl. She or the player opens, then round after round the
// player picks a flirty or a normal line and she answers it; the player likes her last message, the phone
// celebrates, raises "onChatEnd" and closes itself.
class ChatPhone : public AMenu {
public:
    static constexpr float START_DELAY = 1.25f;  // seconds before her opener
    static constexpr float TYPING_DELAY = 1.0f;
    static constexpr float READING_DELAY = 1.5f;
    static constexpr float RECEPTION_DELAY = 0.4f;

    enum class Choice { None, Flirty, Normal };

    // Opens the phone on her chat level `chatLevel`: her own file in the current language, else girl 0's, else
    // the English ones. With nothing to play the phone stays closed and the error is logged; false tells the
    // caller to go on as if the chat had ended, since no "onChatEnd" will come.
    bool OpenChat(int32_t girlIndex, int32_t chatLevel, std::function<void()> onComplete = {});
    void Hide() override;  // closes after the celebration, in real time
    void Leave();          // the player's way out at any moment: closes at once, the chat unfinished
    void LikeMessage();
    void AnimationEmojiParticles();
    bool IsChatting() const { return _chatting; }  // a conversation is running or waits for the like

    // scene references
    std::vector<engine::Ref<engine::Image>> iAvatar;  // her portrait
    std::vector<engine::Ref<engine::Text>> tName;
    engine::Ref<engine::ParentConstraint> viewAvatar;  // her small avatar, carried beside the newest bubble
    engine::Ref<engine::Image> iEmoji;                 // the celebration's emote
    std::vector<engine::Ref<engine::Image>> emoji;     // the celebration's particles show the same emote
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::Image> pulse;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the phone's own fade when it closes
    engine::Ref<engine::Button> bLike;
    engine::Ref<engine::Button> bBack;
    std::vector<engine::Ref<engine::GameObject>> footerElements;  // make way for the like button
    engine::Ref<engine::RectTransform> content;  // the conversation's column: the presentation, then bubbles
    engine::Ref<engine::ScrollRect> scrollRect;  // the player drags the column to read back
    engine::Ref<engine::RectTransform> presentation;
    engine::Ref<engine::GameObject> choicesPanel;
    engine::Ref<engine::Button> btnChoiceFlirty;
    engine::Ref<engine::Text> tChoiceFlirty;
    engine::Ref<engine::Button> btnChoiceNormal;
    engine::Ref<engine::Text> tChoiceNormal;

protected:
    void OnCreate() override;

private:
    std::optional<ChatLevel> FindChatLevel(int32_t girlIndex, int32_t chatLevel) const;
    void ShowGirl(int32_t girlIndex);
    engine::Routine PlayChat();
    engine::Routine PlayRound(ChatRound round, bool forced);
    void ChooseFlirty();
    void ChooseNormal();
    void SpawnBubble(const std::string& message, bool isHer);
    void ScrollToBottom();
    void SetAvatarView(bool forced);
    void SetEmojiSprite(int32_t girlIndex);
    void ClearContent();
    void CenterPresentation();
    void ActivateLikeButton();
    void Ending();
    void Closed();

    std::optional<ChatLevel> _currentLevelChat;  // a copy: a language change may load other files meanwhile
    std::function<void()> _onChatComplete;
    engine::Ref<ChatBlock> _previousBubble;  // the newest
    int _avatarCurrentSource = 0;            // 0 or 1: the constraint source that holds the avatar
    engine::tween::Sequence _avatarSequence;
    engine::RoutineHandle _chat;
    Choice _choice = Choice::None;
    bool _chatting = false;
};
