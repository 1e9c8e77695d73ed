#pragma once

#include <array>
#include <limits>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The settings screen: sound effects, music, vibration and skip-popups switches, the graphics quality, the
// privacy window and, on a double tap of the version label, the kit's settings window. Its Init applies the
// stored sound, music and skip settings at start-up.
class MenuSettings : public AMenu {
public:
    static constexpr std::array<const char*, 4> QUALITIES = {"NO_EFFECTS", "LOW_QUALITY", "NORMAL_QUALITY",
                                                             "HIGH_QUALITY"};
    static constexpr engine::Color COLOR_BLUE{45.0f / 255.0f, 181.0f / 255.0f, 1.0f, 1.0f};  // a switch that is on
    static constexpr engine::Color COLOR_GREY{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};  // off
    static constexpr double DOUBLE_TAP_SECONDS = 0.3;  // real time between two taps on the version label

    void Init();  // once, from the home menu's Init during start-up
    bool IsSkip() const { return _isSkip; }
    void ToggleSkip();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void SetQuality();
    void RefreshSkip();
    void RefreshMusic(bool activate);
    void SetTranslations();

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Button> bPrivacy;
    engine::Ref<engine::Button> bVibrate;
    engine::Ref<engine::Button> bQuality;
    engine::Ref<engine::Button> bVersion;
    engine::Ref<engine::Button> bSkip;
    engine::Ref<engine::Text> tVersion;  // not translated
    engine::Ref<engine::Text> tSkip;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tVibrations;
    engine::Ref<engine::Text> tPolicy;
    engine::Ref<engine::Text> tClose;
    engine::Ref<engine::Text> tQuality;
    engine::Ref<engine::Text> tSound;
    engine::Ref<engine::Text> tMusic;
    engine::Ref<engine::Button> bSound;
    engine::Ref<engine::Button> bMusic;
    engine::Ref<engine::GameObject> gMusic;  // music is on exactly when it is active

private:
    void VersionTap();
    void ShowPrivacy();
    void ShowQuality();
    static int32_t StoredQuality();  // "GAME_QUALITY", with -1 read as 0
    static void Colour(const engine::Ref<engine::Button>& button, bool on);

    double _versionLastClick = -std::numeric_limits<double>::infinity();
    bool _isSkip = false;
    int32_t _currentQuality = 0;  // the level shown, 0..3
};
