#pragma once

#include <functional>
#include <string>
#include <vector>

// The kit's debug window: the buttons the game adds to it.
class SettingsDebugWindow {
public:
    struct DirectDebug {
        std::string title;
        std::function<void()> action;
    };

    static void AddDirectCustomDebug(std::string title, std::function<void()> action);
    static const std::vector<DirectDebug>& GetDirectCustomDebugs();
    static bool Press(const std::string& title);  // runs the first button of that title
    static void ClearForTests();
};
