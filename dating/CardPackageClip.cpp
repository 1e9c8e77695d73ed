#include "dating/CardPackageClip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace {

constexpr float TEAR_START = 0.7f;  // seconds into the clip when the corner starts to go

}  // namespace

void CardPackageClip::OnEnable() {
    _seconds = 0.0f;
    _revealed = false;
    if (package) {
        package->SetLocalScale({1.0f, 1.0f, 1.0f});
        package->GetGameObject().SetActive(true);
    }
    if (corner) {
        corner->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void CardPackageClip::Update() {
    _seconds += engine::Time::deltaTime();
    const float t = std::min(_seconds / REVEAL_SECONDS, 1.0f);
    if (package) {
        // a growing throb: the package is about to burst
        const float throb = 1.0f + 0.06f * t * std::sin(_seconds * 30.0f);
        package->SetLocalScale({throb, throb, 1.0f});
    }
    if (corner && _seconds > TEAR_START) {
        const float tear = (_seconds - TEAR_START) / (REVEAL_SECONDS - TEAR_START);
        corner->SetLocalPosition({180.0f * tear, 260.0f * tear, 0.0f});
    }
    if (!_revealed && _seconds >= REVEAL_SECONDS) {
        _revealed = true;
        if (package) {
            package->GetGameObject().SetActive(false);  // burst: the cards take its place
        }
        onReveal.Invoke();
    }
}
