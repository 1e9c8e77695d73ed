#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

const std::string PRIVACY_PAGE(Vexkit::AdsManager::DATA_PRIVACY_URL);

TEST(Consent, GeographyAndDialogOutcomeDecideBetweenDialogAndPage) {
    struct Case {
        const char* geography;
        bool dialogFails;
        bool dialogShown;
        bool pageOpened;
    };
    for (const Case c : {Case{"GDPR", false, true, false}, Case{"GDPR", true, false, true},
                         Case{"OTHER", false, false, true}, Case{"UNKNOWN", false, false, true}}) {
        SCOPED_TRACE(std::string(c.geography) + (c.dialogFails ? " failing" : ""));
        KitRun run;
        services::ads::AdNetworkConfig network = KitRun::TestNetwork();
        network.consentGeography = c.geography;
        run.Launch(KitRun::TestConfig(), network);
        run.StepFrames(2);
        if (c.dialogFails) {
            run.Network().ScriptConsentFailure();
        }
        run.Ads().DisplayGDPR();
        run.StepFrames(2);
        const services::ads::AdOverlay* view = run.Network().GetOverlayView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetConsentDialog()->IsActiveSelf(), c.dialogShown);
        EXPECT_EQ(engine::Device::Get().openedUrls, c.pageOpened ? std::vector<std::string>{PRIVACY_PAGE}
                                                                  : std::vector<std::string>{});
        if (c.dialogShown) {
            view->GetConsentRefuseButton()->Press();  // an answer, refusal included, is no error
            run.StepFrames(2);
            EXPECT_FALSE(view->GetConsentDialog()->IsActiveSelf());
            EXPECT_EQ(run.Network().GetConsentAnswer(), false);
            EXPECT_TRUE(engine::Device::Get().openedUrls.empty());
        }
    }
}

TEST(Consent, PrivacyButtonBeforeTheNetworkStartsOpensThePage) {
    KitRun run;
    services::ads::AdNetworkConfig network = KitRun::TestNetwork();
    network.consentGeography = "GDPR";
    run.Launch(KitRun::TestConfig(), network);  // no frame yet: the network has handed over no configuration
    run.Ads().DisplayGDPR();
    EXPECT_EQ(engine::Device::Get().openedUrls, std::vector<std::string>{PRIVACY_PAGE});
    EXPECT_EQ(run.Network().GetConsentDialogCount(), 0);
}

}  // namespace
