/*
 * Builds the game screen's button bar, the boost strip and the rebirth menu, and wires their
 * behaviours to each other through MenuGame. Each builder creates the objects, fills in the
 * behaviour's references and stores the behaviour in MenuGame, where later builders pick it up.
 * That makes the order matter: the roses manager comes before the buttons that copy it, and the
 * expand button before the rebirth menu that links to it. The small helpers at the top give the
 * buttons the same faces, labels and locks.
 */
#include "scene/ButtonBarBuilder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "road/AddButton.hpp"
#include "road/BoostButton.hpp"
#include "road/BoostManager.hpp"
#include "road/ButtonUi.hpp"
#include "road/CheckpointButton.hpp"
#include "road/CheckpointColors.hpp"
#include "road/DriverManager.hpp"
#include "road/ExpandButton.hpp"
#include "road/LockButton.hpp"
#include "road/MergeButton.hpp"
#include "road/RosesManager.hpp"
#include "road/Tutorial.hpp"
#include "scene/GameScreenBuilder.hpp"
#include "scene/RoadScreenBuilder.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuRebirth.hpp"

namespace scene {
namespace {

constexpr engine::Vec2 BUTTON_SIZE{270.0f, 330.0f};
using ui::LOCK_SHADE;
using ui::PINK;
using ui::INK;
// The tutorial uses its step numbers 0 and 1 directly as destination indexes, so these two have to
// stay equal to its add and flirt steps.
constexpr int32_t ADD_DESTINATION = 0;
constexpr int32_t NEW_FLIRT_DESTINATION = 1;

// A rounded button face lit from the top with a darker lip at the bottom, in the given colour.
engine::Sprite ButtonFace(const char* name, engine::Color top, engine::Color bottom) {
    constexpr int SIZE = 96;
    constexpr float RADIUS = 30.0f;
    return engine::Sprite::Generate(
        name, SIZE, SIZE,
        [top, bottom](int x, int y) {
            // Measured from the pixel's centre, so the left and right corners come out as mirror
            // images.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // How far the pixel lies beyond the nearest corner circle's centre on this axis. It is
            // 0 between the corners, so the straight edges stay fully opaque.
            const float dx = std::max({RADIUS - px, px - (SIZE - RADIUS), 0.0f});
            const float dy = std::max({RADIUS - py, py - (SIZE - RADIUS), 0.0f});
            // Fades over one pixel across the circle's edge. Along the corner's diagonal, pixel
            // (7, 7) lies 31.8 from the circle's centre and gets 0, (8, 8) at 30.4 gets about
            // 0.09, and (9, 9) at 29.0 gets 1.
            const float alpha = std::clamp(0.5f - (std::sqrt(dx * dx + dy * dy) - RADIUS), 0.0f, 1.0f);
            // The lip covers the last 14 rows, 82 to 95.
            const bool lip = py > SIZE - 14.0f;  // y grows downwards in the picture
            engine::Color color = lip ? bottom : top;
            color.a = alpha;
            return color;
        },
        {RADIUS, RADIUS, RADIUS, RADIUS});
}

// A one-line label: its height makes its full font size, its width the most it may take.
engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position, float fontSize) {
    // Only the width of the given size is used. Changing the height in a call does nothing; the
    // font size sets it.
    const engine::Vec2 line{size.x, fontSize * buttons::LINE_HEIGHT_PER_FONT_SIZE};
    engine::Text* text = ui::AddText(*ui::AddRect(parent, name, anchor, line, position), "", fontSize,
                                     engine::Color::White());
    text->wordWrap = false;
    text->effect = engine::TextEffect::Outline;
    text->outlineColor = INK;
    return text;
}

engine::Image* AddPicture(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position, engine::Color color, engine::Sprite sprite) {
    engine::Image* image = ui::AddImage(*ui::AddRect(parent, name, anchor, size, position), color, std::move(sprite));
    // Pictures lie on top of the faces, so they let the finger through to the button below.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// A button of the bar: a face that takes the taps, and a dark overlay on top while it cannot be used.
struct Face {
    // Borrowed pointers into the tree being built, used only to pass the parts to the behaviour.
    engine::GameObject* object = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
};

Face AddFace(engine::GameObject& parent, const char* name, const engine::Sprite& sprite) {
    Face face;
    face.object = ui::AddRect(parent, name, {0.5f, 0.5f}, BUTTON_SIZE);
    face.image = ui::AddImage(*face.object, engine::Color::White(), sprite);
    face.button = face.object->AddComponent<engine::Button>();
    // The button shows its pressed and disabled looks on this image.
    face.button->targetGraphic = face.image;
    return face;
}

// Takes no taps itself, unlike the lock in the buildings menu: a tap on the shade still reaches
// the button under it. Call it after the face's other children are added, so that it covers them.
engine::GameObject* AddShadowLock(engine::GameObject& face) {
    engine::GameObject* shade = ui::AddStretched(face, "ShadowLock");
    ui::AddImage(*shade, LOCK_SHADE, ui::RoundedPanel())->raycastTarget = false;
    return shade;
}

// The flying rose of every paid button: from the button to the roses counter.
template <class B>
void WireRoseFlight(B& button, MenuGame& menu, engine::GameObject& face) {
    // Copies what MenuGame holds at this moment, so the managers and icon spots have to be in
    // place before a button is built. A manager set later does not reach the button.
    button.iconParent = menu.iconParent;
    button.initialSpot = &face.GetTransform();
    button.iconEndSpot = menu.iconRosesSpot;
    button.moneyManager = menu.moneyManager;
    button.rosesManager = menu.rosesManager;
}

void BuildAddButton(engine::GameObject& bar, MenuGame& menu, const engine::Sprite& blue) {
    const Face face = AddFace(bar, "AddButton", blue);
    AddButton* add = face.object->AddComponent<AddButton>();
    add->button = face.button;
    add->buttonImage = face.image;
    add->tCount = AddLabel(*face.object, "Count", {0.5f, 1.0f}, {250, 50}, {0, -38}, 42.0f);
    // The circle is kept on its own because the behaviour recolours it and the flying hearts of
    // the buildings menu aim at it.
    add->center = AddPicture(*face.object, "Center", {0.5f, 1.0f}, {140, 140}, {0, -132}, AddButton::COLOR_BLUE,
                             engine::Sprite::Circle(128));
    // A child of the circle, so it moves and scales together with it.
    add->heartIcon = AddPicture(add->center->GetGameObject(), "Heart", {0.5f, 0.5f}, {100, 100}, {0, -4},
                                engine::Color::White(), HeartSprite());
    add->tAdd = AddLabel(*face.object, "Caption", {0.5f, 0.0f}, {250, 60}, {0, 112}, 50.0f);
    add->tPrice = AddLabel(*face.object, "Price", {0.5f, 0.0f}, {250, 70}, {0, 50}, 58.0f);
    add->shadowLock = AddShadowLock(*face.object);
    WireRoseFlight(*add, menu, *face.object);
    menu.bAdd = add;
    menu.iconAddSpot = &add->center->GetTransform();
}

void BuildMergeButton(engine::GameObject& bar, MenuGame& menu, const engine::Sprite& sprite) {
    const Face face = AddFace(bar, "MergeButton", sprite);
    MergeButton* merge = face.object->AddComponent<MergeButton>();
    merge->button = face.button;
    // One generated circle serves both pictures, and the white tint leaves the behaviour free to
    // colour each one separately.
    const engine::Sprite circle = engine::Sprite::Circle(128);
    merge->circleColor1 =
        AddPicture(*face.object, "Circle1", {0.5f, 1.0f}, {96, 96}, {-70, -110}, engine::Color::White(), circle);
    merge->circleColor2 =
        AddPicture(*face.object, "Circle2", {0.5f, 1.0f}, {96, 96}, {70, -110}, engine::Color::White(), circle);
    AddLabel(*face.object, "Arrow", {0.5f, 1.0f}, {60, 80}, {0, -110}, 56.0f)->text = ">";
    merge->tMerge = AddLabel(*face.object, "Caption", {0.5f, 0.0f}, {250, 60}, {0, 112}, 50.0f);
    merge->tPrice = AddLabel(*face.object, "Price", {0.5f, 0.0f}, {250, 70}, {0, 50}, 58.0f);
    merge->shadowLock = AddShadowLock(*face.object);
    WireRoseFlight(*merge, menu, *face.object);
    menu.bMerge = merge;
}

void BuildFlirtButton(engine::GameObject& bar, MenuGame& menu, const engine::Sprite& sprite) {
    const Face face = AddFace(bar, "NewFlirtButton", sprite);
    CheckpointButton* flirt = face.object->AddComponent<CheckpointButton>();
    flirt->button = face.button;
    AddPicture(*face.object, "Girl", {0.5f, 1.0f}, {130, 130}, {0, -90}, engine::Color::White(), HeartSprite());
    flirt->tFlirt = AddLabel(*face.object, "Caption", {0.5f, 0.0f}, {250, 60}, {0, 112}, 50.0f);
    // The rose and the price share a row of their own, centred where the other buttons have a
    // plain price label.
    engine::GameObject* row = ui::AddRect(*face.object, "PriceRow", {0.5f, 0.0f}, {250, 70}, {0, 50});
    flirt->roseIcon = &AddPicture(*row, "Rose", {0.5f, 0.5f}, {64, 64}, {-50, 0}, engine::Color::White(), NamedSprite("RoseIcon"))
                           ->GetGameObject();
    flirt->tPrice = AddLabel(*row, "Price", {0.5f, 0.5f}, {150, 70}, {30, 0}, 58.0f);
    // Takes the same place as the price row, so it starts hidden to keep the two from overlapping.
    flirt->tLimit = AddLabel(*face.object, "Full", {0.5f, 0.0f}, {250, 70}, {0, 50}, 58.0f);
    flirt->tLimit->GetGameObject().SetActive(false);
    flirt->shadowLock = AddShadowLock(*face.object);
    // This button gets the roses manager alone and none of the spots for a flying rose.
    flirt->rosesManager = menu.rosesManager;
    menu.bLine = flirt;
}

// Two girl-level emotes, the level now and the one the next map brings.
void AddEmotes(engine::GameObject& face, engine::GameObject*& row, engine::Image*& x, engine::Image*& y) {
    // The results go out through plain pointers, which the callers then copy into their
    // behaviour's references. Both emote pictures start without a sprite, since the levels are not
    // known while the screen is built.
    row = ui::AddRect(face, "Emotes", {0.5f, 1.0f}, {230, 90}, {0, -70});
    x = AddPicture(*row, "EmoteX", {0.5f, 0.5f}, {80, 80}, {-65, 0}, engine::Color::White(), {});
    AddLabel(*row, "Arrow", {0.5f, 0.5f}, {50, 70}, {0, 0}, 48.0f)->text = ">";
    y = AddPicture(*row, "EmoteY", {0.5f, 0.5f}, {80, 80}, {65, 0}, engine::Color::White(), {});
}

void BuildLockAndExpand(engine::GameObject& bar, MenuGame& menu, DeactivateLayoutAfterSetup& layoutPass,
                        const engine::Sprite& lockFace, const engine::Sprite& expandFace) {
    // the expand button's behaviour sits on the slot, which stays active: its handlers must run while the
    // lock button stands in its place
    engine::GameObject* slot = ui::AddRect(bar, "MapProgress", {0.5f, 0.5f}, BUTTON_SIZE);
    ExpandButton* expand = slot->AddComponent<ExpandButton>();

    engine::GameObject* lock = ui::AddStretched(*slot, "LockButton");
    // Fills the slot but takes no taps, as there is nothing to press while the map is locked.
    ui::AddImage(*lock, engine::Color::White(), lockFace)->raycastTarget = false;
    LockButton* lockButton = lock->AddComponent<LockButton>();
    engine::GameObject* lockEmotes = nullptr;
    engine::Image* lockX = nullptr;
    engine::Image* lockY = nullptr;
    AddEmotes(*lock, lockEmotes, lockX, lockY);
    lockButton->gEmotes = lockEmotes;
    lockButton->emoteX = lockX;
    lockButton->emoteY = lockY;
    lockButton->tText = AddLabel(*lock, "Caption", {0.5f, 0.0f}, {250, 60}, {0, 112}, 48.0f);
    lockButton->tCount = AddLabel(*lock, "Count", {0.5f, 0.0f}, {250, 70}, {0, 50}, 50.0f);
    lockButton->deactivateLayoutAfterSetup = &layoutPass;

    const Face face = AddFace(*slot, "ExpandButton", expandFace);
    // AddFace gives a fixed size around the centre. Stretching it makes the face fill the slot
    // exactly as the lock does, so swapping the two does not shift anything.
    face.object->GetRectTransform()->Stretch(0.0f);
    expand->button = face.button;
    // The expand behaviour holds the lock's object and the lock behaviour holds the expand face,
    // so either side can swap which of the two shows.
    expand->LockButton = lock;
    engine::GameObject* emotes = nullptr;
    engine::Image* x = nullptr;
    engine::Image* y = nullptr;
    AddEmotes(*face.object, emotes, x, y);
    expand->gEmotes = emotes;
    expand->emoteX = x;
    expand->emoteY = y;
    expand->tText = AddLabel(*face.object, "Caption", {0.5f, 0.0f}, {250, 60}, {0, 112}, 48.0f);
    engine::GameObject* row = ui::AddRect(*face.object, "PriceRow", {0.5f, 0.0f}, {250, 70}, {0, 50});
    AddPicture(*row, "Rose", {0.5f, 0.5f}, {64, 64}, {-50, 0}, engine::Color::White(), NamedSprite("RoseIcon"));
    expand->tCount = AddLabel(*row, "Price", {0.5f, 0.5f}, {150, 70}, {30, 0}, 58.0f);
    expand->shadowLock = AddShadowLock(*face.object);
    expand->rosesManager = menu.rosesManager;
    expand->deactivateLayoutAfterSetup = &layoutPass;
    // Copied now, so the tutorial has to be in MenuGame before the bar is built.
    expand->tutorial = menu.tutorial;
    lockButton->expandButton = face.object;
    face.object->SetActive(false);  // the lock button shows until the map's spots stand

    menu.lockButton = lockButton;
    menu.bExpand = expand;
}

// The boost gauge on the left of the strip (the gold rush bar over the fuel bar, both filled from the left) and
// the boost upgrade button on its right.
void BuildBoost(engine::GameObject& area, MenuGame& menu) {
    engine::GameObject* gauge = ui::AddRect(area, "BoostGauge", {0.5f, 0.5f}, {300, 110}, {-190, 0});
    menu.boostImage = gauge->AddComponent<engine::CanvasGroup>();
    ui::AddImage(*gauge, engine::Color{0.18f, 0.05f, 0.16f, 0.75f}, ui::RoundedPanel())->raycastTarget = false;
    AddLabel(*gauge, "Bolt", {0.0f, 0.5f}, {70, 80}, {40, 0}, 56.0f)->text = "~";
    const auto addBar = [gauge](const char* name, engine::Color color) {
        // Both bars get the same place and size, so the one added second, the gold rush bar,
        // covers the boost bar.
        engine::Image* bar = AddPicture(*gauge, name, {0.0f, 0.5f}, {BoostManager::BOOST_BAR_BASE_WIDTH, 44}, {80, 0}, color, {});
        // With the pivot on the left, a change of width grows the bar to the right and keeps its
        // start at x = 80.
        bar->GetRectTransform()->pivot = {0.0f, 0.5f};
        // Undoes AddPicture's setting, which would otherwise hold the bar to its picture's
        // proportions instead of the rect's.
        bar->preserveAspect = false;
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
        return bar;
    };
    menu.boostFillBar = addBar("BoostFill", engine::Color::FromRgb(0x4DE0F0));
    menu.goldRushFillBar = addBar("GoldRushFill", CheckpointColors::COLOR_GOLD);
    // Starts empty, so the boost bar under it can be seen until a gold rush fills this one.
    menu.goldRushFillBar->fillAmount = 0.0f;

    const Face face = AddFace(area, "BoostButton", ButtonFace("ButtonCyan", engine::Color::FromRgb(0x35B8D0),
                                                               engine::Color::FromRgb(0x1F7F95)));
    // Replaces the tall size that AddFace gave with a wide one, 380 by 150, to fit the strip.
    face.object->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {380, 150}, {170, 0});
    BoostButton* boost = face.object->AddComponent<BoostButton>();
    boost->button = face.button;
    boost->tLevel = AddLabel(*face.object, "Caption", {0.5f, 1.0f}, {360, 60}, {0, -40}, 38.0f);
    boost->tPrice = AddLabel(*face.object, "Price", {0.5f, 0.0f}, {300, 60}, {0, 42}, 50.0f);
    engine::Text* ad = AddLabel(*face.object, "AdIcon", {1.0f, 0.0f}, {80, 50}, {-50, 42}, 36.0f);
    ad->text = "AD";
    // The object is kept rather than the text, so the whole label can be shown or hidden.
    boost->iconAd2 = &ad->GetGameObject();
    boost->shadowLock = AddShadowLock(*face.object);
    WireRoseFlight(*boost, menu, *face.object);
    menu.boostButton = boost;
    // The spot is the upgrade button itself, not the gauge with the bolt sign. Boost icons from
    // the buildings menu fly here.
    menu.iconBoltSpot = &face.object->GetTransform();
}

}  // namespace

