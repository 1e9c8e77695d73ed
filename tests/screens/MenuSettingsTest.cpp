/*
 * Runs the settings menu in a started game and checks what each tap leaves behind: the stored
 * integer, the button's colour or label, and the state of the sound, music, vibration or quality
 * it controls. Tests that need the menu open go through SettingsGame, while the start-up test
 * builds a bare harness, because there the menu has to stay closed. Stored values are handed in
 * through Seeded before the harness is built. Managers are reached through static accessors, so a
 * harness has to be alive whenever one is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuLanguage.hpp"
#include "screens/MenuSettings.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/Settings/SettingManager.hpp"
#include "sdk/Settings/SettingsWindow.hpp"
#include "sdk/VXManager.hpp"
#include "services/vibration/Vibrator.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/QualityManager.hpp"
#include "studio/SoundManager.hpp"
#include "studio/VibrationManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using Color = engine::Color;

// The callback owns the pairs through a moved capture, so the options stay usable after this
// function returns. Pairs are written in list order and hold integers only; switches use 0 and 1,
// and quality uses 0 to 3.
GameHarness::Options Seeded(std::vector<std::pair<std::string, int>> keys) {
    GameHarness::Options options;
    options.seedStore = [keys = std::move(keys)](engine::PreferenceStore& store) {
        for (const auto& [key, value] : keys) {
            store.SetInt(key, value);
        }
    };
    return options;
}

// The started game with its settings menu opened by the game screen's button.
struct SettingsGame {
    // Three frames run before the tap, the same number the closed-menu test steps, so the two
    // differ only by the opening tap.
    explicit SettingsGame(GameHarness::Options options = {}) : game(std::move(options)) {
        game.StepFrames(3);
        game.Tap(*game.GetSystem().menuGame->bSettings);
    }
    // Looks the menu up at each call instead of keeping a reference, which lets the vibration test
    // go on using it after the game restarts.
    MenuSettings& Menu() { return *game.GetSystem().menuHome->menuSettings; }
    // Reads the Image on the button's own object, without a null check, so it only suits buttons
    // that carry one there.
    static Color ColourOf(const engine::Ref<engine::Button>& button) {
        return button->GetGameObject().GetComponent<engine::Image>()->color;
    }
    // Translates into the language in use at the moment of the call, so an expected text has to be
    // fetched after the language change, not before.
    static std::string Tr(const char* key) {
        return BrisqBehaviour::utilities()->translation->GetTranslation(key);
    }
    SoundManager& Sounds() { return *BrisqBehaviour::brisqManager()->soundManager; }
    VibrationManager& Vibration() { return *BrisqBehaviour::brisqManager()->vibrationManager; }
    // The order matters: the object must exist and be active before its AudioSource is asked.
    // Switching music off deactivates the object, which alone makes this false.
    bool MusicPlaying() {
        const engine::GameObject* music = Menu().gMusic.Get();
        return music != nullptr && music->IsActiveInHierarchy() && music->GetComponent<engine::AudioSource>()->IsPlaying();
    }

    GameHarness game;
};

// Compares channel by channel, so a failure names the channel, and allows the few units of
// rounding that EXPECT_FLOAT_EQ accepts.
void ExpectColour(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(MenuSettings, AFirstRunShowsSoundAndMusicOnVibrationAndSkipOffAndTheDetectedQuality) {
    SettingsGame g;
    MenuSettings& menu = g.Menu();
    ASSERT_TRUE(menu.GetGameObject().IsActiveInHierarchy());
    ExpectColour(SettingsGame::ColourOf(menu.bSound), MenuSettings::COLOR_BLUE);
    ExpectColour(SettingsGame::ColourOf(menu.bMusic), MenuSettings::COLOR_BLUE);
    ExpectColour(SettingsGame::ColourOf(menu.bVibrate), MenuSettings::COLOR_GREY);
    // The skip switch shows its state by the opacity of its white label, 0.15 when off and 0.75
    // when on, and not by the blue and grey of the other switches.
    ExpectColour(menu.tSkip->color, Color{1.0f, 1.0f, 1.0f, 0.15f});
    EXPECT_FALSE(menu.IsSkip());
    EXPECT_TRUE(g.MusicPlaying());
    EXPECT_FALSE(g.Sounds().isMuted);
    // 4096 + 1024 MB detect Medium, stored at start-up and shown by its key
    EXPECT_EQ(g.game.StoredInt("GAME_QUALITY", -1), 2);
    // Level 2 reads "NORMAL QUALITY" in English, but its translation key is written
    // NORMAL_QUALITY, as the language test shows. The other labels checked there use their English
    // text as the key.
    EXPECT_EQ(menu.tQuality->text, "NORMAL QUALITY");
    for (const auto& [text, expected] : std::vector<std::pair<engine::Text*, const char*>>{
             {menu.tTitle.Get(), "SETTINGS"}, {menu.tSound.Get(), "SOUND EFFECTS"}, {menu.tMusic.Get(), "MUSIC"},
             {menu.tVibrations.Get(), "VIBRATIONS"}, {menu.tPolicy.Get(), "PRIVACY POLICY"},
             {menu.tClose.Get(), "CLOSE"}, {menu.tSkip.Get(), "SKIP POPUPS"}}) {
        EXPECT_EQ(text->text, expected);
    }
}

// Uses the harness directly because SettingsGame would tap the menu open. The colours, labels and
// IsSkip must therefore be right on a menu object that exists but has never been shown.
TEST(MenuSettings, StoredSwitchesApplyAtStartBeforeTheMenuIsOpened) {
    GameHarness game(Seeded({{"SOUND_ACTIVATE", 0}, {"MUSIC_ACTIVATE", 0}, {"IS_SKIP", 1}, {"GAME_QUALITY", 0}}));
    game.StepFrames(3);
    MenuSettings& menu = *game.GetSystem().menuHome->menuSettings;
    EXPECT_FALSE(menu.GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(BrisqBehaviour::brisqManager()->soundManager->isMuted);
    EXPECT_FALSE(menu.gMusic->IsActiveInHierarchy());
    EXPECT_TRUE(menu.IsSkip());
    ExpectColour(SettingsGame::ColourOf(menu.bSound), MenuSettings::COLOR_GREY);
    ExpectColour(SettingsGame::ColourOf(menu.bMusic), MenuSettings::COLOR_GREY);
    ExpectColour(menu.tSkip->color, Color{1.0f, 1.0f, 1.0f, 0.75f});
    EXPECT_EQ(menu.tQuality->text, "NO EFFECTS");
    // Looks through the whole recording since the start, so music that began and was then stopped
    // by the stored switch would fail here too.
    for (const auto& play : game.AudioRecording().GetPlays()) {
        EXPECT_NE(play.clip, "Music");
    }
}

// Sound and music are each tapped twice, to show that the second tap restores both the stored
// value and the effect. All taps share one game, so the recording carries over from one part to
// the next.
TEST(MenuSettings, EachSwitchStoresItsKeyAndChangesWhatItControls) {
    SettingsGame g;
    MenuSettings& menu = g.Menu();

    g.game.Tap(*menu.bSound);
    EXPECT_EQ(g.game.StoredInt("SOUND_ACTIVATE", -1), 0);
    ExpectColour(SettingsGame::ColourOf(menu.bSound), MenuSettings::COLOR_GREY);
    // Drops what was recorded up to here, including the music begun at the start, so that the
    // empty check is about the muted PlaySound alone.
    g.game.AudioRecording().Clear();
    g.Sounds().PlaySound("Merge");
    EXPECT_TRUE(g.game.AudioRecording().GetPlays().empty());
    g.game.Tap(*menu.bSound);
    EXPECT_EQ(g.game.StoredInt("SOUND_ACTIVATE", -1), 1);
    g.Sounds().PlaySound("Merge");
    // Nothing was cleared since the muted call, so a count of exactly one also shows that the tap
    // switching sound back on plays no recorded clip.
    EXPECT_EQ(g.game.AudioRecording().GetPlays().size(), 1u);

    g.game.Tap(*menu.bMusic);
    EXPECT_EQ(g.game.StoredInt("MUSIC_ACTIVATE", -1), 0);
    EXPECT_FALSE(g.MusicPlaying());
    ExpectColour(SettingsGame::ColourOf(menu.bMusic), MenuSettings::COLOR_GREY);
    g.game.Tap(*menu.bMusic);
    EXPECT_EQ(g.game.StoredInt("MUSIC_ACTIVATE", -1), 1);
    EXPECT_TRUE(g.MusicPlaying());
    // Guards the back() calls below, which are undefined on an empty list. The last entry is the
    // one to read, since the earlier "Merge" is still recorded.
    ASSERT_FALSE(g.game.AudioRecording().GetPlays().empty());
    EXPECT_EQ(g.game.AudioRecording().GetPlays().back().clip, "Music");
    EXPECT_TRUE(g.game.AudioRecording().GetPlays().back().loop);

    g.game.Tap(*menu.bSkip);
    EXPECT_EQ(g.game.StoredInt("IS_SKIP", -1), 1);
    EXPECT_TRUE(menu.IsSkip());
    ExpectColour(menu.tSkip->color, Color{1.0f, 1.0f, 1.0f, 0.75f});

    g.game.Tap(*menu.bClose);
    EXPECT_FALSE(menu.GetGameObject().IsActiveInHierarchy());
}

TEST(MenuSettings, VibrationPulsesOnceWhenSwitchedOnAndStartsOffAgainAtTheNextRun) {
    SettingsGame g;
    g.game.Tap(*g.Menu().bVibrate);
    ExpectColour(SettingsGame::ColourOf(g.Menu().bVibrate), MenuSettings::COLOR_BLUE);
    EXPECT_FALSE(g.Vibration().IsMuted);
    // The list is fetched after the tap that switches vibration on, and its size is asserted
    // before the first pulse is read.
    const auto& pulses = g.Vibration().GetVibrator()->GetPulses();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].durationMs, 300);
    EXPECT_EQ(pulses[0].amplitude, 128);
    g.game.Tap(*g.Menu().bVibrate);
    ExpectColour(SettingsGame::ColourOf(g.Menu().bVibrate), MenuSettings::COLOR_GREY);
    EXPECT_EQ(g.Vibration().GetVibrator()->GetPulses().size(), 1u);  // muted: the pulse after the flip is silent

    // A third tap leaves vibration on before the restart. Without it the muted state found
    // afterwards could simply be the one left by the second tap.
    g.game.Tap(*g.Menu().bVibrate);
    g.game.Restart();
    g.game.StepFrames(3);
    EXPECT_TRUE(g.Vibration().IsMuted);
    // No tap on the settings button follows the restart, so this is the colour that start-up
    // itself gave the button.
    ExpectColour(SettingsGame::ColourOf(g.Menu().bVibrate), MenuSettings::COLOR_GREY);
}

// The next level is (stored + 1) modulo 4: a stored 2 becomes 3, and a stored 3 wraps to 0. The
// store, the label, the engine's level and the quality manager all have to agree on it.
TEST(MenuSettings, QualityCyclesThroughFourLevelsStoringEachAndRaisingTheChange) {
    struct Case {
        int stored;
        int next;
        const char* label;
    };
    for (const Case c : {Case{0, 1, "LOW QUALITY"}, Case{1, 2, "NORMAL QUALITY"}, Case{2, 3, "HIGH QUALITY"},
                         Case{3, 0, "NO EFFECTS"}}) {
        SCOPED_TRACE(c.stored);
        SettingsGame g(Seeded({{"GAME_QUALITY", c.stored}}));
        int raised = 0;
        // Subscribes once the game is running and just before the tap, so a count of one belongs
        // to the tap and not to quality being applied at start-up.
        g.game.Subscribe("onQualityChange", [&raised] { ++raised; });
        g.game.Tap(*g.Menu().bQuality);
        EXPECT_EQ(g.game.StoredInt("GAME_QUALITY", -1), c.next);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(g.Menu().tQuality->text, c.label);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.next);
        EXPECT_EQ(static_cast<int>(BrisqBehaviour::brisqManager()->qualityManager->GetQuality()), c.next);
    }
}

TEST(MenuSettings, NoEffectsHidesTheSpotsFloatingAmounts) {
    // Level 3 is seeded so that a single tap wraps to 0.
    SettingsGame g(Seeded({{"GAME_QUALITY", 3}, {"CHECKPOINT_COUNT", 2}}));
    CheckpointManager& spots = *g.game.GetSystem().map->checkpointManager;
    // Without a spot the front() below would be undefined, and the loop at the end would pass
    // without checking anything.
    ASSERT_FALSE(spots.checkpoints.empty());
    EXPECT_EQ(spots.checkpoints.front()->GetQuality(), 3);
    g.game.Tap(*g.Menu().bQuality);
    for (const auto& spot : spots.checkpoints) {
        EXPECT_EQ(spot->GetQuality(), 0);  // the level at which crossings show no amount and no puffs
    }
}

TEST(MenuSettings, TheVersionLabelNamesTheAppAndKitVersionsAndThePlayersSample) {
    SettingsGame g;
    // The expected label is built from the sample this run holds. A sample named 1-control would
    // give "v1.0.0  sdk2.13.0 (1-control)", and an empty one leaves out the brackets.
    const std::string sample = VXManager::instance->abTestingManager->GetPlayerSample();
    const std::string expected = "v1.0.0  sdk2.13.0" + (sample.empty() ? std::string() : " (" + sample + ")");
    EXPECT_EQ(g.Menu().tVersion->text, expected);
}

TEST(MenuSettings, TwoVersionTapsWithinAThirdOfASecondOfRealTimeOpenTheKitsSettingsWindow) {
    struct Case {
        double gapSeconds;
        float timeScale;
        bool opens;
    };
    // The third case freezes scaled time and still expects the window, which shows that the gap
    // between taps is measured in real time.
    for (const Case c : {Case{0.2, 1.0f, true}, Case{0.5, 1.0f, false}, Case{0.2, 0.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.gapSeconds << " s at time scale " << c.timeScale);
        SettingsGame g;
        // Set after the menu is open, so start-up and the opening tap are not affected by a scale
        // of 0.
        engine::Time::SetTimeScale(c.timeScale);
        const SettingsWindow& window = *VXManager::instance->settingManager->settingsWindow;
        g.game.Tap(*g.Menu().bVersion);  // a tap lasts two frames
        // Takes the first tap's own two frames off the gap: for 0.2 s it steps about 0.167 s, so
        // the second tap starts 0.2 s after the first one did.
        g.game.StepSeconds(c.gapSeconds - 2.0 / 60.0);
        g.game.Tap(*g.Menu().bVersion);
        EXPECT_EQ(window.GetGameObject().IsActiveInHierarchy(), c.opens);
    }
}

TEST(MenuSettings, AThirdQuickTapOpensTheWindowAgain) {
    SettingsGame g;
    engine::GameObject& window = VXManager::instance->settingManager->settingsWindow->GetGameObject();
    for (int tap = 0; tap < 3; ++tap) {
        g.game.Tap(*g.Menu().bVersion);
        // Tap 0 only arms the gesture. Taps 1 and 2 both open the window, because each follows the
        // previous tap quickly: opening it does not use up the tap that did so.
        EXPECT_EQ(window.IsActiveInHierarchy(), tap > 0) << "tap " << tap;
        window.SetActive(false);  // as the player closes it
    }
}

TEST(MenuSettings, ThePrivacyButtonOpensTheKitsPrivacyPageOutsideTheConsentRegion) {
    SettingsGame g;
    // Capturing starts after the menu is open, so the lines searched come from the privacy tap and
    // not from start-up.
    engine::Log::StartCapture();
    g.game.Tap(*g.Menu().bPrivacy);
    const std::vector<std::string> lines = engine::Log::StopCapture();
    bool opened = false;
    for (const std::string& line : lines) {
        // With a start position of 0, rfind can only match at the beginning of the line, which
        // makes this a prefix test. Once one line matches, the flag stays true.
        opened = opened || line.rfind("Device: open https://", 0) == 0;
    }
    EXPECT_TRUE(opened);
}

TEST(MenuSettings, ALanguageChangeRelabelsAllButTheSkipLabelUntilItsNextToggle) {
    SettingsGame g;
    g.game.GetSystem().menuLanguage->ChooseLanguage(1);  // French
    MenuSettings& menu = g.Menu();
    EXPECT_EQ(menu.tSound->text, SettingsGame::Tr("SOUND EFFECTS"));
    // Needed beside the line above: a lookup that merely returned its key would satisfy the
    // equality without anything being translated.
    EXPECT_NE(menu.tSound->text, "SOUND EFFECTS");
    EXPECT_EQ(menu.tTitle->text, SettingsGame::Tr("SETTINGS"));
    EXPECT_EQ(menu.tQuality->text, SettingsGame::Tr("NORMAL_QUALITY"));
    EXPECT_EQ(menu.tSkip->text, "SKIP POPUPS");
    // The toggle rewrites the skip label in the current language. Up to this tap it keeps the
    // English text it had.
    g.game.Tap(*menu.bSkip);
    EXPECT_EQ(menu.tSkip->text, SettingsGame::Tr("SKIP POPUPS"));
    EXPECT_NE(menu.tSkip->text, "SKIP POPUPS");
}

}  // namespace
