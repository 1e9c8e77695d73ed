#include "road/RisingAmount.hpp"

#include <algorithm>
#include <bit>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/LerpTween.hpp"
#include "engine/tween/TweenNode.hpp"
#include "engine/ui/Text.hpp"

namespace {

using engine::tween::Ease;

constexpr double EPSILON = engine::tween::TweenNode::TIME_EPSILON;

// Where the fade's pieces start and end, summed from the float lengths as a timeline adds them.
constexpr double FADE_IN_END = RisingAmount::FADE_IN_SECONDS;
constexpr double FADE_OUT_START = FADE_IN_END + static_cast<double>(RisingAmount::HOLD_SECONDS);
constexpr double FADE_END = FADE_OUT_START + static_cast<double>(RisingAmount::FADE_OUT_SECONDS);

}  // namespace

RisingAmount::RisingAmount(engine::GameObject& popup, engine::Text& text, int64_t startFrame)
    : _popup(&popup), _transform(&popup.GetTransform()), _text(&text), _startFrame(startFrame) {}

bool RisingAmount::Advance(double stepSeconds, int64_t frame, const engine::GameObject* parent) {
    if (frame <= _startFrame) {
        return true;  // it starts moving in the frame after the one that showed it
    }
    // gone, inactive or under another parent: it ends untouched
    if (!_popup || !_transform || !_text || !_popup->IsActiveSelf() || _popup->GetParent() != parent) {
        return false;
    }
    _elapsedSeconds += stepSeconds;
    engine::Vec3 position = _transform->GetLocalPosition();
    position.y = HeightAt(_elapsedSeconds);
    _transform->SetLocalPosition(position);
    const float alpha = AlphaAt(_elapsedSeconds);
    if (std::bit_cast<uint32_t>(alpha) != _alphaBits) {
        _alphaBits = std::bit_cast<uint32_t>(alpha);
        _text->color.a = alpha;
    }
    if (_elapsedSeconds + EPSILON >= FADE_END) {
        _popup->SetActive(false);
        return false;
    }
    return true;
}

float RisingAmount::HeightAt(double elapsedSeconds) {
    return engine::tween::ValueAt(START_Y, RISE_HEIGHT, elapsedSeconds, RISE_SECONDS, Ease::OutCirc);
}

// The fade runs on one timeline: its place there is the elapsed share of the whole, scaled back to seconds.
float RisingAmount::AlphaAt(double elapsedSeconds) {
    if (elapsedSeconds + EPSILON >= FADE_END) {
        return 0.0f;
    }
    const double at = std::clamp(elapsedSeconds / FADE_END, 0.0, 1.0) * FADE_END;
    if (at + EPSILON < FADE_IN_END) {
        return engine::tween::ValueAt(0.0f, 1.0f, at, FADE_IN_END, Ease::Linear);
    }
    if (at + EPSILON < FADE_OUT_START) {
        return 1.0f;
    }
    if (at + EPSILON >= FADE_END) {
        return 0.0f;
    }
    return engine::tween::ValueAt(1.0f, 0.0f, at - FADE_OUT_START, FADE_OUT_SECONDS, Ease::Linear);
}

double RisingAmount::Seconds() {
    return FADE_END;
}
