#pragma once

#include <memory>

#include "framework/BrisqBehaviour.hpp"
#include "services/review/StoreReview.hpp"

// The store's in-app review flow, and the record that it ran.
class ReviewPopup : public BrisqBehaviour {
public:
    ReviewPopup();
    ~ReviewPopup() override;

    void LaunchReview();

    services::review::ReviewOptions storeOptions;  // what the store answers; tests script its errors
    services::review::ReviewManager* GetReviewManager() const { return _reviewManager.get(); }

private:
    std::unique_ptr<services::review::ReviewManager> _reviewManager;  // the last flow's; kept while it runs
};