void RegisterButtonTemplates() {
    engine::Templates::Register("UI/RoseIcon", [] {
        // Every run of this function makes a new icon, and the caller takes ownership of it.
        auto icon = engine::GameObject::Create("RoseIcon", true);
        icon->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {110, 110});
        // A rose in flight crosses the buttons and must not catch their taps.
        ui::AddImage(*icon, engine::Color::White(), NamedSprite("RoseIcon"))->raycastTarget = false;
        return icon;
    });
}

void BuildButtonBar(const GameScreenFrame& frame, MenuGame& menu, DeactivateLayoutAfterSetup& layoutPass) {
    // Comes first because the buttons below copy rosesManager out of MenuGame. The behaviour sits
    // on the counter's own object, so without a counter there is no manager to add.
    if (frame.rosesCount != nullptr) {
        RosesManager* roses = frame.rosesCount->GetGameObject().AddComponent<RosesManager>();
        roses->tRoses = frame.rosesCount;
        menu.rosesManager = roses;
    }
    // Without a bar neither the buttons nor the boost strip are built, and the MenuGame fields for
    // them stay as they were.
    if (frame.bottomBar == nullptr) {
        return;
    }
    engine::GameObject& bar = *frame.bottomBar;
    // The strip is optional by itself: without it the four bar buttons are still built.
    if (frame.boostArea != nullptr) {
        BuildBoost(*frame.boostArea, menu);
    }
    BuildAddButton(bar, menu, NamedSprite("Button_Blue"));
    const engine::Sprite pink = ButtonFace("ButtonPink", PINK, engine::Color::FromRgb(0xA82C58));
    BuildMergeButton(bar, menu, ButtonFace("ButtonPurple", engine::Color::FromRgb(0x9B5DE5),
                                           engine::Color::FromRgb(0x6A35A8)));
    BuildFlirtButton(bar, menu, pink);
    BuildLockAndExpand(bar, menu, layoutPass,
                       ButtonFace("ButtonGrey", engine::Color::FromRgb(0x6B5A72), engine::Color::FromRgb(0x46384D)),
                       ButtonFace("ButtonGreen", engine::Color::FromRgb(0x3CC47C), engine::Color::FromRgb(0x23874F)));
    layoutPass.mergeButton = &menu.bMerge->GetGameObject();
    menu.bMerge->GetGameObject().SetActive(false);  // the layout pass shows it, then the heart train decides
    if (menu.tutorial) {
        std::vector<engine::Ref<engine::RectTransform>>& destinations = menu.tutorial->destinations;
        // Grows the list but never shortens it, so destinations set elsewhere survive. The merge
        // index has to stay below the expand index, or the list could be too short for it. Slots
        // left empty are harmless to the hand: the tutorial logs a warning and leaves it where it
        // is.
        destinations.resize(std::max<size_t>(destinations.size(), ExpandButton::EXPAND_BUTTON_DESTINATION_INDEX + 1));
        destinations[ADD_DESTINATION] = menu.bAdd->GetGameObject().GetRectTransform();
        destinations[NEW_FLIRT_DESTINATION] = menu.bLine->GetGameObject().GetRectTransform();
        destinations[DriverManager::MERGE_BUTTON_DESTINATION_INDEX] = menu.bMerge->GetGameObject().GetRectTransform();
        // This is the slot that holds the expand behaviour, not the green face inside it, so the
        // target remains valid while the lock stands there.
        destinations[ExpandButton::EXPAND_BUTTON_DESTINATION_INDEX] =
            menu.bExpand->GetGameObject().GetRectTransform();
    }
}

