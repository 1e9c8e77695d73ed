#pragma once

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
}

// The buildings menu of the game screen. Until the buildings come it is an empty panel that opens and
// closes, and there is nothing to collect.
class MenuBuildings : public BrisqBehaviour {
public:
    void Init();  // once, at the game screen's first frame
    void Open();
    void Close();
    void Collect();

    engine::Ref<engine::Button> bClose;
};
