/*
 * Builds the ad layer's widgets once, all hidden, and afterwards only switches them on and off and
 * rewrites their texts. State flows in through Refresh, which copies the network's overlay, banner
 * and panel records onto the widgets; taps flow out through the callbacks in the controls. The
 * widgets belong to the engine's scene, so this class keeps handles to them and checks a handle
 * before using it.
 */
#include "services/ads/AdOverlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "services/OverlayCanvas.hpp"

namespace services::ads {
namespace {

constexpr float BANNER_HEIGHT = 170.0f;  // canvas units, about a phone banner's share of the screen
constexpr float CLOSE_SIZE = 150.0f;

// The lambda holds its own copy of the callback, so the button doesn't depend on the lifetime of
// the argument. An empty callback makes the tap do nothing, where calling it directly would throw
// std::bad_function_call.
engine::Handler<> Control(const std::function<void()>& control) {
    return engine::MakeHandler<>([control] {
        if (control) {
            control();
        }
    });
}

engine::Button* AddPanelButton(engine::GameObject& parent, const char* name, const char* caption, engine::Vec2 anchor,
                               engine::Color colour, const std::function<void()>& control) {
    engine::GameObject* object = parent.CreateChild(name, true);
    object->GetRectTransform()->SetAnchored(anchor, {460.0f, 150.0f});
    object->AddComponent<engine::Image>()->color = colour;
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.Add(Control(control));
    AddLabel(*object, "Label", caption, 56.0f, {0.5f, 0.5f}, {460.0f, 150.0f}, engine::Color::White());
    return button;
}

}  // namespace

// Build runs in the body, once the controls are in place, because the buttons copy their callbacks
// from the member.
AdOverlay::AdOverlay(Controls controls) : _controls(std::move(controls)) { Build(); }

AdOverlay::~AdOverlay() {
    // the network behind the controls goes first: no tap may reach it from here on
    for (engine::Button* button : {_close.Get(), _panelButton.Get(), _bannerButton.Get(), _consentAccept.Get(),
                                   _consentRefuse.Get(), _debuggerClose.Get()}) {
        // Handles are null here when no engine existed at construction, as Build then returned
        // before making any button.
        if (button != nullptr) {
            button->onClick.Clear();
        }
    }
    if (engine::GameObject* root = _root.Get()) {
        engine::Destroy(root);
    }
}

void AdOverlay::Build() {
    // Without an engine every handle stays null, so Refresh and the destructor pass over all
    // widgets and the object can still be used.
    if (engine::Engine::TryCurrent() == nullptr) {
        return;
    }
    std::unique_ptr<engine::GameObject> root = CreateOverlayRoot("AdOverlay", SORTING_ORDER);
    BuildBanner(*root);  // first: a full-screen ad covers the banner
    BuildPanel(*root);
    BuildConsent(*root);
    BuildDebugger(*root);
    // The tree is complete, with its panels inactive, before it is handed over; from then on only
    // the handle in _root refers to it, and the destructor destroys it through that.
    _root = AttachOverlay(std::move(root));
}

void AdOverlay::BuildPanel(engine::GameObject& root) {
    engine::GameObject* panel = root.CreateChild("Advertisement", true);
    panel->GetRectTransform()->Stretch();
    auto* backdrop = panel->AddComponent<engine::Image>();
    backdrop->color = engine::Color{0.06f, 0.05f, 0.12f, 1.0f};  // raycast target: the game gets no tap
    auto* panelButton = panel->AddComponent<engine::Button>();
    // The button spans the whole screen, so a transition would tint the entire advertisement on
    // every press.
    panelButton->transition = engine::Selectable::Transition::None;
    panelButton->onClick.Add(Control(_controls.advertisement));
    AddLabel(*panel, "Title", "ADVERTISEMENT", 110.0f, {0.5f, 0.72f}, {1100.0f, 160.0f}, engine::Color::White());
    _kind = AddLabel(*panel, "Kind", "", 60.0f, {0.5f, 0.64f}, {1100.0f, 100.0f}, engine::Color{0.8f, 0.8f, 0.9f, 1.0f});
    _countdown = AddLabel(*panel, "Countdown", "", 220.0f, {0.5f, 0.48f}, {900.0f, 300.0f}, engine::Color::White());

    engine::GameObject* close = panel->CreateChild("Close", true);
    // Anchor and pivot are both the top right corner, so the negative offsets move the control
    // inwards: 40 units left and 140 down. Being a child of the panel, it disappears with it.
    close->GetRectTransform()->SetAnchored({1.0f, 1.0f}, {CLOSE_SIZE, CLOSE_SIZE}, {-40.0f, -140.0f}, {1.0f, 1.0f});
    close->AddComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
    auto* closeButton = close->AddComponent<engine::Button>();
    closeButton->onClick.Add(Control(_controls.close));
    AddLabel(*close, "Label", "X", 90.0f, {0.5f, 0.5f}, {CLOSE_SIZE, CLOSE_SIZE}, engine::Color::Black());
    panel->SetActive(false);
    _panel = panel;
    _panelButton = panelButton;
    _close = closeButton;
}

void AdOverlay::BuildBanner(engine::GameObject& root) {
    engine::GameObject* strip = root.CreateChild("Banner", true);
    engine::RectTransform* stripRect = strip->GetRectTransform();
    // The anchors span the parent's full width along its bottom edge, so a width delta of 0 means
    // exactly as wide as the screen, while the height is BANNER_HEIGHT itself. The pivot at the
    // bottom makes the strip grow upwards from the edge.
    stripRect->anchorMin = {0.0f, 0.0f};
    stripRect->anchorMax = {1.0f, 0.0f};
    stripRect->pivot = {0.5f, 0.0f};
    stripRect->sizeDelta = {0.0f, BANNER_HEIGHT};
    strip->AddComponent<engine::Image>()->color = engine::Color{0.93f, 0.93f, 0.9f, 1.0f};
    auto* bannerButton = strip->AddComponent<engine::Button>();
    bannerButton->transition = engine::Selectable::Transition::None;
    bannerButton->onClick.Add(Control(_controls.banner));
    AddLabel(*strip, "Label", "ADVERTISEMENT  -  banner", 56.0f, {0.5f, 0.5f}, {1200.0f, BANNER_HEIGHT},
             engine::Color{0.2f, 0.2f, 0.25f, 1.0f});
    strip->SetActive(false);
    _bannerStrip = strip;
    _bannerButton = bannerButton;
}

void AdOverlay::BuildConsent(engine::GameObject& root) {
    // Added after the advertisement panel, so the dialog lies above an ad that is showing at the
    // same time; the debugger, added last, covers both.
    engine::GameObject* consent = root.CreateChild("ConsentDialog", true);
    consent->GetRectTransform()->Stretch();
    consent->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.7f};  // modal: takes every tap
    engine::GameObject* box = consent->CreateChild("Box", true);
    box->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {1100.0f, 1000.0f});
    box->AddComponent<engine::Image>()->color = engine::Color{0.97f, 0.97f, 1.0f, 1.0f};
    const engine::Color ink{0.12f, 0.12f, 0.2f, 1.0f};
    AddLabel(*box, "Title", "YOUR PRIVACY", 80.0f, {0.5f, 0.87f}, {1000.0f, 140.0f}, ink);
    engine::Text* body = AddLabel(*box, "Body",
                                  "We and our partners use your device's identifier to show you personalised "
                                  "advertisements and to measure them. You can change your choice at any time "
                                  "from the settings.",
                                  46.0f, {0.5f, 0.55f}, {960.0f, 460.0f}, ink);
    body->wordWrap = true;
    // The two buttons sit at 0.73 and 0.27 of a box 1100 wide, so their centres are 506 apart; at
    // 460 wide each, that leaves a gap of 46.
    _consentAccept = AddPanelButton(*box, "Accept", "ACCEPT", {0.73f, 0.14f}, engine::Color{0.2f, 0.55f, 0.3f, 1.0f},
                                    _controls.consentAccept);
    _consentRefuse = AddPanelButton(*box, "Refuse", "REFUSE", {0.27f, 0.14f}, engine::Color{0.45f, 0.45f, 0.5f, 1.0f},
                                    _controls.consentRefuse);
    consent->SetActive(false);
    _consent = consent;
}

