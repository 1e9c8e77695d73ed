/*
 * Assembles the book of girls, its level-up popup and the pooled girl card of the carousel.
 * `BuildFlirtBook` makes the root and the box, then passes both box and `FlirtBook` through one
 * builder per section; each places its parts at fixed offsets from the box's edges and stores them
 * in the book. The popup follows, because it borrows the book's close and gallery buttons. The
 * menu must already have its book button and money manager, and its tutorial if there is one.
 * `WireGalleryButton` is a separate step that needs a built book and an existing `Galery`.
 */
#include "scene/FlirtBookBuilder.hpp"

#include <string>

#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "dating/GaleryButton.hpp"
#include "dating/GirlBloc.hpp"
#include "dating/LevelUpPopup.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"
#include "engine/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "road/Tutorial.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"

namespace scene {
namespace {

using ui::PINK;
constexpr engine::Color DEEP = engine::Color::FromRgb(0x5A1846);
constexpr engine::Color PAPER = engine::Color::FromRgb(0xFFF1F6);
constexpr engine::Color GOLD = engine::Color::FromRgb(0xF5B100);
constexpr engine::Color SHADOW{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Vec2 CARD_SIZE{500.0f, 640.0f};  // the width matches the book's snap slots
constexpr float LEVEL_COUNT = 12.0f;               // stored levels 0..11 in the emote row
constexpr float ROW_EMOTE = 84.0f;

// Takes a ready sprite rather than a name; the default is an empty one, for pictures that are
// filled later. Taps pass through to whatever lies beneath.
engine::Image* AddPicture(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position, engine::Sprite sprite = {}) {
    engine::GameObject* object = ui::AddRect(parent, name, anchor, size, position);
    engine::Image* image = ui::AddImage(*object, engine::Color::White(), std::move(sprite));
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// Anchored to the middle of `parent` and, unlike `AddLine`, left with the text's own wrapping. A
// label that belongs to another edge has to be anchored again by its caller.
engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                       float fontSize, engine::Color color) {
    engine::GameObject* object = ui::AddRect(parent, name, {0.5f, 0.5f}, size, position);
    return ui::AddText(*object, "", fontSize, color);
}

// A one-line label that shrinks to its rectangle's width rather than wrap (longer words of other languages).
engine::Text* AddLine(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                      engine::Vec2 position, float fontSize, engine::Color color) {
    engine::GameObject* object = ui::AddRect(parent, name, anchor, size, position);
    engine::Text* text = ui::AddText(*object, "", fontSize, color);
    text->wordWrap = false;
    return text;
}

// A dark veil over a button: it takes no taps, the button under it still decides.
engine::GameObject* AddShadow(engine::Button& button) {
    // As a child of the button, the veil follows its size and disappears along with it.
    engine::GameObject* shadow = ui::AddStretched(button.GetGameObject(), "Shadow");
    ui::AddImage(*shadow, SHADOW, ui::RoundedPanel())->raycastTarget = false;
    shadow->SetActive(false);
    return shadow;
}

// The factory behind "UI/GirlBloc": it returns a card with its name and picture still empty.
std::unique_ptr<engine::GameObject> BuildGirlCard() {
    auto card = engine::GameObject::Create("GirlBloc", true);
    // Anchor and pivot are both at the middle of the left side, so a card's x is the distance from
    // the content's left edge to its own. Cards 500 wide placed at 0, 500 and 1000 therefore stand
    // side by side.
    card->GetRectTransform()->SetAnchored({0.0f, 0.5f}, CARD_SIZE, {}, {0.0f, 0.5f});
    auto* bloc = card->AddComponent<GirlBloc>();
    bloc->rect = card->GetRectTransform();
    engine::Image* frame = ui::AddImage(*card, engine::Color::White(), ui::RoundedPanel());
    frame->raycastTarget = false;
    // `coloredImages` holds the frame first and the name plate second; both start out white.
    bloc->coloredImages.emplace_back(frame);
    // The paper leaves a rim of 16 units, 468 by 608 inside the 500 by 640 card, so the frame
    // behind it shows as a border.
    engine::GameObject* inner = ui::AddStretched(*card, "Inner", 16.0f);
    ui::AddImage(*inner, PAPER, ui::RoundedPanel())->raycastTarget = false;
    // The picture covers 35 to 465 units below the card's top and the name plate 485 to 605, which
    // keeps 20 units between them.
    bloc->picture = AddPicture(*card, "Picture", {0.5f, 1.0f}, {430, 430}, {0, -250});
    engine::GameObject* plate = ui::AddRect(*card, "NamePlate", {0.5f, 0.0f}, {440, 120}, {0, 95});
    engine::Image* plateImage = ui::AddImage(*plate, engine::Color::White(), ui::RoundedPanel());
    plateImage->raycastTarget = false;
    bloc->coloredImages.emplace_back(plateImage);
    bloc->tName = ui::AddText(*ui::AddStretched(*plate, "Name", 10.0f), "", 58.0f, engine::Color::White());
    bloc->tName->effect = engine::TextEffect::Outline;
    bloc->tName->wordWrap = false;
    return card;
}

void BuildCarousel(engine::GameObject& box, FlirtBook& book) {
    // the neighbouring cards stop at the book's edge
    engine::GameObject* clip = ui::AddStretched(box, "CardClip");
    clip->AddComponent<engine::RectMask>();
    // as wide as the screen, so that the card in the middle of it is the one in the middle of the screen
    engine::GameObject* view = ui::AddRect(*clip, "Carousel", {0.5f, 1.0f}, {engine::Screen::REFERENCE_WIDTH, 680}, {0, -540});
    ui::AddImage(*view, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});  // catches the drag over the gaps
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->clamped = false;  // the book's snap brings the cards back
    engine::GameObject* content = ui::AddRect(*view, "Content", {0.5f, 0.5f}, {CARD_SIZE.x, CARD_SIZE.y});
    // With this pivot and the centre anchor, position 0 puts the content's left edge on the middle
    // of the view. To centre a card, the content moves left by the card's x plus half its width: a
    // card at 1000 needs -1250.
    content->GetRectTransform()->pivot = {0.0f, 0.5f};
    scroll->content = content->GetRectTransform();
    book.scrollView = scroll;
    book.content = content->GetRectTransform();
}

void BuildEmoteRow(engine::GameObject& box, FlirtBook& book) {
    engine::GameObject* row = ui::AddRect(box, "Emotes", {0.5f, 0.0f}, {1100, 120}, {0, 110});
    ui::AddImage(*row, engine::Color{0.35f, 0.09f, 0.27f, 0.9f}, ui::RoundedPanel())->raycastTarget = false;
    // Twelve emotes share 1040 units, about 86.7 each, so emotes 84 wide barely clear one another.
    // The half step centres the row: level 0 sits near -476.7 and level 11 near 476.7.
    const float step = 1040.0f / LEVEL_COUNT;
    for (int level = 0; level < static_cast<int>(LEVEL_COUNT); ++level) {
        const float x = -520.0f + step * (static_cast<float>(level) + 0.5f);
        const std::string name = "EMOTE_" + std::to_string(level);
        book.emotes.emplace_back(AddPicture(*row, "Emote", {0.5f, 0.5f}, {ROW_EMOTE, ROW_EMOTE}, {x, 0}, NamedSprite(name)));
        // Only levels 10 and 11 get a lock, so `emoteLocks` is not indexed by level: its entry 0
        // belongs to level 10 and entry 1 to level 11.
        if (level >= 10) {
            book.emoteLocks.emplace_back(AddPicture(*row, "Lock", {0.5f, 0.5f}, {60, 60}, {x + 20, -20}, NamedSprite("Lock")));
        }
    }
    book.emotesParent = row;
}

// Placed from the box's top edge down: the carousel, the level with its emote, the bonus, the description,
// the emotes of this level and the next, then the buttons.
void BuildDetails(engine::GameObject& box, FlirtBook& book) {
    // The rows are tightly stacked. Measured down from the box's top, the level takes 890 to 1010,
    // the bonus 1020 to 1100, the description 1115 to 1365 and the emotes 1380 to 1500, so
    // enlarging one means moving those below it.
    const engine::Vec2 top{0.5f, 1.0f};
    book.tLevel = AddLine(box, "Level", top, {640, 120}, {-60, -950}, 96.0f, PINK);
    book.tLevel->effect = engine::TextEffect::Outline;
    book.tLevel->outlineColor = engine::Color::White();
    book.emote = AddPicture(box, "Emote", top, {130, 130}, {330, -950});
    book.tRevenues = AddLine(box, "Revenues", top, {900, 80}, {0, -1060}, 58.0f, engine::Color::FromRgb(0x2E9D57));
    book.tDetails = AddLabel(box, "Details", {980, 250}, {}, 48.0f, DEEP);
    // `AddLabel` anchors to the middle of the box, so the rectangle is set again here, against the
    // top edge like the other rows.
    book.tDetails->GetGameObject().GetRectTransform()->SetAnchored(top, {980, 250}, {0, -1240});
    engine::GameObject* bloc = ui::AddRect(box, "EmoteBloc", top, {420, 120}, {0, -1440});
    book.emoteX = AddPicture(*bloc, "Now", {0.5f, 0.5f}, {110, 110}, {-130, 0});
    engine::Text* arrow = AddLabel(*bloc, "Arrow", {120, 110}, {0, 0}, 80.0f, PINK);
    arrow->text = ">";
    book.emoteY = AddPicture(*bloc, "Next", {0.5f, 0.5f}, {110, 110}, {130, 0});
    // The two emotes and the arrow share this parent, so they can be shown or hidden as one.
    book.emoteBloc = bloc;
}

void BuildButtons(engine::GameObject& box, FlirtBook& book) {
    const engine::Vec2 top{0.5f, 1.0f};
    // The upgrade and contact buttons share this rectangle, so only one of them may show at a
    // time; contact starts hidden. It spans -470 to 150 across, and the ad button starts at 160.
    const engine::Vec2 mainSize{620, 260};
    const engine::Vec2 mainPosition{-160, -1680};
    book.bUpgrade = ui::AddButton(box, "Upgrade", top, mainSize, mainPosition, PINK, "", 64.0f);
    // Found by name: this line depends on `ui::AddButton` calling its caption child "Caption".
    book.tPrice = book.bUpgrade->GetGameObject().FindChild("Caption")->GetComponent<engine::Text>();
    book.shadowLock = AddShadow(*book.bUpgrade);
    engine::GameObject* pulse = ui::AddStretched(book.bUpgrade->GetGameObject(), "Pulse");
    // Fully transparent at rest, so the pulse shows only once its alpha is raised. It is added
    // after the shadow and lies over it, without catching taps.
    book.pulse = ui::AddImage(*pulse, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, ui::RoundedPanel());
    book.pulse->raycastTarget = false;
    engine::Text* contact = nullptr;
    book.bContact = ui::AddButton(box, "Contact", top, mainSize, mainPosition, engine::Color::FromRgb(0x8E44AD), "",
                                  62.0f, &contact);
    book.tContact = contact;
    book.bContact->GetGameObject().SetActive(false);

    engine::Text* adCaption = nullptr;
    book.bUpgradeAd = ui::AddButton(box, "UpgradeAd", top, {340, 260}, {330, -1680}, GOLD, "+1", 70.0f, &adCaption);
    AddPicture(book.bUpgradeAd->GetGameObject(), "Video", {0.5f, 1.0f}, {110, 110}, {0, -75}, NamedSprite("WindowIcon"));
    // The caption moves to the lower part to make room for the icon: in a button 260 high the icon
    // takes 20 to 130 from the top and the caption 145 to 245.
    adCaption->GetGameObject().GetRectTransform()->SetAnchored({0.5f, 0.0f}, {300, 100}, {0, 65});
    book.shadowLockAd = AddShadow(*book.bUpgradeAd);

    // Overlaps the top right corner of the upgrade and contact buttons, so it is added after them
    // to lie on top and get the tap there.
    book.bInfo = ui::AddButton(box, "Info", top, {90, 90}, {120, -1560}, engine::Color::FromRgb(0x3D7BD9), "i", 60.0f);
    book.bInfo->GetGameObject().SetActive(false);
    book.bGalery = ui::AddButton(box, "Gallery", {1.0f, 1.0f}, {150, 150}, {-110, -950}, engine::Color::White(), "", 40.0f);
    AddPicture(book.bGalery->GetGameObject(), "Icon", {0.5f, 0.5f}, {100, 100}, {}, NamedSprite("HeartIcon"));
}

void BuildLevelUpPopup(engine::GameObject& canvas, FlirtBook& book, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(canvas, "LevelUpPopup");
    ui::AddImage(*root, engine::Color{0.08f, 0.02f, 0.10f, 0.75f});
    auto* popup = root->AddComponent<LevelUpPopup>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1000, 1450});
    ui::AddImage(*box, PAPER, ui::RoundedPanel())->raycastTarget = false;
    popup->box = box->GetRectTransform();
    popup->tName = AddLine(*box, "Name", {0.5f, 0.5f}, {900, 110}, {0, 600}, 86.0f, PINK);
    popup->tName->effect = engine::TextEffect::Outline;
    popup->tName->outlineColor = engine::Color::White();
    popup->iGirl = AddPicture(*box, "Girl", {0.5f, 0.5f}, {560, 560}, {0, 230});
    // Added after the girl's picture, so that the emote overlaps its lower right corner.
    popup->iEmote = AddPicture(*box, "Emote", {0.5f, 0.5f}, {170, 170}, {240, 20});
    popup->tLevel = AddLine(*box, "Level", {0.5f, 0.5f}, {800, 130}, {0, -140}, 100.0f, DEEP);
    popup->tRevenues = AddLine(*box, "Revenues", {0.5f, 0.5f}, {900, 80}, {0, -250}, 60.0f, engine::Color::FromRgb(0x2E9D57));
    engine::GameObject* badge = ui::AddRect(*box, "NewSelfie", {0.5f, 0.5f}, {860, 130}, {0, -380});
    ui::AddImage(*badge, GOLD, ui::RoundedPanel())->raycastTarget = false;
    engine::GameObject* caption = ui::AddStretched(*badge, "Caption", 10.0f);
    caption->GetRectTransform()->sizeDelta = {-60.0f, -20.0f};  // clear of the badge's rounded ends
    popup->tNew = ui::AddText(*caption, "", 56.0f, engine::Color::White());
    popup->tNew->effect = engine::TextEffect::Outline;
    popup->tNew->wordWrap = false;
    // The badge has its own switch, `newSelfie`, and stays hidden when the popup opens unless that
    // is turned on.
    badge->SetActive(false);
    popup->newSelfie = badge;
    engine::Text* close = nullptr;
    popup->bClose = ui::AddButton(*box, "Close", {0.5f, 0.0f}, {520, 170}, {0, 120}, PINK, "", 70.0f, &close);
    close->wordWrap = false;
    // the one-line caption takes its rectangle's height: an inset keeps it at the size of the popup's texts
    close->GetGameObject().GetRectTransform()->sizeDelta = {-80.0f, -70.0f};
    popup->tClose = close;
    // These two buttons belong to the book and are only pointed at here, so the book's own parts
    // must be built before this popup. The tutorial may be null.
    popup->bookClose = book.bClose;
    popup->galleryButton = book.bGalery;
    popup->tutorial = menu.tutorial;
    root->SetActive(false);
    book.levelUpPopup = popup;
}

}  // namespace

