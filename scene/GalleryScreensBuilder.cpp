/*
 * Builds the gallery screen, the comments section and the profile screen as three stretched,
 * inactive roots on the canvas, and registers the templates for reaction icons, comment rows and
 * avatar rows. Building consists of creating objects and storing pointers to them in the public
 * fields of Galery, CommentsSection and MenuProfil. BuildGallery drives the order: the profile
 * comes first because the comments keep a pointer to it, then the comments because the gallery
 * keeps a pointer to them. The gallery is thus created last, and the other two are moved above it
 * afterwards.
 */
#include "scene/GalleryScreensBuilder.hpp"

#include <string>

#include "dating/CommentsSection.hpp"
#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "dating/IconSelection.hpp"
#include "dating/MenuProfil.hpp"
#include "dating/MessageBloc.hpp"
#include "dating/VideoManager.hpp"
#include "engine/Screen.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "engine/Resources.hpp"
#include "engine/JsonUtility.hpp"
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
constexpr engine::Color MUTED = engine::Color::FromRgb(0x8A6A7A);
constexpr engine::Color NIGHT{0.08f, 0.02f, 0.10f, 0.96f};
using ui::LOCK_SHADE;
constexpr float MINIATURE_WIDTH = 200.0f;
// At 3:4 a width of 200 gives 266.67, cut to 266.
constexpr float MINIATURE_HEIGHT = 266.0f;  // the selfies' 3:4
constexpr float COMMENTS_HEADER_HEIGHT = 668.0f;
// Header, list and banner strip share the reference height without gap or overlap, so a change to
// the header's height resizes the list by itself.
constexpr float LIST_HEIGHT = engine::Screen::REFERENCE_HEIGHT - COMMENTS_HEADER_HEIGHT - ui::BANNER_SPACE;

// A button drawn as a picture, without a panel behind it.
engine::Button* AddPictureButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 position, const std::string& sprite) {
    engine::GameObject* object = ui::AddRect(parent, name, anchor, size, position);
    engine::Image* image = ui::AddImage(*object, engine::Color::White(), NamedSprite(sprite));
    image->preserveAspect = true;
    auto* button = object->AddComponent<engine::Button>();
    // With no panel behind it, the picture itself serves as the button's graphic.
    button->targetGraphic = image;
    return button;
}

// The upper part of the box: avatar, name, close button, the selfie in its frame with the video
// player on top, and the description. Most positions are measured from the box's top edge, so more
// negative y values lie lower.
void BuildSelfie(engine::GameObject& box, Galery& galery) {
    galery.iAvatar = AddPicture(box, "Avatar", {0.0f, 1.0f}, {150, 150}, {130, -120});
    galery.tName = AddLabel(box, "Name", {0.0f, 1.0f}, {700, 150}, {580, -120}, "", 72.0f, PINK,
                            engine::TextAnchor::MiddleLeft);
    galery.bClose = AddClose(box);
    engine::GameObject* frame = ui::AddRect(box, "Selfie", {0.5f, 1.0f}, {780, 1040}, {0, -760});
    // The frame is 780 by 1040 and the picture 760 by 1020, which leaves a dark border of 10 on
    // every side.
    ui::AddImage(*frame, INK, ui::RoundedPanel())->raycastTarget = false;
    galery.iGirl = AddPicture(*frame, "Picture", {0.5f, 0.5f}, {760, 1020}, {});
    // before the player, which covers it while a clip plays
    galery.bPlayVideo = AddPictureButton(*frame, "PlayVideo", {1.0f, 0.0f}, {170, 170}, {-100, 100}, "PlayVideo");

    engine::GameObject* playerObject = ui::AddRect(*frame, "VideoPlayer", {0.5f, 0.5f}, {760, 1020}, {});
    ui::AddImage(*playerObject, engine::Color::Black(), ui::RoundedPanel());
    auto* player = playerObject->AddComponent<engine::video::VideoPlayer>();
    engine::Image* display = AddPicture(*playerObject, "Display", {0.5f, 0.5f}, {760, 1020}, {});
    // The display fills its whole 760 by 1020 rectangle, even when the clip has other proportions.
    display->preserveAspect = false;
    playerObject->SetActive(false);
    // The manager sits on the frame and not on the player object, so switching the player off does
    // not switch off the manager with it.
    auto* videos = frame->AddComponent<VideoManager>();
    videos->videoPlayer = player;
    videos->videoDisplay = display;
    videos->streamingAssetsPath = engine::Resources::GetContentRoot();
    galery.videoManager = videos;

    galery.tDescription = AddLabel(box, "Description", {0.5f, 1.0f}, {980, 220}, {0, -1410}, "", 50.0f, INK);
}

