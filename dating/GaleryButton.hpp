#pragma once

#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class Galery;

// The flirt book's gallery button: it opens the shown girl's selfies once she has one.
class GaleryButton : public BrisqBehaviour {
public:
    engine::Ref<engine::Image> shadowLock;      // drawn over the button while the gallery is locked
    engine::Ref<engine::GameObject> tLimit;     // shown while locked
    engine::Ref<engine::GameObject> pastille;   // the new-selfie dot
    engine::Ref<engine::Button> button;
    engine::Ref<Galery> galery;

    void Init();  // once, by the book's Init
    void Refresh(int32_t girlIndex, bool isUnlocked);  // each time the book's details show a girl
    void OpenGalery();
    int32_t GetGirlIndex() const { return _girlIndex; }

private:
    int32_t _girlIndex = 0;
};
