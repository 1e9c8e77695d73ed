/*
 * Builds the buildings menu as a tree of UI objects and hands the parts to a MenuBuildings
 * behaviour, which works them afterwards. The behaviour is created first, then the carousel and
 * the details fill in its references while they are built. The links to the game screen are copied
 * from MenuGame at the end, so the spots there have to be set before this runs. The finished menu
 * is left inactive and is reached through MenuGame.
 */
#include "scene/BuildingsMenuBuilder.hpp"

#include <array>
#include <string>

#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "road/Building.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/BuildingCard.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/MenuGame.hpp"

namespace scene {
namespace {

using ui::PINK;
constexpr engine::Color PLUM = engine::Color::FromRgb(0x4A1942);
constexpr engine::Color CARD_BACK = engine::Color::FromRgb(0xFFFFFF);
constexpr engine::Color BUY_COLOR = engine::Color::FromRgb(0xFFC93C);
constexpr engine::Vec2 CARD_SIZE{400.0f, 520.0f};  // the menu's card width and gap are its own constants
// From one card's centre to the next: the 400 of the card plus a gap of 75.
constexpr float CARD_PITCH = 475.0f;

// What each card produces: its unlock map, one bag at level 1, the bag's growth per level and the text after
// an amount. Gold bags count laps of income.
struct CardValues {
    Building::BuildingType type;
    int32_t mapUnlock;
    int32_t initialQuantity;
    int32_t step;
    const char* ext;
};
// The row order is the order of the cards from left to right and in buildingCards. The array is
// sized by TYPE_COUNT, so a new type without a row would get a zeroed one at the end.
constexpr std::array<CardValues, Building::TYPE_COUNT> CARDS = {{
    {Building::BuildingType::ROSES, 2, 10, 5, " "},
    {Building::BuildingType::GOLD, 3, 3, 2, "x "},
    {Building::BuildingType::HEARTS, 4, 2, 1, " "},
    {Building::BuildingType::BOOST, 5, 30, 15, "s "},
}};

engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                       float fontSize, engine::Color color) {
    return ui::AddLabel(parent, name, {0.5f, 0.5f}, size, position, fontSize, color);
}

void BuildCard(engine::GameObject& content, MenuBuildings& buildings, const CardValues& values, size_t index) {
    const std::string name(Building::TypeName(values.type));
    // Anchored to the content's left edge, the four card centres fall at x = 200, 675, 1150 and
    // 1625.
    engine::GameObject* object = ui::AddRect(content, "Card_" + name, {0.0f, 0.5f}, CARD_SIZE,
                                             {CARD_SIZE.x / 2.0f + CARD_PITCH * static_cast<float>(index), 0.0f});
    // Neither the card nor its picture takes the finger, so a press goes on to the viewport's
    // image behind them, where the drag is handled.
    ui::AddImage(*object, CARD_BACK, ui::RoundedPanel())->raycastTarget = false;
    engine::GameObject* picture = ui::AddRect(*object, "Picture", {0.5f, 0.5f}, {330, 330}, {0, 45});
    engine::Image* image = ui::AddImage(*picture, engine::Color::White(), NamedSprite("BUILDING_" + name));
    image->raycastTarget = false;
    image->preserveAspect = true;
    auto* card = object->AddComponent<BuildingCard>();
    card->type = values.type;
    card->mapUnlock = values.mapUnlock;
    card->initialQuantity = values.initialQuantity;
    card->step = values.step;
    card->ext = values.ext;
    // This string carries the enum's number, while the sprite above is found by the type's name,
    // so renumbering BuildingType changes this one.
    card->buildingName = "BUILDING_" + std::to_string(static_cast<int>(values.type));
    card->rect = object->GetRectTransform();
    card->tTitle = AddLabel(*object, "Title", {380, 90}, {0, -200}, 52.0f, PLUM);
    card->menu = &buildings;
    buildings.buildingCards.emplace_back(card);
}

void BuildCarousel(engine::GameObject& box, MenuBuildings& buildings) {
    // the neighbouring cards stop at the panel's edge
    engine::GameObject* clip = ui::AddStretched(box, "CardClip");
    // The carousel is 1242 wide in a box of 1140, so it reaches 51 units past each side; the mask
    // cuts that off.
    clip->AddComponent<engine::RectMask>();
    // as wide as the screen, so the cards are measured against the screen's middle
    engine::GameObject* viewport = ui::AddRect(*clip, "Carousel", {0.5f, 0.5f}, {1242, 600}, {0, 330});
    ui::AddImage(*viewport, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});  // catches the finger between the cards
    // The width can stay 0 because the cards are placed from the content's left edge and not from
    // its size.
    engine::GameObject* content = ui::AddRect(*viewport, "Content", {0.5f, 0.5f}, {0, CARD_SIZE.y});
    engine::RectTransform* rect = content->GetRectTransform();
    rect->pivot = {0.0f, 0.5f};
    // Starts the content 200 left of the viewport's middle, which puts the first card's centre,
    // 200 into the content, exactly in the middle. The second card is centred at -675.
    rect->anchoredPosition = {-CARD_SIZE.x / 2.0f, 0.0f};
    buildings.content = rect;
    for (size_t i = 0; i < CARDS.size(); ++i) {
        BuildCard(*content, buildings, CARDS[i], i);
    }
    auto* drag = viewport->AddComponent<engine::ScrollRect>();
    drag->content = rect;
    drag->horizontal = true;
    drag->vertical = false;
    drag->clamped = false;       // the menu's snap brings the cards back
    drag->dragFromPress = true;  // the cards take no tap, and the snap lets go of them under the finger
    drag->onBeginDrag.Add(engine::Bind<&MenuBuildings::StartDragging>(&buildings));
    drag->onEndDrag.Add(engine::Bind<&MenuBuildings::EndtDragging>(&buildings));
}

