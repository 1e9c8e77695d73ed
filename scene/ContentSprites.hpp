#pragma once

class AssetsManager;

namespace scene {

// Adds the game's pictures to the named sprite table, as the content index "Sprites/Sprites" lists them
// (made by tools/pictures). Each is read from its file at its first lookup, at the size the index gives.
void AddContentSprites(AssetsManager& assets);
// Gives the assets manager the selfies that have a clip, as the content list "Videos/VideoEntries" names them.
void AddVideoEntries(AssetsManager& assets);

}  // namespace scene
