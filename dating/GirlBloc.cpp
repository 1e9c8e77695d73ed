/*
 * Draws one girl's card from her index and her stored level. Init fixes the index and portrait and
 * has to come first; Refresh then reads the level again for the colour and sets the name, which
 * Init leaves alone.
 */
#include "dating/GirlBloc.hpp"

#include <string>

#include "dating/BookTexts.hpp"
#include "engine/ui/Image.hpp"
#include "framework/DataManager.hpp"
#include "framework/StoreKeys.hpp"
#include "road/CheckpointColors.hpp"

void GirlBloc::Init(int32_t girlIndex) {
    _index = girlIndex;
    Colorize();
    if (picture) {
        picture->sprite = booktexts::NamedSprite("GIRL_" + std::to_string(girlIndex));
    }
}

void GirlBloc::Refresh() {
    Colorize();
    booktexts::SetGirlName(tName, _index);
}

void GirlBloc::Colorize() {
    // the level comes from the store: one outside the palette takes its neutral colour
    const engine::Color color = CheckpointColors::ForLevel(dataManager()->GetInt(keys::GirlLevelKey(_index), 0));
    for (const engine::Ref<engine::Image>& image : coloredImages) {
        if (image) {
            image->color = color;
        }
    }
}
