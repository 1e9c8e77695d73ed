/*
 * Builds the hidden language panel with its grid of flag buttons, and the small opener on the game
 * screen. The flags are drawn by code from a table of two colours and a label per language. The
 * table's order is the link to MenuLanguage: button j is named after LANGUAGE_CODES[j] and lands
 * in bLang at the same index. No press handlers are attached here; the menu only receives the
 * buttons, texts and image.
 */
#include "scene/LanguageMenuBuilder.hpp"

#include <fmt/format.h>

#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "screens/MenuLanguage.hpp"
#include "scene/UiBuild.hpp"

namespace scene {
namespace {

// Our flags: each language's code on a badge of its own two colours.
struct FlagStyle {
    int top;
    int bottom;
    const char* label;
};
// Runs parallel to MenuLanguage::LANGUAGE_CODES, so a new language needs an entry at the same
// index in both. An entry inserted before the two Chinese ones also shifts the font choice made by
// index below.
constexpr FlagStyle FLAGS[] = {
    {0x2D5DA8, 0xC8102E, "EN"}, {0x1F4FA0, 0xE23B4A, "FR"}, {0x222222, 0xE0B400, "DE"}, {0xC21E2A, 0xF3BF1C, "ES"},
    {0x1C8C4A, 0xD6303C, "IT"}, {0x1B7A3A, 0xD52B1E, "PT"}, {0x1C9C4B, 0xF2D022, "BR"}, {0x3559B5, 0xD93A3A, "RU"},
    {0xF4F4F4, 0xD0263A, "JA"}, {0xF4F4F4, 0x2C5BB0, "KO"}, {0xD6241E, 0xF6CF28, "简"}, {0x1E3F9C, 0xD6241E, "繁"},
    {0x18813E, 0x202020, "AR"}, {0xF08A24, 0x1A8C3C, "HI"}, {0xD62A2A, 0xF4F4F4, "ID"}, {0xD41E2C, 0xB8141F, "TR"},
    {0x2C3E92, 0xD3283A, "TH"}, {0xD7261E, 0xF4D11C, "VI"},
};

engine::Sprite FlagSprite(const FlagStyle& style) {
    const engine::Color top = engine::Color::FromRgb(style.top);
    const engine::Color bottom = engine::Color::FromRgb(style.bottom);
    return engine::Sprite::Generate(fmt::format("FLAG_{}", style.label), 96, 64, [top, bottom](int x, int y) {
        // rounded corners, two bands split by a gentle diagonal
        const float cx = std::min(static_cast<float>(x), 95.0f - static_cast<float>(x));
        const float cy = std::min(static_cast<float>(y), 63.0f - static_cast<float>(y));
        // Distances are taken to the nearer side, so one test serves all four corners. At (0, 0)
        // the sum is 200, over 100, and the pixel is cleared; at (3, 3) it is 98 and the pixel
        // stays.
        if (cx < 10.0f && cy < 10.0f && (10.0f - cx) * (10.0f - cx) + (10.0f - cy) * (10.0f - cy) > 100.0f) {
            return engine::Color::Clear();
        }
        // The border between the bands passes y 32 at the middle and shifts by 0.2 per pixel: 22.4
        // at x 0 and 41.4 at x 95.
        return static_cast<float>(y) < 32.0f + (static_cast<float>(x) - 48.0f) * 0.2f ? top : bottom;
    });
}

}  // namespace

MenuLanguage* BuildLanguageMenu(engine::GameObject& canvas, engine::GameObject& screen) {
    engine::GameObject* root = ui::AddStretched(canvas, "MenuLanguage");
    // The backdrop keeps its raycasts, so presses beside the panel do not reach the screen behind.
    ui::AddImage(*root, engine::Color{0.05f, 0.02f, 0.08f, 0.8f});
    auto* menu = root->AddComponent<MenuLanguage>();
    engine::GameObject* panel = ui::AddRect(*root, "Panel", {0.5f, 0.5f}, {1100, 1700});
    ui::AddImage(*panel, engine::Color::FromRgb(0xFFF4E8), ui::RoundedPanel());
    engine::GameObject* title = ui::AddRect(*panel, "Title", {0.5f, 1.0f}, {1000, 160}, {0, -120});
    menu->tTitle = ui::AddText(*title, "SELECT YOUR LANGUAGE", 72.0f, engine::Color::FromRgb(0xB0305C));

    for (size_t j = 0; j < std::size(FLAGS); ++j) {
        // Three columns, filled row by row. Index 4 is column 1, row 1, placed at x 0, y -540. The
        // 18 flags make six rows ending at -1480, and the close button starts at -1510, so a
        // seventh row would run into it.
        const float column = static_cast<float>(j % 3);
        const float row = static_cast<float>(j / 3);
        engine::GameObject* flag = ui::AddRect(*panel, fmt::format("Lang_{}", MenuLanguage::LANGUAGE_CODES[j]),
                                               {0.5f, 1.0f}, {300, 200}, {(column - 1.0f) * 340.0f, -330.0f - row * 210.0f});
        engine::Image* image = ui::AddImage(*flag, engine::Color::White(), FlagSprite(FLAGS[j]));
        auto* button = flag->AddComponent<engine::Button>();
        button->targetGraphic = image;
        engine::GameObject* label = ui::AddStretched(*flag, "Code");
        engine::Text* text = ui::AddText(*label, FLAGS[j].label, 64.0f, engine::Color::White());
        text->effect = engine::TextEffect::Outline;
        // Entries 10 and 11 are the Simplified and Traditional Chinese labels, the only ones
        // outside the Latin letters, so each gets a font and locale that has its character in the
        // right form.
        if (j == 10) {
            text->font = {"Noto Sans CJK SC", "zh-cn"};
        } else if (j == 11) {
            text->font = {"Noto Sans CJK TC", "zh-tw"};
        }
        menu->bLang.emplace_back(button);
    }
    engine::Text* close = nullptr;
    menu->bClose = ui::AddButton(*panel, "Close", {0.5f, 0.0f}, {420, 140}, {0, 120}, engine::Color::FromRgb(0xE84C7D),
                                 "CLOSE", 56.0f, &close);
    menu->tClose = close;

    engine::GameObject* opener = ui::AddRect(screen, "LanguageButton", {1.0f, 1.0f}, {150, 100}, {-110, -90});
    // Shows the first entry's flag until other code changes the image through iFlag.
    menu->iFlag = ui::AddImage(*opener, engine::Color::White(), FlagSprite(FLAGS[0]));
    auto* open = opener->AddComponent<engine::Button>();
    open->targetGraphic = menu->iFlag.Get();
    menu->bOpen = open;
    // The opener hangs on the game screen and not under this root, so it stays usable while the
    // menu is hidden.
    root->SetActive(false);
    return menu;
}

}  // namespace scene
