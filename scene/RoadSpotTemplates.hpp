#pragma once

namespace scene {

// Registers the pooled templates of the flirt spots: "Elements/checkpointPrefab" (a spot beside the road)
// and the pieces it sets off, "UI/EmoteEffect" (an emote) and "UI/TextPopup" (a floating amount).
void RegisterSpotTemplates();

}  // namespace scene
