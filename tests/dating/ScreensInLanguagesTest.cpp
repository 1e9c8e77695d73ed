// The dating screens in four languages of different scripts, reached as a player reaches them. With
// HEARTLAPS_SHOTS naming a folder, each screen is also written there as a PNG, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dating/CardPopup.hpp"
#include "dating/ChatPhone.hpp"
#include "dating/CommentsSection.hpp"
#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "dating/LevelUpPopup.hpp"
#include "dating/MenuProfil.hpp"
#include "dating/MenuShop.hpp"
#include "dating/MessageBloc.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuSettings.hpp"
#include "services/studio-server/StudioDatabase.hpp"
#include "studio/BrisqManager.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "studio/RequestManager.hpp"
#include "tests/dating/BookGame.hpp"
#include "tests/support/StudioGame.hpp"

namespace {

struct Language {
    engine::SystemLanguage language;
    const char* code;
    const char* comment;     // what a player of the language writes under a selfie
    const char* noInternet;  // the gallery's offline block
};

// Each test walks this whole list, so a new entry adds a run to all of them. The offline text is
// compared with the gallery's label character for character, while the comment only has to draw
// some strokes.
const std::vector<Language> LANGUAGES = {
    {engine::SystemLanguage::English, "en", "What a lovely smile, see you on the road tonight!", "NO INTERNET"},
    {engine::SystemLanguage::Russian, "ru", "Какая милая улыбка, увидимся сегодня на дороге!", "НЕТ ИНТЕРНЕТА"},
    {engine::SystemLanguage::Arabic, "ar", "يا لها من ابتسامة جميلة، أراك على الطريق الليلة!", "لا يوجد اتصال بالإنترنت"},
    {engine::SystemLanguage::Japanese, "ja", "素敵な笑顔だね。今夜また道で会おう！", "インターネット接続なし"},
};

// Language and seed go in as options because the harness takes them at construction. Without a
// seed the function stays empty.
GameHarness::Options InLanguage(const Language& language,
                                std::function<void(engine::PreferenceStore&)> seed = nullptr) {
    GameHarness::Options options;
    options.language = language.language;
    options.seedStore = std::move(seed);
    return options;
}

// Arabic is the one right-to-left entry in LANGUAGES. Another such language has to be added here
// too, or the edge checks below would measure from the wrong side.
bool RightToLeft(const Language& language) { return language.language == engine::SystemLanguage::Arabic; }

// The name and language code form the file name, so "shop" in Japanese becomes shop-ja.png. A name
// used twice for one language would overwrite the earlier picture.
void Shot(GameHarness& game, const Language& language, const std::string& name) {
    const char* folder = std::getenv("HEARTLAPS_SHOTS");
    // An empty variable counts as unset, so an ordinary run writes nothing. A failed save is
    // reported but does not end the test.
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    const std::filesystem::path path = std::filesystem::path(folder) / (name + "-" + language.code + ".png");
    EXPECT_TRUE(game.SaveScreenshot(path.string())) << path;
}

// The span of a text's strokes (pixels of its own colour) across its rectangle on the drawn frame, as fractions
// of the rectangle's width (0 its left edge, 1 its right); {1, 0} when nothing of it shows.
struct Ink {
    // The edges start crossed over, so the first matching pixel sets both through min and max.
    // Callers test left < right to learn whether anything was drawn.
    float left = 1.0f;
    float right = 0.0f;
};

// Works by colour alone, so the text must differ from what lies behind it by at least 0.15 in one
// channel. Otherwise the background counts as strokes and the span grows to the full width.
Ink InkOf(GameHarness& game, const engine::Text& text) {
    const std::shared_ptr<engine::Texture> frame = game.Screenshot();
    if (!frame) {
        ADD_FAILURE() << "no frame drawn";
        return {};
    }
    const engine::Texture& shot = *frame;
    // The rectangle is in canvas units and the frame in pixels, so both corners are converted
    // before the scan.
    const engine::Rect r = text.GetGameObject().GetRectTransform()->GetCanvasRect();
    const engine::ui::CanvasScaling scaling = engine::ui::CanvasScaling::ForScreen();
    const engine::Vec2 low = scaling.CanvasToScreen({r.x, r.y});
    const engine::Vec2 high = scaling.CanvasToScreen({r.x + r.width, r.y + r.height});
    Ink ink;
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            // Screen y and the picture's rows run in opposite directions: in a frame 720 high, y 0
            // reads row 719.
            const engine::Color c = shot.GetPixel(x, shot.GetHeight() - 1 - y);
            if (std::abs(c.r - text.color.r) < 0.15f && std::abs(c.g - text.color.g) < 0.15f &&
                std::abs(c.b - text.color.b) < 0.15f) {
                // With the rectangle from pixel 100 to 300, a stroke at pixel 120 lies at 0.1.
                // Dividing by the width keeps the result free of the screen size.
                const float at = (static_cast<float>(x) - low.x) / (high.x - low.x);
                ink.left = std::min(ink.left, at);
                ink.right = std::max(ink.right, at);
            }
        }
    }
    return ink;
}

