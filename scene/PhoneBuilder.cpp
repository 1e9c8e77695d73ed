/*
 * Builds the chat phone's object tree in code and hands its widgets to a ChatPhone through public
 * fields. BuildChatPhone creates the root and the component first, then passes both to four
 * helpers that add children and store pointers to them. Siblings draw in the order they are added,
 * so the order of those calls decides what covers what. It also fixes the order of entries in the
 * lists that more than one helper appends to. The chat bubble stands outside this tree, as a
 * template registered under its own name.
 */
#include "scene/PhoneBuilder.hpp"

#include <cmath>
#include <memory>

#include "dating/ChatBlock.hpp"
#include "dating/ChatPhone.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ParentConstraint.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"

namespace scene {
namespace {

using ui::PINK;
constexpr engine::Color SCREEN = engine::Color::FromRgb(0xFFFFFF);
constexpr engine::Color HEADER = engine::Color::FromRgb(0xFBE3EC);
constexpr engine::Color INK = engine::Color::FromRgb(0x4A2340);
constexpr engine::Color FOOTER = engine::Color::FromRgb(0xF6F0F3);
constexpr float HEADER_HEIGHT = 330.0f;
constexpr float FOOTER_HEIGHT = 620.0f;
constexpr float FOOTER_TOP = ui::BANNER_SPACE + FOOTER_HEIGHT;  // the choices stand above the banner
constexpr float MESSAGE_SIZE = 50.0f;
constexpr float AVATAR_SIZE = 90.0f;
constexpr int PARTICLE_COUNT = 8;

// Makes one bubble whose message, typing dots, check mark and heart are all centred on the same
// point. The sizes are starting values around an empty text. Only the heart is switched off here;
// the dots and the check are still active in the finished template.
std::unique_ptr<engine::GameObject> BuildBubble() {
    auto bubble = engine::GameObject::Create("PhoneChatBlock", true);
    bubble->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {ChatBlock::MAX_WIDTH, 120.0f});
    auto* block = bubble->AddComponent<ChatBlock>();

    engine::GameObject* back = ui::AddRect(*bubble, "Background", {0.5f, 0.5f}, {ChatBlock::MAX_WIDTH, 120.0f});
    block->background = ui::AddImage(*back, ChatBlock::COLOR_GREY, ui::RoundedPanel());
    block->background->raycastTarget = false;
    engine::GameObject* message = ui::AddRect(*back, "Message", {0.5f, 0.5f}, {700.0f, 70.0f});
    engine::Text* text = ui::AddText(*message, "", MESSAGE_SIZE, ChatBlock::COLOR_DARK_GREY);
    text->alignment = engine::TextAnchor::UpperLeft;
    text->alignByReadingDirection = true;
    text->richText = false;  // the lines are shown as written
    block->tMessage.emplace_back(text);

    engine::GameObject* typing = ui::AddRect(*bubble, "Typing", {0.5f, 0.5f}, {200.0f, 110.0f});
    ui::AddImage(*typing, ChatBlock::COLOR_GREY, ui::RoundedPanel())->raycastTarget = false;
    ui::AddText(*ui::AddStretched(*typing, "Dots"), "• • •", 56.0f, ChatBlock::COLOR_DARK_GREY);
    block->typing = typing->GetRectTransform();

    engine::GameObject* view = ui::AddRect(*bubble, "View", {0.5f, 0.5f}, {44.0f, 44.0f});
    ui::AddImage(*view, ChatBlock::COLOR_BLUE, engine::Sprite::Circle(64))->raycastTarget = false;
    ui::AddText(*ui::AddStretched(*view, "Check"), "✓", 32.0f, engine::Color::White());
    block->view = view->GetRectTransform();

