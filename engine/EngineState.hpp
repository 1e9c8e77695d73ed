#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/Device.hpp"
#include "engine/Ref.hpp"
#include "engine/Screen.hpp"
#include "engine/Templates.hpp"

namespace engine {

namespace camera {
class Camera;
}
namespace net {
class WebClient;
}

// The process state that lives for one run and goes with its engine: the statics the game reads it through
// (Random, Templates, Device, Screen, the main camera) find it in the current engine, so a new run starts
// from defaults.
struct EngineState {
    struct ScreenSize {
        int width = static_cast<int>(Screen::REFERENCE_WIDTH);
        int height = static_cast<int>(Screen::REFERENCE_HEIGHT);
        float dpi = 160.0f;
    };

    std::mt19937_64 random{0};
    std::map<std::string, Templates::Builder, std::less<>> templates;
    Device::Info device;
    ScreenSize screen;
    std::unique_ptr<net::WebClient> webClient;  // made at the first request of the run
    int qualityLevel = 3;  // QualitySettings: everything drawn until the game chooses
    Ref<camera::Camera> mainCamera;  // the world is drawn through it
};

}  // namespace engine
