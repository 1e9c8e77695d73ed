#include "scene/GalleryScreensBuilder.hpp"

#include <string>

#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "dating/VideoManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "engine/Resources.hpp"
#include "scene/DatingUi.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"

namespace scene {
namespace {

using dating_ui::AddClose;
using dating_ui::AddLabel;
using dating_ui::AddPicture;

constexpr engine::Color PINK = engine::Color::FromRgb(0xE84C7D);
constexpr engine::Color CREAM = engine::Color::FromRgb(0xFFF4E8);
constexpr engine::Color INK = engine::Color::FromRgb(0x3A1030);
constexpr engine::Color MUTED = engine::Color::FromRgb(0x8A6A7A);
constexpr engine::Color NIGHT{0.08f, 0.02f, 0.10f, 0.96f};
constexpr engine::Color LOCK_SHADE{0.05f, 0.02f, 0.08f, 0.55f};
constexpr float MINIATURE_WIDTH = 200.0f;
constexpr float MINIATURE_HEIGHT = 266.0f;  // the selfies' 3:4

// A button drawn as a picture, without a panel behind it.
engine::Button* AddPictureButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 position, const std::string& sprite) {
    engine::GameObject* object = ui::AddRect(parent, name, anchor, size, position);
    engine::Image* image = ui::AddImage(*object, engine::Color::White(), NamedSprite(sprite));
    image->preserveAspect = true;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

void BuildSelfie(engine::GameObject& box, Galery& galery) {
    galery.iAvatar = AddPicture(box, "Avatar", {0.0f, 1.0f}, {150, 150}, {130, -120});
    galery.tName = AddLabel(box, "Name", {0.0f, 1.0f}, {700, 150}, {580, -120}, "", 72.0f, PINK,
                            engine::TextAnchor::MiddleLeft);
    galery.bClose = AddClose(box);
    engine::GameObject* frame = ui::AddRect(box, "Selfie", {0.5f, 1.0f}, {780, 1040}, {0, -760});
    ui::AddImage(*frame, INK, ui::RoundedPanel())->raycastTarget = false;
    galery.iGirl = AddPicture(*frame, "Picture", {0.5f, 0.5f}, {760, 1020}, {});

    engine::GameObject* playerObject = ui::AddRect(*frame, "VideoPlayer", {0.5f, 0.5f}, {760, 1020}, {});
    ui::AddImage(*playerObject, engine::Color::Black(), ui::RoundedPanel());
    auto* player = playerObject->AddComponent<engine::video::VideoPlayer>();
    engine::Image* display = AddPicture(*playerObject, "Display", {0.5f, 0.5f}, {760, 1020}, {});
    display->preserveAspect = false;
    playerObject->SetActive(false);
    auto* videos = frame->AddComponent<VideoManager>();
    videos->videoPlayer = player;
    videos->videoDisplay = display;
    videos->streamingAssetsPath = engine::Resources::GetContentRoot();
    galery.videoManager = videos;
    galery.bPlayVideo = AddPictureButton(*frame, "PlayVideo", {1.0f, 0.0f}, {170, 170}, {-100, 100}, "PlayVideo");

    galery.tDescription = AddLabel(box, "Description", {0.5f, 1.0f}, {980, 220}, {0, -1410}, "", 50.0f, INK);
}

void BuildReactions(engine::GameObject& box, Galery& galery) {
    engine::GameObject* buttons = ui::AddRect(box, "Reactions", {0.5f, 1.0f}, {980, 170}, {0, -1620});
    galery.bLike = AddPictureButton(*buttons, "Like", {0.5f, 0.5f}, {150, 150}, {-300, 0}, "HeartIcon");
    galery.tLikes = AddLabel(*buttons, "Likes", {0.5f, 0.5f}, {200, 120}, {-130, 0}, "", 64.0f, INK,
                             engine::TextAnchor::MiddleLeft);
    galery.bDislike = AddPictureButton(*buttons, "Dislike", {0.5f, 0.5f}, {150, 150}, {140, 0}, "ThumbDown");
    galery.tDislikes = AddLabel(*buttons, "Dislikes", {0.5f, 0.5f}, {200, 120}, {310, 0}, "", 64.0f, INK,
                                engine::TextAnchor::MiddleLeft);
    galery.gButtons = buttons;

    engine::GameObject* offline = ui::AddRect(box, "NoInternet", {0.5f, 1.0f}, {980, 170}, {0, -1620});
    ui::AddImage(*offline, engine::Color{0.30f, 0.10f, 0.26f, 0.92f}, ui::RoundedPanel())->raycastTarget = false;
    AddLabel(*offline, "Text", {0.5f, 0.5f}, {940, 150}, {}, "NO INTERNET", 64.0f, engine::Color::White());
    offline->SetActive(false);
    galery.gNoInternet = offline;
    galery.bComments = ui::AddButton(box, "Comments", {1.0f, 1.0f}, {300, 120}, {-220, -1820}, PINK, "COMMENTS", 44.0f);
}

void BuildMiniatures(engine::GameObject& box, Galery& galery) {
    engine::GameObject* strip = ui::AddRect(box, "Miniatures", {0.5f, 0.0f}, {1100, 320}, {0, 230});
    for (size_t i = 0; i < galery.bSelect.size(); ++i) {
        const float x = -440.0f + 220.0f * static_cast<float>(i);
        engine::GameObject* slot = ui::AddRect(*strip, "Selfie" + std::to_string(i + 1), {0.5f, 0.5f},
                                               {MINIATURE_WIDTH, MINIATURE_HEIGHT}, {x, 0});
        engine::Image* image = ui::AddImage(*slot, engine::Color::White());
        galery.iMiniatures[i] = image;
        auto* button = slot->AddComponent<engine::Button>();
        button->targetGraphic = image;
        galery.bSelect[i] = button;
        if (i == 0) {
            continue;
        }
        engine::GameObject* lock = ui::AddRect(*slot, "Lock", {0.5f, 0.5f}, {MINIATURE_WIDTH, MINIATURE_HEIGHT});
        ui::AddImage(*lock, LOCK_SHADE)->raycastTarget = false;
        AddPicture(*lock, "Icon", {0.5f, 0.5f}, {110, 110}, {}, "Lock");
        galery.emotesLock[i - 1] = lock;
    }
    galery.tRebirth = AddLabel(*strip, "Rebirth", {0.5f, 0.0f}, {440, 60}, {350, -10}, "", 34.0f, MUTED,
                              engine::TextAnchor::MiddleRight);
}

}  // namespace

Galery* BuildGallery(engine::GameObject& canvas, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(canvas, "Galery");
    ui::AddImage(*root, NIGHT);
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1160, 2460});
    ui::AddImage(*box, CREAM, ui::RoundedPanel());
    auto* galery = root->AddComponent<Galery>();
    BuildSelfie(*box, *galery);
    BuildReactions(*box, *galery);
    BuildMiniatures(*box, *galery);
    galery->tutorial = menu.tutorial;
    galery->flirtBook = menu.flirtBook;
    root->SetActive(false);
    return galery;
}

}  // namespace scene
