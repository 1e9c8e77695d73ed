/*
 * Drives a settings panel that switches between a page of buttons and a grid of language flags.
 * Awake caches the kit and hides the window, so it has to run before Init, which wires the buttons
 * and builds the grid from the kit's language tables. Show opens the window on the button page,
 * and the tap handlers then swap the two pages or hide the window. Unset template references are
 * tested before use, so a template may leave parts out.
 */
#include "sdk/Settings/SettingsWindow.hpp"

#include "engine/Action.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/I18n/I18nManager.hpp"
#include "sdk/I18n/I18nResourcesManager.hpp"
#include "sdk/I18n/LangSelector.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"
#include "sdk/VXConfig.hpp"
#include "sdk/VXManager.hpp"

namespace {

// The handler holds a Ref, not a bare pointer, and tests it at each tap: a click arriving after
// the window is gone does nothing.
engine::Handler<> Run(SettingsWindow& window, void (SettingsWindow::*operation)()) {
    return engine::MakeHandler<>([self = engine::Ref<SettingsWindow>(&window), operation] {
        if (self) {
            (self.Get()->*operation)();
        }
    });
}

}  // namespace

void SettingsWindow::Awake() {
    vxManager = VXManager::instance;
    GetGameObject().SetActive(false);
}

// Call it once per window: each call adds the click handlers again and builds another set of
// flags.
void SettingsWindow::Init() {
    InitLanguages();
    if (bClose) {
        bClose->onClick.Add(Run(*this, &SettingsWindow::Hide));
    }
    if (bCloseBlackBG) {
        bCloseBlackBG->onClick.Add(Run(*this, &SettingsWindow::Hide));
    }
    if (bDataPrivacy) {
        bDataPrivacy->onClick.Add(engine::MakeHandler<>([] {
            const VXManager* kit = VXManager::instance.Get();
            if (kit != nullptr && kit->adsManager) {
                kit->adsManager->DisplayGDPR();
            }
        }));
    }
    if (bVersion) {
        bVersion->onClick.Add(Run(*this, &SettingsWindow::TapVersion));
    }
    if (panelBts && bLang) {
        // Reads the flag that InitLanguages has just set, which is why that call comes first.
        // IsActiveSelf looks at the button's own state, so the window being hidden since Awake
        // does not matter.
        panelBts->SetActive(bLang->GetGameObject().IsActiveSelf());
    }
    if (debugWindow) {
        debugWindow->Init();
    }
}

void SettingsWindow::Show() {
    // written at each show, not at creation: the line must not draw the player's sample before the game asks
    if (tVersion) {
        tVersion->text = GetVersionText();
    }
    GetGameObject().SetActive(true);
    // Back to the button page each time, even if the window was closed while the language grid was
    // open.
    if (buttonsParent) {
        buttonsParent->SetActive(true);
    }
    if (langsContent) {
        langsContent->SetActive(false);
    }
}

// With application version 1.4 and player sample B the line starts with "v1.4  sdk", goes on with
// the kit's version and ends in " (B)". Without a kit, an A/B manager or a sample, the bracketed
// part is left out.
std::string SettingsWindow::GetVersionText() const {
    std::string text =
        "v" + engine::Device::Get().applicationVersion + "  sdk" + std::string(VXConfig::VERSION);
    const VXManager* kit = vxManager.Get();
    if (kit != nullptr && kit->abTestingManager) {
        const std::string sample = kit->abTestingManager->GetPlayerSample();
        if (!sample.empty()) {
            text += " (" + sample + ")";
        }
    }
    return text;
}

void SettingsWindow::Hide() { GetGameObject().SetActive(false); }

void SettingsWindow::InitLanguages() {
    const VXManager* kit = vxManager.Get();
    I18nManager* languages = kit != nullptr ? kit->i18nManager.Get() : nullptr;
    const I18nResourcesManager* tables = languages != nullptr ? languages->i18NResourcesManager.Get() : nullptr;
    // A missing kit, language manager or table set counts as zero languages, so one number decides
    // all that follows.
    const size_t count = tables != nullptr ? tables->i18ns.size() : 0;
    if (bLang) {
        bLang->GetGameObject().SetActive(count > 1);
    }
    // Past this point count is at least 2, which proves that languages and tables are not null;
    // the code below uses both unchecked.
    if (count < 2) {
        return;
    }
    if (iLang) {
        iLang->sprite = languages->GetCurrentSprite();
    }
    if (bLang) {
        bLang->onClick.Add(Run(*this, &SettingsWindow::ShowLanguages));
    }
    if (!langsContent || !engine::Templates::Has(langSelectorTemplate)) {
        return;
    }
    for (const auto& [code, table] : tables->i18ns) {
        engine::GameObject* flag = engine::Templates::Instantiate(langSelectorTemplate, langsContent.Get());
        LangSelector* selector = flag != nullptr ? flag->GetComponent<LangSelector>() : nullptr;
        if (selector == nullptr) {
            // A copy without a selector is not added to langSelectors, so the next flag takes its
            // cell and the grid has no gap.
            continue;
        }
        flag->SetName("Lang_" + code);
        // The list's size is this flag's index only because the selector is appended after placing
        // it.
        PlaceInGrid(*flag, langSelectors.size());
        selector->Init(code, [self = engine::Ref<SettingsWindow>(this)] {
            if (self) {
                self->OnLanguageChosen();
            }
        });
        langSelectors.emplace_back(selector);
    }
}

// Centres the columns on the parent's top middle and fills them row by row. With 6 columns of 150
// by 110, left is -0.5 * 150 * 5 = -375; index 7 is column 1, row 1, so it lands at x = -225, y =
// -165.
void SettingsWindow::PlaceInGrid(engine::GameObject& flag, size_t index) const {
    engine::RectTransform* rect = flag.GetRectTransform();
    // A column count of zero would divide by zero below, and a negative one would turn into a huge
    // size_t.
    if (rect == nullptr || langColumns <= 0) {
        return;
    }
    const auto columns = static_cast<size_t>(langColumns);
    const float column = static_cast<float>(index % columns);
    const float row = static_cast<float>(index / columns);
    const float left = -0.5f * langCellWidth * static_cast<float>(columns - 1);
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->anchoredPosition = {left + column * langCellWidth, -0.5f * langCellHeight - row * langCellHeight};
}

void SettingsWindow::ShowLanguages() {
    if (buttonsParent) {
        buttonsParent->SetActive(false);
    }
    if (langsContent) {
        langsContent->SetActive(true);
    }
}

void SettingsWindow::OnLanguageChosen() {
    const VXManager* kit = vxManager.Get();
    if (iLang && kit != nullptr && kit->i18nManager) {
        iLang->sprite = kit->i18nManager->GetCurrentSprite();
    }
    if (buttonsParent) {
        buttonsParent->SetActive(true);
    }
    if (langsContent) {
        langsContent->SetActive(false);
    }
}

// Taps at 10.0 and 10.2 seconds are 0.2 apart and open the debug window; taps at 10.0 and 10.4 do
// not. Unscaled time keeps this working while game time is stopped.
void SettingsWindow::TapVersion() {
    const double now = engine::Time::unscaledTime();
    if (now - _versionLastClick < DOUBLE_TAP_SECONDS && debugWindow) {
        debugWindow->GetGameObject().SetActive(true);
    }
    // Stored on every tap, so one that came too late still counts as the first of a new pair.
    _versionLastClick = now;
}