void BuildRebirthMenu(engine::GameObject& canvas, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(canvas, "MenuRebirth");
    // Covers the whole screen, darkening the game and catching the taps that miss the box.
    ui::AddImage(*root, engine::Color{0.08f, 0.02f, 0.10f, 0.8f});
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1000, 1100});
    ui::AddImage(*box, engine::Color::FromRgb(0xFFF1F6), ui::RoundedPanel());
    // the behaviour wakes at its first opening, when its buttons are already wired
    root->SetActive(false);
    MenuRebirth* rebirth = root->AddComponent<MenuRebirth>();
    const engine::Color ink = engine::Color::FromRgb(0xB0305C);
    // Uses the plain text helper, so these texts have no outline, unlike the labels on the
    // buttons.
    rebirth->tTitle = ui::AddText(*ui::AddRect(*box, "Title", {0.5f, 1.0f}, {900, 160}, {0, -130}), "", 90.0f, ink);
    AddPicture(*box, "Rose", {0.5f, 1.0f}, {300, 300}, {0, -400}, engine::Color::White(), NamedSprite("RoseIcon"));
    rebirth->tRebirth =
        ui::AddText(*ui::AddRect(*box, "Bonus", {0.5f, 0.5f}, {900, 160}, {0, -120}), "", 70.0f, ink);
    // Receives the button's own text, which starts empty and is filled in by the menu.
    engine::Text* confirm = nullptr;
    rebirth->bRebirth = ui::AddButton(*box, "Reborn", {0.5f, 0.0f}, {560, 170}, {0, 170},
                                      engine::Color::FromRgb(0x3CC47C), "", 64.0f, &confirm);
    rebirth->tConfirm = confirm;
    rebirth->bClose = ui::AddButton(*box, "Close", {1.0f, 1.0f}, {130, 130}, {-40, -40}, PINK, "X", 64.0f);
    rebirth->menuGame = &menu;
    menu.menuRebirth = rebirth;
    // The expand button exists only if the bar was built before this. Otherwise the menu is still
    // stored in MenuGame, but the button has no link to it.
    if (menu.bExpand) {
        menu.bExpand->menuRebirth = rebirth;
    }
}

}  // namespace scene
