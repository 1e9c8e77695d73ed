#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
}

// A rate panel that opens the game's page in the app store; only the home menu, never seen, opens it.
class MenuRating : public AMenu {
public:
    engine::Ref<engine::Button> bRating;
    engine::Ref<engine::Button> bClose;
    std::string storePageUrl;  // a setting of the build

protected:
    void Start() override;

private:
    void OpenStorePage();
};
