/*
 * Builds the kit's settings screens in code and gives them out as templates registered by name,
 * along with a map of generated flag sprites. A window's root carries the component for that
 * window, and the builders below it create boxes, buttons and inputs, then store pointers to them
 * in that component's fields. No click handler is bound here, so a control whose field is left
 * unset cannot be reached through the component. Small helpers share the look and attach an
 * I18nElement where a caption is a translation key. The finished root passes to the caller, and
 * the stored pointers refer to objects inside its tree.
 */
#include "scene/VXKitWindows.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Resources.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "scene/UiBuild.hpp"
#include "sdk/I18n/I18nElement.hpp"
#include "sdk/I18n/I18nResourcesManager.hpp"
#include "sdk/I18n/LangSelector.hpp"
#include "sdk/Settings/SettingManager.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"
#include "sdk/Settings/SettingsWindow.hpp"

namespace Vexkit {
namespace {

// RegisterKitWindowTemplates registers the builder under this name and BuildCheats hands the same
// name to the debug window, so both must keep using this one constant.
constexpr std::string_view DEBUG_BUTTON_TEMPLATE = "Vexkit/DebugButton";
// Low enough that the kit's two buttons and the game's thirteen fit the window's column above the banner.
constexpr float DEBUG_BUTTON_HEIGHT = 90.0f;
// With the two kit buttons and thirteen from the game, the column needs 15 * 90 + 14 * 12 = 1518
// units of the 1700 that BuildCheats gives it. One more button costs another 102.
constexpr float DEBUG_BUTTON_SPACING = 12.0f;
// Shared in the same way between the registration and BuildMainPanel, which passes it to the
// settings window for its language list.
constexpr std::string_view LANG_SELECTOR_TEMPLATE = "Vexkit/LangSelector";
constexpr int WINDOW_CANVAS_ORDER = 29500;  // over the game and the kit's announcement, under the ads panels

// The palette by role: INK for titles, ACCENT for the main actions, QUIET for close, cancel,
// placeholders and the version line, PAPER for the boxes behind them.
const engine::Color INK = engine::Color::FromRgb(0x3A2A4A);
const engine::Color ACCENT = engine::Color::FromRgb(0x7B5CD6);
const engine::Color QUIET = engine::Color::FromRgb(0x9A94A8);
const engine::Color PAPER = engine::Color::FromRgb(0xFAF7FF);

// A text whose authored content is its key in the kit's tables.
engine::Text* AddKitText(engine::GameObject& object, const std::string& key, float size, engine::Color colour) {
    // The key goes in as the text's content before the I18nElement joins the same object, because
    // that content is what names the translation.
    engine::Text* text = scene::ui::AddText(object, key, size, colour);
    object.AddComponent<I18nElement>();
    return text;
}

// Like AddKitText for buttons: the I18nElement has to sit on the caption's own object, not on the
// button's, so the caption is fetched through the out parameter. It is dereferenced unchecked,
// which relies on AddButton setting it.
engine::Button* AddKitButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 position, engine::Color colour, const std::string& key, float textSize) {
    engine::Text* caption = nullptr;
    engine::Button* button =
        scene::ui::AddButton(parent, name, anchor, size, position, colour, key, textSize, &caption);
    caption->GetGameObject().AddComponent<I18nElement>();
    return button;
}

// Anchors a rounded panel to the middle of its parent; without a position it has no offset from
// there. The debug window's four boxes share that spot, one over another.
engine::GameObject* AddBox(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 position = {}) {
    engine::GameObject* box = scene::ui::AddRect(parent, name, {0.5f, 0.5f}, size, position);
    scene::ui::AddImage(*box, PAPER, scene::ui::RoundedPanel());
    return box;
}

// Uses the plain AddButton because its X is a symbol and not a key, so no I18nElement belongs on
// it.
engine::Button* AddCloseCross(engine::GameObject& box) {
    return scene::ui::AddButton(box, "Close", {1.0f, 1.0f}, {120, 120}, {-80, -80}, QUIET, "X", 64.0f);
}

// Assembles an input from three parts that the field must be told about: the frame it uses as
// target graphic, the translated placeholder, and the text that shows what was typed. The last
// gets no I18nElement, since its content is the user's and not a key. Input is limited to 40
// characters.
engine::InputField* AddInput(engine::GameObject& parent, const char* name, engine::Vec2 position,
                             const std::string& placeholderKey) {
    engine::GameObject* object = scene::ui::AddRect(parent, name, {0.5f, 0.5f}, {800, 130}, position);
    engine::Image* frame = scene::ui::AddImage(*object, engine::Color::White(), scene::ui::RoundedPanel());
    auto* field = object->AddComponent<engine::InputField>();
    field->targetGraphic = frame;
    field->characterLimit = 40;
    engine::GameObject* hint = scene::ui::AddStretched(*object, "Placeholder", 24.0f);
    field->placeholder = AddKitText(*hint, placeholderKey, 48.0f, QUIET);
    engine::GameObject* shown = scene::ui::AddStretched(*object, "Text", 24.0f);
    engine::Text* text = scene::ui::AddText(*shown, "", 52.0f, engine::Color::Black());
    text->richText = false;  // typed text is shown as typed
    field->textComponent = text;
    return field;
}

// Places the pair side by side, y units from the bottom anchor of the box. The centres are 400
// apart and each button is 360 wide, which leaves a gap of 40. The results are written straight
// into the caller's fields, cancel first, so swapped arguments would compile and exchange the two
// roles.
void AddOkCancel(engine::GameObject& box, float y, engine::Ref<engine::Button>& cancel, engine::Ref<engine::Button>& ok) {
    cancel = AddKitButton(box, "Cancel", {0.5f, 0.0f}, {360, 130}, {-200, y}, QUIET, "Cancel", 52.0f);
    ok = AddKitButton(box, "OK", {0.5f, 0.0f}, {360, 130}, {200, y}, ACCENT, "OK", 52.0f);
}

// Hangs a vertical list from the top of its parent; the layout group arranges the children, so
// buttons added to it need no position of their own. The spacing of 24 is a default that
// BuildCheats replaces.
engine::GameObject* AddColumn(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject* column = scene::ui::AddRect(parent, name, {0.5f, 1.0f}, size, position);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 24.0f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    return column;
}

// The title and the placeholder use the same key, so one table entry translates both.
void BuildPasswordPopup(engine::GameObject& root, SettingsDebugWindow& debug) {
    engine::GameObject* box = AddBox(root, "Password", {1000, 700});
    engine::GameObject* title = scene::ui::AddRect(*box, "Title", {0.5f, 1.0f}, {900, 140}, {0, -110});
    AddKitText(*title, "Enter the access code", 60.0f, INK);
    debug.pwdInput = AddInput(*box, "Code", {0, 20}, "Enter the access code");
    AddOkCancel(*box, 120.0f, debug.bPwdCancel, debug.bPwdOk);
    debug.pwdPopup = box;
}

// Holds the two kit buttons and, through cheatsContent and pfDebugButton, tells the debug window
// which column and which template serve for further ones.
void BuildCheats(engine::GameObject& root, SettingsDebugWindow& debug) {
    engine::GameObject* box = AddBox(root, "Cheats", {1100, 2000});
    engine::GameObject* title = scene::ui::AddRect(*box, "Title", {0.5f, 1.0f}, {800, 140}, {0, -100});
    AddKitText(*title, "Debug", 72.0f, INK);
    debug.bClose = AddCloseCross(*box);
    engine::GameObject* content = AddColumn(*box, "Content", {900, 1700}, {0, -1040});
    // Tightens the default 24 of AddColumn, so that the longer list of buttons takes less height.
    content->GetComponent<engine::VerticalLayoutGroup>()->spacing = DEBUG_BUTTON_SPACING;
    debug.bMaxDebugger = AddKitButton(*content, "MediationDebugger", {0.5f, 1.0f}, {900, DEBUG_BUTTON_HEIGHT}, {},
                                      ACCENT, "Mediation Debugger", 50.0f);
    debug.bChooseAB = AddKitButton(*content, "ChooseAB", {0.5f, 1.0f}, {900, DEBUG_BUTTON_HEIGHT}, {}, ACCENT,
                                   "Choose A/B Sample", 50.0f);
    debug.cheatsContent = content;
    debug.pfDebugButton = std::string(DEBUG_BUTTON_TEMPLATE);
    debug.cheatsWindow = box;
}

// The options column starts out empty. Its field is named abDropdown, but what it receives is a
// plain vertical list.
void BuildAbChoice(engine::GameObject& root, SettingsDebugWindow& debug) {
    engine::GameObject* box = AddBox(root, "AbChoice", {1000, 1200});
    engine::GameObject* title = scene::ui::AddRect(*box, "Title", {0.5f, 1.0f}, {900, 140}, {0, -100});
    AddKitText(*title, "Choose A/B Sample", 64.0f, INK);
    engine::GameObject* warning = scene::ui::AddRect(*box, "Warning", {0.5f, 1.0f}, {880, 160}, {0, -240});
    // The key is the full English sentence, so changing the wording here also changes the entry
    // that the language tables must contain. It wraps because a line of this length at size 40 has
    // just 880 units of width.
    AddKitText(*warning, "All saved data will be erased and the game will quit", 40.0f,
               engine::Color::FromRgb(0xC0304A))->wordWrap = true;
    debug.abDropdown = AddColumn(*box, "Options", {800, 600}, {0, -650});
    AddOkCancel(*box, 120.0f, debug.bAbCancel, debug.bAbOk);
    debug.abInputWindow = box;
}

// Same layout as the password popup, but wired to the customInput fields, so the two can be open
// or closed independently.
void BuildValueInput(engine::GameObject& root, SettingsDebugWindow& debug) {
    engine::GameObject* box = AddBox(root, "ValueInput", {1000, 700});
    engine::GameObject* title = scene::ui::AddRect(*box, "Title", {0.5f, 1.0f}, {900, 140}, {0, -110});
    AddKitText(*title, "Enter a value", 60.0f, INK);
    debug.customInput = AddInput(*box, "Value", {0, 20}, "Enter a value");
    AddOkCancel(*box, 120.0f, debug.bInputCancel, debug.bInputOk);
    debug.customInputWindow = box;
}

// Stacks the four debug boxes under a dark full-size root. Each builder fills its own group of
// fields in the one SettingsDebugWindow, so the component has to be added before they run.
SettingsDebugWindow* BuildDebugWindow(engine::GameObject& window) {
    engine::GameObject* root = scene::ui::AddStretched(window, "DebugWindow");
    scene::ui::AddImage(*root, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});  // takes every tap off the window below
    auto* debug = root->AddComponent<SettingsDebugWindow>();
    BuildPasswordPopup(*root, *debug);
    BuildCheats(*root, *debug);
    BuildAbChoice(*root, *debug);
    BuildValueInput(*root, *debug);
    // Deactivated last, once the whole tree and its fields are in place; the window stays hidden
    // until something activates this root.
    root->SetActive(false);
    return debug;
}