void AdOverlay::BuildDebugger(engine::GameObject& root) {
    engine::GameObject* debugger = root.CreateChild("MediationDebugger", true);
    debugger->GetRectTransform()->Stretch();
    debugger->AddComponent<engine::Image>()->color = engine::Color{0.1f, 0.12f, 0.16f, 1.0f};
    AddLabel(*debugger, "Title", "MEDIATION DEBUGGER", 80.0f, {0.5f, 0.9f}, {1100.0f, 140.0f}, engine::Color::White());
    _debuggerText = AddLabel(*debugger, "Units", "", 48.0f, {0.5f, 0.6f}, {1100.0f, 1000.0f},
                             engine::Color{0.75f, 0.9f, 0.75f, 1.0f});
    // The unit list varies in length; aligned to the upper left, it starts at the same place
    // however many lines it has.
    _debuggerText->alignment = engine::TextAnchor::UpperLeft;
    _debuggerClose = AddPanelButton(*debugger, "Close", "CLOSE", {0.5f, 0.12f}, engine::Color{0.7f, 0.25f, 0.3f, 1.0f},
                                    _controls.debuggerClose);
    debugger->SetActive(false);
    _debugger = debugger;
}

// Keeps nothing between calls: each one sets every panel's visibility from the records alone, so
// repeating it with the same values changes nothing. The panels are independent and several may be
// active together.
void AdOverlay::Refresh(const Overlay& overlay, const Banner& banner, const NetworkPanels& panels) {
    if (engine::GameObject* consent = _consent.Get()) {
        consent->SetActive(panels.consentShown);
    }
    if (engine::GameObject* debugger = _debugger.Get()) {
        debugger->SetActive(panels.debuggerShown);
    }
    // The text is written only while the panel is shown; a hidden one keeps its last list until it
    // is opened again.
    if (panels.debuggerShown && _debuggerText) {
        _debuggerText->text = panels.debuggerText;
    }
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(overlay.visible);
    }
    if (overlay.visible && _kind && _countdown) {
        const bool rewarded = overlay.format == AdFormat::Rewarded;
        _kind->text = rewarded ? (overlay.rewardEarned ? "REWARD EARNED" : "WATCH TO THE END FOR YOUR REWARD")
                               : "INTERSTITIAL";
        // Rounded up so that the number stays until the time has really run out: 4.2 shows 5, 0.3
        // shows 1, and 0 or less leaves the label blank.
        const int seconds = static_cast<int>(std::ceil(std::max(0.0f, overlay.secondsLeft)));
        _countdown->text = seconds > 0 ? fmt::format("{}", seconds) : std::string();
    }
    if (_close) {
        // Both flags are needed: the control stays hidden during the first part of an ad and also
        // when no ad is up, whatever closeAvailable holds.
        _close->GetGameObject().SetActive(overlay.visible && overlay.closeAvailable);
    }
    if (engine::GameObject* strip = _bannerStrip.Get()) {
        // A banner asked for before its load has filled stays hidden until there is something to
        // show, and a loaded one waits until it is asked for. A full-screen ad doesn't switch the
        // strip off, it only covers it.
        strip->SetActive(banner.shown && banner.loaded);
    }
}

}  // namespace services::ads