// The reaction row and the offline notice occupy the same place at y -1620. The gallery gets both
// objects, gButtons and gNoInternet, so that one can be shown in place of the other; the notice
// starts hidden.
void BuildReactions(engine::GameObject& box, Galery& galery) {
    engine::GameObject* buttons = ui::AddRect(box, "Reactions", {0.5f, 1.0f}, {980, 170}, {0, -1620});
    galery.bLike = AddPictureButton(*buttons, "Like", {0.5f, 0.5f}, {150, 150}, {-300, 0}, "HeartIcon");
    galery.tLikes = AddLabel(*buttons, "Likes", {0.5f, 0.5f}, {200, 120}, {-130, 0}, "", 64.0f, INK,
                             engine::TextAnchor::MiddleLeft);
    galery.bDislike = AddPictureButton(*buttons, "Dislike", {0.5f, 0.5f}, {150, 150}, {140, 0}, "ThumbDown");
    galery.tDislikes = AddLabel(*buttons, "Dislikes", {0.5f, 0.5f}, {200, 120}, {310, 0}, "", 64.0f, INK,
                                engine::TextAnchor::MiddleLeft);
    galery.gButtons = buttons;
    // between the two buttons: the heart flies up from there and the thumb shakes above it
    engine::GameObject* icons = ui::AddRect(box, "ReactionIcons", {0.5f, 1.0f}, {10, 10}, {-80, -1620});
    // The x of -80 is the middle between the like button at -300 and the dislike button at 140:
    // (-300 + 140) / 2. Moving either button means moving this point too.
    galery.iconParent = &icons->GetTransform();

    engine::GameObject* offline = ui::AddRect(box, "NoInternet", {0.5f, 1.0f}, {980, 170}, {0, -1620});
    ui::AddImage(*offline, engine::Color{0.30f, 0.10f, 0.26f, 0.92f}, ui::RoundedPanel())->raycastTarget = false;
    galery.tNoInternet =
        AddLabel(*offline, "Text", {0.5f, 0.5f}, {940, 150}, {}, "NO INTERNET", 64.0f, engine::Color::White());
    offline->SetActive(false);
    galery.gNoInternet = offline;
    galery.bComments = ui::AddButton(box, "Comments", {1.0f, 1.0f}, {300, 120}, {-220, -1820}, PINK, "COMMENTS", 44.0f);
}

// Fills the gallery's arrays slot by slot. The loop runs over bSelect, so iMiniatures must be at
// least as long and emotesLock at most one shorter.
void BuildMiniatures(engine::GameObject& box, Galery& galery) {
    engine::GameObject* strip = ui::AddRect(box, "Miniatures", {0.5f, 0.0f}, {1100, 320}, {0, 230});
    for (size_t i = 0; i < galery.bSelect.size(); ++i) {
        // A step of 220 leaves 20 between slots 200 wide. Slot 0 is centred at -440, slot 2 at 0
        // and slot 4 at 440, whose right edge at 540 still fits the strip's half width of 550; a
        // sixth slot would not.
        const float x = -440.0f + 220.0f * static_cast<float>(i);
        engine::GameObject* slot = ui::AddRect(*strip, "Selfie" + std::to_string(i + 1), {0.5f, 0.5f},
                                               {MINIATURE_WIDTH, MINIATURE_HEIGHT}, {x, 0});
        engine::Image* image = ui::AddImage(*slot, engine::Color::White());
        galery.iMiniatures[i] = image;
        auto* button = slot->AddComponent<engine::Button>();
        button->targetGraphic = image;
        galery.bSelect[i] = button;
        // The first selfie gets no lock, so lock indexes run one behind slot indexes: the lock of
        // slot 1 is emotesLock[0].
        if (i == 0) {
            continue;
        }
        engine::GameObject* lock = ui::AddRect(*slot, "Lock", {0.5f, 0.5f}, {MINIATURE_WIDTH, MINIATURE_HEIGHT});
        // The shade ignores raycasts, so a tap on it still reaches the slot's button underneath.
        ui::AddImage(*lock, LOCK_SHADE)->raycastTarget = false;
        AddPicture(*lock, "Icon", {0.5f, 0.5f}, {110, 110}, {}, "Lock");
        galery.emotesLock[i - 1] = lock;
    }
    galery.tRebirth = AddLabel(*strip, "Rebirth", {0.5f, 0.0f}, {440, 60}, {320, -10}, "", 34.0f, MUTED,
                              engine::TextAnchor::MiddleRight);
}

