/*
 * Builds the settings, thanks, review and rating menus under the canvas and connects them to the
 * home and game menus. BuildSettingsMenus runs the builders in order, since the opener button
 * needs the settings menu and the review menu needs the thanks popup. Each builder creates the
 * objects, stores the buttons and labels in the fields of the menu component and returns that
 * component. Most labels start empty here, and the menus are left hidden. Pictures are looked up
 * by name while building, so the assets manager has to exist by then or they stay empty.
 */
#include "scene/SettingsMenusBuilder.hpp"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/Sounds.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuRating.hpp"
#include "screens/MenuReview.hpp"
#include "screens/MenuSettings.hpp"
#include "screens/ThanksPopup.hpp"

namespace scene {
namespace {

using ui::PINK;
constexpr engine::Color PLUM = engine::Color::FromRgb(0x3B1838);
constexpr engine::Color VIOLET = engine::Color::FromRgb(0x7A4FB8);
constexpr engine::Color INK = engine::Color::FromRgb(0xB0305C);
constexpr engine::Color BACKDROP{0.05f, 0.02f, 0.08f, 0.8f};
// The distance from one row to the next, not the height of a row: a switch row is 30 less, 160,
// which leaves a gap of 30. The rows sit at -330, -520 and -710 from the panel's top, and the
// buttons below them at -920, -1120 and -1310.
constexpr float ROW_HEIGHT = 190.0f;

engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position, float textSize, engine::Color color) {
    return ui::AddText(*ui::AddRect(parent, name, anchor, size, position), "", textSize, color);
}

// A labelled switch: the label on the left (against the switch when it reads right to left), the round switch
// on the right, coloured by the menu.
engine::Button* AddSwitchRow(engine::GameObject& panel, const char* name, float y, engine::Ref<engine::Text>& label) {
    engine::GameObject* row = ui::AddRect(panel, name, {0.5f, 1.0f}, {940, ROW_HEIGHT - 30}, {0, y});
    engine::Text* text = AddLabel(*row, "Label", {0.0f, 0.5f}, {640, 130}, {330, 0}, 64.0f, engine::Color::White());
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->alignByReadingDirection = true;
    // The row has two results: the label goes out through the reference, the switch through the
    // return value. The caller stores both in the menu.
    label = text;
    return ui::AddButton(*row, "Switch", {1.0f, 0.5f}, {220, 130}, {-120, 0}, MenuSettings::COLOR_BLUE, "", 50.0f);
}

// A hidden full-screen menu over a dim backdrop, with its rounded light box; the menu wakes at its first showing.
template <class T>
std::pair<T*, engine::GameObject*> AddModal(engine::GameObject& canvas, const char* name, engine::Vec2 boxSize) {
    engine::GameObject* root = ui::AddStretched(canvas, name);
    ui::AddImage(*root, BACKDROP);
    // Switched off before the component is added, not after: on an active object the component
    // could wake at once, before its caller has filled its fields.
    root->SetActive(false);
    auto* menu = root->AddComponent<T>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, boxSize);
    ui::AddImage(*box, engine::Color::FromRgb(0xFFF1F6), ui::RoundedPanel());
    // The caller puts the contents into the box and the pointers to them into the menu.
    return {menu, box};
}