// Whether a text as laid out now fits its rectangle's width on one line (within the few percent a size
// fitted by proportion can miss by, as glyphs do not scale exactly).
bool Inside(const engine::GameObject& inner, const engine::GameObject& outer) {
    // Canvas rectangles put both objects in one space whatever their parents are. Edges that touch
    // still count as inside.
    const engine::Rect a = inner.GetRectTransform()->GetCanvasRect();
    const engine::Rect b = outer.GetRectTransform()->GetCanvasRect();
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

bool FitsOneLine(engine::Text& text) {
    const engine::Rect r = text.GetGameObject().GetRectTransform()->GetLocalRect();
    // A rectangle 200 wide accepts a line up to 206.
    return text.GetPreferredSize(0.0f).x <= r.width * 1.03f;
}

TEST(ScreensInLanguages, TheBookAtEachPriceState) {
    struct Case { const char* name; std::map<std::string, std::string> seed; };
    // The keys are saved preferences and the values their stored text. The name is also the
    // picture's name, and "book-rebirth" is matched again below to open the info panel, so a
    // rename has to be made in both places.
    const std::vector<Case> cases = {
        {"book-free", {}},
        {"book-levelup", {{"FIRST_OPENING", "1"}, {"GIRL_4_LEVEL", "1"}, {"MONEY", "100000"}}},
        {"book-chat", {{"FIRST_OPENING", "1"}, {"GIRL_4_LEVEL", "2"}, {"VX_PLAYER_SAMPLE1", BookGame::CHAT}}},
        {"book-rebirth", {{"FIRST_OPENING", "1"}, {"GIRL_4_LEVEL", "9"}}},
        {"book-max", {{"FIRST_OPENING", "1"}, {"GIRL_4_LEVEL", "11"}, {"REBIRTH", "1"}}},
    };
    for (const Language& language : LANGUAGES) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + "-" + language.code);
            // Seed and language are fixed when the game is built, so each pair of language and
            // case gets a game of its own.
            BookGame g(c.seed, false, language.language);
            g.OpenBook();
            g.game.StepSeconds(1.0);
            EXPECT_TRUE(g.Book().IsOpen());
            Shot(g.game, language, c.name);
            if (std::string(c.name) == "book-rebirth") {
                // Tapped only after the plain picture is taken, as the info would otherwise be in
                // both.
                g.Tap(*g.Book().bInfo);
                g.game.StepSeconds(0.5);
                Shot(g.game, language, "book-rebirth-info");
            }
        }
    }
}

TEST(ScreensInLanguages, TheLevelUpPopupWithItsBadge) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        // The level is already stored as 4 while the popup is told it came from 2. That step
        // passes a selfie level, which is what makes the badge appear.
        BookGame g({{"GIRL_7_LEVEL", "4"}, {"FIRST_SELFIE", "1"}, {"FIRST_OPENING", "1"}}, false, language.language);
        g.Popup().Open(BookGame::GIRL_B, 2);
        // The badge stays hidden until the reveal delay is over, so the wait has to be longer than
        // that constant.
        g.game.StepSeconds(LevelUpPopup::REVEAL_DELAY_SECONDS + 0.6);
        EXPECT_TRUE(g.Popup().newSelfie->IsActiveSelf());
        Shot(g.game, language, "levelup");
    }
}

