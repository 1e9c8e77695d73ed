#include "road/SpotMotions.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/LerpTween.hpp"
#include "engine/tween/TweenNode.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

using engine::Vec3;
using engine::tween::ValueAt;

constexpr double EPSILON = engine::tween::TweenNode::TIME_EPSILON;
constexpr engine::tween::Ease EASE = engine::tween::DEFAULT_EASE;

// The settle starts where the stretch ends, on one timeline summed from the float lengths.
constexpr double SETTLE_START = SpotBounce::STRETCH_SECONDS;
constexpr double BOUNCE_END = SETTLE_START + static_cast<double>(SpotBounce::SETTLE_SECONDS);

// A frame that finds what it moves gone, inactive or under another parent ends the motion untouched.
bool StillHeld(const engine::GameObject& object, const engine::GameObject* parent) {
    return object.IsActiveSelf() && object.GetParent() == parent;
}

bool SameBits(const Vec3& a, const Vec3& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

}  // namespace

EmoteHop::EmoteHop(engine::GameObject& emote, engine::Graphic* picture, int64_t startFrame)
    : _emote(&emote),
      _transform(&emote.GetTransform()),
      _picture(picture),
      _hasPicture(picture != nullptr),
      _startFrame(startFrame) {}

bool EmoteHop::Advance(double stepSeconds, int64_t frame, const engine::GameObject* parent) {
    if (frame <= _startFrame) {
        return true;  // it starts moving in the frame after the one that showed it
    }
    if (!_emote || !_transform || (_hasPicture && !_picture) || !StillHeld(*_emote, parent)) {
        return false;
    }
    _elapsedSeconds += stepSeconds;
    if (_hasPicture) {
        const float alpha = AlphaAt(_elapsedSeconds);
        if (std::bit_cast<uint32_t>(alpha) != _alphaBits) {
            _alphaBits = std::bit_cast<uint32_t>(alpha);
            _picture->color.a = alpha;
        }
    }
    const Vec3 scale = ScaleAt(_elapsedSeconds);
    if (!SameBits(scale, _scale)) {
        _scale = scale;
        _transform->SetLocalScale(scale);
    }
    _transform->SetLocalPosition(PositionAt(_elapsedSeconds));
    if (_elapsedSeconds + EPSILON >= HOP_SECONDS) {
        _emote->SetActive(false);
        return false;
    }
    return true;
}

Vec3 EmoteHop::ScaleAt(double elapsedSeconds) {
    return ValueAt(START_SCALE, Vec3{GROW_SCALE, GROW_SCALE, GROW_SCALE}, elapsedSeconds, GROW_SECONDS, EASE);
}

// One arc up and back down to where it started, the ease driving the whole flight.
Vec3 EmoteHop::PositionAt(double elapsedSeconds) {
    const float p = ValueAt(0.0f, 1.0f, elapsedSeconds, HOP_SECONDS, EASE);
    if (p == 1.0f || p == 0.0f) {
        return {};
    }
    const float within = p - std::floor(p);
    Vec3 position = engine::tween::Interpolate(Vec3{}, Vec3{}, p);
    position.y += HOP_HEIGHT * 4.0f * within * (1.0f - within);
    return position;
}

float EmoteHop::AlphaAt(double elapsedSeconds) {
    if (elapsedSeconds + EPSILON < FADE_DELAY_SECONDS) {
        return 1.0f;
    }
    return ValueAt(1.0f, 0.0f, elapsedSeconds - FADE_DELAY_SECONDS, FADE_SECONDS, EASE);
}

SpotBounce::SpotBounce(engine::Transform& bounceable, int64_t startFrame)
    : _bounceable(&bounceable), _startFrame(startFrame), _running(true) {}

bool SpotBounce::Advance(double stepSeconds, int64_t frame) {
    if (!_running || frame <= _startFrame) {
        return _running;
    }
    if (!_bounceable) {
        _running = false;
        return false;
    }
    _elapsedSeconds += stepSeconds;
    _bounceable->SetLocalScale(ScaleAt(_elapsedSeconds));
    _running = _elapsedSeconds + EPSILON < BOUNCE_END;
    return _running;
}

// The stretch and the settle run on one timeline: its place there is the elapsed share of the whole.
Vec3 SpotBounce::ScaleAt(double elapsedSeconds) {
    if (elapsedSeconds + EPSILON >= BOUNCE_END) {
        return Vec3::One();
    }
    const double at = std::clamp(elapsedSeconds / BOUNCE_END, 0.0, 1.0) * BOUNCE_END;
    if (at + EPSILON < SETTLE_START) {
        return ValueAt(SQUASH, STRETCH, at, STRETCH_SECONDS, EASE);
    }
    return ValueAt(STRETCH, Vec3::One(), at - SETTLE_START, SETTLE_SECONDS, EASE);
}

// A transform goes with its object, so a live object under an unchanged handle is still that transform's.
const engine::GameObject* KeptParent::Of(const engine::Ref<engine::Transform>& handle) {
    if (!_handle.IsSameHandle(handle)) {
        _handle = handle;
        engine::Transform* transform = handle.Get();
        _object = transform != nullptr ? &transform->GetGameObject() : nullptr;
    }
    return _object.Get();
}
