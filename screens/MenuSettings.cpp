/*
 * Applies the stored settings at start-up and changes them on taps. Mute states live in the hub's
 * managers and the music state in gMusic's active flag; only the skip flag and the quality level
 * are held here. Init adds the button handlers and the language listener, so a second call would
 * add them again. A language change leads to SetTranslations, which redraws the labels and the
 * quality name.
 */
#include "screens/MenuSettings.hpp"

#include <string>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "road/ButtonUi.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/Settings/SettingManager.hpp"
#include "sdk/VXConfig.hpp"
#include "sdk/VXManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/QualityManager.hpp"
#include "studio/SoundManager.hpp"
#include "studio/VibrationManager.hpp"

namespace {

// Null when either the hub or its sound manager is absent, so callers test the result before using
// it.
SoundManager* Sounds() {
    BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr ? hub->soundManager.Get() : nullptr;
}

VibrationManager* Vibration() {
    BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr ? hub->vibrationManager.Get() : nullptr;
}

// A button that is not set in the scene is skipped, which lets Init bind them all without tests of
// its own.
void Bind(const engine::Ref<engine::Button>& button, engine::Handler<> handler) {
    if (button) {
        button->onClick.Add(std::move(handler));
    }
}

}  // namespace

void MenuSettings::Init() {
    // Without a data manager the same defaults apply as with an empty store: skip off, music on
    // and sound not muted.
    DataManager* data = dataManager();
    _isSkip = data != nullptr && data->GetInt("IS_SKIP", 0) == 1;
    RefreshSkip();
    Bind(bSkip, engine::Bind<&MenuSettings::ToggleSkip>(this));
    if (gMusic) {
        gMusic->SetActive(data == nullptr || data->GetInt("MUSIC_ACTIVATE", 1) == 1);
    }
    if (SoundManager* sounds = Sounds()) {
        // Only a stored 1 means on; any other value mutes the sound.
        sounds->isMuted = data != nullptr && data->GetInt("SOUND_ACTIVATE", 1) != 1;
    }
    Bind(bSound, engine::Bind<&MenuSettings::ToggleSound>(this));
    Bind(bMusic, engine::Bind<&MenuSettings::ToggleMusic>(this));
    Bind(bClose, engine::Bind<&MenuSettings::Hide>(this));
    Bind(bPrivacy, engine::Bind<&MenuSettings::ShowPrivacy>(this));
    Bind(bVibrate, engine::Bind<&MenuSettings::ToggleVibration>(this));

    // The sample is added only when there is one: application version 1.0 with sample "B" gives a
    // label that starts with "v1.0  sdk" and ends with " (B)".
    std::string version = "v" + engine::Device::Get().applicationVersion + "  sdk" + std::string(VXConfig::VERSION);
    const VXManager* kit = vXManager();
    const std::string sample = kit != nullptr && kit->abTestingManager ? kit->abTestingManager->GetPlayerSample() : "";
    if (!sample.empty()) {
        version += " (" + sample + ")";
    }
    buttons::SetText(tVersion.Get(), version);
    Bind(bVersion, engine::Bind<&MenuSettings::VersionTap>(this));

    _currentQuality = StoredQuality();
    ShowQuality();
    Bind(bQuality, engine::Bind<&MenuSettings::SetQuality>(this));

    // Coloured only after the stored states were applied above, because the colours are read from
    // the live objects. A missing manager shows as off.
    Colour(bMusic, gMusic && gMusic->IsActiveInHierarchy());
    Colour(bSound, Sounds() != nullptr && !Sounds()->isMuted);
    Colour(bVibrate, Vibration() != nullptr && !Vibration()->IsMuted);
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->SubscribeToEvent("onLanguageChange", engine::Bind<&MenuSettings::SetTranslations>(this));
    }
    // The subscription covers later language changes only, so the labels are filled once here.
    SetTranslations();
}

void MenuSettings::ToggleSkip() {
    _isSkip = !_isSkip;
    if (DataManager* data = dataManager()) {
        data->SetInt("IS_SKIP", _isSkip ? 1 : 0);
    }
    RefreshSkip();
}

void MenuSettings::RefreshSkip() {
    if (!tSkip) {
        return;
    }
    // This switch shows its state by the label's opacity, 0.75 for on and 0.15 for off, instead of
    // by the button colours used for the others.
    tSkip->color = engine::Color{1.0f, 1.0f, 1.0f, _isSkip ? 0.75f : 0.15f};
    buttons::SetTranslated(tSkip.Get(), "SKIP POPUPS");
}