// Fills the visible settings box: language and privacy buttons, the area for the language list,
// and the version line. Expects a SettingsWindow that already exists, since it only sets fields on
// it.
void BuildMainPanel(engine::GameObject& root, SettingsWindow& window) {
    engine::GameObject* panel = AddBox(root, "Panel", {1000, 1400});
    engine::GameObject* title = scene::ui::AddRect(*panel, "Title", {0.5f, 1.0f}, {800, 160}, {0, -120});
    AddKitText(*title, "Settings", 84.0f, INK);
    window.bClose = AddCloseCross(*panel);

    engine::GameObject* buttons = scene::ui::AddStretched(*panel, "Buttons");
    // PanelBts nests inside Buttons and holds the language button alone, so hiding PanelBts leaves
    // the privacy button visible while hiding Buttons takes away both.
    engine::GameObject* panelBts = scene::ui::AddStretched(*buttons, "PanelBts");
    // AddKitButton would not return the caption, which is needed here to shift it, so the button
    // and its I18nElement are put together by hand.
    engine::Text* langCaption = nullptr;
    window.bLang = scene::ui::AddButton(*panelBts, "Language", {0.5f, 0.5f}, {760, 170}, {0, 200}, ACCENT, "Language",
                                        56.0f, &langCaption);
    langCaption->GetGameObject().AddComponent<I18nElement>();
    langCaption->GetGameObject().GetRectTransform()->Stretch(8.0f);
    // Moves the caption 70 units right, away from the flag at the button's left end.
    langCaption->GetGameObject().GetRectTransform()->anchoredPosition = {70.0f, 0.0f};
    engine::GameObject* flag = scene::ui::AddRect(window.bLang->GetGameObject(), "Flag", {0.0f, 0.5f}, {120, 80}, {100, 0});
    window.iLang = scene::ui::AddImage(*flag, engine::Color::White());
    // Keeps the flag from catching taps meant for the language button that it lies on.
    window.iLang->raycastTarget = false;
    window.panelBts = panelBts;
    window.bDataPrivacy =
        AddKitButton(*buttons, "DataPrivacy", {0.5f, 0.5f}, {760, 170}, {0, -20}, ACCENT, "Data Privacy", 56.0f);
    window.buttonsParent = buttons;

    // Anchored 700 below the top of a 1400 high panel, which is its middle, the same region the
    // buttons occupy.
    engine::GameObject* langs = scene::ui::AddRect(*panel, "Languages", {0.5f, 1.0f}, {920, 1000}, {0, -700});
    window.langsContent = langs;
    window.langSelectorTemplate = std::string(LANG_SELECTOR_TEMPLATE);

    engine::GameObject* version = scene::ui::AddRect(*panel, "Version", {0.5f, 0.0f}, {900, 100}, {0, 90});
    engine::Image* hit = scene::ui::AddImage(*version, engine::Color::Clear());  // the line's tap area
    auto* versionButton = version->AddComponent<engine::Button>();
    versionButton->targetGraphic = hit;
    // The target graphic is fully transparent, so there is nothing to tint when the line is
    // pressed.
    versionButton->transition = engine::Selectable::Transition::None;
    window.bVersion = versionButton;
    engine::GameObject* line = scene::ui::AddStretched(*version, "Text");
    window.tVersion = scene::ui::AddText(*line, "", 40.0f, QUIET);
}

