#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

// The kit's hidden debug window, behind an access code asked once per install: the mediation debugger, the
// A/B sample choice (which wipes the store and quits), and buttons that the kit and the game add: direct ones
// that run an action, and input ones that open a text input filled with the current value.
// Each added button belongs to the object that added it and goes with it, so a scene built again does not
// leave the buttons of its dead copy in front of its own.
class SettingsDebugWindow : public engine::Behaviour {
public:
    using CurrentValueSetter = std::function<std::string()>;

    struct DirectDebug {
        engine::Ref<engine::Object> owner;
        std::string title;
        std::function<void()> action;
    };
    struct InputDebug {
        engine::Ref<engine::Object> owner;
        std::string title;
        std::function<void(const std::string&)> onValidate;
        CurrentValueSetter currentValue;
    };

    static constexpr std::string_view INTERSTITIAL_DELAY_TITLE = "Change Interstitial Delay";
    static constexpr std::string_view TIMESCALE_TITLE = "Change Timescale";

    static void AddDirectCustomDebug(engine::Object& owner, std::string buttonTitle, std::function<void()> onClick);
    static void AddInputCustomDebug(engine::Object& owner, std::string buttonTitle,
                                    std::function<void(const std::string&)> onValidate,
                                    CurrentValueSetter currentValue = {});
    static const std::vector<DirectDebug>& GetDirectCustomDebugs();  // the live owners' buttons, in order added
    static const std::vector<InputDebug>& GetInputCustomDebugs();
    static bool Press(const std::string& title);  // runs the first live direct button of that title
    static void Clear();  // at the end of its engine's run: no button outlives the run

    void Init();
    bool IsPasswordValid() const;  // the typed code is the game's kit id

    // Set in the template.
    engine::Ref<engine::GameObject> pwdPopup;
    engine::Ref<engine::InputField> pwdInput;
    engine::Ref<engine::Button> bPwdCancel;
    engine::Ref<engine::Button> bPwdOk;
    engine::Ref<engine::GameObject> cheatsWindow;
    engine::Ref<engine::Button> bClose;
    std::string pfDebugButton;  // template path of an added button
    engine::Ref<engine::GameObject> cheatsContent;
    engine::Ref<engine::Button> bMaxDebugger;
    engine::Ref<engine::Button> bChooseAB;
    engine::Ref<engine::GameObject> abInputWindow;
    engine::Ref<engine::GameObject> abDropdown;  // one option button a sample, "control" first
    engine::Ref<engine::Button> bAbCancel;
    engine::Ref<engine::Button> bAbOk;
    engine::Ref<engine::GameObject> customInputWindow;
    engine::Ref<engine::InputField> customInput;
    engine::Ref<engine::Button> bInputCancel;
    engine::Ref<engine::Button> bInputOk;

    // What a tester sees, for the window and its tests.
    const std::vector<engine::Ref<engine::Button>>& GetCustomButtons() const { return _customButtons; }
    const std::vector<engine::Ref<engine::Button>>& GetAbOptions() const { return _abOptions; }
    size_t GetAbSelected() const { return _abSelected; }
    const std::vector<std::string>& GetAbNames() const { return _abNames; }

protected:
    void OnEnable() override;

private:
    void Hide();
    void ShowCheats();
    void ValidatePassword();
    void SetUpAbChoice();
    void SelectAb(size_t index);
    void ChooseAb();
    void AddKitInputs();
    void OpenInput(const InputDebug& input);
    void ValidateInput();
    void BuildCustomButtons();
    engine::Button* CreateButton(const std::string& buttonTitle);

    std::function<void(const std::string&)> _currentInputAction;
    std::vector<engine::Ref<engine::Button>> _customButtons;
    std::vector<engine::Ref<engine::Button>> _abOptions;
    std::vector<std::string> _abNames;
    size_t _abSelected = 0;
};
