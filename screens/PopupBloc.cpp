/*
 * Shows one message that grows in, stays and shrinks away. Launch fills in the content and
 * activates the object; the activation starts the routine that later shrinks it and switches it
 * off.
 */
#include "screens/PopupBloc.hpp"

#include "engine/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

void PopupBloc::Launch(const std::string& message, engine::Color textColor, const engine::Sprite& sprite) {
    if (text) {
        text->color = textColor;
        text->text = message;
    }
    if (image) {
        image->sprite = sprite;
        image->GetGameObject().SetActive(static_cast<bool>(sprite));
    }
    engine::Transform& transform = GetTransform();
    // A leftover scale tween of an earlier use would fight the new growth over the same Y scale.
    engine::tween::KillByTarget(engine::Ref<engine::Transform>(&transform));
    transform.SetLocalScale({1.0f, 0.0f, 1.0f});
    GetGameObject().SetActive(true);
    engine::tween::ScaleYTo(&transform, 1.0f, GROW_SECONDS);
}

void PopupBloc::OnEnable() { StartRoutine(Life()); }

engine::Routine PopupBloc::Life() {
    // The wait includes the growth, so the bubble stands at full size for about 4 - 0.25 = 3.75 s.
    co_await engine::WaitForSeconds{SHOWN_SECONDS};
    engine::tween::ScaleYTo(&GetTransform(), 0.0f, SHRINK_SECONDS)
        .OnComplete([self = engine::Ref<PopupBloc>(this)] {
            if (self) {
                self->GetGameObject().SetActive(false);  // back in the pool
            }
        });
}
