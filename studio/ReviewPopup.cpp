/*
 * Requests a review from the store, launches the flow with the info received, and records the end
 * of that flow. The callbacks check self first, since they may run after the popup is gone.
 */
#include "studio/ReviewPopup.hpp"

#include "engine/Log.hpp"
#include "engine/Ref.hpp"
#include "framework/DataManager.hpp"

ReviewPopup::ReviewPopup() = default;
ReviewPopup::~ReviewPopup() = default;

void ReviewPopup::LaunchReview() {
    _reviewManager = std::make_unique<services::review::ReviewManager>(storeOptions);
    auto self = engine::Ref<ReviewPopup>(this);
    _reviewManager->RequestReviewFlow([self](std::optional<services::review::ReviewInfo> info, const std::string& error) {
        if (!self || !self->_reviewManager) {
            return;
        }
        if (!info) {
            engine::Log::Warning("ReviewPopup: the review request failed ({}); nothing is stored", error);
            return;
        }
        self->_reviewManager->LaunchReviewFlow(*info, [self] {
            engine::Log::Info("Review flow finished.");
            if (self && self->dataManager() != nullptr) {
                // The callback brings no result: the flag says that the flow ended, not that a
                // review was written.
                self->dataManager()->SetBool("REVIEW_DONE", true);
            }
        });
    });
}
