#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The kit's debug window: the buttons the game adds to it. Each button belongs to the object that added it
// and goes with it, so a scene built again does not leave the buttons of its dead copy in front of its own.
class SettingsDebugWindow {
public:
    struct DirectDebug {
        engine::Ref<engine::Object> owner;
        std::string title;
        std::function<void()> action;
    };

    static void AddDirectCustomDebug(engine::Object& owner, std::string title, std::function<void()> action);
    static const std::vector<DirectDebug>& GetDirectCustomDebugs();  // the live owners' buttons, in order added
    static bool Press(const std::string& title);  // runs the first live button of that title
    static void Clear();  // at the end of its engine's run: no button outlives the run
};
