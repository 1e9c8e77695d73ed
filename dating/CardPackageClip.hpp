#pragma once

#include "engine/Action.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

// The package's opening clip: while enabled, the package swells and its corner tears off; at REVEAL_SECONDS
// the package is gone and the clip's event fires once. Enabling it plays the clip from its start.
class CardPackageClip : public engine::Behaviour {
public:
    static constexpr float REVEAL_SECONDS = 1.2f;

    engine::Ref<engine::Transform> package;  // the whole package, swelling
    engine::Ref<engine::Transform> corner;   // flies off before the reveal
    engine::Action<> onReveal;               // the clip's event

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _seconds = 0.0f;
    bool _revealed = false;
};