// Has to run before anything asks the templates for "UI/GirlBloc".
void RegisterBookTemplates() { engine::Templates::Register("UI/GirlBloc", BuildGirlCard); }

void BuildFlirtBook(engine::GameObject& canvas, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(canvas, "FlirtBook");
    ui::AddImage(*root, engine::Color{0.08f, 0.02f, 0.10f, 0.85f});
    auto* book = root->AddComponent<FlirtBook>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1160, 2360});
    ui::AddImage(*box, PAPER, ui::RoundedPanel())->raycastTarget = false;
    engine::GameObject* head = ui::AddRect(*box, "Title", {0.5f, 1.0f}, {800, 130}, {0, -100});
    book->tTitle = ui::AddText(*head, "", 96.0f, PINK);
    book->tTitle->effect = engine::TextEffect::Outline;
    book->tTitle->outlineColor = engine::Color::White();
    book->bClose = ui::AddButton(*box, "Close", {1.0f, 1.0f}, {130, 130}, {-80, -90}, PINK, "X", 64.0f);
    BuildCarousel(*box, *book);
    BuildDetails(*box, *book);
    BuildButtons(*box, *book);
    BuildEmoteRow(*box, *book);
    // The dot is not part of the book: it is a child of the menu's book button, which must exist
    // by now.
    book->pastille = menu.bBook->GetGameObject().FindChild("Pastille");
    book->moneyManager = menu.moneyManager;
    book->tutorial = menu.tutorial;
    menu.flirtBook = book;
    root->SetActive(false);
    // The popup hangs from the canvas, not from the book's root, so hiding the book doesn't hide
    // it, and coming later it is drawn over the book.
    BuildLevelUpPopup(canvas, *book, menu);
    // The tutorial is optional. When there is one, it is told where two of the book's buttons are,
    // at the indexes `FlirtBook` and `LevelUpPopup` define.
    if (menu.tutorial) {
        // the first opening points the hand at the book's buttons: it must be drawn over the book
        menu.tutorial->destinations[FlirtBook::UPGRADE_BUTTON_DESTINATION_INDEX] = book->bUpgrade->GetGameObject().GetRectTransform();
        menu.tutorial->destinations[LevelUpPopup::GALERY_BUTTON_DESTINATION_INDEX] = book->bGalery->GetGameObject().GetRectTransform();
        // This comes after both the book and the popup have joined the canvas; done earlier, they
        // would be the later children and cover the hand.
        menu.tutorial->GetGameObject().SetParent(&canvas, false);
    }
}