    engine::GameObject* like = ui::AddRect(*bubble, "Like", {0.5f, 0.5f}, {70.0f, 70.0f});
    ui::AddImage(*like, engine::Color::White(), NamedSprite("HeartIcon"))->raycastTarget = false;
    block->like = like->GetRectTransform();
    like->SetActive(false);
    return bubble;
}

void BuildHeader(engine::GameObject& root, ChatPhone& phone) {
    engine::GameObject* header = ui::AddRect(root, "Header", {0.5f, 1.0f}, {1242.0f, HEADER_HEIGHT},
                                             {0.0f, -HEADER_HEIGHT / 2.0f});
    // AddRect anchors to one point, so the anchors are spread over the parent's width afterwards.
    // That changes the meaning of sizeDelta, which is now added to the parent's width: it has to
    // go back to 0, since the 1242 given above would make the strip 1242 units wider than the
    // screen.
    header->GetRectTransform()->anchorMin = {0.0f, 1.0f};
    header->GetRectTransform()->anchorMax = {1.0f, 1.0f};
    header->GetRectTransform()->sizeDelta = {0.0f, HEADER_HEIGHT};
    ui::AddImage(*header, HEADER);
    phone.bBack = ui::AddButton(*header, "Back", {0.0f, 0.5f}, {130, 130}, {100, -20}, PINK, "<", 70.0f);
    engine::GameObject* avatar = ui::AddRect(*header, "Avatar", {0.0f, 0.5f}, {170, 170}, {290, -20});
    // This list already holds the portrait and the small avatar from BuildConversation, so the
    // header's picture comes after them; tName is shared in the same way. Swapping the two build
    // calls would change the indices.
    phone.iAvatar.emplace_back(ui::AddImage(*avatar, engine::Color::White()));
    engine::GameObject* name = ui::AddRect(*header, "Name", {0.0f, 0.5f}, {760, 120}, {780, -20});
    engine::Text* text = ui::AddText(*name, "", 68.0f, INK);
    text->alignment = engine::TextAnchor::MiddleLeft;
    phone.tName.emplace_back(text);
}

void BuildConversation(engine::GameObject& root, ChatPhone& phone) {
    engine::GameObject* viewport = ui::AddStretched(root, "Viewport");
    // Stretched anchors make this the height taken away from the screen, and the shift then splits
    // it unevenly between the two ends. With a banner space of 0, the height shrinks by 330 + 620
    // = 950 and the centre rises by 145, which leaves 475 - 145 = 330 free at the top and 475 +
    // 145 = 620 at the bottom.
    viewport->GetRectTransform()->sizeDelta = {0.0f, -(HEADER_HEIGHT + FOOTER_TOP)};
    viewport->GetRectTransform()->anchoredPosition = {0.0f, (FOOTER_TOP - HEADER_HEIGHT) / 2.0f};
    ui::AddImage(*viewport, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});  // takes the drags between the bubbles
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->dragFromPress = true;  // nothing in the column takes a tap, so no threshold tells one from a drag

    // anchored at the viewport's bottom, the column grows upwards as bubbles come, so the newest shows
    engine::GameObject* content = ui::AddRect(*viewport, "Content", {0.5f, 0.0f}, {0.0f, 0.0f});
    engine::RectTransform* column = content->GetRectTransform();
    column->anchorMin = {0.0f, 0.0f};
    column->anchorMax = {1.0f, 0.0f};
    column->pivot = {0.5f, 0.0f};
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->padding = {0.0f, 0.0f, 40.0f, 70.0f};
    stack->spacing = 50.0f;
    stack->childAlignment = engine::TextAnchor::UpperCenter;
    stack->childControlWidth = true;
    stack->sizeToChildren = true;
    phone.content = column;
    scroll->content = column;
    phone.scrollRect = scroll;

    // Being the column's first child, the introduction with the large portrait and the name stands
    // before bubbles that are added later, and it scrolls with them.
    engine::GameObject* presentation = ui::AddRect(*content, "Presentation", {0.5f, 0.5f}, {1042.0f, 520.0f});
    engine::GameObject* portrait = ui::AddRect(*presentation, "Portrait", {0.5f, 1.0f}, {320, 320}, {0, -170});
    phone.iAvatar.emplace_back(ui::AddImage(*portrait, engine::Color::White()));
    engine::GameObject* name = ui::AddRect(*presentation, "Name", {0.5f, 0.0f}, {1000, 110}, {0, 100});
    phone.tName.emplace_back(ui::AddText(*name, "", 64.0f, INK));
    phone.presentation = presentation->GetRectTransform();

    // A child of the viewport rather than of the column, so the layout group neither gives it a
    // row nor moves it. The constraint sets its height on the screen and leaves x alone.
    engine::GameObject* avatar = ui::AddRect(*viewport, "ViewAvatar", {0.5f, 0.0f}, {AVATAR_SIZE, AVATAR_SIZE});
    avatar->GetRectTransform()->pivot = {0.5f, 0.0f};
    phone.iAvatar.emplace_back(ui::AddImage(*avatar, engine::Color::White()));
    auto* constraint = avatar->AddComponent<engine::ParentConstraint>();
    constraint->sourcePoint = {0.5f, 0.0f};  // level with the bubble's bottom
    constraint->constrainX = false;
    phone.viewAvatar = constraint;
    avatar->SetActive(false);
}

