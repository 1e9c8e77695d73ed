// Checks the game's pictures: every name the code asks of the sprite table is in the content index, and
// every picture of the index reads as a picture of its size with something drawn in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/render/Texture.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr int GIRLS = 30;
constexpr int SELFIES = 5;    // numbered 1 to 5 in their names
constexpr int EMOTES = 13;    // girl levels 0 to 12
constexpr int AVATARS = 8;    // at least, numbered from 0
const char* const CARD_COLORS[] = {"BLUE", "PURPLE", "GOLD"};
const char* const BUILDINGS[] = {"ROSES", "GOLD", "HEARTS", "BOOST"};

// Names the code passes to the sprite lookup as they are, and the pictures the screens are built with.
const char* const FIXED_NAMES[] = {
    "BookIcon", "Button_Blue", "Button_Yellow", "BOLT", "MONEY", "ROSE", "HEART",
    "RoseIcon", "HeartIcon", "GoldIcon", "BoostIcon",
    "REWARD_GOLDEN", "REWARD_LAPS", "REWARD_ROSES", "REWARD_ADD",
    "HandTap", "HandHold", "CursorPressed", "CursorReleased", "Lock", "WindowIcon", "BuildingsIcon", "CollectIcon",
    "USER_ICON_-1", "USER_ICON_-2",
};

std::vector<std::string> ExpectedNames() {
    std::vector<std::string> names(std::begin(FIXED_NAMES), std::end(FIXED_NAMES));
    for (int g = 0; g < GIRLS; ++g) {
        names.push_back("GIRL_" + std::to_string(g));
        for (int n = 1; n <= SELFIES; ++n) {
            names.push_back("GIRL_" + std::to_string(g) + "_SELFIE" + std::to_string(n));
        }
    }
    for (int level = 0; level < EMOTES; ++level) {
        names.push_back("EMOTE_" + std::to_string(level));
    }
    for (int i = 0; i < AVATARS; ++i) {
        names.push_back("USER_ICON_" + std::to_string(i));
    }
    for (const std::string color : CARD_COLORS) {
        for (const char* part : {"CARD_PACKAGE_", "CARD_PACKAGE_RIGHT_SIDE_", "CARD_PACKAGE_LEFT_SIDE_",
                                 "CARD_PACKAGE_CORNER_", "CARD_", "CARD_FACE_", "DESTINATION_"}) {
            names.push_back(part + color);
        }
    }
    for (const std::string building : BUILDINGS) {
        for (const char* look : {"", "_LOCKED", "_BAG"}) {
            names.push_back("BUILDING_" + building + look);
        }
    }
    return names;
}

engine::JsonValue Index() {
    const std::optional<std::string> text = engine::Resources::LoadText("Sprites/Sprites");
    if (!text) {
        return {};
    }
    engine::Result<engine::JsonValue> parsed = engine::JsonValue::Parse(*text);
    return parsed ? parsed.Value().Get("sprites") : engine::JsonValue{};
}

// Share of pixels that are not fully clear: an empty or broken picture has none.
double DrawnShare(const engine::Texture& texture) {
    const std::vector<uint8_t>& bytes = texture.GetBytes();
    size_t drawn = 0;
    for (size_t i = 3; i < bytes.size(); i += 4) {
        drawn += bytes[i] > 0 ? 1 : 0;
    }
    return static_cast<double>(drawn) / static_cast<double>(bytes.size() / 4);
}

}  // namespace

TEST(Sprites, EveryPictureOfTheIndexReadsAtItsSizeWithSomethingDrawn) {
    const engine::JsonValue index = Index();
    ASSERT_TRUE(index.IsArray()) << "content/Sprites/Sprites.json";
    std::set<std::string> names;
    std::set<std::string> bytes;  // two names that show the same picture are one picture too few
    for (size_t i = 0; i < index.Size(); ++i) {
        const engine::JsonValue entry = index.At(i);
        const std::string name = entry.Get("name").AsString();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        const int width = entry.Get("width").AsInt();
        const int height = entry.Get("height").AsInt();
        const std::shared_ptr<engine::Texture> texture =
            engine::Resources::LoadTexture(entry.Get("file").AsString(), width, height);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetWidth(), width);
        EXPECT_EQ(texture->GetHeight(), height);
        engine::Log::StartCapture();
        EXPECT_GT(DrawnShare(*texture), 0.05);
        // pictures are drawn when first read: the file itself must come out at the listed size
        EXPECT_FALSE(engine::Log::CapturedContains("was drawn at"));
        engine::Log::StopCapture();
        const std::string pixels(texture->GetBytes().begin(), texture->GetBytes().end());
        EXPECT_TRUE(bytes.insert(pixels).second) << "the same picture as another name";
    }
}

