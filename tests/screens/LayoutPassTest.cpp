/*
 * Starts a game from a seeded list of hearts, lets three frames pass, and then reads the state
 * that the layout pass has left behind. The button rectangles are compared in canvas coordinates,
 * pair by pair for overlap and neighbour by neighbour for order, so the outcome does not depend on
 * where the bar stands on the screen. Both seeds go through the same geometric checks, whether the
 * merge button ends up shown or hidden.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "road/AddButton.hpp"
#include "road/CheckpointButton.hpp"
#include "road/LockButton.hpp"
#include "road/MergeButton.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

engine::Rect RectOf(const engine::Component& widget) { return widget.GetGameObject().GetRectTransform()->GetCanvasRect(); }

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with one
// spanning 0 to 100 and the next starting at 100, the test 100 < 100 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The screen's one pass: the merge button shown for the rebuild, the bar laid out once with a place for each
// button, the layout groups off afterwards, and the heart train deciding whether the merge button stays.
TEST(LayoutPass, LaysTheBarOutOnceThenTheHeartTrainDecidesTheMergeButton) {
    struct Case {
        const char* hearts;
        bool mergeShown;
    };
    for (const Case c : {Case{"", false}, Case{"0,0,0", true}}) {
        SCOPED_TRACE(c.hearts);
        GameHarness::Options options;
        options.seedStore = [c](engine::PreferenceStore& store) { store.SetString("SAVED_DRIVERS", c.hearts); };
        GameHarness game(options);
        game.StepFrames(3);
        System& system = game.GetSystem();
        const DeactivateLayoutAfterSetup& pass = *system.deactivateLayoutAfterSetup;
        // Without this the loop below would pass on an empty list and prove nothing.
        ASSERT_FALSE(pass.horizontalLayouts.empty());
        for (const auto& row : pass.horizontalLayouts) {
            EXPECT_FALSE(row->IsEnabled());
        }
        const MenuGame& screen = *system.menuGame;
        EXPECT_EQ(screen.bMerge->GetGameObject().IsActiveSelf(), c.mergeShown);
        // The merge button's rectangle is read even in the case where it is hidden. It must still
        // have a width and a place of its own, since the groups are off by then and would not make
        // room for it later.
        const std::vector<engine::Rect> places = {RectOf(*screen.bAdd->button), RectOf(*screen.bMerge->button),
                                                  RectOf(*screen.bLine->button), RectOf(*screen.lockButton)};
        // The add button serves as the reference: the others must share its vertical centre.
        const engine::Rect bar = places[0];
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_GT(places[i].width, 0.0f);
            for (size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_FALSE(Overlap(places[i], places[j])) << i << " and " << j;
            }
            if (i > 0) {
                EXPECT_GT(places[i].x, places[i - 1].x);  // left to right: add, merge, new flirt, lock
                EXPECT_FLOAT_EQ(places[i].Center().y, bar.Center().y);
            }
        }
    }
}

}  // namespace
