/*
 * Fills one row with an icon's picture and name and runs the stored action on a click.
 */
#include "dating/IconSelection.hpp"

#include "dating/MenuProfil.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

void IconSelection::Init(const SpriteIcon& spriteIcon, std::function<void()> action) {
    if (tName) {
        tName->text = spriteIcon.name;
    }
    if (icon) {
        icon->sprite = spriteIcon.sprite;
    }
    _action = std::move(action);
}

void IconSelection::OnCreate() {
    if (bSelection) {
        // The action is looked up at click time, so a later Init replaces it without adding a
        // second handler.
        bSelection->onClick.Add(engine::MakeHandler([self = engine::Ref<IconSelection>(this)] {
            if (self && self->_action) {
                self->_action();
            }
        }));
    }
}
