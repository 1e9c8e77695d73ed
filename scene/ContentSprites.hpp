#pragma once

class AssetsManager;

namespace scene {

// Adds the game's pictures to the named sprite table, as the content index "Sprites/Sprites" lists them
// (made by tools/pictures). Each is read from its file at its first lookup, at the size the index gives.
void AddContentSprites(AssetsManager& assets);

}  // namespace scene
