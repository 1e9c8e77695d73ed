/*
 * Builds the interface pieces that several screens share: pooled icons and message bubbles, the
 * unlock panel and the popup layer. The pooled pieces are registered as functions that make a new
 * object when run, while the panel and the layer are built at once under the given canvas. These
 * last two store pointers to their parts in the popup manager, which can then fill and show them.
 * The unlock panel and the alert are left switched off, the message stack on.
 */
#include "scene/ScreenBuilder.hpp"

#include <string>

#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "scene/UiBuild.hpp"
#include "screens/PopupBloc.hpp"
#include "screens/PopupManager.hpp"
#include "screens/PopupUnlocked.hpp"

namespace scene {
namespace {

using ui::PINK;
using ui::CREAM;

}  // namespace

// The manager is fetched anew at each call, so a call made too early gives an empty sprite, and a
// later one can still find the picture.
engine::Sprite NamedSprite(std::string_view name) {
    const AssetsManager* assets = BrisqBehaviour::assetsManager();
    return assets != nullptr ? assets->GetSprite(name) : engine::Sprite{};
}

namespace {

// "UI/<name>": a square picture of that name, a button of itself when `tappable`.
void RegisterIcon(const std::string& name, float size, bool tappable) {
    // The captures are copies because the function outlives this call and its arguments. The
    // picture is looked up inside it, when an icon is made, so registering does not need the
    // assets manager yet.
    engine::Templates::Register("UI/" + name, [name, size, tappable] {
        auto icon = engine::GameObject::Create(name, true);
        icon->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {size, size});
        engine::Image* image = ui::AddImage(*icon, engine::Color::White(), NamedSprite(name));
        // An icon that is only decoration must not catch the taps meant for what lies under it.
        image->raycastTarget = tappable;
        image->preserveAspect = true;
        if (tappable) {
            icon->AddComponent<engine::Button>()->targetGraphic = image;
        }
        return icon;
    });
}

}  // namespace

void RegisterInterfaceTemplates() {
    // the pooled icons that fly to the counters and buttons, each showing its picture of the same name
    for (const char* name : {"BookIcon", "GoldIcon", "HeartIcon", "BoostIcon"}) {
        RegisterIcon(name, 140.0f, false);
    }
    // the gifts that cross the screen, each a button
    for (const char* name : {"REWARD_GOLDEN", "REWARD_LAPS", "REWARD_ROSES", "REWARD_ADD"}) {
        RegisterIcon(name, 190.0f, true);
    }
    engine::Templates::Register("UI/PopupBloc", [] {
        auto bubble = engine::GameObject::Create("PopupBloc", true);
        bubble->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {960, 130});
        ui::AddImage(*bubble, engine::Color{1.0f, 1.0f, 1.0f, 0.94f}, ui::RoundedPanel())->raycastTarget = false;
        auto* bloc = bubble->AddComponent<PopupBloc>();
        bloc->text = ui::AddText(*ui::AddStretched(*bubble, "Text", 16.0f), "", 60.0f, PopupManager::DEFAULT_TEXT_COLOR);
        engine::GameObject* icon = ui::AddRect(*bubble, "Icon", {0.0f, 0.5f}, {100, 100}, {80, 0});
        bloc->image = ui::AddImage(*icon, engine::Color::White());
        bloc->image->raycastTarget = false;
        // The icon starts hidden, so a bubble without a picture shows its text alone.
        icon->SetActive(false);
        return bubble;
    });
}

void BuildUnlockPanel(engine::GameObject& canvas, PopupManager& popups) {
    engine::GameObject* root = ui::AddStretched(canvas, "PopupUnlocked");
    ui::AddImage(*root, engine::Color{0.05f, 0.02f, 0.08f, 0.7f});
    auto* panel = root->AddComponent<PopupUnlocked>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1000, 1100});
    ui::AddImage(*box, CREAM, ui::RoundedPanel());
    // Offsets count from the anchor, with y up. In this box of height 1100 the title's -130 from
    // the top edge is 420 above the middle, and the button's 130 from the bottom edge is 420 below
    // it.
    panel->tTitle = ui::AddText(*ui::AddRect(*box, "Title", {0.5f, 1.0f}, {900, 160}, {0, -130}), "", 80.0f, PINK);
    panel->image = ui::AddImage(*ui::AddRect(*box, "Icon", {0.5f, 0.5f}, {360, 360}, {0, 80}), engine::Color::White());
    panel->image->preserveAspect = true;
    engine::Text* message = ui::AddText(*ui::AddRect(*box, "Message", {0.5f, 0.0f}, {880, 220}, {0, 360}), "", 56.0f,
                                        engine::Color::FromRgb(0x5A2340));
    panel->tMessage = message;
    panel->bClose = ui::AddButton(*box, "Close", {0.5f, 0.0f}, {420, 140}, {0, 130}, PINK, "OK", 60.0f);
    popups.popupUnlocked = panel;
    // Switched off last, once each field is set and the manager holds the panel.
    root->SetActive(false);
}

void BuildPopupLayer(engine::GameObject& canvas, PopupManager& popups) {
    engine::GameObject* messages = ui::AddRect(canvas, "Messages", {0.5f, 1.0f}, {1000, 900}, {0, -850});
    auto* stack = messages->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = 20.0f;
    stack->childAlignment = engine::TextAnchor::UpperCenter;
    popups.messageParent = &messages->GetTransform();

    engine::GameObject* alert = ui::AddStretched(canvas, "Alert");
    // The backdrop and the message start with alpha 0, so switching the alert on is not enough to
    // see them: their colours must be raised too.
    popups.alertBack = ui::AddImage(*alert, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    engine::GameObject* text = ui::AddRect(*alert, "Message", {0.5f, 0.5f}, {1050, 1200});
    popups.alertMessage = ui::AddText(*text, "", 76.0f, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    popups.bClose = ui::AddButton(*alert, "Close", {1.0f, 1.0f}, {130, 130}, {-90, -260}, PINK, "X", 64.0f);
    popups.alertBloc = alert;
    alert->SetActive(false);
}

}  // namespace scene
