#include "scene/ScreenBuilder.hpp"

#include <cmath>

#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "screens/PopupUnlocked.hpp"
#include "road/MoneyManager.hpp"
#include "scene/RoadScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"
#include "screens/PopupManager.hpp"

namespace scene {
namespace {

constexpr engine::Color PINK = engine::Color::FromRgb(0xE84C7D);
constexpr engine::Color CREAM = engine::Color::FromRgb(0xFFF4E8);

// An open book: two pink pages with a darker spine and a small heart on the right page.
engine::Sprite BookSprite() {
    return engine::Sprite::Generate("BookIcon", 128, 128, [](int x, int y) {
        const float u = (static_cast<float>(x) - 64.0f) / 64.0f;
        const float v = (static_cast<float>(y) - 64.0f) / 64.0f;
        const float sag = 0.12f * u * u;
        if (std::fabs(u) > 0.9f || v < -0.6f + sag || v > 0.65f + sag) {
            return engine::Color::Clear();
        }
        if (std::fabs(u) < 0.05f) {
            return engine::Color::FromRgb(0x8E1F4A);
        }
        const float hx = (u - 0.45f) / 0.25f;
        const float hy = -(v - 0.05f + sag) / 0.25f;
        const float a = hx * hx + hy * hy - 1.0f;
        if (a * a * a - hx * hx * hy * hy * hy <= 0.0f) {
            return engine::Color::FromRgb(0xE84C7D);
        }
        return u < 0.0f ? engine::Color::FromRgb(0xFFD6E4) : engine::Color::FromRgb(0xFFE8F0);
    });
}

}  // namespace

void AddCommonSprites(AssetsManager& assets) { assets.sprites.push_back({"BookIcon", BookSprite()}); }

void RegisterInterfaceTemplates() {
    engine::Templates::Register("UI/BookIcon", [] {
        auto icon = engine::GameObject::Create("BookIcon", true);
        icon->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {140, 140});
        engine::Image* image = ui::AddImage(*icon, engine::Color::White(), BookSprite());
        image->raycastTarget = false;
        return icon;
    });
}

void BuildGameScreen(engine::GameObject& screen, MenuGame& menu) {
    menu.moneyManager = BuildMoneyPanel(screen);

    engine::GameObject* icons = ui::AddStretched(screen, "IconParent");
    menu.iconParent = &icons->GetTransform();
    engine::GameObject* start = ui::AddRect(screen, "InitialSpot", {0.5f, 0.5f}, {10, 10});
    menu.initialSpot = &start->GetTransform();
    engine::GameObject* book = ui::AddRect(screen, "BookButton", {0.0f, 0.0f}, {200, 200}, {150, 420});
    ui::AddImage(*book, engine::Color::White(), BookSprite());
    menu.bBook = book->AddComponent<engine::Button>();
    book->SetActive(false);
    icons->SetAsLastSibling();  // flights pass over the buttons
}

void BuildUnlockPanel(engine::GameObject& canvas, PopupManager& popups) {
    engine::GameObject* root = ui::AddStretched(canvas, "PopupUnlocked");
    ui::AddImage(*root, engine::Color{0.05f, 0.02f, 0.08f, 0.7f});
    auto* panel = root->AddComponent<PopupUnlocked>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1000, 1100});
    ui::AddImage(*box, CREAM, ui::RoundedPanel());
    panel->tTitle = ui::AddText(*ui::AddRect(*box, "Title", {0.5f, 1.0f}, {900, 160}, {0, -130}), "", 80.0f, PINK);
    panel->image = ui::AddImage(*ui::AddRect(*box, "Icon", {0.5f, 0.5f}, {360, 360}, {0, 80}), engine::Color::White());
    panel->image->preserveAspect = true;
    engine::Text* message = ui::AddText(*ui::AddRect(*box, "Message", {0.5f, 0.0f}, {880, 220}, {0, 360}), "", 56.0f,
                                        engine::Color::FromRgb(0x5A2340));
    panel->tMessage = message;
    panel->bClose = ui::AddButton(*box, "Close", {0.5f, 0.0f}, {420, 140}, {0, 130}, PINK, "OK", 60.0f);
    popups.popupUnlocked = panel;
    root->SetActive(false);
}

}  // namespace scene
