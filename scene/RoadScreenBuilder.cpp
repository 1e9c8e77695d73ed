/*
 * Builds the money panel and the new-heart popup of the road screen, and draws the heart picture
 * they need without an image file. The heart is a shape test sampled into a coverage table, which
 * HeartSprite turns into the alpha of a white sprite. Both builders place their texts through
 * AddLine and store the pointers in their component. BuildHeartPopup needs the MoneyManager, so
 * the money panel has to be built first.
 */
#include "scene/RoadScreenBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/RectTransform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "road/HeartPopup.hpp"
#include "road/MoneyManager.hpp"
#include "scene/UiBuild.hpp"

namespace scene {
namespace {


// Positions count from the middle of the parent's top edge, so a line further down has a more
// negative y. The text starts empty.
engine::Text* AddLine(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                      float fontSize, engine::Color color) {
    engine::GameObject* object = ui::AddRect(parent, name, {0.5f, 1.0f}, size, position);
    engine::Text* text = ui::AddText(*object, "", fontSize, color);
    text->effect = engine::TextEffect::Outline;
    return text;
}

}  // namespace

// A white heart, tinted by the image colour: two lobes over a point, with edges smoothed by sampling each
// pixel on a 4 x 4 grid.
static bool InsideHeart(float x, float y) {
    // Here y points up. The lobes are circles around (-0.5, 0.38) and (0.5, 0.38) with a radius of
    // about 0.54; they overlap in the middle up to y = 0.58, which leaves the notch below their
    // tops at about 0.92.
    const auto inLobe = [x, y](float cx) { return (x - cx) * (x - cx) + (y - 0.38f) * (y - 0.38f) <= 0.29f; };
    // A triangle with its tip at (0, -0.95) that widens to about 1.06 on either side at y = 0.38,
    // where the lobes take over.
    const bool inPoint = y <= 0.38f && y >= -0.95f + 1.25f * std::abs(x);
    return inLobe(-0.5f) || inLobe(0.5f) || inPoint;
}

static constexpr int HEART_SIZE = 128;

// Three pictures use the heart: its coverage is worked out once per process, when one is first drawn.
static const std::vector<float>& HeartCoverage() {
    constexpr int SAMPLES = 4;
    static const std::vector<float> coverage = [] {
        std::vector<float> alpha(static_cast<size_t>(HEART_SIZE) * HEART_SIZE);
        for (int py = 0; py < HEART_SIZE; ++py) {
            for (int px = 0; px < HEART_SIZE; ++px) {
                int covered = 0;
                // One counter walks the grid: the remainder is the column and the quotient the
                // row, so i = 6 is column 2, row 1. The added 0.5 puts each sample in the middle
                // of its cell.
                for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
                    const float sx =
                        (static_cast<float>(px) + (static_cast<float>(i % SAMPLES) + 0.5f) / SAMPLES) / HEART_SIZE;
                    const float sy =
                        (static_cast<float>(py) + (static_cast<float>(i / SAMPLES) + 0.5f) / SAMPLES) / HEART_SIZE;
                    // Maps the picture to -1.1 to 1.1 on both axes, which leaves a thin margin
                    // round the heart, and turns y over because pixel rows run downwards.
                    covered += InsideHeart((sx - 0.5f) * 2.2f, (0.5f - sy) * 2.2f) ? 1 : 0;
                }
                // The share of the 16 samples that hit: 8 hits give an alpha of 0.5.
                alpha[static_cast<size_t>(py) * HEART_SIZE + px] = static_cast<float>(covered) / (SAMPLES * SAMPLES);
            }
        }
        return alpha;
    }();
    return coverage;
}

engine::Sprite HeartSprite() {
    // The colour is white even where alpha is 0, so a tint applies evenly and smoothing at the
    // edge brings in no dark colour.
    return engine::Sprite::Generate("HeartShape", HEART_SIZE, HEART_SIZE, [](int px, int py) {
        return engine::Color{1.0f, 1.0f, 1.0f, HeartCoverage()[static_cast<size_t>(py) * HEART_SIZE + px]};
    });
}