TEST(ScreensInLanguages, ThePhoneMidChat) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        BookGame g({{"FIRST_OPENING", "1"}, {"VX_PLAYER_SAMPLE1", BookGame::CHAT}}, false, language.language);
        ASSERT_TRUE(g.Phone().OpenChat(BookGame::GIRL_A, 1));
        // The first round answers the flirty choice. The second only waits for the next pair of
        // choices, so the picture holds an answered exchange with new choices below it.
        for (int round = 0; round < 2; ++round) {
            // The limit of 600 frames lets a chat that never offers choices fail at the assertion
            // below instead of looping forever.
            for (int frame = 0; frame < 600 && !BookGame::Shown(g.Phone().choicesPanel.Get()); ++frame) {
                g.game.StepFrames(1);
            }
            ASSERT_TRUE(BookGame::Shown(g.Phone().choicesPanel.Get()));
            if (round == 0) {
                g.Tap(*g.Phone().btnChoiceFlirty);
            }
        }
        Shot(g.game, language, "phone");
    }
}

TEST(ScreensInLanguages, TheGalleryOnlineAndOffline) {
    for (const Language& language : LANGUAGES) {
        for (const bool online : {true, false}) {
            SCOPED_TRACE(std::string(language.code) + (online ? " online" : " offline"));
            // The server is up in both runs and only the reachability differs, so the offline
            // block must come from the device having no network.
            StudioGame studio(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                     : engine::NetworkReachability::NotReachable,
                              StudioGame::Server::Up, InLanguage(language, [](engine::PreferenceStore& store) {
                                  store.SetInt("GIRL_7_LEVEL", 6);
                                  store.SetInt("CHECKPOINT_COUNT", 2);
                              }));
            if (online) {
                // The profile is set up through the server, so this wait makes sense online only.
                ASSERT_TRUE(studio.StepUntil([&] { return studio.Hub().playerProfile.isProfilInit; }));
            }
            studio.game.StepFrames(2);
            Galery& gallery = *studio.game.GetSystem().menuGame->galery;
            gallery.Open(7);
            if (online) {
                // Runs frames until no request is outstanding, so that the picture is not taken
                // while answers are still on their way.
                EXPECT_TRUE(studio.StepUntil([&] { return studio.Client().PendingCount() == 0; }));
            }
            studio.game.StepSeconds(3.0);
            EXPECT_EQ(gallery.gNoInternet->IsActiveSelf(), !online);
            // Checked online as well, so the label must carry its translation even while its block
            // is hidden.
            EXPECT_EQ(gallery.tNoInternet->text, language.noInternet);
            // the fifth selfie's requirement sits under the miniatures, not past their right end
            const engine::GameObject& label = gallery.tRebirth->GetGameObject();
            const engine::Rect r = label.GetRectTransform()->GetCanvasRect();
            const engine::Rect strip = label.GetParent()->GetRectTransform()->GetCanvasRect();
            // Compares right edges only: a label starting at 300 and 120 wide needs a strip that
            // reaches at least 420.
            EXPECT_LE(r.x + r.width, strip.x + strip.width);
            Shot(studio.game, language, online ? "gallery-online" : "gallery-offline");
            if (online) {
                studio.game.Tap(*gallery.bLike);
                studio.game.StepSeconds(0.3);
                Shot(studio.game, language, "gallery-like");
            }
        }
    }
}

