#pragma once

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

// Caps the width of a game-screen button that a wide screen's layout stretched.
class ResponsiveButtonLimit : public BrisqBehaviour {
public:
    void Refresh();  // narrows the button to maxWidth, keeping its anchors; a narrower one stays

    engine::Ref<engine::RectTransform> button;
    float maxWidth = 200.0f;  // canvas units
};
