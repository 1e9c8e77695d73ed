#pragma once

#include "engine/GameObject.hpp"

class MenuLanguage;

namespace scene {

// The language menu under `canvas` (hidden), with one flag button per language, and its opener on `screen`.
MenuLanguage* BuildLanguageMenu(engine::GameObject& canvas, engine::GameObject& screen);

}  // namespace scene
