#pragma once

#include <functional>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "services/ads/AdTypes.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services::ads {

// What the stand-in network draws over the game: a full-screen "advertisement" panel with its countdown and
// close control, and the banner strip. A canvas of its own, on top of every other, kept across scene loads.
class AdOverlay {
public:
    struct Controls {
        std::function<void()> close;
        std::function<void()> advertisement;
        std::function<void()> banner;
        std::function<void()> consentAccept;
        std::function<void()> consentRefuse;
        std::function<void()> debuggerClose;
    };

    static constexpr int SORTING_ORDER = 30000;

    explicit AdOverlay(Controls controls);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    void Refresh(const Overlay& overlay, const Banner& banner, const NetworkPanels& panels);

    // The widgets, for the window and for tests that tap them.
    engine::GameObject* GetRoot() const { return _root.Get(); }
    engine::Button* GetCloseButton() const { return _close.Get(); }
    engine::Button* GetPanelButton() const { return _panelButton.Get(); }
    engine::Button* GetBannerButton() const { return _bannerButton.Get(); }
    engine::Text* GetCountdownText() const { return _countdown.Get(); }
    engine::GameObject* GetConsentDialog() const { return _consent.Get(); }
    engine::Button* GetConsentAcceptButton() const { return _consentAccept.Get(); }
    engine::Button* GetConsentRefuseButton() const { return _consentRefuse.Get(); }
    engine::GameObject* GetDebugger() const { return _debugger.Get(); }
    engine::Button* GetDebuggerCloseButton() const { return _debuggerClose.Get(); }

private:
    void Build();
    void BuildPanel(engine::GameObject& root);
    void BuildBanner(engine::GameObject& root);
    void BuildConsent(engine::GameObject& root);
    void BuildDebugger(engine::GameObject& root);

    Controls _controls;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Button> _panelButton;
    engine::Ref<engine::Text> _kind;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::GameObject> _bannerStrip;
    engine::Ref<engine::Button> _bannerButton;
    engine::Ref<engine::GameObject> _consent;
    engine::Ref<engine::Button> _consentAccept;
    engine::Ref<engine::Button> _consentRefuse;
    engine::Ref<engine::GameObject> _debugger;
    engine::Ref<engine::Text> _debuggerText;
    engine::Ref<engine::Button> _debuggerClose;
};

}  // namespace services::ads
