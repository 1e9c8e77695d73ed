// The advertising banner covers the bottom of the window: the full-screen dating screens keep every button
// and the comments' last row above it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/ChatPhone.hpp"
#include "dating/CommentsSection.hpp"
#include "dating/Galery.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "tests/dating/BookGame.hpp"

namespace {

float BannerTop() {
    const engine::Image& banner = *BrisqBehaviour::vXManager()->adsManager->iBanner;
    const engine::Rect r = banner.GetGameObject().GetRectTransform()->GetCanvasRect();
    return r.y + r.height;
}

// The names of the buttons shown under `root` whose bottom edge lies below `floor`.
void CollectButtonsBelow(const engine::GameObject& root, float floor, std::vector<std::string>& below) {
    if (!root.IsActiveInHierarchy()) {
        return;
    }
    if (root.GetComponent<engine::Button>() != nullptr && root.GetRectTransform()->GetCanvasRect().y < floor) {
        below.push_back(root.GetName());
    }
    for (const auto& child : root.GetChildren()) {
        CollectButtonsBelow(*child, floor, below);
    }
}

std::vector<std::string> ButtonsUnderTheBanner(const engine::Component& screen) {
    std::vector<std::string> below;
    CollectButtonsBelow(screen.GetGameObject(), BannerTop(), below);
    return below;
}

TEST(BannerStrip, ThePhoneTheGalleryAndTheCommentsKeepTheirButtonsAboveIt) {
    BookGame g({{"FIRST_OPENING", "1"}, {"VX_PLAYER_SAMPLE1", BookGame::CHAT}, {"GIRL_12_LEVEL", "11"}}, true);
    MenuGame& screen = g.Screen();
    ChatPhone& phone = g.Phone();
    ASSERT_TRUE(phone.OpenChat(BookGame::GIRL_A, 1));
    for (int frame = 0; frame < 600 && !BookGame::Shown(phone.choicesPanel.Get()); ++frame) {
        g.game.StepFrames(1);
    }
    ASSERT_TRUE(BookGame::Shown(phone.choicesPanel.Get()));
    EXPECT_EQ(ButtonsUnderTheBanner(phone), std::vector<std::string>{});
    phone.Leave();

    Galery& gallery = *screen.galery;
    gallery.Open(BookGame::GIRL_C);  // every selfie open, so every miniature is a button that takes a tap
    g.game.StepFrames(1);
    EXPECT_EQ(ButtonsUnderTheBanner(gallery), std::vector<std::string>{});

    CommentsSection& comments = *gallery.commentsSection;
    comments.Init(BookGame::GIRL_C, 0);
    comments.Display();
    g.game.StepFrames(1);
    EXPECT_EQ(ButtonsUnderTheBanner(comments), std::vector<std::string>{});
    EXPECT_GE(comments.scrollRect->GetCanvasRect().y, BannerTop());  // the list scrolls its last row above it
}

}  // namespace
