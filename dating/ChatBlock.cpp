/*
 * Turns one chat message into a laid-out bubble, starting over at each launch because the block is
 * pooled. Launch sets the typing state, colours, font and text, then measures the text and places
 * the parts. The size must be settled before the alignments run, since they read it back from the
 * background's rectangle. The horizontal placements are offsets from the column's centre, so the
 * block has to be parented to its column beforehand.
 */
#include "dating/ChatBlock.hpp"

#include <algorithm>

#include "dating/ChatPhone.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/text/TextMeasure.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"

namespace {

float SideSign(bool isHer) { return isHer ? -1.0f : 1.0f; }

}  // namespace

void ChatBlock::Launch(const std::string& message, bool isHer) {
    // An earlier launch may still have a pending end of typing, which would reveal this message
    // too soon.
    _tween.Kill();
    if (isHer) {
        ShowTyping(true);
        _tween = engine::tween::DelayedCall(ChatPhone::TYPING_DELAY, [self = engine::Ref<ChatBlock>(this)] {
            if (self) {
                self->ShowTyping(false);
            }
        });
    } else {
        ShowTyping(false);
    }
    if (background) {
        background->color = isHer ? COLOR_GREY : COLOR_BLUE;
    }
    const TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr;
    for (const engine::Ref<engine::Text>& text : tMessage) {
        if (!text) {
            continue;
        }
        // The font goes in before the text is measured, because the measured size depends on it.
        if (translation != nullptr) {
            translation->SetFont(*text, FontType::NORMAL);
        }
        text->text = message;
    }
    RefreshMessageSize(isHer);
    RefreshHorizontalAlignment(isHer);
    RefreshTypingAlignment(isHer);
    RefreshViewMarkAlignment(isHer);
    RefreshLikeAlignment();
    if (view) {
        view->GetGameObject().SetActive(!isHer);
    }
    if (like) {
        like->GetGameObject().SetActive(false);
    }
}

void ChatBlock::HideView() {
    if (view) {
        view->GetGameObject().SetActive(false);
    }
}

void ChatBlock::Like() {
    if (like) {
        like->GetGameObject().SetActive(true);
    }
}

// Sizes the block and its background from the first text. The block takes the same size as the
// background, so the column's layout can stack it.
void ChatBlock::RefreshMessageSize(bool isHer) {
    engine::Text* first = !tMessage.empty() ? tMessage.front().Get() : nullptr;
    engine::RectTransform* rect = first != nullptr ? first->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // measured as wrapped lines are, so that a rectangle that wide keeps the text on its lines
    float w = first->GetPreferredSize(engine::text::UNBOUNDED_WIDTH).x;
    // The text may take 800 - 2 * 50 = 700. A line of 900 is cut to 700 and wraps; if its longest
    // wrapped line is then 640, the text becomes 640 wide and the bubble 740.
    w = std::min(w, MAX_WIDTH - 2.0f * HORIZONTAL_PADDING);
    w = std::min(w, first->GetPreferredSize(w).x);
    const float h = first->GetPreferredSize(w).y;
    rect->SetAnchored({0.5f, 0.5f}, {w, h});
    if (engine::RectTransform* own = GetGameObject().GetRectTransform()) {
        own->sizeDelta = {w + 2.0f * HORIZONTAL_PADDING, h + 2.0f * VERTICAL_PADDING};
    }
    if (background) {
        background->GetRectTransform()->sizeDelta = {w + 2.0f * HORIZONTAL_PADDING, h + 2.0f * VERTICAL_PADDING};
    }
    const engine::Color textColor = isHer ? COLOR_DARK_GREY : engine::Color::White();
    first->color = textColor;
    for (size_t i = 1; i < tMessage.size(); ++i) {
        if (engine::Text* copy = tMessage[i].Get(); copy != nullptr && copy->GetRectTransform() != nullptr) {
            CopyTextTransform(*rect, *copy->GetRectTransform());
            copy->color = textColor;
        }
    }
}

// Puts the bubble SIDE_PADDING away from its side of the column. In a column of 1000, a bubble of
// 740 gets (1000 - 740) / 2 - 105 = 25: hers sits at -25, with its left edge at -395, which is 105
// from the column's edge at -500.
void ChatBlock::RefreshHorizontalAlignment(bool isHer) {
    engine::RectTransform* rect = background ? background->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const engine::Vec2 size = rect->sizeDelta;
    rect->SetAnchored({0.5f, 0.5f}, size,
                      {SideSign(isHer) * ((ColumnWidth() - size.x) / 2.0f - SIDE_PADDING), 0.0f});
}

void ChatBlock::RefreshTypingAlignment(bool isHer) {
    if (!typing) {
        return;
    }
    const float tw = typing->GetLocalRect().width;
    typing->anchoredPosition.x = SideSign(isHer) * ((ColumnWidth() - tw) / 2.0f - SIDE_PADDING);
}

void ChatBlock::RefreshViewMarkAlignment(bool isHer) {
    engine::RectTransform* rect = background ? background->GetRectTransform() : nullptr;
    if (!view || rect == nullptr) {
        return;
    }
    const engine::Rect mark = view->GetLocalRect();
    const float bh = rect->sizeDelta.y;
    // VIEW_PADDING is smaller than SIDE_PADDING, so the mark stands in the gutter beside the
    // bubble. With a bubble 150 high and a mark 30 high, y is -60, which lines up their bottom
    // edges when both are centred.
    view->anchoredPosition = {SideSign(isHer) * ((ColumnWidth() - mark.width) / 2.0f - VIEW_PADDING),
                              -(bh - mark.height) / 2.0f};
}

void ChatBlock::RefreshLikeAlignment() {
    engine::RectTransform* rect = background ? background->GetRectTransform() : nullptr;
    if (!like || rect == nullptr) {
        return;
    }
    const float lw = like->GetLocalRect().width;
    const engine::Vec2 bubble = rect->sizeDelta;
    // The sign is fixed, as the like goes on her bubbles at the left. Each unit of bubble width
    // moves it one unit right, and y puts its centre 10 below the bubble's bottom edge.
    like->anchoredPosition = {-((ColumnWidth() - lw) / 2.0f - bubble.x + LIKE_PADDING),
                              -(bubble.y / 2.0f + LIKE_V_PADDING)};
}

void ChatBlock::CopyTextTransform(const engine::RectTransform& source, engine::RectTransform& target) {
    target.SetAnchored({0.5f, 0.5f}, source.sizeDelta, source.anchoredPosition);
    target.SetLocalScale(source.GetLocalScale());
}

void ChatBlock::ShowTyping(bool shown) {
    _typing = shown;
    if (typing) {
        typing->GetGameObject().SetActive(shown);
    }
    if (background) {
        background->GetGameObject().SetActive(!shown);
    }
}

// Width of the parent rectangle, or 0 without one, in which case the offsets no longer describe a
// real column.
float ChatBlock::ColumnWidth() const {
    const engine::RectTransform* own = GetGameObject().GetRectTransform();
    const engine::RectTransform* column = own != nullptr ? own->GetParentRect() : nullptr;
    return column != nullptr ? column->GetLocalRect().width : 0.0f;
}