MenuSettings* BuildSettingsMenu(engine::GameObject& canvas, engine::GameObject& root) {
    engine::GameObject* menuRoot = ui::AddStretched(canvas, "MenuSettings");
    ui::AddImage(*menuRoot, BACKDROP);
    auto* menu = menuRoot->AddComponent<MenuSettings>();
    engine::GameObject* panel = ui::AddRect(*menuRoot, "Panel", {0.5f, 0.5f}, {1100, 1900});
    ui::AddImage(*panel, PLUM, ui::RoundedPanel());
    menu->tTitle = AddLabel(*panel, "Title", {0.5f, 1.0f}, {1000, 170}, {0, -130}, 96.0f, engine::Color::White());
    menu->tTitle->effect = engine::TextEffect::Outline;

    menu->bSound = AddSwitchRow(*panel, "Sound", -330, menu->tSound);
    menu->bMusic = AddSwitchRow(*panel, "Music", -330 - ROW_HEIGHT, menu->tMusic);
    menu->bVibrate = AddSwitchRow(*panel, "Vibrations", -330 - 2 * ROW_HEIGHT, menu->tVibrations);

    // AddButton gives out its caption through the last argument. The caption is created empty, so
    // the menu needs this pointer to write the text. The buttons below follow the same pattern.
    engine::Text* quality = nullptr;
    menu->bQuality = ui::AddButton(*panel, "Quality", {0.5f, 1.0f}, {900, 160}, {0, -330 - 3 * ROW_HEIGHT - 20},
                                   VIOLET, "", 60.0f, &quality);
    menu->tQuality = quality;
    engine::Text* skip = nullptr;
    menu->bSkip = ui::AddButton(*panel, "Skip", {0.5f, 1.0f}, {900, 140}, {0, -330 - 4 * ROW_HEIGHT - 30},
                                engine::Color::FromRgb(0x55284F), "", 56.0f, &skip);
    skip->effect = engine::TextEffect::None;  // its state is the label's alpha: an outline would keep it bright
    menu->tSkip = skip;
    engine::Text* policy = nullptr;
    menu->bPrivacy = ui::AddButton(*panel, "Privacy", {0.5f, 1.0f}, {900, 140}, {0, -330 - 5 * ROW_HEIGHT - 30},
                                   engine::Color::FromRgb(0x55284F), "", 52.0f, &policy);
    menu->tPolicy = policy;
    engine::Text* close = nullptr;
    menu->bClose = ui::AddButton(*panel, "Close", {0.5f, 0.0f}, {460, 150}, {0, 250}, PINK, "", 60.0f, &close);
    menu->tClose = close;

    engine::GameObject* version = ui::AddRect(*panel, "Version", {0.5f, 0.0f}, {900, 90}, {0, 90});
    menu->tVersion = ui::AddText(*version, "", 40.0f, engine::Color{1.0f, 1.0f, 1.0f, 0.6f});
    // A transparent image over the version text gives the button a surface to be tapped. With the
    // transition set to None, the button does not tint that surface when pressed, so it stays
    // invisible.
    engine::Image* tapArea = ui::AddImage(*version, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    auto* versionButton = version->AddComponent<engine::Button>();
    versionButton->targetGraphic = tapArea;
    versionButton->transition = engine::Selectable::Transition::None;
    menu->bVersion = versionButton;

    // The music is given the scene root and not the menu's own object, which is switched off on
    // the next line.
    menu->gMusic = BuildMusic(root);
    // Here the root stays on while the menu is filled and goes off at the end, the reverse of the
    // order in AddModal.
    menuRoot->SetActive(false);
    return menu;
}

engine::Button* AddSettingsOpener(engine::GameObject& screen, MenuSettings& menu) {
    engine::GameObject* opener = ui::AddRect(screen, "SettingsButton", {1.0f, 1.0f}, {130, 130}, {-110, -230});
    engine::Image* icon = ui::AddImage(*opener, engine::Color::White(), NamedSprite("SettingsIcon"));
    auto* open = opener->AddComponent<engine::Button>();
    open->targetGraphic = icon;
    // The click calls Display on this very menu through a plain pointer, so the menu must live as
    // long as the button can be pressed.
    open->onClick.Add(engine::Bind<&AMenu::Display>(&menu));
    return open;
}

ThanksPopup* BuildThanksPopup(engine::GameObject& canvas) {
    auto [thanks, box] = AddModal<ThanksPopup>(canvas, "ThanksPopup", {1000, 700});
    ui::AddImage(*ui::AddRect(*box, "Heart", {0.5f, 1.0f}, {220, 220}, {0, -200}), engine::Color::White(),
                 NamedSprite("HeartIcon"));
    thanks->tTitle = AddLabel(*box, "Title", {0.5f, 0.5f}, {920, 160}, {0, -60}, 80.0f, INK);
    engine::Text* close = nullptr;
    thanks->bClose = ui::AddButton(*box, "Close", {0.5f, 0.0f}, {460, 150}, {0, 130}, PINK, "", 60.0f, &close);
    thanks->tClose = close;
    return thanks;
}

// The popup is taken by reference and its address kept, so it must be built first and outlive this
// menu.
MenuReview* BuildReviewMenu(engine::GameObject& canvas, ThanksPopup& thanks) {
    auto [review, box] = AddModal<MenuReview>(canvas, "MenuReview", {1100, 800});
    review->tTitle = AddLabel(*box, "Title", {0.5f, 1.0f}, {1000, 170}, {0, -140}, 96.0f, INK);
    // Five stars centred on the box: (j - 2) * 195 gives x = -390, -195, 0, 195 and 390. At a
    // width of 180 this leaves 15 between neighbours. The names count from 1, the indexes from 0.
    for (int j = 0; j < 5; ++j) {
        engine::GameObject* star = ui::AddRect(*box, fmt::format("Star{}", j + 1), {0.5f, 0.5f}, {180, 180},
                                               {(static_cast<float>(j) - 2.0f) * 195.0f, 10.0f});
        // The unlit star is always there and serves as the button's graphic. The lit one is a
        // child stretched over it, so lighting a star only means switching that child on. It
        // ignores taps, which would otherwise land on it instead of the button's own picture.
        engine::Image* off = ui::AddImage(*star, engine::Color::White(), NamedSprite("StarOff"));
        auto* button = star->AddComponent<engine::Button>();
        button->targetGraphic = off;
        engine::GameObject* lit = ui::AddStretched(*star, "Lit");
        ui::AddImage(*lit, engine::Color::White(), NamedSprite("StarOn"))->raycastTarget = false;
        lit->SetActive(false);
        // Both lists grow together, so the same index gives a star's button and its lit picture:
        // index 0 is Star1 and index 4 is Star5.
        review->buttons.emplace_back(button);
        review->stars.emplace_back(lit);
    }
    engine::Text* close = nullptr;
    review->bClose = ui::AddButton(*box, "Close", {0.5f, 0.0f}, {460, 150}, {0, 130}, PINK, "", 60.0f, &close);
    review->tClose = close;
    review->thanksPopup = &thanks;
    return review;
}

MenuRating* BuildRatingMenu(engine::GameObject& canvas) {
    auto [rating, box] = AddModal<MenuRating>(canvas, "MenuRating", {1000, 700});
    // never shown (only the hidden home menu opens it), so nothing on it is translated
    rating->bRating = ui::AddButton(*box, "Rate", {0.5f, 0.5f}, {520, 170}, {0, 60}, PINK, "", 60.0f);
    rating->bClose = ui::AddButton(*box, "Close", {1.0f, 1.0f}, {130, 130}, {-40, -40}, PINK, "X", 64.0f);
    // The address ends with the application's identifier, read once while building and not again
    // when the button is pressed.
    rating->storePageUrl = "https://store.brisqwell.invalid/apps/" + engine::Device::Get().applicationIdentifier;
    return rating;
}

}  // namespace

void BuildSettingsMenus(engine::GameObject& canvas, engine::GameObject& screen, engine::GameObject& root,
                        MenuHome& home, MenuGame& game) {
    // The settings menu is shared: the opener on the game screen shows it, and the home menu gets
    // the same instance.
    MenuSettings* settings = BuildSettingsMenu(canvas, root);
    game.bSettings = AddSettingsOpener(screen, *settings);
    home.menuSettings = settings;
    ThanksPopup* thanks = BuildThanksPopup(canvas);
    // The review menu goes to the game menu and the rating menu to the home menu. The thanks popup
    // is handed to neither and is reached through the review menu.
    game.menuReview = BuildReviewMenu(canvas, *thanks);
    home.rateMenu = BuildRatingMenu(canvas);
}

}  // namespace scene
