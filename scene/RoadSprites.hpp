#pragma once

#include <cstdint>

#include "engine/render/Sprite.hpp"

class AssetsManager;

namespace scene {

constexpr int32_t GIRL_PORTRAIT_COUNT = 30;  // one per girl that can be drawn after a rebirth
constexpr int32_t EMOTE_COUNT = 12;          // one per girl level, 0..11

// Adds the sprites of the road to the named table: "GIRL_<g>" (a portrait per girl, each with her own
// colours, hair and details) and "EMOTE_<level>" (a face that grows fonder with the level). Drawn by us,
// once per process; every call adds the same pictures.
void AddRoadSprites(AssetsManager& assets);

engine::Sprite GirlPortrait(int32_t girl);  // none outside 0..GIRL_PORTRAIT_COUNT-1
engine::Sprite Emote(int32_t level);        // none outside 0..EMOTE_COUNT-1

}  // namespace scene