// Sibling order matters here, because later children are drawn over earlier ones: the list is
// added before the header. The profile must already exist, since the section stores a pointer to
// it.
CommentsSection* BuildComments(engine::GameObject& canvas, MenuProfil& profile) {
    engine::GameObject* root = ui::AddStretched(canvas, "CommentsSection");
    ui::AddImage(*root, CREAM);
    auto* comments = root->AddComponent<CommentsSection>();
    // the list first, so the header drawn after it covers rows scrolled up under it
    // from the top of the banner's strip to the header, so the last row can be read above the banner
    engine::GameObject* viewport =
        ui::AddRect(*root, "List", {0.5f, 0.0f}, {1242, LIST_HEIGHT}, {0, ui::BANNER_SPACE + LIST_HEIGHT / 2.0f});
    ui::AddImage(*viewport, engine::Color::Clear());  // takes the drags between the rows
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->dragFromPress = true;  // the rows take no tap
    engine::GameObject* content =
        ui::AddRect(*viewport, "Content", {0.5f, 1.0f}, {1242, LIST_HEIGHT}, {0, -LIST_HEIGHT / 2.0f});
    // The content was placed by its centre, half its height below the view's top. With the pivot
    // moved to the top edge, the same place is position 0, so the rectangle stays where it was but
    // now grows downwards only.
    content->GetRectTransform()->pivot = {0.5f, 1.0f};
    content->GetRectTransform()->anchoredPosition = {0.0f, 0.0f};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 20.0f;
    column->padding = {0.0f, 0.0f, 20.0f, 20.0f};
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->sizeToChildren = true;  // hanging from the view's top, the list grows downwards as pages come
    scroll->content = content->GetRectTransform();
    // The section gets the fixed viewport as well as the moving content, the parent under which
    // rows belong.
    comments->scrollRect = viewport->GetRectTransform();
    comments->content = &content->GetTransform();

    engine::GameObject* header =
        ui::AddRect(*root, "Header", {0.5f, 1.0f}, {1242, COMMENTS_HEADER_HEIGHT}, {0, -COMMENTS_HEADER_HEIGHT / 2.0f});
    // The header takes the presses that land on it, so they do not reach rows that have scrolled
    // underneath.
    ui::AddImage(*header, PINK)->raycastTarget = true;
    comments->tTitle = AddLabel(*header, "Title", {0.5f, 1.0f}, {900, 140}, {0, -150}, "", 76.0f, engine::Color::White());
    comments->bClose = AddClose(*header);
    // level with the title and dark: the usual corner place would put half of it off the screen, pink on pink
    comments->bClose->GetGameObject().GetRectTransform()->anchoredPosition = {-110.0f, -150.0f};
    comments->bClose->targetGraphic->color = INK;
    comments->iconUser = AddPicture(*header, "Avatar", {0.0f, 0.0f}, {150, 150}, {110, 300});
    comments->bProfil = ui::AddButton(*header, "Profile", {0.0f, 0.0f}, {190, 80}, {110, 180}, INK, "PROFILE", 34.0f);
    engine::GameObject* field = ui::AddRect(*header, "Field", {0.0f, 0.0f}, {760, 190}, {600, 260});
    ui::AddImage(*field, engine::Color::White(), ui::RoundedPanel());
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = AddLabel(*field, "Text", {0.5f, 0.5f}, {720, 170}, {}, "", 46.0f, INK,
                                    engine::TextAnchor::MiddleLeft);
    // The placeholder label is shared: the input field uses it, and the section keeps its own
    // pointer to the same object, so a text set through either one shows in the field.
    comments->tPlaceholder = AddLabel(*field, "Placeholder", {0.5f, 0.5f}, {720, 170}, {}, "", 46.0f, MUTED,
                                      engine::TextAnchor::MiddleLeft);
    input->placeholder = comments->tPlaceholder;
    comments->tField = input;
    // Send and Edit have the same rectangle and both are left active here, so which of them shows
    // is up to the code that holds the two pointers.
    comments->bSend = ui::AddButton(*header, "Send", {1.0f, 0.0f}, {200, 150}, {-130, 260}, INK, "SEND", 44.0f);
    comments->bEdit = ui::AddButton(*header, "Edit", {1.0f, 0.0f}, {200, 150}, {-130, 260}, INK, "EDIT", 44.0f);
    comments->bRejected = ui::AddButton(*header, "Rejected", {0.5f, 0.0f}, {560, 90}, {100, 90},
                                        engine::Color::FromRgb(0xB00020), "REJECTED", 40.0f);
    comments->menuProfil = &profile;
    root->SetActive(false);
    return comments;
}

