/*
 * Builds the rewarded-bonus offer under a given area and wires it to a RewardedBonuses component
 * added to that area. One table of looks drives both loops, for the round buttons and for the
 * small preview icons, so a bonus has the same index in either array. The menu must be set up
 * beforehand, because its icon parent and flight spots are read once, at the end of the build.
 */
#include "scene/RewardedBonusBuilder.hpp"

#include <array>
#include <string>

#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"
#include "screens/RewardedBonuses.hpp"

namespace scene {
namespace {

constexpr engine::Color PLUM = engine::Color::FromRgb(0x4A1942);
constexpr engine::Color BAR_BACK{0.18f, 0.05f, 0.16f, 0.55f};
constexpr engine::Color BAR_FILL = engine::Color::FromRgb(0xFFC93C);
constexpr engine::Color AD_TAG = engine::Color::FromRgb(0x2E9E5B);

// The name also goes into object names, and the picture is the key passed to NamedSprite.
struct BonusLook {
    const char* name;
    const char* picture;
    const char* caption;  // under the picture; the boost's is its translated label
};
// A row's position is its button index, so the order has to agree with BUTTON_HEART and
// BUTTON_BOOST. If BUTTON_COUNT grew without a new row, the last entry would hold null pointers,
// and building a std::string from its name would be undefined.
constexpr std::array<BonusLook, RewardedBonuses::BUTTON_COUNT> LOOKS = {{
    {"Roses", "ROSE", "+20"},
    {"Hearts", "HEART", "+10"},
    {"Boost", "BOLT", ""},
}};

// Returns the button and gives the picture and the caption back through the two pointers, which
// must not be null. Each button is placed at the same spot in the area, so the bonuses overlap
// rather than stand side by side.
engine::Button* BuildBonusButton(engine::GameObject& area, const BonusLook& look, engine::Image** picture,
                                 engine::Text** caption) {
    engine::GameObject* object = ui::AddRect(area, std::string(look.name) + "Bonus", {0.5f, 0.5f}, {200, 200}, {0, 15});
    engine::Image* back = ui::AddImage(*object, engine::Color::White(), engine::Sprite::Circle(128));
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = back;
    engine::GameObject* icon = ui::AddRect(*object, "Icon", {0.5f, 0.5f}, {120, 120}, {0, 22});
    *picture = ui::AddImage(*icon, engine::Color::White(), NamedSprite(look.picture));
    (*picture)->raycastTarget = false;
    (*picture)->preserveAspect = true;
    *caption = ui::AddLabel(*object, "Caption", {0.5f, 0.0f}, {190, 50}, {0, 40}, 40.0f, PLUM);
    (*caption)->wordWrap = false;  // one line that shrinks to the circle: the boost's label is long in some languages
    (*caption)->text = look.caption;
    engine::GameObject* tag = ui::AddRect(*object, "AdTag", {0.0f, 1.0f}, {80, 50}, {30, -20});
    ui::AddImage(*tag, AD_TAG, ui::RoundedPanel())->raycastTarget = false;
    ui::AddLabel(*tag, "Text", {0.5f, 0.5f}, {80, 50}, {}, 34.0f, engine::Color::White())->text = "AD";
    return button;
}

}  // namespace

void BuildRewardedBonus(engine::GameObject& area, MenuGame& menu) {
    auto* bonuses = area.AddComponent<RewardedBonuses>();
    for (size_t i = 0; i < LOOKS.size(); ++i) {
        engine::Image* picture = nullptr;
        engine::Text* caption = nullptr;
        bonuses->buttons[i] = BuildBonusButton(area, LOOKS[i], &picture, &caption);
        // Only the heart's picture and the boost's caption are kept on the component; for other
        // buttons the two locals are dropped, while the widgets themselves stay in the tree.
        if (static_cast<int32_t>(i) == RewardedBonuses::BUTTON_HEART) {
            bonuses->heart = picture;
        }
        if (static_cast<int32_t>(i) == RewardedBonuses::BUTTON_BOOST) {
            bonuses->tBoost = caption;
        }
    }
    engine::GameObject* bar = ui::AddRect(area, "Bar", {0.5f, 0.0f}, {200, 26}, {0, 0});
    ui::AddImage(*bar, BAR_BACK, ui::RoundedPanel())->raycastTarget = false;
    engine::GameObject* front = ui::AddStretched(*bar, "Fill", 4.0f);
    engine::Image* fill = ui::AddImage(*front, BAR_FILL);
    fill->raycastTarget = false;
    // A filled image is cut off by its fill amount, so the bar can run down without its rectangle
    // being resized.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bonuses->fill = fill;
    engine::GameObject* next = ui::AddRect(area, "Next", {1.0f, 1.0f}, {80, 80}, {-10, -10});
    ui::AddImage(*next, BAR_BACK, engine::Sprite::Circle(64))->raycastTarget = false;
    // The icons share the centre of the disc and start hidden, so one has to be activated before
    // the disc shows a bonus.
    for (size_t i = 0; i < LOOKS.size(); ++i) {
        engine::GameObject* icon = ui::AddRect(*next, LOOKS[i].name, {0.5f, 0.5f}, {56, 56});
        ui::AddImage(*icon, engine::Color::White(), NamedSprite(LOOKS[i].picture))->raycastTarget = false;
        icon->SetActive(false);
        bonuses->icons[i] = icon;
    }
    // These are copies of the menu's present values: a spot assigned to the menu later would not
    // reach the offer.
    bonuses->iconParent = menu.iconParent;
    bonuses->iconEndSpot = menu.iconRosesSpot;
    bonuses->iconAddSpot = menu.iconAddSpot;
    bonuses->initialSpot = area.GetRectTransform();
    bonuses->menuGame = &menu;
}

}  // namespace scene