// The book's gallery button opens the shown girl's selfies: a dark veil and a lock while she has none yet, a
// pink dot while one is new.
void WireGalleryButton(FlirtBook& book, Galery& galery) {
    // Without a gallery button nothing is wired and `book.galeryButton` keeps its old value.
    if (!book.bGalery) {
        return;
    }
    engine::GameObject& face = book.bGalery->GetGameObject();
    GaleryButton* button = face.AddComponent<GaleryButton>();
    button->button = book.bGalery;
    button->galery = &galery;
    // The order of the children matters: the veil covers the heart icon, the lock lies on the veil
    // and the dot comes last. Veil and lock are left showing and the dot is hidden, which is the
    // look of an empty gallery until `GaleryButton` changes it.
    engine::Image* veil = ui::AddImage(*ui::AddStretched(face, "ShadowLock"), engine::Color{0.1f, 0.02f, 0.08f, 0.55f},
                                       ui::RoundedPanel());
    veil->raycastTarget = false;
    // `shadowLock` takes the veil's image, while `tLimit` and `pastille` take whole objects.
    button->shadowLock = veil;
    engine::GameObject* lock = ui::AddRect(face, "Limit", {0.5f, 0.5f}, {70, 70});
    ui::AddImage(*lock, engine::Color::White(), NamedSprite("Lock"))->raycastTarget = false;
    button->tLimit = lock;
    engine::GameObject* dot = ui::AddRect(face, "Pastille", {1.0f, 1.0f}, {40, 40}, {-10, -10});
    ui::AddImage(*dot, engine::Color::FromRgb(0xFF3F6F), engine::Sprite::Circle(40))->raycastTarget = false;
    dot->SetActive(false);
    button->pastille = dot;
    book.galeryButton = button;
}

}  // namespace scene