MoneyManager* BuildMoneyPanel(engine::GameObject& screen) {
    engine::GameObject* panel = ui::AddRect(screen, "Money", {0.5f, 1.0f}, {700, 330}, {0, -230});
    MoneyManager* money = panel->AddComponent<MoneyManager>();
    money->tCount = AddLine(*panel, "Count", {0, -70}, {700, 130}, 110.0f, engine::Color::White());
    money->text = AddLine(*panel, "Change", {0, -170}, {600, 80}, 60.0f, MoneyManager::COLOR_CLEAR);
    money->text->color.a = 0.0f;  // shows with the first change
    money->tLap = AddLine(*panel, "Lap", {0, -260}, {600, 80}, 58.0f, MoneyManager::COLOR_BASE);
    return money;
}

HeartPopup* BuildHeartPopup(engine::GameObject& canvas, MoneyManager& money) {
    engine::GameObject* root = ui::AddStretched(canvas, "HeartPopup");
    ui::AddImage(*root, engine::Color{0.08f, 0.02f, 0.10f, 0.75f});  // takes the taps meant for the road
    HeartPopup* popup = root->AddComponent<HeartPopup>();
    // The popup keeps the address, so the money manager has to live as long as the popup uses it.
    popup->moneyManager = &money;

    engine::GameObject* panel = ui::AddRect(*root, "Panel", {0.5f, 0.5f}, {1000, 1080});
    ui::AddImage(*panel, engine::Color::FromRgb(0xFFF1F6), ui::RoundedPanel());
    const engine::Color ink = engine::Color::FromRgb(0xB0305C);
    popup->tTitle = AddLine(*panel, "Title", {0, -130}, {920, 160}, 76.0f, ink);

    const engine::Sprite heartShape = HeartSprite();
    // a rim behind the tinted heart, so the pale top levels still stand out on the panel
    engine::GameObject* rim = ui::AddRect(*panel, "HeartRim", {0.5f, 1.0f}, {450, 450}, {0, -440});
    // The rim is 450 wide against the heart's 420, so 15 units show on each side. Rim, heart and
    // level share one centre and rely on being added in this order.
    ui::AddImage(*rim, engine::Color{0.69f, 0.19f, 0.36f, 0.45f}, heartShape)->raycastTarget = false;
    engine::GameObject* heart = ui::AddRect(*panel, "Heart", {0.5f, 1.0f}, {420, 420}, {0, -440});
    popup->iHeart = ui::AddImage(*heart, engine::Color::White(), heartShape);
    popup->iHeart->raycastTarget = false;
    popup->tlevel = AddLine(*panel, "Level", {0, -440}, {400, 110}, 68.0f, engine::Color::White());

    popup->tIncome = AddLine(*panel, "Income", {0, -720}, {800, 90}, 58.0f, ink);
    // The three parts of this row meet without overlapping: the old income spans -410 to -50, the
    // arrow -50 to 50 and the new income 50 to 410.
    popup->tIncomeX =
        AddLine(*panel, "IncomeBefore", {-230, -830}, {360, 100}, 66.0f, engine::Color::FromRgb(0x8E8E8E));
    AddLine(*panel, "Arrow", {0, -830}, {100, 100}, 66.0f, ink)->text = ">";
    popup->tIncomeY = AddLine(*panel, "IncomeAfter", {230, -830}, {360, 100}, 76.0f, engine::Color::FromRgb(0x2FB36A));

    // a cross rather than a word: the popup translates only its own texts
    popup->bClose = ui::AddButton(*panel, "Close", {1.0f, 1.0f}, {130, 130}, {-40, -40},
                                  engine::Color::FromRgb(0xE84C7D), "X", 64.0f);
    root->SetActive(false);
    return popup;
}

}  // namespace scene
