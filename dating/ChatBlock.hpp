#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One message of the phone chat: the player's on the right in blue with a seen mark, hers on the left in
// light grey, first showing her typing. It sizes itself to its text up to a widest bubble.
class ChatBlock : public BrisqBehaviour {
public:
    static constexpr float MAX_WIDTH = 800.0f;  // text and padding included
    static constexpr float SIDE_PADDING = 105.0f;
    static constexpr float VIEW_PADDING = 30.0f;
    static constexpr float LIKE_PADDING = 10.0f;
    static constexpr float LIKE_V_PADDING = 10.0f;
    static constexpr float HORIZONTAL_PADDING = 50.0f;
    static constexpr float VERTICAL_PADDING = 25.0f;
    static constexpr engine::Color COLOR_GREY{242.0f / 255.0f, 242.0f / 255.0f, 242.0f / 255.0f, 1.0f};
    static constexpr engine::Color COLOR_DARK_GREY{85.0f / 255.0f, 85.0f / 255.0f, 85.0f / 255.0f, 1.0f};
    static constexpr engine::Color COLOR_BLUE{80.0f / 255.0f, 150.0f / 255.0f, 240.0f / 255.0f, 1.0f};

    // Fills and lays out the bubble from scratch, whatever an earlier launch left.
    void Launch(const std::string& message, bool isHer);
    void HideView();
    void Like();
    bool IsTyping() const { return _typing; }

    // scene references of the pooled "UI"/"PhoneChatBlock"
    std::vector<engine::Ref<engine::Text>> tMessage;  // the first is measured, the others are laid over it
    engine::Ref<engine::Image> background;             // holds the texts: they move with it
    engine::Ref<engine::RectTransform> view;           // the seen mark
    engine::Ref<engine::RectTransform> typing;
    engine::Ref<engine::RectTransform> like;

private:
    void RefreshMessageSize(bool isHer);
    void RefreshHorizontalAlignment(bool isHer);
    void RefreshTypingAlignment(bool isHer);
    void RefreshViewMarkAlignment(bool isHer);
    void RefreshLikeAlignment();
    static void CopyTextTransform(const engine::RectTransform& source, engine::RectTransform& target);
    void ShowTyping(bool shown);
    float ColumnWidth() const;

    engine::tween::Tween _tween;  // the pending end of her typing
    bool _typing = false;
};
