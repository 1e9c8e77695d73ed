#pragma once

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The flirt book of the game screen. Until the book itself comes it is an empty panel that opens and
// closes, with the badge of the book button hidden.
class FlirtBook : public BrisqBehaviour {
public:
    void Init();  // once, at the game screen's first frame
    void Reset();  // at every map load
    void Open();
    void CloseBook();
    void CheckPastille();  // the badge on the book button

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::GameObject> pastille;  // the book button's badge
};
