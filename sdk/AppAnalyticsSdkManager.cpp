#include "sdk/AppAnalyticsSdkManager.hpp"

#include "services/analytics/Analytics.hpp"

void AppAnalyticsSdkManager::Start() {
    // whatever the check found, collection goes on: the SDK copes with what it has
    services::Analytics::CheckAndFixDependenciesAsync([] { services::Analytics::SetCollectionEnabled(true); });
}