// Builds the profile box with its name row and the column for the avatar rows, then loads the list
// of avatars that can be picked. The rows themselves are not created here; only their data goes
// into spriteIcons.
MenuProfil* BuildProfile(engine::GameObject& canvas) {
    engine::GameObject* root = ui::AddStretched(canvas, "MenuProfil");
    ui::AddImage(*root, NIGHT);
    auto* profile = root->AddComponent<MenuProfil>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1100, 2300});
    ui::AddImage(*box, CREAM, ui::RoundedPanel());
    profile->bClose = AddClose(*box);
    profile->icon = AddPicture(*box, "Avatar", {0.5f, 1.0f}, {260, 260}, {0, -230});
    // The row holds two overlapping sets of controls: name text with Edit, and input field with
    // Validate and Cancel. Measured from the row's centre, Edit covers 270 to 490, while Validate
    // covers 205 to 335 and Cancel 355 to 485, so the two sets cannot be shown together without
    // covering each other.
    engine::GameObject* nameRow = ui::AddRect(*box, "Name", {0.5f, 1.0f}, {1000, 170}, {0, -470});
    profile->tName = AddLabel(*nameRow, "Text", {0.5f, 0.5f}, {700, 150}, {-100, 0}, "", 66.0f, INK);
    engine::GameObject* field = ui::AddRect(*nameRow, "Input", {0.5f, 0.5f}, {640, 150}, {-160, 0});
    ui::AddImage(*field, engine::Color::White(), ui::RoundedPanel());
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = AddLabel(*field, "Text", {0.5f, 0.5f}, {600, 130}, {}, "", 56.0f, INK,
                                    engine::TextAnchor::MiddleLeft);
    input->placeholder = AddLabel(*field, "Placeholder", {0.5f, 0.5f}, {600, 130}, {}, "", 56.0f, MUTED,
                                  engine::TextAnchor::MiddleLeft);
    profile->tInput = input;
    profile->bEdit = ui::AddButton(*nameRow, "Edit", {1.0f, 0.5f}, {220, 130}, {-120, 0}, PINK, "EDIT", 48.0f);
    profile->bValidate = ui::AddButton(*nameRow, "Validate", {1.0f, 0.5f}, {130, 130}, {-230, 0}, PINK, "OK", 48.0f);
    profile->bCancel = ui::AddButton(*nameRow, "Cancel", {1.0f, 0.5f}, {130, 130}, {-80, 0}, INK, "X", 48.0f);
    // Ten rows of the IconSelection template's height fit: 10 times 150 plus 9 gaps of 10 make
    // 1590 of the 1600 available.
    engine::GameObject* list = ui::AddRect(*box, "Icons", {0.5f, 1.0f}, {1000, 1600}, {0, -1400});
    auto* grid = list->AddComponent<engine::VerticalLayoutGroup>();
    grid->spacing = 10.0f;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    profile->content = &list->GetTransform();
    // Neither a missing table nor a broken one stops the screen from being built: a missing file
    // is parsed as an empty object, and a failed parse is replaced by a default value.
    const std::optional<std::string> table = engine::Resources::LoadText("Sprites/Avatars/UserIcons.json");
    const engine::Result<engine::JsonValue> icons =
        engine::JsonValue::Parse(table.value_or(std::string("{}")));
    const engine::JsonValue entries = icons ? icons->Get("icons") : engine::JsonValue{};
    for (size_t i = 0; i < entries.Size(); ++i) {
        const engine::JsonValue entry = entries.At(i);
        // An entry without an index falls back to -1 and is therefore dropped by the check below,
        // like the reserved negative ones.
        const int32_t index = entry.Get("index").AsInt(-1);
        if (index >= 0) {  // -1 and -2 stand for no avatar and no connection: nobody picks them
            // Only the name and the index come from the table; the first member is left empty.
            profile->spriteIcons.push_back({{}, entry.Get("name").AsString(), index});
        }
    }
    root->SetActive(false);
    return profile;
}

}  // namespace