// Adds the children from back to front: the dimming backdrop, the panel, then the debug window,
// which has to cover both. A different order would change what is drawn on top and what receives a
// tap.
std::unique_ptr<engine::GameObject> BuildSettingsWindow() {
    auto root = engine::GameObject::Create("SettingsWindow", true);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = WINDOW_CANVAS_ORDER;
    canvas->overrideSorting = true;
    engine::GameObject* backdrop = scene::ui::AddStretched(*root, "BlackBG");
    engine::Image* dim = scene::ui::AddImage(*backdrop, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
    auto* closeBehind = backdrop->AddComponent<engine::Button>();
    closeBehind->targetGraphic = dim;
    // Without this the full-screen dimming could change colour whenever it is pressed.
    closeBehind->transition = engine::Selectable::Transition::None;
    auto* window = root->AddComponent<SettingsWindow>();
    window->bCloseBlackBG = closeBehind;
    BuildMainPanel(*root, *window);
    window->debugWindow = BuildDebugWindow(*root);
    return root;
}

// Matches the size of the kit's own two buttons, so that created copies line up with them in the
// cheats column. The caption has no I18nElement, so text put there is not treated as a key.
std::unique_ptr<engine::GameObject> BuildDebugButton() {
    auto root = engine::GameObject::Create("DebugButton", true);
    root->GetRectTransform()->SetAnchored({0.5f, 1.0f}, {900, DEBUG_BUTTON_HEIGHT});
    engine::Image* image = scene::ui::AddImage(*root, engine::Color::FromRgb(0xD9D4E8), scene::ui::RoundedPanel());
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = image;
    engine::GameObject* caption = scene::ui::AddStretched(*root, "Caption", 8.0f);
    scene::ui::AddText(*caption, "", 48.0f, INK);
    return root;
}

// One image serves as both the button's target graphic and the selector's icon, so the flag itself
// is the thing to tap.
std::unique_ptr<engine::GameObject> BuildLangSelector() {
    auto root = engine::GameObject::Create("LangSelector", true);
    root->GetRectTransform()->SetAnchored({0.5f, 1.0f}, {130, 90});
    engine::Image* image = scene::ui::AddImage(*root, engine::Color::White());
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* selector = root->AddComponent<LangSelector>();
    selector->bLang = button;
    selector->icon = image;
    engine::GameObject* code = scene::ui::AddStretched(*root, "Code");
    engine::Text* text = scene::ui::AddText(*code, "", 44.0f, engine::Color::White());
    // Flag colours reach 0.85 per channel, against which plain white letters would be hard to
    // read.
    text->effect = engine::TextEffect::Outline;
    selector->tCode = text;
    return root;
}

// Two bands of colour drawn from the code, so each flag differs from its neighbours.
engine::Sprite FlagOf(const std::string& code) {
    // This is the 32-bit FNV-1a hash; unsigned overflow wraps by definition, so a code gives the
    // same colours on each run and platform.
    uint32_t hash = 2166136261u;
    for (const char c : code) {
        // The cast keeps a byte above 127 from being sign-extended, which would alter the upper
        // bits of the hash.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Maps the lowest byte to 0.25..0.85, so no band turns out black or white: 0 gives 0.25 and
    // 255 gives 0.85. The shifts below choose which byte that is.
    const auto channel = [](uint32_t bits) { return 0.25f + 0.6f * static_cast<float>(bits & 0xFFu) / 255.0f; };
    const engine::Color top{channel(hash), channel(hash >> 8), channel(hash >> 16), 1.0f};
    const engine::Color bottom{channel(hash >> 12), channel(hash >> 20), channel(hash >> 4), 1.0f};
    return engine::Sprite::Generate("KIT_FLAG_" + code, 96, 64, [top, bottom](int x, int y) {
        // Distance to the nearer edge, so one test covers the four corners: x = 0 and x = 95 both
        // give 0.
        const float cx = std::min(static_cast<float>(x), 95.0f - static_cast<float>(x));
        const float cy = std::min(static_cast<float>(y), 63.0f - static_cast<float>(y));
        // Cuts the corners to a radius of 8. Pixel (2, 2) gives 36 + 36 = 72, above 64, and is
        // cleared; pixel (3, 3) gives 25 + 25 = 50 and keeps its colour.
        if (cx < 8.0f && cy < 8.0f && (8.0f - cx) * (8.0f - cx) + (8.0f - cy) * (8.0f - cy) > 64.0f) {
            return engine::Color::Clear();
        }
        return y < 32 ? top : bottom;
    });
}

}  // namespace

// Has to run before any of these names is requested. The builders run when a template is called
// for, not at registration.
void RegisterKitWindowTemplates() {
    engine::Templates::Register(std::string(SettingManager::DEFAULT_WINDOW_TEMPLATE), [] { return BuildSettingsWindow(); });
    engine::Templates::Register(std::string(DEBUG_BUTTON_TEMPLATE), [] { return BuildDebugButton(); });
    engine::Templates::Register(std::string(LANG_SELECTOR_TEMPLATE), [] { return BuildLangSelector(); });
}

std::map<std::string, engine::Sprite, std::less<>> BuildKitFlags() {
    std::map<std::string, engine::Sprite, std::less<>> flags;
    for (const std::string& file : engine::Resources::ListFolder(I18nResourcesManager::FOLDER)) {
        // Drops the last extension, so "fr.json" becomes "fr"; a name without a dot is kept whole,
        // because substr accepts npos as a length.
        const std::string code = file.substr(0, file.rfind('.'));
        // If two files differ only in extension, emplace keeps the first entry, and both would
        // have produced the same flag anyway.
        flags.emplace(std::string(I18nResourcesManager::SPRITE_FOLDER) + code, FlagOf(code));
    }
    return flags;
}

}  // namespace Vexkit
