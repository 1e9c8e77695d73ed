#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
class Engine;
class Image;
class Text;
}  // namespace engine

// Counts the taps on the demo button and shows them.
class DemoCounter : public engine::Behaviour {
public:
    void CountTap();
    int GetTaps() const { return _taps; }

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> ring;  // fills a tenth per tap

private:
    int _taps = 0;
};

// The engine's small demo scene, shown until the game scene exists: a title, a button and a tap counter.
struct DemoScene {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> counter;
    engine::Ref<DemoCounter> counting;
};

DemoScene BuildDemoScene(engine::Engine& engine);