TEST(ScreensInLanguages, TheCommentsAndTheProfile) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        StudioGame studio(engine::NetworkReachability::ViaLocalAreaNetwork, StudioGame::Server::Up,
                          InLanguage(language, [](engine::PreferenceStore& store) { store.SetInt("GIRL_2_LEVEL", 5); }));
        // An assertion rather than an expectation, as the comments that follow need a player whose
        // profile is ready.
        ASSERT_TRUE(studio.StepUntil([&] { return studio.Hub().playerProfile.isProfilInit; }));
        // The id is asked of the running game, so the posted rows belong to the language on
        // screen.
        const int32_t languageId = BrisqBehaviour::utilities()->translation->GetLanguageId();
        for (int i = 0; i < 3; ++i) {
            // Written straight into the server's database under three other user names, and before
            // the section asks for its rows. The 2 and 1 are the same pair given to Init below.
            studio.server->Database().PostComment("other" + std::to_string(i), 2, 1, languageId, language.comment);
        }
        CommentsSection& comments = *studio.game.GetSystem().menuGame->galery->commentsSection;
        comments.InitMyComments(2);
        comments.Init(2, 1);
        comments.Display();
        EXPECT_TRUE(studio.StepUntil([&] { return studio.Client().PendingCount() == 0; }));
        studio.game.StepSeconds(1.0);
        for (const engine::Ref<engine::Button>& button : {comments.bClose, comments.bProfil, comments.bSend}) {
            EXPECT_TRUE(Inside(button->GetGameObject(), comments.GetGameObject())) << button->GetName();
        }
        const std::vector<engine::Ref<MessageBloc>>& rows = comments.GetComments();
        // Has to stop the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(rows.empty());
        // Only the first row is measured; all of them hold the same text.
        const Ink ink = InkOf(studio.game, *rows.front()->tMessage);
        ASSERT_LT(ink.left, ink.right) << "no comment drawn";
        EXPECT_LT(RightToLeft(language) ? 1.0f - ink.right : ink.left, 0.05f);  // it starts where its script does
        Shot(studio.game, language, "comments");
        // The profile is opened from the comments section's own reference while the section is
        // still displayed.
        comments.menuProfil->Display();
        studio.game.StepSeconds(1.0);
        Shot(studio.game, language, "profile");
    }
}

TEST(ScreensInLanguages, TheCardShopAndAPackageOpening) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        // No seed and no studio server are given here; the shop and the package are opened
        // directly on the screen's objects.
        GameHarness game(InLanguage(language));
        game.StepFrames(2);
        MenuGame& screen = *game.GetSystem().menuGame;
        screen.shop->Open();
        game.StepSeconds(1.0);
        Shot(game, language, "shop");
        screen.shop->Close();
        // Gives the shop a second to close before the package opens, so that the two screens do
        // not share a picture.
        game.StepSeconds(1.0);
        screen.cardPopup->OpenMenu(2);
        game.StepSeconds(1.0);
        Shot(game, language, "package");
        // The package picture is taken before this tap, and the second one three seconds after it,
        // once the opening has had time to run.
        game.Tap(*screen.cardPopup->bPackage);
        game.StepSeconds(3.0);
        Shot(game, language, "package-open");
    }
}

TEST(ScreensInLanguages, TheRebirthCountStaysOnOneLineUnderTheRoses) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        // The stored rebirth is what the label counts, and the nine-digit sum puts a long number
        // on the same screen.
        BookGame g({{"FIRST_OPENING", "1"}, {"REBIRTH", "1"}, {"MONEY", "123456789"}}, false, language.language);
        g.game.StepSeconds(2.0);
        engine::Text& label = *g.Screen().tRebirth;
        // A hidden label could pass the width check without telling anything, so it must be
        // visible first.
        ASSERT_TRUE(BookGame::Shown(&label.GetGameObject()));
        EXPECT_TRUE(FitsOneLine(label)) << label.text;
        Shot(g.game, language, "game");
    }
}

TEST(ScreensInLanguages, SettingsRowLabelsReadFromTheSwitchSideInArabic) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        BookGame g({{"FIRST_OPENING", "1"}}, false, language.language);
        g.Tap(*g.Screen().bSettings);
        g.game.StepSeconds(1.0);
        const bool rightToLeft = RightToLeft(language);
        // The menu is reached through the home screen although the game screen's button opened it.
        const MenuSettings& menu = *g.game.GetSystem().menuHome->menuSettings;
        for (const engine::Ref<engine::Text>& label : {menu.tSound, menu.tMusic, menu.tVibrations}) {
            SCOPED_TRACE(label->text);
            // Measured on the drawn frame, because the rectangle alone does not tell which side
            // the strokes lie on.
            const Ink ink = InkOf(g.game, *label);
            ASSERT_LT(ink.left, ink.right) << "nothing drawn";
            // a label starts at the edge its script starts from and leaves the other side free
            EXPECT_LT(rightToLeft ? 1.0f - ink.right : ink.left, 0.05f);
            // An Arabic label inked from 0.55 to 0.98 passes: 0.02 is free where it starts and
            // 0.55 on the far side. Without this second check, a text spanning the full width
            // would pass in either direction.
            EXPECT_GT(rightToLeft ? ink.left : 1.0f - ink.right, 0.2f);
        }
        Shot(g.game, language, "settings");
    }
}

}  // namespace
