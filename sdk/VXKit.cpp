/*
 * Assembles the kit's object tree in code: a root that carries the managers as components, and
 * child objects for the attribution adapter, the interstitial announcement and the banner
 * backdrop. The overload without arguments loads both configurations and passes them on, and it is
 * the one the registered template runs, so they are loaded anew for each build.
 */
#include "sdk/VXKit.hpp"

#include "engine/Templates.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/Mmp/MmpVendorManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"

namespace Vexkit {

std::unique_ptr<engine::GameObject> BuildKitTemplate() {
    return BuildKitTemplate(VXConfig::Create(), services::ads::AdNetworkConfig::Load());
}

std::unique_ptr<engine::GameObject> BuildKitTemplate(const VXConfig& config,
                                                     const services::ads::AdNetworkConfig& network) {
    auto kit = engine::GameObject::Create(std::string(KIT_TEMPLATE));
    VXManager* manager = kit->AddComponent<VXManager>();
    // A copy: when VXManager::OnCreate switches logs off, the caller's configuration does not
    // change.
    manager->vxConfig = config;
    kit->AddComponent<VXDataManager>();
    kit->AddComponent<ABTestingManager>();
    kit->AddComponent<AnalyticsManager>();
    MmpManager* mmp = kit->AddComponent<MmpManager>();
    AdsManager* ads = kit->AddComponent<AdsManager>();
    ads->networkConfig = network;

    // the attribution adapter stays asleep until the attribution services start
    engine::GameObject* vendor = kit->CreateChild("MmpVendorManager");
    // Deactivated before the adapter is added, so the adapter is never on an active object during
    // the build.
    vendor->SetActive(false);
    mmp->mmpVendorManager = vendor->AddComponent<MmpVendorManager>();

    engine::GameObject* announcement = kit->CreateChild("InterstitialAnnouncement", true);
    ads->iInterstitial = announcement;
    engine::GameObject* backdrop = kit->CreateChild("BannerBackdrop", true);
    ads->iBanner = backdrop;
    return kit;
}

void RegisterKitTemplate() {
    engine::Templates::Register(std::string(KIT_TEMPLATE), [] { return BuildKitTemplate(); });
}

}  // namespace Vexkit
