#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "sdk/BaseManager.hpp"

class SettingsWindow;

// Creates the kit's settings window, from the configured replacement template or the kit's own, and shows it.
class SettingManager : public BaseManager {
public:
    static constexpr std::string_view DEFAULT_WINDOW_TEMPLATE = "Vexkit/SettingsWindow";

    int GetExecutionOrder() const override { return -10; }

    void Show();

    std::string defaultWindowTemplate = std::string(DEFAULT_WINDOW_TEMPLATE);  // set in the template
    engine::Ref<SettingsWindow> settingsWindow;

protected:
    void OnCreate() override;
};