void BuildDetails(engine::GameObject& box, MenuBuildings& buildings) {
    buildings.tLevel = AddLabel(box, "Level", {900, 90}, {0, -30}, 64.0f, PINK);
    buildings.tInfo = AddLabel(box, "Production", {900, 170}, {0, -170}, 54.0f, PLUM);
    // AddButton hands back the text it creates through this pointer, so the menu can rewrite the
    // caption later.
    engine::Text* caption = nullptr;
    buildings.bBuy = ui::AddButton(box, "Buy", {0.5f, 0.5f}, {760, 190}, {0, -400}, BUY_COLOR, "", 52.0f, &caption);
    buildings.tBuy = caption;
    // A child of the buy button stretched over it, so it follows the button's size and place.
    engine::GameObject* lock = ui::AddStretched(buildings.bBuy->GetGameObject(), "ShadowLock");
    ui::AddImage(*lock, engine::Color{0.1f, 0.03f, 0.1f, 0.6f}, ui::RoundedPanel());  // takes the tap: no video
    engine::GameObject* lockIcon = ui::AddRect(*lock, "Lock", {1.0f, 0.5f}, {120, 120}, {-80, 0});
    ui::AddImage(*lockIcon, engine::Color::White(), NamedSprite("Lock"))->raycastTarget = false;
    lock->SetActive(false);
    buildings.gShadowLock = lock;
    buildings.tDetails = AddLabel(box, "Details", {950, 90}, {0, -610}, 48.0f, PLUM);
}

}  // namespace

void BuildBuildingsMenu(engine::GameObject& canvas, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(canvas, "MenuBuildings");
    ui::AddImage(*root, engine::Color{0.08f, 0.02f, 0.10f, 0.8f});
    // Created before its contents because both helpers below write into it.
    auto* buildings = root->AddComponent<MenuBuildings>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1140, 1560});
    ui::AddImage(*box, engine::Color::FromRgb(0xFFF1F6), ui::RoundedPanel());
    buildings->tTitle = AddLabel(*box, "Title", {800, 120}, {0, 690}, 84.0f, PINK);
    buildings->bClose = ui::AddButton(*box, "Close", {1.0f, 1.0f}, {130, 130}, {-40, -40}, PINK, "X", 64.0f);
    BuildCarousel(*box, *buildings);
    BuildDetails(*box, *buildings);
    buildings->menuGame = &menu;
    buildings->iconParent = menu.iconParent;
    buildings->initialSpot = menu.initialSpot;
    // Same order as the CARDS rows: roses, gold, hearts flying to the add button, boost flying to
    // the boost button. The last two spots are set while the button bar is built, so the bar has
    // to come first.
    buildings->iconEndSpots = {menu.iconRosesSpot, menu.iconGoldSpot, menu.iconAddSpot, menu.iconBoltSpot};
    root->SetActive(false);
    menu.building = buildings;
}

}  // namespace scene
