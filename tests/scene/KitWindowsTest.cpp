/*
 * Drives the settings window and the debug window behind it through injected taps and typed text.
 * Two quick taps on the version line open the debug window, which asks for an access code until a
 * stored flag says it was given once. The tests then use the debug buttons and check their effect
 * on the store, the time scale and the ads settings, and finally that each button can be reached
 * by a tap.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/Settings/SettingManager.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"
#include "sdk/Settings/SettingsWindow.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr const char* ACCESS_CODE = "HLPS-7Q2K";  // the packed configuration's game id

// Both helpers look the window up again on each call, so they can be used after a Restart or with
// the next case's new game. They need a running game, since they go through VXManager::instance
// without testing it.
SettingsWindow& Window() { return *VXManager::instance->settingManager->settingsWindow; }
SettingsDebugWindow& Debug() { return *Window().debugWindow; }

// The settings window shown and its version line tapped twice, 0.25 s of real time apart.
void OpenDebug(GameHarness& game) {
    Window().Show();
    game.StepFrames(1);
    game.Tap(*Window().bVersion);
    // With the two frames of the first tap this makes 15, which is 0.25 s at 60 frames a second.
    game.StepFrames(13);
    game.Tap(*Window().bVersion);
}

// Replaces the field's text: the tap gives it the focus, the backspaces clear it and the new text
// follows. Forty backspaces are enough only for texts of up to forty characters. The edits are
// queued, and the last frame delivers them.
void TypeInto(GameHarness& game, engine::InputField& field, const std::string& text) {
    game.Tap(field);
    for (size_t i = 0; i < 40; ++i) {
        engine::Input::InjectTextEdit(engine::TextEditKind::Backspace);
    }
    engine::Input::InjectTextEdit(engine::TextEditKind::End);
    engine::Input::InjectText(text);
    game.StepFrames(1);
}

// Finds one of the added buttons by its exact caption. An unknown title throws, so a renamed
// button ends the test with its name in the message and not with a null reference.
engine::Button& CustomButton(const std::string& title) {
    for (const engine::Ref<engine::Button>& button : Debug().GetCustomButtons()) {
        const auto* caption = button ? button->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        if (caption != nullptr && caption->text == title) {
            return *button;
        }
    }
    throw std::logic_error("no debug button '" + title + "'");
}

// Options for a store in which the access code has already been accepted, so the debug window
// opens straight on its buttons. The flag is seeded before the game starts.
GameHarness::Options Unlocked() {
    GameHarness::Options options;
    options.seedStore = [](engine::PreferenceStore& store) { store.SetInt("DEBUG_OPENED1", 1); };
    return options;
}

// The sample in brackets is the stored text as it stands, including its "1-" prefix.
TEST(KitWindows, VersionLineShowsAppKitAndSample) {
    GameHarness::Options options;
    options.seedStore = [](engine::PreferenceStore& store) { store.SetString("VX_PLAYER_SAMPLE1", "1-chat-system"); };
    GameHarness game(options);
    game.StepFrames(1);
    Window().Show();
    EXPECT_EQ(Window().tVersion->text, "v" + engine::Device::Get().applicationVersion + "  sdk2.13.0 (1-chat-system)");
}

TEST(KitWindows, TwoQuickTapsOnTheVersionLineOpenTheDebugWindow) {
    struct Case {
        int framesBetween;  // after the first tap's two frames
        bool opens;
    };
    // Counting the first tap's two frames, the cases are 15 and 21 frames apart, so the limit lies
    // between 0.25 and 0.35 s.
    for (const Case c : {Case{13, true}, Case{19, false}}) {  // 0.25 s and 0.35 s of real time
        SCOPED_TRACE(c.framesBetween);
        // Each case gets its own game, so a tap left over from the case before cannot pair with
        // this one's first tap.
        GameHarness game;
        game.StepFrames(1);
        Window().Show();
        game.StepFrames(1);
        engine::Time::SetTimeScale(0.0f);  // real time decides, not game time
        game.Tap(*Window().bVersion);
        EXPECT_FALSE(Debug().GetGameObject().IsActiveSelf());
        game.StepFrames(c.framesBetween);
        game.Tap(*Window().bVersion);
        EXPECT_EQ(Debug().GetGameObject().IsActiveSelf(), c.opens);
    }
}

TEST(KitWindows, OnlyTheAccessCodeOpensTheDebugButtonsAndOncePerInstall) {
    GameHarness game;
    game.StepFrames(1);
    OpenDebug(game);
    ASSERT_TRUE(Debug().GetGameObject().IsActiveSelf());
    EXPECT_TRUE(Debug().pwdPopup->IsActiveSelf());
    EXPECT_FALSE(Debug().cheatsWindow->IsActiveSelf());

    // A wrong code leaves the popup open, turns the text red and stores nothing.
    TypeInto(game, *Debug().pwdInput, "HLPS-0000");
    game.Tap(*Debug().bPwdOk);
    EXPECT_TRUE(Debug().pwdPopup->IsActiveSelf());
    EXPECT_FALSE(Debug().cheatsWindow->IsActiveSelf());
    EXPECT_EQ(Debug().pwdInput->textComponent->color.g, 0.0f);
    EXPECT_EQ(Debug().pwdInput->textComponent->color.r, 1.0f);  // red
    EXPECT_FALSE(game.HasStored("DEBUG_OPENED1"));

    TypeInto(game, *Debug().pwdInput, ACCESS_CODE);
    EXPECT_EQ(Debug().pwdInput->textComponent->color.r, 0.0f);  // black again once edited
    game.Tap(*Debug().bPwdOk);
    EXPECT_FALSE(Debug().pwdPopup->IsActiveSelf());
    EXPECT_TRUE(Debug().cheatsWindow->IsActiveSelf());
    EXPECT_EQ(game.StoredInt("DEBUG_OPENED1"), 1);

    // The flag survives in the store, so after the restart the same two taps lead past the code
    // popup.
    game.Restart();
    game.StepFrames(1);
    OpenDebug(game);
    EXPECT_FALSE(Debug().pwdPopup->IsActiveSelf());
    EXPECT_TRUE(Debug().cheatsWindow->IsActiveSelf());
}

TEST(KitWindows, ChoosingASampleWipesTheWholeStoreAndQuits) {
    GameHarness game(Unlocked());
    game.StepFrames(1);
    // Gives the store something of the player's to lose, so that its absence below proves the wipe
    // reached beyond the kit's own keys.
    game.Data().SetString("MONEY", "123456");
    OpenDebug(game);
    game.Tap(*Debug().bChooseAB);
    ASSERT_TRUE(Debug().abInputWindow->IsActiveSelf());
    ASSERT_EQ(Debug().GetAbNames(), (std::vector<std::string>{"control", "camera-pan", "chat-system"}));
    // Option 2 is "chat-system" by the list just checked; that check stops the test first if the
    // order changes.
    game.Tap(*Debug().GetAbOptions()[2]);
    game.Tap(*Debug().bAbOk);
    EXPECT_TRUE(game.Engine().IsQuitRequested());
    EXPECT_FALSE(game.HasStored("MONEY"));
    EXPECT_FALSE(game.HasStored("DEBUG_OPENED1"));
    // The choice is there although everything else is gone, so it has to be written after the wipe
    // and still reach the store before the game quits.
    EXPECT_EQ(game.StoredString("VX_PLAYER_SAMPLE1"), "1-chat-system");
}

TEST(KitWindows, InputButtonsShowTheCurrentValueAndPassTheTypedText) {
    GameHarness game(Unlocked());
    game.StepFrames(1);
    OpenDebug(game);
    game.Tap(CustomButton("Change Interstitial Delay"));
    ASSERT_TRUE(Debug().customInputWindow->IsActiveSelf());
    EXPECT_EQ(Debug().customInput->GetText(), "20");
    // Zero must be taken as a real delay and not as an empty answer.
    TypeInto(game, *Debug().customInput, "0");
    game.Tap(*Debug().bInputOk);
    EXPECT_FALSE(Debug().customInputWindow->IsActiveSelf());
    EXPECT_EQ(VXManager::instance->adsManager->delayInterstitialOverride, 0.0f);

    struct Case {
        const char* typed;
        float timeScale;
    };
    // The order of the cases matters. The first sets 0.5, and the two refused texts must leave
    // that value standing; the last shows that spaces around a number are ignored.
    for (const Case c : {Case{"0.5", 0.5f}, Case{"fast", 0.5f}, Case{"-2", 0.5f}, Case{" 2 ", 2.0f}}) {
        SCOPED_TRACE(c.typed);
        game.Tap(CustomButton("Change Timescale"));
        TypeInto(game, *Debug().customInput, c.typed);
        game.Tap(*Debug().bInputOk);
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
    }
    // The amount is compared only for a change, which is enough to show that the game's own button
    // is wired up.
    const std::string money = game.StoredString("MONEY");
    game.Tap(CustomButton("Add 10B"));  // the game's own buttons follow the kit's
    EXPECT_NE(game.StoredString("MONEY"), money);
}

TEST(KitWindows, PrivacyButtonAsksForConsentAndBothCloseButtonsHide) {
    GameHarness::Options options;
    options.ads = true;
    GameHarness game(options);
    game.StepSeconds(1.0);  // the network has started and handed over its consent region
    Window().Show();
    game.StepFrames(1);
    game.Tap(*Window().bDataPrivacy);
    const services::ads::AdNetwork* network = VXManager::instance->adsManager->GetNetwork();
    EXPECT_EQ(network->GetConsentDialogCount(), 1);  // the packed network places the player in the consent region
    ASSERT_TRUE(network->GetOverlayView()->GetConsentDialog()->IsActiveSelf());
    game.Tap(*network->GetOverlayView()->GetConsentAcceptButton());
    EXPECT_EQ(network->GetConsentAnswer(), true);
    // With a consent dialog on offer, the button must not open a web page as well.
    EXPECT_TRUE(engine::Device::Get().openedUrls.empty());
    // The window is shown again before each way of closing it, so each check starts from a visible
    // window.
    Window().Show();
    game.StepFrames(1);
    game.Tap(*Window().bClose);
    EXPECT_FALSE(Window().GetGameObject().IsActiveSelf());
    Window().Show();
    game.StepFrames(1);
    // the dark backdrop, above the panel that covers its centre
    const engine::Vec2 above = engine::ui::CanvasScaling::ForScreen().CanvasToScreen({621.0f, 2500.0f});
    // Press and release go into separate frames, as a finger's tap would, and both at the same
    // point.
    engine::Input::InjectPointer(engine::PointerAction::Press, above);
    game.StepFrames(1);
    engine::Input::InjectPointer(engine::PointerAction::Release, above);
    game.StepFrames(1);
    EXPECT_FALSE(Window().GetGameObject().IsActiveSelf());
}

}  // namespace

namespace {

// Every button of the debug window, the game's own ones included, takes a tap at its middle: none lies under
// another button, the window's edge or the advertising banner.
TEST(KitWindows, EveryDebugButtonTakesATapAtItsMiddle) {
    GameHarness game(Unlocked());
    game.StepFrames(1);
    OpenDebug(game);
    ASSERT_TRUE(Debug().cheatsWindow->IsActiveSelf());
    std::vector<engine::Button*> buttons = {Debug().bMaxDebugger.Get(), Debug().bChooseAB.Get()};
    for (const engine::Ref<engine::Button>& button : Debug().GetCustomButtons()) {
        buttons.push_back(button.Get());
    }
    // Two fixed buttons and at least eleven added ones. Without this floor, the loop would pass
    // just as well with hardly any buttons to look at.
    ASSERT_GE(buttons.size(), 13u);
    const engine::Rect window = Debug().cheatsWindow->GetRectTransform()->GetCanvasRect();
    for (const engine::Button* button : buttons) {
        ASSERT_NE(button, nullptr);
        const engine::GameObject& object = button->GetGameObject();
        SCOPED_TRACE(object.GetComponentInChildren<engine::Text>(true)->text);
        const engine::Rect r = object.GetRectTransform()->GetCanvasRect();
        // Compares the top and bottom edges only; a button reaching past them would lie outside
        // the window.
        EXPECT_GE(r.y, window.y);
        EXPECT_LE(r.y + r.height, window.y + window.height);
        // Asks which graphic a tap at the button's centre would meet first. That may be a child of
        // the button, such as its caption, so the loop climbs the parents until it finds the
        // button or runs out. Ending on null means that something else takes the tap, or nothing
        // does.
        const engine::Graphic* hit =
            engine::EventSystem::RaycastScreen(engine::RectTransformUtility::GetScreenCenter(*object.GetRectTransform()));
        const engine::GameObject* under = hit != nullptr ? &hit->GetGameObject() : nullptr;
        while (under != nullptr && under != &object) {
            under = under->GetParent();
        }
        EXPECT_EQ(under, &object);
    }
}

}  // namespace