TEST(Sprites, EveryNameTheGameAsksForResolvesInTheScenesTable) {
    GameHarness game;
    const AssetsManager& assets = *BrisqBehaviour::assetsManager();
    // every file of the table is read by the test above; here each name must find its entry
    for (const std::string& name : ExpectedNames()) {
        SCOPED_TRACE(name);
        const auto entry = std::find_if(assets.sprites.begin(), assets.sprites.end(),
                                        [&name](const SpriteDictionary& e) { return e.name == name; });
        ASSERT_NE(entry, assets.sprites.end());
        EXPECT_TRUE(entry->sprite || !entry->file.empty());
    }
    for (const char* name : {"GIRL_0", "GIRL_29_SELFIE5", "EMOTE_12", "Button_Blue", "USER_ICON_-2"}) {
        SCOPED_TRACE(name);
        const engine::Sprite sprite = assets.GetSprite(name);
        ASSERT_TRUE(sprite);
        EXPECT_GT(sprite.GetSize().x, 0.0f);
        EXPECT_EQ(assets.GetSprite(name), sprite) << "a second lookup reads the file again";
    }
    EXPECT_EQ(assets.GetSprite("Button_Blue").GetBorder().left, 40.0f);  // sliced at any button size
    const engine::Texture& portrait = *assets.GetSprite("GIRL_7").GetTexture();  // round, for the spots' rings
    EXPECT_EQ(portrait.GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(portrait.GetPixel(portrait.GetWidth() / 2, portrait.GetHeight() / 2).a, 1.0f);
    EXPECT_FALSE(assets.GetSprite("GIRL_30"));
    EXPECT_FALSE(assets.GetSprite("bookicon"));  // names are exact
}

// A lookup finds the first entry of its name in the table as it stands, entries added after earlier lookups
// (and the table's move as it grows) included.
TEST(Sprites, ALookupFindsTheFirstEntryOfItsNameAfterTheTableGrew) {
    GameHarness game;
    AssetsManager& assets = *BrisqBehaviour::assetsManager();
    const engine::Sprite blue = assets.GetSprite("Button_Blue");
    ASSERT_TRUE(blue);
    EXPECT_FALSE(assets.GetSprite("ADDED_LATER"));
    const engine::Sprite yellow = assets.GetSprite("Button_Yellow");
    ASSERT_TRUE(yellow);
    assets.sprites.push_back(SpriteDictionary{"ADDED_LATER", yellow});
    assets.sprites.push_back(SpriteDictionary{"Button_Blue", yellow});  // a second entry of a known name
    assets.sprites.shrink_to_fit();
    EXPECT_EQ(assets.GetSprite("ADDED_LATER"), yellow);
    EXPECT_EQ(assets.GetSprite("Button_Blue"), blue);
    assets.sprites.erase(assets.sprites.begin());  // every entry moves one place up
    EXPECT_EQ(assets.GetSprite("ADDED_LATER"), yellow);
    EXPECT_EQ(assets.GetSprite("Button_Blue"), blue);
    EXPECT_FALSE(assets.GetSprite("bookicon"));
}

TEST(Sprites, EverySelfieClipTheSceneListsIsAPackagedVideoOfThatSelfie) {
    GameHarness game;
    const AssetsManager& assets = *BrisqBehaviour::assetsManager();
    ASSERT_FALSE(assets.videoEntries.empty());
    for (const VideoDictionary& entry : assets.videoEntries) {
        SCOPED_TRACE(testing::Message() << entry.index << " " << entry.selfieIndex);
        ASSERT_TRUE(assets.HasFile(entry.index, entry.selfieIndex));
        const std::optional<std::string> name = assets.GetVideoFileName(entry.index, entry.selfieIndex);
        ASSERT_TRUE(name.has_value());
        const std::optional<std::string> clip = engine::Resources::LoadText("Videos/" + *name + ".mp4");
        ASSERT_TRUE(clip.has_value());
        EXPECT_GT(clip->size(), 10000u);
        EXPECT_EQ(clip->substr(4, 4), "ftyp");  // an MP4 file
        EXPECT_TRUE(assets.GetSprite("GIRL_" + std::to_string(entry.index) + "_SELFIE" +
                                     std::to_string(entry.selfieIndex)));
    }
}
