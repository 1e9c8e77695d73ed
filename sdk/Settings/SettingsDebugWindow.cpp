/*
 * Runs the debug window on top of a static registry of added buttons that exists independently of
 * any window. Adding a button stores it with its owner, and the visible buttons are rebuilt from
 * the registry at once if the window is active, otherwise when it is next enabled. Init wires the
 * template's controls and adds the kit's own two inputs. OnEnable then uses a stored flag to
 * choose between the code prompt and the cheats. Handlers reach the window through a Ref, so a
 * click that comes after its destruction does nothing.
 */
#include "sdk/Settings/SettingsDebugWindow.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Templates.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/Abstracts/ADataManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/Settings/SettingManager.hpp"
#include "sdk/Settings/SettingsWindow.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"

namespace {

constexpr engine::Color CODE_COLOUR{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color WRONG_CODE_COLOUR{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color OPTION_COLOUR{0.85f, 0.85f, 0.9f, 1.0f};
constexpr engine::Color SELECTED_OPTION_COLOUR{0.55f, 0.8f, 0.55f, 1.0f};

// Direct and input buttons are kept apart, each list in the order added.
struct Registry {
    std::vector<SettingsDebugWindow::DirectDebug> direct;
    std::vector<SettingsDebugWindow::InputDebug> inputs;
};

// The static's address also serves as the key under which the teardown is registered.
Registry& Buttons() {
    static Registry registry;
    return registry;
}

// Drops the entries of destroyed owners before each use, so callers see only live ones. The
// erasing can move elements, so a reference or iterator into the lists must not be kept across
// another call.
Registry& LiveButtons() {
    std::erase_if(Buttons().direct, [](const SettingsDebugWindow::DirectDebug& b) { return !b.owner; });
    std::erase_if(Buttons().inputs, [](const SettingsDebugWindow::InputDebug& b) { return !b.owner; });
    return Buttons();
}

// Null while the kit, its setting manager, the settings window or the debug window is absent,
// which is normal when a button is added early.
SettingsDebugWindow* LiveWindow() {
    const VXManager* kit = VXManager::instance.Get();
    if (kit == nullptr || !kit->settingManager || !kit->settingManager->settingsWindow) {
        return nullptr;
    }
    return kit->settingManager->settingsWindow->debugWindow.Get();
}

// Typed text is outside input: a whole decimal number or nothing.
std::optional<float> ParseNumber(const std::string& typed) {
    // from_chars skips no whitespace, so spaces and tabs are trimmed by hand; text made of nothing
    // else counts as no number.
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const size_t last = typed.find_last_not_of(" \t");
    const char* begin = typed.data() + first;
    const char* end = typed.data() + last + 1;
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The parse must reach the end of the trimmed text: " 1.5 " gives 1.5, while "1.5s" stops at
    // the s and gives nothing. The finite test is needed because from_chars also accepts "inf" and
    // "nan".
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Wraps a window method as a click handler. The cast is unchecked, so the receiver must be a
// SettingsDebugWindow; the callers here pass *this.
engine::Handler<> Run(engine::Object& receiver, void (SettingsDebugWindow::*operation)()) {
    auto* window = static_cast<SettingsDebugWindow*>(&receiver);
    return engine::MakeHandler<>([self = engine::Ref<SettingsDebugWindow>(window), operation] {
        if (self) {
            (self.Get()->*operation)();
        }
    });
}

}  // namespace

void SettingsDebugWindow::AddDirectCustomDebug(engine::Object& owner, std::string buttonTitle,
                                               std::function<void()> onClick) {
    LiveButtons().direct.push_back({engine::Ref<engine::Object>(&owner), std::move(buttonTitle), std::move(onClick)});
    // The registry is static, so without this teardown its callbacks would stay in place for the
    // next engine run.
    engine::Engine::Current().AddTeardown(&Buttons(), &SettingsDebugWindow::Clear);
    // A hidden window needs no rebuild now, as OnEnable builds the buttons from the registry.
    if (SettingsDebugWindow* window = LiveWindow(); window != nullptr && window->IsActiveAndEnabled()) {
        window->BuildCustomButtons();
    }
}

void SettingsDebugWindow::AddInputCustomDebug(engine::Object& owner, std::string buttonTitle,
                                              std::function<void(const std::string&)> onValidate,
                                              CurrentValueSetter currentValue) {
    LiveButtons().inputs.push_back(
        {engine::Ref<engine::Object>(&owner), std::move(buttonTitle), std::move(onValidate), std::move(currentValue)});
    engine::Engine::Current().AddTeardown(&Buttons(), &SettingsDebugWindow::Clear);
    if (SettingsDebugWindow* window = LiveWindow(); window != nullptr && window->IsActiveAndEnabled()) {
        window->BuildCustomButtons();
    }
}

// Returns the registry's own list, not a copy: a later add, Clear or purge of dead owners changes
// it under the caller.
const std::vector<SettingsDebugWindow::DirectDebug>& SettingsDebugWindow::GetDirectCustomDebugs() {
    return LiveButtons().direct;
}

const std::vector<SettingsDebugWindow::InputDebug>& SettingsDebugWindow::GetInputCustomDebugs() {
    return LiveButtons().inputs;
}

bool SettingsDebugWindow::Press(const std::string& title) {
    // a button's action may add buttons: find it first, then run a copy
    for (const DirectDebug& b : LiveButtons().direct) {
        // An entry with the right title but no action is passed over, and the search goes on to
        // later ones.
        if (b.title == title && b.action) {
            const std::function<void()> action = b.action;
            action();
            return true;
        }
    }
    return false;
}

void SettingsDebugWindow::Clear() {
    Buttons().direct.clear();
    Buttons().inputs.clear();
}

// Each control is wired only if the template supplied it. Handlers are added to those already
// present and AddKitInputs appends its entries again, so this must run once per window.
void SettingsDebugWindow::Init() {
    if (bClose) {
        bClose->onClick.Add(Run(*this, &SettingsDebugWindow::Hide));
    }
    if (bPwdCancel) {
        bPwdCancel->onClick.Add(Run(*this, &SettingsDebugWindow::Hide));
    }
    if (pwdInput) {
        // Typing after a wrong code puts the normal colour back, undoing the red set by
        // ValidatePassword.
        pwdInput->onValueChanged.Add(engine::MakeHandler<const std::string&>(
            [self = engine::Ref<SettingsDebugWindow>(this)](const std::string&) {
                if (self && self->pwdInput && self->pwdInput->textComponent) {
                    self->pwdInput->textComponent->color = CODE_COLOUR;
                }
            }));
        pwdInput->onSubmit.Add(engine::MakeHandler<const std::string&>(
            [self = engine::Ref<SettingsDebugWindow>(this)](const std::string&) {
                if (self) {
                    self->ValidatePassword();
                }
            }));
    }
    if (bPwdOk) {
        bPwdOk->onClick.Add(Run(*this, &SettingsDebugWindow::ValidatePassword));
    }
    if (bMaxDebugger) {
        // The kit and network are looked up at the click, not now, since the network may not exist
        // yet when the window is set up.
        bMaxDebugger->onClick.Add(engine::MakeHandler<>([] {
            const VXManager* kit = VXManager::instance.Get();
            if (kit != nullptr && kit->adsManager && kit->adsManager->GetNetwork() != nullptr) {
                kit->adsManager->GetNetwork()->ShowMediationDebugger();
            }
        }));
    }
    SetUpAbChoice();
    if (bInputCancel) {
        bInputCancel->onClick.Add(engine::MakeHandler<>([self = engine::Ref<SettingsDebugWindow>(this)] {
            if (self && self->customInputWindow) {
                self->customInputWindow->SetActive(false);
            }
        }));
    }
    if (bInputOk) {
        bInputOk->onClick.Add(Run(*this, &SettingsDebugWindow::ValidateInput));
    }
    AddKitInputs();
}

bool SettingsDebugWindow::IsPasswordValid() const {
    const VXManager* kit = VXManager::instance.Get();
    return pwdInput && kit != nullptr && pwdInput->GetText() == kit->vxConfig.gameVxId;
}

// The stored flag picks exactly one of the two views, and both input popups start closed whatever
// state they were left in. The buttons are rebuilt because adds made while the window was hidden
// only reached the registry.
void SettingsDebugWindow::OnEnable() {
    const bool opened = VXDataManager::GetDebugWindowOpened();
    if (pwdPopup) {
        pwdPopup->SetActive(!opened);
    }
    if (cheatsWindow) {
        cheatsWindow->SetActive(opened);
    }
    if (abInputWindow) {
        abInputWindow->SetActive(false);
    }
    if (customInputWindow) {
        customInputWindow->SetActive(false);
    }
    BuildCustomButtons();
}

// Deactivates the whole object, so showing it again goes through OnEnable.
void SettingsDebugWindow::Hide() { GetGameObject().SetActive(false); }

void SettingsDebugWindow::ShowCheats() {
    if (pwdPopup) {
        pwdPopup->SetActive(false);
    }
    if (cheatsWindow) {
        cheatsWindow->SetActive(true);
    }
}

void SettingsDebugWindow::ValidatePassword() {
    if (IsPasswordValid()) {
        // Stored, so later openings go straight to the cheats without asking for the code.
        VXDataManager::SetDebugWindowOpened(true);
        ShowCheats();
    } else if (pwdInput && pwdInput->textComponent) {
        pwdInput->textComponent->color = WRONG_CODE_COLOUR;
    }
}

// Without a kit or any samples the choice button is disabled and _abNames stays empty, a state
// that ChooseAb refuses.
void SettingsDebugWindow::SetUpAbChoice() {
    const VXManager* kit = VXManager::instance.Get();
    if (kit == nullptr || kit->vxConfig.ABSamples.empty()) {
        if (bChooseAB) {
            bChooseAB->interactable = false;
        }
        return;
    }
    // With the samples "a" and "b" the names are control, a, b, so index 0 is the control group
    // and the configured samples start at 1.
    _abNames = {"control"};
    _abNames.insert(_abNames.end(), kit->vxConfig.ABSamples.begin(), kit->vxConfig.ABSamples.end());
    if (abDropdown && engine::Templates::Has(pfDebugButton)) {
        for (size_t i = 0; i < _abNames.size(); ++i) {
            engine::GameObject* option = engine::Templates::Instantiate(pfDebugButton, abDropdown.Get());
            auto* button = option != nullptr ? option->GetComponent<engine::Button>() : nullptr;
            if (button == nullptr) {
                continue;
            }
            if (auto* caption = option->GetComponentInChildren<engine::Text>(true)) {
                caption->text = _abNames[i];
            }
            // Removes handlers that came with the template, so a click runs only the one added
            // next.
            button->onClick.Clear();
            // Captures the index into _abNames by value, which SelectAb expects.
            button->onClick.Add(engine::MakeHandler<>([self = engine::Ref<SettingsDebugWindow>(this), i] {
                if (self) {
                    self->SelectAb(i);
                }
            }));
            _abOptions.emplace_back(button);
        }
    }
    // Comes after the options are built, so that the control option is highlighted from the start.
    SelectAb(0);
    if (bChooseAB) {
        bChooseAB->onClick.Add(engine::MakeHandler<>([self = engine::Ref<SettingsDebugWindow>(this)] {
            if (self && self->abInputWindow) {
                self->abInputWindow->SetActive(true);
            }
        }));
    }
    if (bAbCancel) {
        bAbCancel->onClick.Add(engine::MakeHandler<>([self = engine::Ref<SettingsDebugWindow>(this)] {
            if (self && self->abInputWindow) {
                self->abInputWindow->SetActive(false);
            }
        }));
    }
    if (bAbOk) {
        bAbOk->onClick.Add(Run(*this, &SettingsDebugWindow::ChooseAb));
    }
}

void SettingsDebugWindow::SelectAb(size_t index) {
    // An index past the names falls back to 0. This only records and colours the choice; nothing
    // is stored until ChooseAb.
    _abSelected = index < _abNames.size() ? index : 0;
    for (size_t i = 0; i < _abOptions.size(); ++i) {
        if (engine::Button* option = _abOptions[i].Get()) {
            if (auto* image = option->GetGameObject().GetComponent<engine::Image>()) {
                image->color = i == _abSelected ? SELECTED_OPTION_COLOUR : OPTION_COLOUR;
            }
        }
    }
}

void SettingsDebugWindow::ChooseAb() {
    VXManager* kit = VXManager::instance.Get();
    // The index test also covers an empty name list, where _abSelected is 0 and the size is 0.
    if (kit == nullptr || !kit->abTestingManager || _abSelected >= _abNames.size()) {
        return;
    }
    const std::string sample = kit->abTestingManager->ConvertSample(_abNames[_abSelected], false);
    Orvexa::ADataManager::DeleteAll(true);
    // Must follow DeleteAll, which would otherwise wipe the new sample along with the rest of the
    // store.
    VXDataManager::SetPlayerSample(sample);
    // on disk before the quit: the next launch must start from this store whatever the quit does
    Orvexa::ADataManager::ForceSave();
    engine::Log::Info("[Vexkit] A/B sample {} chosen: the store is wiped and the game quits", sample);
    engine::Engine::Current().RequestQuit();
}

// The entries belong to this window's game object, so they leave the registry once that object is
// destroyed. Their callbacks capture nothing and look up the kit when they run.
void SettingsDebugWindow::AddKitInputs() {
    AddInputCustomDebug(
        GetGameObject(), std::string(INTERSTITIAL_DELAY_TITLE),
        [](const std::string& typed) {
            const VXManager* kit = VXManager::instance.Get();
            const std::optional<float> value = ParseNumber(typed);
            // Text that is no number leaves the override as it was. A negative number is accepted
            // and stored.
            if (value && kit != nullptr && kit->adsManager) {
                kit->adsManager->delayInterstitialOverride = *value;
            }
        },
        [] {
            const VXManager* kit = VXManager::instance.Get();
            if (kit == nullptr || !kit->adsManager) {
                return std::string();
            }
            const float delay = kit->adsManager->delayInterstitialOverride;
            // A negative override means none is set: with a configured interval of 30, an override
            // of -1 shows 30, while an override of 0 shows 0.
            return fmt::format("{}", delay >= 0.0f ? delay : kit->vxConfig.InterstitialInterval);
        });
    AddInputCustomDebug(
        GetGameObject(), std::string(TIMESCALE_TITLE),
        [](const std::string& typed) {
            const std::optional<float> value = ParseNumber(typed);
            if (!value) {
                return;
            }
            // Zero passes this test and is applied; only values below it are refused.
            if (*value < 0.0f) {
                engine::Log::Warning("[Vexkit] a time scale of {} is below 0; kept {}", *value, engine::Time::timeScale());
                return;
            }
            engine::Time::SetTimeScale(*value);
        },
        [] { return fmt::format("{}", engine::Time::timeScale()); });
}

void SettingsDebugWindow::OpenInput(const InputDebug& input) {
    // Copied, so confirming still works if the registry entry goes away while the popup is open.
    _currentInputAction = input.onValidate;
    if (customInput) {
        // An input added without a current value opens with an empty field. The text is set
        // without notifying, so filling it in does not count as typing.
        customInput->SetTextWithoutNotify(input.currentValue ? input.currentValue() : std::string());
    }
    if (customInputWindow) {
        customInputWindow->SetActive(true);
    }
}

void SettingsDebugWindow::ValidateInput() {
    if (_currentInputAction && customInput) {
        // Runs a copy because the action could lead to OpenInput, which replaces
        // _currentInputAction and would destroy the function while it is running.
        const std::function<void(const std::string&)> action = _currentInputAction;
        action(customInput->GetText());
    }
    // The popup closes even when the action turned the text down, since actions report no result.
    if (customInputWindow) {
        customInputWindow->SetActive(false);
    }
}

// Throws away the buttons built last time and creates the whole set again, inputs first and then
// direct ones, each group in the order added.
void SettingsDebugWindow::BuildCustomButtons() {
    for (const engine::Ref<engine::Button>& button : _customButtons) {
        if (button) {
            button->GetGameObject().SetActive(false);  // out of the layout now; gone at the frame's end
            engine::Destroy(&button->GetGameObject());
        }
    }
    // Emptied before the new buttons are made, because CreateButton appends to the same list.
    _customButtons.clear();
    const Registry& registry = LiveButtons();
    for (const InputDebug& input : registry.inputs) {
        if (engine::Button* button = CreateButton(input.title)) {
            // Keeps the owner and title rather than a pointer to the entry, since the registry's
            // vectors move their elements as buttons come and go. The click searches again; if one
            // owner added the same title twice, both buttons open the first entry.
            button->onClick.Add(engine::MakeHandler<>(
                [self = engine::Ref<SettingsDebugWindow>(this), owner = input.owner, title = input.title] {
                    if (!self || !owner) {
                        return;
                    }
                    for (const InputDebug& live : LiveButtons().inputs) {
                        if (live.owner == owner && live.title == title) {
                            self->OpenInput(live);
                            return;
                        }
                    }
                }));
        }
    }
    for (const DirectDebug& direct : registry.direct) {
        if (engine::Button* button = CreateButton(direct.title)) {
            // The action is copied into the handler, so no search is needed at the click. The
            // owner is still tested, because the button can stay on screen after its owner is
            // destroyed.
            button->onClick.Add(engine::MakeHandler<>([owner = direct.owner, action = direct.action] {
                if (owner && action) {
                    action();
                }
            }));
        }
    }
}

// Returns null when the content parent, the template or its Button is absent, and callers then
// leave that entry out of the window.
engine::Button* SettingsDebugWindow::CreateButton(const std::string& buttonTitle) {
    if (!cheatsContent || !engine::Templates::Has(pfDebugButton)) {
        return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(pfDebugButton, cheatsContent.Get());
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    // Clears what the template brought along; the caller adds the real handler to the returned
    // button.
    button->onClick.Clear();
    if (auto* caption = object->GetComponentInChildren<engine::Text>(true)) {
        caption->text = buttonTitle;
    }
    // Recorded so that the next BuildCustomButtons can find and destroy it.
    _customButtons.emplace_back(button);
    return button;
}
