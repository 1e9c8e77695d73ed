/*
 * Registers itself with the kit, then builds the settings window under its own object when
 * created. A configured replacement template is used only if the override is switched on, named
 * and known to the engine; otherwise defaultWindowTemplate is used.
 */
#include "sdk/Settings/SettingManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Templates.hpp"
#include "sdk/Settings/SettingsWindow.hpp"
#include "sdk/VXManager.hpp"

void SettingManager::OnCreate() {
    VXManager* kit = vxManager();
    if (kit != nullptr) {
        kit->settingManager = this;
    }
    std::string path = defaultWindowTemplate;
    if (kit != nullptr && kit->vxConfig.overrideSettingsWindow && !kit->vxConfig.settingsWindowTemplate.empty()) {
        if (engine::Templates::Has(kit->vxConfig.settingsWindowTemplate)) {
            path = kit->vxConfig.settingsWindowTemplate;
        } else {
            VXConfig::LogWarning(" no settings window template '" + kit->vxConfig.settingsWindowTemplate +
                                 "', using the kit's own");
        }
    }
    engine::GameObject* window = engine::Templates::Instantiate(path, &GetGameObject());
    SettingsWindow* settings = window != nullptr ? window->GetComponent<SettingsWindow>() : nullptr;
    // A failed instantiation and a template without the component both end here; settingsWindow
    // stays empty and Show then does nothing.
    if (settings == nullptr) {
        engine::Log::Error("[Vexkit] the settings window template '{}' has no SettingsWindow; no settings window", path);
        return;
    }
    // Stored before Init, because the debug window's static methods look for the live window
    // through this reference.
    settingsWindow = settings;
    settings->Init();
}

void SettingManager::Show() {
    if (settingsWindow) {
        settingsWindow->Show();
    }
}
