#pragma once

#include <memory>

#include "sdk/BaseManager.hpp"
#include "services/social/SocialSdk.hpp"

// Starts the social network's SDK when the kit has its app id and reports the app's activation; the network's
// own screens stop game time while they hide the game.
class SocialSdkManager : public BaseManager {
public:
    static constexpr std::string_view SDK_NAME = "SocialNetwork";

    int GetExecutionOrder() const override { return -15; }

    void InitCallback();
    void OnHideApp(bool isGameShown);
    bool IsEnabled() const { return _isEnable; }
    services::social::SocialSdk* GetSdk() const { return _sdk.get(); }

protected:
    void OnCreate() override;

private:
    bool _isEnable = false;
    std::unique_ptr<services::social::SocialSdk> _sdk;
};
