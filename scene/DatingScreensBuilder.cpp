/*
 * Builds the card screens in code and hands their components to the game screen.
 * `BuildCardScreens` starts with the counter, because the `CardManager` on it is what the shop and
 * the date screen are then wired to. Each builder creates its objects and stores the pieces in the
 * fields of the screen's component, and the full-screen roots end up inactive. The opening screen
 * is not given to `MenuGame` directly: it is reached through the popup's `cardMenu`. The pooled
 * card is registered apart from all this, as a recipe that builds one on request.
 */
#include "scene/DatingScreensBuilder.hpp"

#include <string>

#include "dating/Card.hpp"
#include "dating/CardManager.hpp"
#include "dating/CardMenu.hpp"
#include "dating/CardPackageClip.hpp"
#include "dating/CardPopup.hpp"
#include "dating/CardSelection.hpp"
#include "dating/MenuShop.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AnimationEvent.hpp"
#include "scene/DatingUi.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"

namespace scene {
namespace {

using dating_ui::AddClose;
using dating_ui::AddLabel;
using dating_ui::AddPicture;

using ui::PINK;
using ui::CREAM;
using ui::INK;
constexpr engine::Color SHADE{0.05f, 0.02f, 0.08f, 0.75f};
using ui::LOCK_SHADE;
constexpr engine::Color GOLDEN = engine::Color::FromRgb(0xFFC400);

// A full-screen dimmed root with a cream box: the frame of every dating screen.
engine::GameObject* AddScreen(engine::GameObject& canvas, const char* name, engine::Vec2 boxSize,
                              engine::GameObject** box) {
    engine::GameObject* root = ui::AddStretched(canvas, name);
    ui::AddImage(*root, SHADE);
    *box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, boxSize);
    ui::AddImage(**box, CREAM, ui::RoundedPanel());
    // The root is inactive from here on, so the callers add the screen's component and contents to
    // a hidden object.
    root->SetActive(false);
    return root;
}

// The shade lets taps through, so it only makes `parent` look locked; refusing the tap is up to
// the button beneath. It is not hidden here: whoever keeps the returned object decides when it
// shows.
engine::GameObject* AddLockShade(engine::GameObject& parent, engine::Vec2 size) {
    engine::GameObject* lock = ui::AddRect(parent, "ShadowLock", {0.5f, 0.5f}, size);
    ui::AddImage(*lock, LOCK_SHADE, ui::RoundedPanel())->raycastTarget = false;
    return lock;
}

// The manager sits on the counter's own object, and the shop and the date screen both point at it.
// The counter therefore can't be dropped from the game screen without giving the manager another
// home.
CardManager* BuildCardCounter(engine::GameObject& screen) {
    engine::GameObject* counter = ui::AddRect(screen, "CardCounter", {1.0f, 1.0f}, {220, 110}, {-150, -420});
    ui::AddImage(*counter, engine::Color{0.18f, 0.05f, 0.16f, 0.55f}, ui::RoundedPanel())->raycastTarget = false;
    auto* manager = counter->AddComponent<CardManager>();
    manager->tCards = AddLabel(*counter, "Total", {0.5f, 0.5f}, {200, 100}, {}, "0", 60.0f, engine::Color::White());
    return manager;
}

MenuShop* BuildShop(engine::GameObject& canvas, MenuGame& menu, CardManager& cards) {
    engine::GameObject* box = nullptr;
    engine::GameObject* root = AddScreen(canvas, "MenuShop", {1100, 1500}, &box);
    auto* shop = root->AddComponent<MenuShop>();
    AddLabel(*box, "Title", {0.5f, 1.0f}, {900, 150}, {0, -120}, "DATING CARDS", 80.0f, PINK);
    // The index of a colour in `COLORS` is also its index in the shop's counts, buttons, prices
    // and locks, so those arrays need at least as many places as there are colours. The colour's
    // name picks the sprite as well.
    for (size_t i = 0; i < CardPopup::COLORS.size(); ++i) {
        const std::string colour = CardPopup::COLORS[i];
        // Indexes 0, 1 and 2 land at -340, 0 and 340, which leaves 30 units between slots 310
        // wide. A fourth colour would land at 680, beyond the box's half width of 550.
        const float x = -340.0f + 340.0f * static_cast<float>(i);
        engine::GameObject* slot = ui::AddRect(*box, "Card" + colour, {0.5f, 0.5f}, {310, 880}, {x, 20});
        AddPicture(*slot, "Picture", {0.5f, 1.0f}, {280, 420}, {0, -230}, "CARD_FACE_" + colour);
        shop->tCounts[i] =
            AddLabel(*slot, "Count", {0.5f, 1.0f}, {280, 80}, {0, -490}, "0", 60.0f, INK);
        engine::Text* price = nullptr;
        // The button's own caption serves as the price label: `AddButton` hands it back through
        // the last argument.
        shop->bBuys[i] = ui::AddButton(*slot, "Buy", {0.5f, 0.0f}, {290, 150}, {0, 120}, PINK, "", 56.0f, &price);
        shop->tPrices[i] = price;
        // Added last and as large as the slot, so it darkens the picture, the count and the buy
        // button together.
        engine::GameObject* lock = AddLockShade(*slot, {310, 880});
        shop->shadowLocks[i] = lock;
    }
    shop->bClose = AddClose(*box);
    // no shop button exists on the game screen, so the dot sits by the shop's own title
    shop->pastille = ui::AddRect(*box, "Pastille", {0.5f, 1.0f}, {50, 50}, {330, -90});
    ui::AddImage(*shop->pastille, PINK, engine::Sprite::Circle(64))->raycastTarget = false;
    // Read once, here: the menu must have its money manager before the screens are built.
    shop->moneyManager = menu.moneyManager;
    shop->cardManager = &cards;
    return shop;
}

CardSelection* BuildDateScreen(engine::GameObject& canvas, CardManager& cards) {
    engine::GameObject* box = nullptr;
    engine::GameObject* root = AddScreen(canvas, "CardSelection", {1100, 1700}, &box);
    auto* date = root->AddComponent<CardSelection>();
    date->tTitle = AddLabel(*box, "Title", {0.5f, 1.0f}, {960, 180}, {0, -140}, "", 66.0f, PINK);
    date->emoteX = AddPicture(*box, "EmoteX", {0.5f, 1.0f}, {220, 220}, {-220, -400});
    AddLabel(*box, "Arrow", {0.5f, 1.0f}, {160, 160}, {0, -400}, ">", 110.0f, PINK);
    date->emoteY = AddPicture(*box, "EmoteY", {0.5f, 1.0f}, {220, 220}, {220, -400});
    date->tDuration = AddLabel(*box, "Duration", {0.5f, 1.0f}, {600, 100}, {0, -590}, "", 64.0f, INK);
    for (size_t i = 0; i < CardPopup::COLORS.size(); ++i) {
        const std::string colour = CardPopup::COLORS[i];
        const float x = -330.0f + 330.0f * static_cast<float>(i);
        engine::GameObject* slot = ui::AddRect(*box, "Card" + colour, {0.5f, 0.5f}, {300, 500}, {x, -90});
        // The golden plate is added before the face and lies behind it. It spans -250 to 250 in
        // height and the face -190 to 230, so a rim of 20 units shows at the sides and the top,
        // and 60 at the bottom.
        engine::Image* outline = ui::AddImage(*ui::AddRect(*slot, "Selection", {0.5f, 0.5f}, {300, 500}), GOLDEN,
                                              ui::RoundedPanel());
        outline->raycastTarget = false;
        date->selections[i] = outline;
        engine::GameObject* face = ui::AddRect(*slot, "Face", {0.5f, 0.5f}, {260, 420}, {0, 20});
        date->bCards[i] = face->AddComponent<engine::Button>();
        // The card's picture is also the button's graphic and has to catch the tap, which is why
        // `AddPicture`, whose images let taps through, is not used here.
        engine::Image* picture = ui::AddImage(*face, engine::Color::White(), NamedSprite("CARD_FACE_" + colour));
        picture->preserveAspect = true;
        date->bCards[i]->targetGraphic = picture;
        date->tCounts[i] = AddLabel(*slot, "Count", {0.5f, 0.0f}, {260, 80}, {0, -50}, "0", 56.0f, INK);
    }
    // The holder makes the button and its shade siblings of one size, so the shade covers the
    // button exactly.
    engine::GameObject* spend = ui::AddRect(*box, "SpendArea", {0.5f, 0.0f}, {520, 170}, {0, 170});
    date->bSpend = ui::AddButton(*spend, "Spend", {0.5f, 0.5f}, {520, 170}, {}, PINK, "GO!", 72.0f);
    date->shadowLock = AddLockShade(*spend, {520, 170});
    date->bClose = AddClose(*box);
    date->cardManager = &cards;
    return date;
}

// The opening screen is built before the popup because the popup keeps a pointer to it.
void BuildCardOpening(engine::GameObject& canvas, MenuGame& menu) {
    engine::GameObject* screenRoot = ui::AddStretched(canvas, "CardMenu");
    ui::AddImage(*screenRoot, SHADE);
    auto* opening = screenRoot->AddComponent<CardMenu>();
    engine::GameObject* package = ui::AddRect(*screenRoot, "Package", {0.5f, 0.5f}, {620, 900}, {0, 150});
    auto* clip = screenRoot->AddComponent<CardPackageClip>();
    clip->package = &package->GetTransform();
    // The cards fan out to the right and downwards: index 0 sits at (-60, 40), 1 at (0, 20) and 2
    // at (60, 0), each added over the one before.
    for (size_t i = 0; i < opening->iCards.size(); ++i) {
        // each card inside the package sits in a holder, whose scale the reveal sets back to 1
        engine::GameObject* holder = ui::AddRect(*package, "Holder" + std::to_string(i), {0.5f, 0.5f}, {420, 620},
                                                 {-60.0f + 60.0f * static_cast<float>(i), 40.0f - 20.0f * static_cast<float>(i)});
        opening->iCards[i] = AddPicture(*holder, "Card", {0.5f, 0.5f}, {420, 620}, {});
    }
    // The two halves are added after the cards and so hide them. Each is 310 wide with its centre
    // 155 in from its edge, so they meet in the middle of the 620-wide package.
    opening->iPackageLeft = AddPicture(*package, "Left", {0.0f, 0.5f}, {310, 900}, {155, 0});
    opening->iPackageRight = AddPicture(*package, "Right", {1.0f, 0.5f}, {310, 900}, {-155, 0});
    opening->iPackageCorner = AddPicture(*package, "Corner", {1.0f, 1.0f}, {220, 220}, {-110, -110});
    clip->corner = &opening->iPackageCorner->GetTransform();
    // This is how the clip reports a reveal to the opening screen. Both components sit on
    // `screenRoot`, so the bound pointer lives as long as the clip does.
    clip->onReveal.Add(engine::Bind<&CardMenu::AnimationEventCard>(opening));
    // Disabled until wanted; the opening screen holds the clip as its `animator`.
    clip->SetEnabled(false);
    opening->animator = clip;

    engine::GameObject* cards = ui::AddRect(*screenRoot, "Cards", {0.5f, 0.5f}, {1200, 700}, {0, 150});
    // the first child stays: the cards of each opening come after it
    ui::AddRect(*cards, "Anchor", {0.5f, 0.5f}, {10, 10})->SetActive(false);
    auto* row = cards->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 30.0f;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // While the group is off it doesn't arrange the row, so the cards' positions are free until
    // `layout` is enabled.
    row->SetEnabled(false);
    opening->cardParent = &cards->GetTransform();
    opening->layout = row;
    engine::GameObject* reward = ui::AddRect(*screenRoot, "Reward", {0.5f, 0.5f}, {1000, 160}, {0, -380});
    AddLabel(*reward, "Text", {0.5f, 0.5f}, {1000, 160}, {}, "3 DATING CARDS", 76.0f, engine::Color::White());
    opening->tReward = reward;
    opening->bClose = ui::AddButton(*screenRoot, "Close", {0.5f, 0.0f}, {460, 160}, {0, 420}, PINK, "OK", 70.0f);
    screenRoot->SetActive(false);

    engine::GameObject* popupRoot = ui::AddStretched(canvas, "CardPopup");
    ui::AddImage(*popupRoot, SHADE);
    auto* popup = popupRoot->AddComponent<CardPopup>();
    popup->tTitle = AddLabel(*popupRoot, "Title", {0.5f, 0.5f}, {1100, 300}, {0, 700}, "", 80.0f, engine::Color::White());
    engine::GameObject* tappable = ui::AddRect(*popupRoot, "Package", {0.5f, 0.5f}, {620, 900}, {0, 0});
    popup->iPackage = ui::AddImage(*tappable, engine::Color::White());
    popup->iPackage->preserveAspect = true;
    popup->bPackage = tappable->AddComponent<engine::Button>();
    popup->bPackage->targetGraphic = popup->iPackage;
    popup->animationEvent = popupRoot->AddComponent<AnimationEvent>();
    popup->cardMenu = opening;
    popupRoot->SetActive(false);
    menu.cardPopup = popup;
}

}  // namespace

