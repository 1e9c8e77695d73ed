/*
 * Imitates a store's review flow in two steps: a request that answers later with a ticket or an
 * error, and a launch that shows a dialog. The dialog is built on the first launch, then hidden
 * and shown again rather than rebuilt. Its buttons all end in Close, which stores the rating,
 * hides the dialog and runs the completion callback. Pending answers and button handlers point
 * back to the manager, so its destructor cuts both off.
 */
#include "services/review/StoreReview.hpp"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "services/OverlayCanvas.hpp"

namespace services::review {
namespace {

constexpr engine::Color STORE_GREEN{0.0f, 0.53f, 0.36f, 1.0f};
constexpr engine::Color STAR_GREY{0.75f, 0.75f, 0.78f, 1.0f};

}  // namespace

ReviewManager::ReviewManager(ReviewOptions options) : _options(std::move(options)) {}

// Pending requests share ownership of the flag, so they can still read it after the manager has
// gone, and they then drop their answer. A flow still open ends here without its completion
// callback.
ReviewManager::~ReviewManager() {
    *_alive = false;
    // the dialog goes at the end of the frame: no tap may reach this manager from here on
    for (const engine::Ref<engine::Button>& button : _stars) {
        if (button) {
            button->onClick.Clear();
        }
    }
    if (_notNow) {
        _notNow->onClick.Clear();
    }
    if (engine::GameObject* dialog = _dialog.Get()) {
        engine::Destroy(dialog);
    }
}

void ReviewManager::RequestReviewFlow(RequestDone done) {
    engine::Engine* current = engine::Engine::TryCurrent();
    if (current == nullptr || !done) {
        return;
    }
    // Error and ticket are fixed at the time of the call, so the delayed answer reads no member.
    // Two requests in a row get tickets 1 and 2, whichever is used first.
    const std::string error = _options.requestError;
    const int ticket = _nextTicket++;
    current->CallLater(
        0.0f,
        [alive = _alive, done = std::move(done), error, ticket] {
            if (!*alive) {
                return;
            }
            if (!error.empty()) {
                done(std::nullopt, error);
            } else {
                done(ReviewInfo{ticket}, "");
            }
        },
        /*realTime=*/true);
}

// The ticket is only logged. One completion callback is held at a time, and the rating returns to
// 0 so that the last flow's stars do not show through.
void ReviewManager::LaunchReviewFlow(const ReviewInfo& info, FlowDone done) {
    engine::Log::Info("Store review: flow {} shown", info.ticket);
    _flowDone = std::move(done);
    _rating = 0;
    if (!_dialog) {
        BuildDialog();
    }
    if (engine::GameObject* dialog = _dialog.Get()) {
        dialog->SetActive(true);
    }
}

bool ReviewManager::IsDialogShown() const { return _dialog && _dialog->IsActiveInHierarchy(); }

engine::Button* ReviewManager::GetStarButton(int index) const {
    return index >= 0 && index < 5 ? _stars[index].Get() : nullptr;
}

void ReviewManager::BuildDialog() {
    if (engine::Engine::TryCurrent() == nullptr) {
        return;
    }
    std::unique_ptr<engine::GameObject> root = CreateOverlayRoot("StoreReview", SORTING_ORDER);
    root->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.45f};  // the game takes no tap

    engine::GameObject* card = root->CreateChild("Card", true);
    card->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {1000.0f, 720.0f});
    card->AddComponent<engine::Image>()->color = engine::Color::White();
    const engine::Color ink{0.13f, 0.13f, 0.15f, 1.0f};
    AddLabel(*card, "Title", "Rate this game", 72.0f, {0.5f, 1.0f}, {900.0f, 120.0f}, ink, {0.0f, -110.0f});
    AddLabel(*card, "Subtitle", "Tap a star to rate it on the store.", 44.0f, {0.5f, 1.0f}, {900.0f, 80.0f},
             engine::Color{0.4f, 0.4f, 0.45f, 1.0f}, {0.0f, -210.0f});
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* star = card->CreateChild(fmt::format("Star{}", i + 1), true);
        // Centres the row on the middle star: the offsets are -340, -170, 0, 170 and 340, which
        // leaves 20 units between stars 150 wide.
        star->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {150.0f, 150.0f}, {(static_cast<float>(i) - 2.0f) * 170.0f, -10.0f});
        auto* face = star->AddComponent<engine::Image>();
        face->color = STAR_GREY;
        auto* button = star->AddComponent<engine::Button>();
        button->targetGraphic = face;
        // The rating is captured by value, as i changes with the loop: the first star closes with
        // 1, the last with 5.
        button->onClick.Add(engine::MakeHandler<>([this, rating = i + 1] { Close(rating); }));
        AddLabel(*star, "Label", std::to_string(i + 1), 64.0f, {0.5f, 0.5f}, {150.0f, 150.0f}, engine::Color::White());
        _stars[i] = button;
    }
    engine::GameObject* notNow = card->CreateChild("NotNow", true);
    notNow->GetRectTransform()->SetAnchored({0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 100.0f});
    auto* notNowFace = notNow->AddComponent<engine::Image>();
    notNowFace->color = STORE_GREEN;
    auto* notNowButton = notNow->AddComponent<engine::Button>();
    notNowButton->targetGraphic = notNowFace;
    notNowButton->onClick.Add(engine::MakeHandler<>([this] { Close(0); }));
    AddLabel(*notNow, "Label", "Not now", 52.0f, {0.5f, 0.5f}, {420.0f, 120.0f}, engine::Color::White());
    _notNow = notNowButton;

    engine::GameObject* attached = AttachOverlay(std::move(root));
    // Starts hidden; LaunchReviewFlow is what shows it. The attached object can be null, hence the
    // test.
    if (attached != nullptr) {
        attached->SetActive(false);
    }
    _dialog = attached;
}

void ReviewManager::Close(int rating) {
    _rating = rating;
    if (engine::GameObject* dialog = _dialog.Get()) {
        dialog->SetActive(false);
    }
    engine::Log::Info("Store review: closed with {} stars", rating);
    // The callback is taken out of the member before it runs. A callback that launches another
    // flow can therefore store a new one without losing it, and a second Close does not run the
    // old one again. Hiding the dialog first matters for the same reason: a relaunch from the
    // callback stays visible.
    if (FlowDone done = std::exchange(_flowDone, nullptr)) {
        done();
    }
}

}  // namespace services::review