void BuildFooter(engine::GameObject& root, ChatPhone& phone) {
    // The centre lies half the footer's height above the banner space, so the lower edge rests
    // exactly on it. The width is already 0, which suits the stretched anchors set next.
    engine::GameObject* footer = ui::AddRect(root, "Footer", {0.5f, 0.0f}, {0.0f, FOOTER_HEIGHT},
                                             {0.0f, ui::BANNER_SPACE + FOOTER_HEIGHT / 2.0f});
    footer->GetRectTransform()->anchorMin = {0.0f, 0.0f};
    footer->GetRectTransform()->anchorMax = {1.0f, 0.0f};
    ui::AddImage(*footer, FOOTER);

    engine::GameObject* input = ui::AddRect(*footer, "Input", {0.5f, 0.5f}, {1080, 140}, {0, 40});
    ui::AddImage(*input, engine::Color::White(), ui::RoundedPanel())->raycastTarget = false;
    phone.footerElements.emplace_back(input);

    engine::GameObject* choices = ui::AddStretched(*footer, "Choices");
    ui::AddImage(*choices, FOOTER);  // over the input line while the player picks
    engine::Text* flirty = nullptr;
    engine::Text* normal = nullptr;
    // The two buttons mirror each other: each is 230 high with its centre 155 from its own edge,
    // so it covers 40 to 270 from there. In a footer of 620 that leaves a gap of 80 between them.
    phone.btnChoiceFlirty = ui::AddButton(*choices, "Flirty", {0.5f, 1.0f}, {1140, 230}, {0, -155}, PINK, "", 46.0f,
                                          &flirty);
    phone.btnChoiceNormal = ui::AddButton(*choices, "Normal", {0.5f, 0.0f}, {1140, 230}, {0, 155},
                                          ChatBlock::COLOR_BLUE, "", 46.0f, &normal);
    // AddButton has written both caption pointers by now; the loop would follow null pointers if
    // it ran before the two calls.
    for (engine::Text* caption : {flirty, normal}) {
        caption->effect = engine::TextEffect::None;
    }
    phone.tChoiceFlirty = flirty;
    phone.tChoiceNormal = normal;
    phone.choicesPanel = choices;

    // Added after the choices, so it draws over them when both are active. The white disc is the
    // button's target graphic, and the heart on top passes touches through to it.
    engine::GameObject* like = ui::AddRect(*footer, "Like", {0.5f, 0.5f}, {260, 260}, {0, 20});
    engine::Image* back = ui::AddImage(*like, engine::Color::White(), engine::Sprite::Circle(128));
    auto* button = like->AddComponent<engine::Button>();
    button->targetGraphic = back;
    ui::AddImage(*ui::AddStretched(*like, "Heart", 45.0f), engine::Color::White(), NamedSprite("HeartIcon"))
        ->raycastTarget = false;
    phone.bLike = button;
    like->SetActive(false);
}

// Adds the effects last, so they draw over the conversation, the header and the footer. Their
// images are no raycast targets, which keeps the controls below usable while an effect shows.
void BuildCelebration(engine::GameObject& root, ChatPhone& phone) {
    engine::GameObject* pulse = ui::AddRect(root, "Pulse", {0.5f, 0.5f}, {600, 600});
    phone.pulse = ui::AddImage(*pulse, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, NamedSprite("HeartIcon"));
    phone.pulse->raycastTarget = false;
    // Unlike the particles and the emoji, the pulse stays active and is hidden by zero scale and
    // zero alpha, so both have to change before it can be seen.
    pulse->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});

    engine::GameObject* particles = ui::AddRect(root, "Particles", {0.5f, 0.5f}, {10, 10});
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        // Spreads the sparks evenly on a circle of radius 420. With eight of them the step is 45
        // degrees, so spark 1 lands near (297, 297).
        const float angle = 2.0f * engine::PI * static_cast<float>(i) / static_cast<float>(PARTICLE_COUNT);
        engine::GameObject* spark =
            ui::AddRect(*particles, "Spark", {0.5f, 0.5f}, {130, 130}, {420.0f * std::cos(angle), 420.0f * std::sin(angle)});
        engine::Image* image = ui::AddImage(*spark, engine::Color::White());
        image->raycastTarget = false;
        phone.emoji.emplace_back(image);
    }
    particles->SetActive(false);
    phone.particles = particles;

    engine::GameObject* emote = ui::AddRect(root, "Emoji", {0.5f, 0.5f}, {420, 420});
    phone.iEmoji = ui::AddImage(*emote, engine::Color::White());
    phone.iEmoji->raycastTarget = false;
    emote->SetActive(false);
}

}  // namespace

void RegisterPhoneTemplates() {
    engine::Templates::Register("UI/PhoneChatBlock", BuildBubble);
}

ChatPhone* BuildChatPhone(engine::GameObject& canvas) {
    engine::GameObject* root = ui::AddStretched(canvas, "ChatPhone");
    ui::AddImage(*root, SCREEN);  // takes every touch: nothing under the phone plays
    // The component has to exist before the helpers run, since they write straight into its
    // fields.
    auto* phone = root->AddComponent<ChatPhone>();
    phone->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    BuildConversation(*root, *phone);
    BuildHeader(*root, *phone);  // over the column, which slides under it
    BuildFooter(*root, *phone);
    BuildCelebration(*root, *phone);
    // Switched off once the whole tree is in place; whoever shows the phone has to activate this
    // root.
    root->SetActive(false);
    return phone;
}

}  // namespace scene