// Each registered function builds a new, parentless object and returns it to its caller. The
// functions capture nothing, so they can run long after this one has returned. Sizes and anchors
// are set here, while the parent is chosen by whoever asks for the template.
void RegisterGalleryTemplates() {
    engine::Templates::Register("UI/HeartLike", [] {
        auto icon = engine::GameObject::Create("HeartLike", true);
        icon->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {220, 220});
        // The icon appears over the reaction buttons and must not take the taps meant for them.
        ui::AddImage(*icon, engine::Color::White(), NamedSprite("HeartIcon"))->raycastTarget = false;
        return icon;
    });
    engine::Templates::Register("UI/ThumbDislike", [] {
        auto icon = engine::GameObject::Create("ThumbDislike", true);
        icon->GetRectTransform()->SetAnchored({0.5f, 0.5f}, {220, 220});
        ui::AddImage(*icon, engine::Color::White(), NamedSprite("ThumbDown"))->raycastTarget = false;
        return icon;
    });
    engine::Templates::Register("UI/MessageBloc", [] {
        auto row = engine::GameObject::Create("MessageBloc", true);
        // The row is 1140 wide in a list of 1242, which leaves 51 on each side when centred.
        row->GetRectTransform()->SetAnchored({0.5f, 1.0f}, {1140, 240});
        ui::AddImage(*row, engine::Color::White(), ui::RoundedPanel())->raycastTarget = false;
        auto* bloc = row->AddComponent<MessageBloc>();
        bloc->icon = AddPicture(*row, "Avatar", {0.0f, 0.5f}, {150, 150}, {110, 0});
        // Positions are those of the label's centre: 530 minus half of 640 puts the left edge at
        // 210. The message below starts there as well, 660 minus half of 900, and so clears the
        // avatar, which ends at 185.
        bloc->tName = AddLabel(*row, "Name", {0.0f, 1.0f}, {640, 70}, {530, -55}, "", 44.0f, PINK,
                               engine::TextAnchor::MiddleLeft);
        bloc->tTime = AddLabel(*row, "Time", {1.0f, 1.0f}, {200, 70}, {-130, -55}, "", 38.0f, MUTED,
                               engine::TextAnchor::MiddleRight);
        bloc->tMessage = AddLabel(*row, "Message", {0.0f, 0.0f}, {900, 150}, {660, 85}, "", 42.0f, INK,
                                  engine::TextAnchor::UpperLeft);
        bloc->tMessage->alignByReadingDirection = true;  // a comment in Arabic reads from the right
        bloc->tDate = AddLabel(*row, "Date", {1.0f, 0.0f}, {400, 40}, {-230, 30}, "", 26.0f, MUTED,
                               engine::TextAnchor::MiddleRight);
        return row;
    });
    engine::Templates::Register("UI/IconSelection", [] {
        auto row = engine::GameObject::Create("IconSelection", true);
        row->GetRectTransform()->SetAnchored({0.5f, 1.0f}, {1000, 150});
        // Unlike the panel of a comment row, this one keeps its raycast setting, because the whole
        // row is a button and the panel is its graphic.
        engine::Image* panel = ui::AddImage(*row, engine::Color::White(), ui::RoundedPanel());
        auto* selection = row->AddComponent<IconSelection>();
        selection->bSelection = row->AddComponent<engine::Button>();
        selection->bSelection->targetGraphic = panel;
        selection->icon = AddPicture(*row, "Icon", {0.0f, 0.5f}, {130, 130}, {100, 0});
        selection->tName = AddLabel(*row, "Name", {0.0f, 0.5f}, {700, 130}, {560, 0}, "", 56.0f, INK,
                                    engine::TextAnchor::MiddleLeft);
        return row;
    });
}

// Needs a menu whose tutorial and flirtBook are already set, as both are read once here and later
// changes in the menu do not reach the gallery. The returned gallery is inactive and is not stored
// in the menu by this function.
Galery* BuildGallery(engine::GameObject& canvas, MenuGame& menu) {
    MenuProfil* profile = BuildProfile(canvas);
    CommentsSection* comments = BuildComments(canvas, *profile);
    engine::GameObject* root = ui::AddStretched(canvas, "Galery");
    ui::AddImage(*root, NIGHT);
    // centred on what the banner leaves free
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1160, 2400}, {0, ui::BANNER_SPACE / 2.0f});
    ui::AddImage(*box, CREAM, ui::RoundedPanel());
    auto* galery = root->AddComponent<Galery>();
    // The three parts share the one box and have no dependency on each other beyond their
    // positions in it; each fills its own fields of the gallery.
    BuildSelfie(*box, *galery);
    BuildReactions(*box, *galery);
    BuildMiniatures(*box, *galery);
    galery->commentsSection = comments;
    galery->tutorial = menu.tutorial;
    galery->flirtBook = menu.flirtBook;
    root->SetActive(false);
    // the comments and the profile open over the gallery
    comments->GetGameObject().SetAsLastSibling();
    // This comes after the same call for the comments, so the profile ends up topmost and also
    // covers the comments, which can open it. Swapping the two calls would put it behind them.
    profile->GetGameObject().SetAsLastSibling();
    return galery;
}

}  // namespace scene
