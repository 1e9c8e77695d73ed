/*
 * Checks which conversation file the phone plays and what happens when a file or a level is
 * missing or broken. Each case writes small chat files into a temporary content folder, points the
 * engine's resources at it and then starts a phone that reads from there. Every generated line
 * starts with a mark such as "ru5", so the text on screen tells which file was picked. The content
 * folder has to be set up before the phone and to outlive it, hence the order of the declarations
 * in each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "dating/ChatPhone.hpp"
#include "engine/Log.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "tests/dating/PhoneGame.hpp"
#include "tests/support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// A chat file whose every line starts with `mark`, with levels 1 to 3 of `rounds` rounds after the opening;
// `withoutWeStart` leaves level 1 without the opening the player starts with.
std::string ChatFile(const std::string& mark, bool withoutWeStart = false, int rounds = 1) {
    // With the mark "ru5" and "we flirty" this gives the text "ru5 we flirty" and the reply "ru5
    // re we flirty". The words are pasted into the JSON unescaped, so a mark must not hold quotes
    // or backslashes.
    auto line = [&mark](const std::string& what) {
        return R"({"text": ")" + mark + " " + what + R"(", "reply": ")" + mark + " re " + what + R"("})";
    };
    auto round = [&line](const std::string& what) {
        return R"({"flirty": )" + line(what + " flirty") + R"(, "normal": )" + line(what + " normal") + "}";
    };
    std::string levels;
    for (int level = 1; level <= 3; ++level) {
        // Just level 1 can lose its whenWeStart part; levels 2 and 3 stay whole, which lets a case
        // tell a dropped level from a dropped file.
        const std::string opening = withoutWeStart && level == 1
                                        ? R"({"whenSheStarts": )" + round("she") + "}"
                                        : R"({"whenSheStarts": )" + round("she") + R"(, "whenWeStart": )" +
                                              round("we") + "}";
        // The comma goes before each level but the first. The rounds array holds one round when
        // `rounds` is positive and is empty at 0.
        levels += (level > 1 ? "," : "") + std::string(R"({"level": )") + std::to_string(level) +
                  R"(, "herOpener": ")" + mark + R"( hello", "opening": )" + opening + R"(, "rounds": [)" +
                  (rounds > 0 ? round("one") : "") + "]}";
    }
    return R"({"levels": [)" + levels + "]}";
}

// The packaged content, but for the conversations: only the files a case writes exist.
class ContentWithChats {
public:
    // Builds the replacement tree out of links to the real content, so nothing is copied and the
    // real folders are not written to. The keys of `files` are paths below Conversations without
    // their extension: "ru/Chat_5" becomes JSON_TEXTS/Conversations/ru/Chat_5.json.
    explicit ContentWithChats(const std::map<std::string, std::string>& files) {
        const fs::path real = engine::Resources::GetContentRoot();
        // Kept for the destructor, and read before the root is changed below.
        _previous = real.string();
        const fs::path root = _folder.Path();
        for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
            // JSON_TEXTS cannot be a link like the rest: Conversations has to be replaced inside
            // it, and through a link that would write into the real content.
            if (entry.path().filename() != "JSON_TEXTS") {
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
            }
        }
        fs::create_directories(root / "JSON_TEXTS" / "Conversations");
        for (const fs::directory_entry& entry : fs::directory_iterator(real / "JSON_TEXTS")) {
            if (entry.path().filename() != "Conversations") {
                fs::create_symlink(entry.path(), root / "JSON_TEXTS" / entry.path().filename());
            }
        }
        for (const auto& [path, text] : files) {
            const fs::path file = root / "JSON_TEXTS" / "Conversations" / (path + ".json");
            // Creates the language folder on first use. With no files at all, Conversations exists
            // but stays empty.
            fs::create_directories(file.parent_path());
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement, before anything can read it.
            std::ofstream(file) << text;
        }
        engine::Resources::SetContentRoot(root.string());
    }
    // The destructor's body runs before the members are destroyed, so the resources point back at
    // the previous root while the temporary folder still exists.
    ~ContentWithChats() { engine::Resources::SetContentRoot(_previous); }
    // A copy would put the previous root back a second time, possibly while another case's content
    // is in place.
    ContentWithChats(const ContentWithChats&) = delete;
    ContentWithChats& operator=(const ContentWithChats&) = delete;

private:
    TempFolder _folder;
    std::string _previous;
};

// Russian rather than English, so that falling back to the "en" files is a visible step.
GameHarness::Options InRussian() {
    GameHarness::Options options;
    options.language = engine::SystemLanguage::Russian;
    return options;
}

// Opens girl 5's chat and returns the mark of the file that plays: the first word of what the phone shows
// once she or the player has opened; empty when the phone stays closed.
std::string MarkOfPlayedFile(PhoneGame& phone, int chatLevel = 1) {
    if (!phone.Phone().OpenChat(5, chatLevel)) {
        return "";
    }
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a string.
    EXPECT_TRUE(phone.StepUntilChoices());
    // Whoever started, the line begins with the mark: "ru5 we flirty" and "ru5 she flirty" both
    // give "ru5".
    const std::string shown = phone.Phone().tChoiceFlirty->text;
    return shown.substr(0, shown.find(' '));
}

TEST(ChatFiles, TheContactedGirlsOwnFileFirstThenGirlZeroThenEnglish) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        const char* played;
    };
    // Each row leaves out or spoils the files that would win before the expected one. The second
    // row settles the order between the two fallbacks: girl 0 in the player's language comes
    // before the girl's own file in English. A level that lacks an opening and a file cut off in
    // the middle both count as not there.
    const Case cases[] = {
        {"her own", {{"ru/Chat_5", ChatFile("ru5")}, {"ru/Chat_0", ChatFile("ru0")}}, "ru5"},
        {"girl 0", {{"ru/Chat_0", ChatFile("ru0")}, {"en/Chat_5", ChatFile("en5")}}, "ru0"},
        {"hers in English", {{"en/Chat_5", ChatFile("en5")}, {"en/Chat_0", ChatFile("en0")}}, "en5"},
        {"girl 0 in English", {{"en/Chat_0", ChatFile("en0")}}, "en0"},
        {"a level without an opening is not played",
         {{"ru/Chat_5", ChatFile("ru5", true)}, {"ru/Chat_0", ChatFile("ru0")}},
         "ru0"},
        {"an unreadable file", {{"ru/Chat_5", "{\"levels\": [1, "}, {"en/Chat_5", ChatFile("en5")}}, "en5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWithChats content(c.files);
        PhoneGame phone(InRussian());
        EXPECT_EQ(MarkOfPlayedFile(phone), c.played);
    }
}

TEST(ChatFiles, ABrokenLevelIsDroppedAtLoadWithItsReason) {
    ContentWithChats content({{"ru/Chat_5", ChatFile("ru5", true)}});
    PhoneGame phone(InRussian());
    // Capturing starts after the phone is built, so the lines below come from loading this one
    // file.
    engine::Log::StartCapture();
    BrisqBehaviour::assetsManager()->LoadGirlChatIfMissing(5);
    const std::vector<std::string> lines = engine::Log::StopCapture();
    const GirlChatFile* file = BrisqBehaviour::assetsManager()->GetGirlChat(5);
    // Losing one level does not lose the file: levels 2 and 3 remain, and the single log line
    // names the part that level 1 lacks.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetLevel(1), nullptr);
    EXPECT_NE(file->GetLevel(2), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("opening.whenWeStart"), std::string::npos) << lines[0];
}

TEST(ChatFiles, NothingToPlayKeepsThePhoneClosedAndSaysSo) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        int chatLevel;
    };
    // The generated files have levels 1 to 3, so asking for level 4 finds files but nothing in
    // them to play.
    const Case cases[] = {
        {"no file at all", {}, 1},
        {"no such level", {{"ru/Chat_5", ChatFile("ru5")}, {"en/Chat_0", ChatFile("en0")}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWithChats content(c.files);
        PhoneGame phone(InRussian());
        int ended = 0;
        phone.game.Subscribe("onChatEnd", [&ended] { ++ended; });
        engine::Log::StartCapture();
        EXPECT_FALSE(phone.Phone().OpenChat(5, c.chatLevel));  // the caller goes on by itself
        // Asked while the capture is still running, before StopCapture ends it.
        EXPECT_TRUE(engine::Log::CapturedContains("[ChatPhone] No chat data cached for girl 5."));
        engine::Log::StopCapture();
        // Gives a delayed opening or a late end event the time to show itself; neither may come,
        // as the refusal was already reported by the return value.
        phone.game.StepSeconds(10.0);
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(phone.IsOpen());
    }
}

TEST(ChatFiles, ALevelWithoutRoundsEndsRightAfterItsOpening) {
    ContentWithChats content({{"en/Chat_5", ChatFile("en5", false, 0)}});
    PhoneGame phone;
    ASSERT_TRUE(phone.Phone().OpenChat(5, 1));
    ASSERT_TRUE(phone.StepUntilChoices());
    phone.game.Tap(*phone.Phone().btnChoiceFlirty);
    // The time a round takes after a tap. With no rounds in the level, the like button comes where
    // the next choices would have been.
    phone.game.StepSeconds(5.8);
    EXPECT_FALSE(phone.ChoicesShown());
    EXPECT_TRUE(phone.Phone().bLike->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(phone.Bubbles().back().hers);
    // Searching backwards from position 0 makes this a test of how the text starts: "en5 re we
    // flirty" passes, the player's own "en5 we flirty" does not.
    EXPECT_EQ(phone.Bubbles().back().text.rfind("en5 re ", 0), 0u) << phone.Bubbles().back().text;  // her reply
}

}  // namespace