void RegisterCardTemplates() {
    // Stores a factory, not a card. The lambda captures nothing, so it stays valid after this
    // function returns, and the card it hands over has an empty title and no sprites yet.
    engine::Templates::Register("UI/Card", [] {
        auto object = engine::GameObject::Create("Card", true);
        object->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {340, 520});
        auto* card = object->AddComponent<Card>();
        card->iCard = ui::AddImage(*object, engine::Color::White());
        card->iCard->preserveAspect = true;
        card->iCard->raycastTarget = false;
        card->iDest = AddPicture(*object, "Destination", {0.5f, 1.0f}, {240, 240}, {0, -150});
        engine::GameObject* texts = ui::AddRect(*object, "Texts", {0.5f, 0.5f}, {300, 130}, {0, -40});
        card->tTitle = AddLabel(*texts, "Title", {0.5f, 0.5f}, {300, 130}, {}, "", 40.0f, INK);
        card->gTexts = texts;
        return object;
    });
}

void BuildCardScreens(engine::GameObject& canvas, MenuGame& menu) {
    CardManager* cards = BuildCardCounter(menu.GetGameObject());
    menu.cardManager = cards;
    menu.shop = BuildShop(canvas, menu, *cards);
    menu.cardSelection = BuildDateScreen(canvas, *cards);
    BuildCardOpening(canvas, menu);
}

}  // namespace scene
