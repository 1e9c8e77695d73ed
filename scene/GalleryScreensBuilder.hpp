#pragma once

#include "engine/GameObject.hpp"

class Galery;
class MenuGame;

namespace scene {

// The pooled rows and icons of the gallery and its comments: "UI/HeartLike", "UI/ThumbDislike",
// "UI/MessageBloc", "UI/IconSelection".
void RegisterGalleryTemplates();
// The selfie gallery with its clip player, the comments screen and the profile menu, hidden.
Galery* BuildGallery(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
