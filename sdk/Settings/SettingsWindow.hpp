#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class LangSelector;
class SettingsDebugWindow;
class VXManager;

// The kit's settings window: close buttons, the data-privacy button, the kit's language list, and the version
// line, whose double tap opens the debug window.
class SettingsWindow : public engine::Behaviour {
public:
    static constexpr double DOUBLE_TAP_SECONDS = 0.3;  // real time between the two taps on the version line

    void Init();
    void Show();
    std::string GetVersionText() const;

    // Set in the template.
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Button> bCloseBlackBG;
    engine::Ref<engine::Button> bDataPrivacy;
    engine::Ref<engine::GameObject> buttonsParent;
    engine::Ref<engine::GameObject> panelBts;
    engine::Ref<engine::Button> bLang;
    engine::Ref<engine::Image> iLang;
    engine::Ref<engine::GameObject> langsContent;
    std::string langSelectorTemplate;  // template path of one flag of the list
    std::vector<engine::Ref<LangSelector>> langSelectors;
    int langColumns = 6;             // the list is a grid filled row by row from the top left
    float langCellWidth = 150.0f;    // canvas units
    float langCellHeight = 110.0f;
    engine::Ref<engine::Text> tVersion;
    engine::Ref<engine::Button> bVersion;
    engine::Ref<SettingsDebugWindow> debugWindow;

protected:
    void Awake() override;

private:
    void Hide();
    void InitLanguages();
    void PlaceInGrid(engine::GameObject& flag, size_t index) const;
    void ShowLanguages();
    void OnLanguageChosen();
    void TapVersion();

    double _versionLastClick = -1.0e9;  // real seconds; far back, so a first tap is never a double tap
    engine::Ref<VXManager> vxManager;
};
