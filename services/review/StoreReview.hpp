#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace services::review {

// What a test scripts of the store: an error for the information request, none by default.
struct ReviewOptions {
    std::string requestError;
};

// A granted review: the ticket the flow is launched with.
struct ReviewInfo {
    int ticket = 0;
};

// The store's in-app review flow, on a desktop without a store: the request for information answers on a
// later frame, and the flow draws a small "rate this game" dialog over the game that completes once closed,
// whatever the player chose there, as the store's flow does.
class ReviewManager {
public:
    using RequestDone = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    using FlowDone = std::function<void()>;

    static constexpr int SORTING_ORDER = 30100;  // above the game and the advertisement overlay

    explicit ReviewManager(ReviewOptions options = {});
    ~ReviewManager();
    ReviewManager(const ReviewManager&) = delete;
    ReviewManager& operator=(const ReviewManager&) = delete;

    void RequestReviewFlow(RequestDone done);  // answers in a later frame, on the main loop
    void LaunchReviewFlow(const ReviewInfo& info, FlowDone done);

    bool IsDialogShown() const;
    engine::Button* GetStarButton(int index) const;  // 0..4, for tests and the window
    engine::Button* GetNotNowButton() const { return _notNow.Get(); }
    int GetRating() const { return _rating; }  // the stars chosen, 0 when closed without

private:
    void BuildDialog();
    void Close(int rating);

    ReviewOptions _options;
    FlowDone _flowDone;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // a late answer after the manager went finds false
    engine::Ref<engine::GameObject> _dialog;
    engine::Ref<engine::Button> _stars[5];
    engine::Ref<engine::Button> _notNow;
    int _rating = 0;
    int _nextTicket = 1;
};

}  // namespace services::review
