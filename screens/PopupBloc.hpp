#pragma once

#include <string>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Sprite.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One message bubble of the popup service, pooled: it grows in, stays, shrinks away and frees itself.
class PopupBloc : public BrisqBehaviour {
public:
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr float SHOWN_SECONDS = 4.0f;  // from its activation to the start of the shrink
    static constexpr float SHRINK_SECONDS = 1.0f;

    void Launch(const std::string& message, engine::Color textColor, const engine::Sprite& sprite);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;  // shown only with a sprite

protected:
    void OnEnable() override;  // every activation starts a new life

private:
    engine::Routine Life();
};
