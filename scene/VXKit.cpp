/*
 * Assembles the kit's central object: the managers as components on one root, a sleeping
 * attribution adapter on a child, and a canvas for the advertising visuals. Managers that depend
 * on another part receive a pointer to it during assembly. The finished tree can be built directly
 * with a given configuration, or through the template registered under KIT_TEMPLATE.
 */
#include "scene/VXKit.hpp"

#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/VXKitWindows.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/AppAnalyticsSdkManager.hpp"
#include "sdk/I18n/I18nManager.hpp"
#include "sdk/I18n/I18nResourcesManager.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/Mmp/MmpVendorManager.hpp"
#include "sdk/RequestManager.hpp"
#include "sdk/Settings/SettingManager.hpp"
#include "sdk/SocialSdkManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"

namespace Vexkit {
namespace {

constexpr int KIT_CANVAS_ORDER = 29000;  // over the game, under the ads network's own panel
// Stays below BANNER_SPACE in scene/UiBuild.hpp: screens keep 180 units free, so a backdrop of 170
// leaves 10 to spare. Change the two together.
constexpr float BANNER_BACKDROP_HEIGHT = 170.0f;  // canvas units, the banner's height

// The announcement before an interstitial and the backdrop behind the banner.
void BuildKitCanvas(engine::GameObject& kit, AdsManager& ads) {
    engine::GameObject* canvasObject = kit.CreateChild("KitCanvas", true);
    canvasObject->GetRectTransform()->Stretch();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->sortingOrder = KIT_CANVAS_ORDER;
    // The sorting order above is meant to count on its own, independent of any canvas higher up.
    canvas->overrideSorting = true;

    engine::GameObject* announcement = canvasObject->CreateChild("InterstitialAnnouncement", true);
    announcement->GetRectTransform()->Stretch();
    auto* dim = announcement->AddComponent<engine::Image>();
    dim->color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};  // also keeps taps off the game until the ad shows
    engine::GameObject* label = announcement->CreateChild("Label", true);
    label->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {1100.0f, 200.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "AD BREAK";
    text->fontSize = 100.0f;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // The ads manager gets the dimming image; the label is a child of the same object, so
    // activating or hiding that object affects both.
    ads.iInterstitial = dim;

    engine::GameObject* backdrop = canvasObject->CreateChild("BannerBackdrop", true);
    engine::RectTransform* rect = backdrop->GetRectTransform();
    rect->anchorMin = {0.0f, 0.0f};
    // The anchors span the full width at the bottom edge, so a width delta of 0 means exactly as
    // wide as the parent. With the pivot at the bottom, the height grows upwards: a parent 1080
    // wide gives 1080 by 170.
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, BANNER_BACKDROP_HEIGHT};
    ads.iBanner = backdrop->AddComponent<engine::Image>();
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildKitTemplate() {
    return BuildKitTemplate(VXConfig::Create(), services::ads::AdNetworkConfig::Load());
}

std::unique_ptr<engine::GameObject> BuildKitTemplate(const VXConfig& config,
                                                     const services::ads::AdNetworkConfig& network) {
    // Done on each build, so whoever builds the kit, by template or directly, also has the window
    // templates registered.
    RegisterKitWindowTemplates();
    auto kit = engine::GameObject::Create(std::string(KIT_TEMPLATE));
    VXManager* manager = kit->AddComponent<VXManager>();
    manager->vxConfig = config;
    kit->AddComponent<VXDataManager>();
    kit->AddComponent<ABTestingManager>();
    kit->AddComponent<AnalyticsManager>();
    kit->AddComponent<RequestManager>();
    kit->AddComponent<SocialSdkManager>();
    kit->AddComponent<AppAnalyticsSdkManager>();
    MmpManager* mmp = kit->AddComponent<MmpManager>();
    auto* tables = kit->AddComponent<I18nResourcesManager>();
    tables->flags = BuildKitFlags();
    // The tables component is created and given its flags first, because the translation manager
    // takes a pointer to it here.
    kit->AddComponent<I18nManager>()->i18NResourcesManager = tables;
    AdsManager* ads = kit->AddComponent<AdsManager>();
    ads->networkConfig = network;
    kit->AddComponent<SettingManager>();

    // the attribution adapter stays asleep until the attribution services start
    engine::GameObject* vendor = kit->CreateChild("MmpVendorManager");
    // Deactivated before the adapter is added, so the component is never attached to an active
    // object.
    vendor->SetActive(false);
    auto* adapter = vendor->AddComponent<MmpVendorManager>();
    adapter->attributionConfig = services::attribution::AttributionConfig::Load();
    mmp->mmpVendorManager = adapter;

    BuildKitCanvas(*kit, *ads);
    // The caller owns the whole tree. The raw pointers set between the managers refer to
    // components inside it and are valid only while it lives.
    return kit;
}

void RegisterKitTemplate() {
    // The lambda selects the overload without arguments, and the configuration is read whenever
    // the factory runs.
    engine::Templates::Register(std::string(KIT_TEMPLATE), [] { return BuildKitTemplate(); });
}

}  // namespace Vexkit
