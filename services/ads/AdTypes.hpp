#pragma once

#include <string>
#include <string_view>

#include "engine/Action.hpp"

namespace services::ads {

enum class AdFormat { Interstitial, Rewarded, Banner };

// The format's label in information records and revenue keys.
constexpr std::string_view FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
    }
    return "";
}

enum class ConsentGeography { Unknown, Gdpr, Other };
enum class BannerPosition { TopCenter, BottomCenter };
enum class LoadOutcome { Fill, NoFill };

// What the network hands over once it has started.
struct SdkConfiguration {
    std::string countryCode;
    ConsentGeography consentGeography = ConsentGeography::Unknown;
};

// One impression or load, as the callbacks describe it.
struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;  // US dollars; 0 outside revenue callbacks
};

struct AdError {
    int code = 0;
    std::string message;
};

// Error codes the stand-in reports.
constexpr int NO_FILL = 204;
constexpr int NOT_INITIALIZED = -1;
constexpr int NOT_READY = -2;
constexpr int ANOTHER_AD_SHOWING = -3;
constexpr int DISPLAY_FAILED = -4;
constexpr int CONSENT_FAILED = -5;

using InfoEvent = engine::Action<const std::string&, const AdInfo&>;
using ErrorEvent = engine::Action<const std::string&, const AdError&>;
using DisplayErrorEvent = engine::Action<const std::string&, const AdError&, const AdInfo&>;

// The callbacks of one ad format; each carries the unit id. The network raises them on the main loop, in a
// frame after the call that caused them.
struct UnitEvents {
    InfoEvent loaded;
    ErrorEvent loadFailed;
    InfoEvent displayed;
    DisplayErrorEvent displayFailed;  // interstitial and rewarded
    InfoEvent hidden;                 // interstitial and rewarded
    InfoEvent clicked;
    InfoEvent revenuePaid;
    InfoEvent rewardReceived;  // rewarded only
};

// The full-screen advertisement panel over the game.
struct Overlay {
    bool visible = false;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    float secondsLeft = 0.0f;  // real seconds until the ad has played through; below 0 after that
    bool closeAvailable = false;
    bool rewardEarned = false;  // a rewarded ad played through
};

// The network's own panels over everything: the consent dialog and the mediation debugger.
struct NetworkPanels {
    bool consentShown = false;
    bool debuggerShown = false;
    std::string debuggerText;  // one line a unit
};

// The strip at the bottom (or top) of the screen.
struct Banner {
    std::string adUnitId;  // empty until created
    std::string placement;
    BannerPosition position = BannerPosition::BottomCenter;
    bool adaptive = false;
    bool shown = false;
    bool loaded = false;
};

}  // namespace services::ads