void MenuSettings::ToggleSound() {
    SoundManager* sounds = Sounds();
    if (sounds == nullptr) {
        return;
    }
    sounds->isMuted = !sounds->isMuted;  // what already plays goes on
    Colour(bSound, !sounds->isMuted);
    if (DataManager* data = dataManager()) {
        data->SetInt("SOUND_ACTIVATE", sounds->isMuted ? 0 : 1);
    }
}

void MenuSettings::ToggleMusic() {
    // The new state is the opposite of what the music object shows now, not of the stored value.
    const bool on = !(gMusic && gMusic->IsActiveInHierarchy());
    RefreshMusic(on);
    if (DataManager* data = dataManager()) {
        data->SetInt("MUSIC_ACTIVATE", on ? 1 : 0);
    }
}

void MenuSettings::RefreshMusic(bool activate) {
    if (gMusic) {
        gMusic->SetActive(activate);
    }
    Colour(bMusic, activate);
}

void MenuSettings::ToggleVibration() {
    VibrationManager* vibration = Vibration();
    if (vibration == nullptr) {
        return;
    }
    vibration->IsMuted = !vibration->IsMuted;
    Colour(bVibrate, !vibration->IsMuted);
    vibration->VibrateHard();  // felt only when vibration is now on
}

void MenuSettings::SetQuality() {
    // Steps through 0, 1, 2, 3 and back to 0. A stored level out of range, such as 7 or -2, also
    // leads to 0, so the cast to Quality below gets a value from 0 to 3.
    const int32_t level = _currentQuality >= 0 && _currentQuality < 3 ? _currentQuality + 1 : 0;
    engine::QualitySettings::SetQualityLevel(level);
    if (BrisqManager* hub = brisqManager(); hub != nullptr && hub->qualityManager) {
        hub->qualityManager->SetQuality(static_cast<Quality>(level));
    }
    _currentQuality = level;
    ShowQuality();
    if (DataManager* data = dataManager()) {
        data->SetInt("GAME_QUALITY", level);
    }
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        // Sent after the level is applied and stored, so a listener that reads "GAME_QUALITY" gets
        // the new one.
        s->eventManager->TriggerEvent("onQualityChange");
    }
}

void MenuSettings::SetTranslations() {
    buttons::SetTranslated(tTitle.Get(), "SETTINGS");
    buttons::SetTranslated(tSound.Get(), "SOUND EFFECTS");
    buttons::SetTranslated(tMusic.Get(), "MUSIC");
    buttons::SetTranslated(tVibrations.Get(), "VIBRATIONS");
    buttons::SetTranslated(tPolicy.Get(), "PRIVACY POLICY");
    buttons::SetTranslated(tClose.Get(), "CLOSE");
    // Read again from the store, so the label follows the saved level even if it was written
    // elsewhere.
    _currentQuality = StoredQuality();
    ShowQuality();
}

void MenuSettings::VersionTap() {
    const double now = engine::Time::unscaledTime();  // real time: the double tap works while the game is frozen
    // The last tap starts at minus infinity, so the first tap has an infinite gap and cannot count
    // as a double tap. Taps at 10.0 and 10.2 are 0.2 s apart, under the 0.3 s limit, and open the
    // window.
    if (now - _versionLastClick < DOUBLE_TAP_SECONDS) {
        const VXManager* kit = vXManager();
        if (kit != nullptr && kit->settingManager) {
            kit->settingManager->Show();
        }
    }
    // Kept after a double tap too, so a third quick tap forms a new pair with the second.
    _versionLastClick = now;
}

void MenuSettings::ShowPrivacy() {
    const VXManager* kit = vXManager();
    if (kit != nullptr && kit->adsManager) {
        kit->adsManager->DisplayGDPR();
    }
}

void MenuSettings::ShowQuality() {
    // Guards the array: a level outside 0 to 3 is shown as the first name, while _currentQuality
    // itself stays as it is.
    const size_t index = _currentQuality >= 0 && _currentQuality < 4 ? static_cast<size_t>(_currentQuality) : 0;
    buttons::SetTranslated(tQuality.Get(), QUALITIES[index]);
}

int32_t MenuSettings::StoredQuality() {
    const DataManager* data = dataManager();
    const int32_t stored = data != nullptr ? data->GetInt("GAME_QUALITY", -1) : -1;
    // Only the -1 of a missing value is turned into 0. Other values pass through unchecked, which
    // is why ShowQuality and SetQuality test the range themselves.
    return stored == -1 ? 0 : stored;
}

void MenuSettings::Colour(const engine::Ref<engine::Button>& button, bool on) {
    if (!button) {
        return;
    }
    // The tint goes to the Image on the button's own object; a button without one there keeps its
    // look.
    if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) {
        image->color = on ? COLOR_BLUE : COLOR_GREY;
    }
}
