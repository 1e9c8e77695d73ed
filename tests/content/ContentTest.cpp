// Checks the packaged texts the game and the kit load by path: the translation table, the kit's
// language tables, the girls files and the chat files. Files that other content work has not
// delivered yet are skipped, so each check starts running as soon as its files appear.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The game's language codes; a code's position is the index of its text in every translation entry.
constexpr std::array<std::string_view, 18> LANGUAGE_CODES = {
    "en", "fr", "de", "es", "it", "pt", "br", "ru", "ja", "ko", "zh-Hans", "zh-Hant", "ar", "hi", "id", "tr", "th", "vi",
};

// Every key the code passes to the translation lookup. A key missing from the table shows itself in capitals.
constexpr std::array<std::string_view, 51> LOOKUP_KEYS = {
    "SELECT YOUR LANGUAGE",
    "FLIRT BOOK", "FLIRT_BOOK_UNLOCKED",
    "LAP",
    "LEVEL", "MAX", "INCOME", "YOU GOT A NEW HEART!",
    "ADD", "FREE", "FULL",
    "MERGE",
    "NEW FLIRT",
    "UPGRADE BOOST", "BOOST MAX LEVEL",
    "FLIRT", "LEVEL UP", "REBIRTH", "RESTART_BONUS",
    "LOCKED", "PRODUCTION", "UNLOCK", "UNLOCK ON MAP", "UPGRADE",
    "BUILDING_0", "BUILDING_1", "BUILDING_2", "BUILDING_3",  // building names, by building type value
    "BUILDINGS", "COLLECT EVERY 3 MIN!",
    "SETTINGS", "SOUND EFFECTS", "MUSIC", "VIBRATIONS", "PRIVACY POLICY", "CLOSE", "SKIP POPUPS",
    "NO_EFFECTS", "LOW_QUALITY", "NORMAL_QUALITY", "HIGH_QUALITY",
    "RATE US", "THANK YOU PLAYER!",
    "BOOST",
    "CLAIM",
    "CONTACT HER", "DATE", "REVENUES", "REBIRTH_CONDITION",
    "NEW SELFIE RECEIVED!",
    "PUBLIC COMMENTS",
};

// Every code the kit can pick from the system language; each needs a table or the kit shows its keys.
constexpr std::array<std::string_view, 36> KIT_LANGUAGE_CODES = {
    "AF", "AR", "ES", "RU", "BG", "ZH", "CS", "DA", "NL", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
    "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "SH", "SK", "SL", "SV", "TH", "TR", "VI", "EN",
};

constexpr int GIRL_COUNT = 30;   // girls that flirt spots can draw after a rebirth
constexpr int SELFIE_COUNT = 5;  // selfies per girl
constexpr std::array<int, 3> CHAT_LEVELS = {1, 2, 3};  // the chat levels the flirt book asks for

fs::path ContentRoot() {
    // The build has to define this macro as a string literal with the content folder's path.
    return fs::path(HEARTLAPS_CONTENT_DIR);
}

std::string Relative(const fs::path& path) {
    // Works on the path text alone, without touching the disk, so it can also name a file that
    // does not exist. Slashes are forward on every platform, which keeps messages the same.
    return path.lexically_relative(ContentRoot()).generic_string();
}

// Parses without exceptions; a parse failure is reported and gives nothing.
std::optional<json> ReadJson(const fs::path& path) {
    // Binary mode keeps the bytes as packaged, with no newline translation before parsing.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << Relative(path) << ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        // ADD_FAILURE records the problem and lets the test go on, so one broken file does not
        // hide the next. Callers can drop an empty result without reporting it again.
        ADD_FAILURE() << Relative(path) << ": not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    // Changes only A to Z and leaves the bytes of multi-byte UTF-8 characters alone, whatever the
    // locale: "Flirt Book" becomes "flirt book".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

bool IsPlainAscii(std::string_view text) {
    // Accepts space to tilde, so line breaks, tabs and any byte of a non-ASCII character fail. An
    // empty text passes; callers check for that separately.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

bool IsNonEmptyString(const json& object, const char* field) {
    // The order matters: reading a missing field of a const json object is undefined behaviour, so
    // contains has to come before the index, and the type check before get_ref.
    return object.is_object() && object.contains(field) && object[field].is_string() &&
           !object[field].get_ref<const std::string&>().empty();
}

size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    // Matches do not overlap, as the search resumes after each one: "{0} of {1}" holds two "{".
    // The part must not be empty, or the position would never advance.
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// ---- translation table -------------------------------------------------------------------------------

fs::path LanguageFilePath() {
    return ContentRoot() / "JSON_TEXTS" / "LanguageFile.json";
}

// The keys lower-cased, as the lookup stores them; a second key equal without regard to case fails.
std::set<std::string> ReadLowerCasedKeys() {
    std::set<std::string> keys;
    const std::optional<json> file = ReadJson(LanguageFilePath());
    // An unreadable file is reported here a second time, after ReadJson. The empty set returned is
    // what tells the caller to stop.
    if (!file || !file->is_object() || !file->contains("items") || !(*file)["items"].is_array()) {
        ADD_FAILURE() << "the language file's root must be an object with an \"items\" array";
        return keys;
    }
    for (const json& entry : (*file)["items"]) {
        if (!IsNonEmptyString(entry, "key")) {
            ADD_FAILURE() << "an entry without a key: " << entry.dump();
            continue;
        }
        const std::string key = entry["key"].get<std::string>();
        // insert gives false when the lower-cased key is already there, as for "Boost" after
        // "BOOST".
        if (!keys.insert(AsciiLower(key)).second) {
            ADD_FAILURE() << "key \"" << key << "\" appears twice without regard to case; the later one would win";
        }
    }
    return keys;
}

void ExpectTranslationEntry(const json& entry) {
    // A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
    // entry.
    ASSERT_TRUE(IsNonEmptyString(entry, "key")) << entry.dump();
    const std::string key = entry["key"].get<std::string>();
    SCOPED_TRACE(key);
    // lower-casing a plain ASCII key gives the same result under every language's case rules
    EXPECT_TRUE(IsPlainAscii(key));
    ASSERT_TRUE(entry.contains("value") && entry["value"].is_array());
    const json& texts = entry["value"];
    // Fatal on purpose: the loop below indexes LANGUAGE_CODES with the same position, and a
    // nineteenth text would read past its end. It also guarantees that texts[0] exists.
    ASSERT_EQ(texts.size(), LANGUAGE_CODES.size());
    ASSERT_TRUE(texts[0].is_string());
    const std::string english = texts[0].get<std::string>();
    for (size_t index = 0; index < texts.size(); ++index) {
        SCOPED_TRACE(LANGUAGE_CODES[index]);
        if (!texts[index].is_string() || texts[index].get_ref<const std::string&>().empty()) {
            ADD_FAILURE() << "no text";
            // The checks below need a non-empty string, since back() on an empty one is undefined.
            continue;
        }
        const std::string text = texts[index].get<std::string>();
        // Position 0 means the first character is not blank. A text made only of blanks gives npos
        // and fails as well.
        EXPECT_EQ(text.find_first_not_of(" \t\n"), 0u) << "leading blank: \"" << text << "\"";
        EXPECT_NE(text.back(), ' ') << "trailing blank: \"" << text << "\"";
        // the code formats or splits some texts; every language must keep the same placeholders and lines
        EXPECT_EQ(Count(text, "{"), Count(english, "{")) << text;
        // Both comparisons look at counts alone, so a translation may move a placeholder to
        // another place in its sentence.
        EXPECT_EQ(Count(text, "\n"), Count(english, "\n")) << text;
    }
}

TEST(LanguageFile, EveryEntryHasEighteenTextsThatKeepTheEnglishPlaceholders) {
    const std::optional<json> file = ReadJson(LanguageFilePath());
    ASSERT_TRUE(file.has_value());
    ASSERT_TRUE(file->is_object() && file->contains("items") && (*file)["items"].is_array());
    // Without this an empty array would pass, as the loop would have nothing to check.
    ASSERT_FALSE((*file)["items"].empty());
    for (const json& entry : (*file)["items"]) {
        ExpectTranslationEntry(entry);
    }
}

TEST(LanguageFile, KeysAreUniqueWithoutRegardToCaseAndCoverEveryLookup) {
    const std::set<std::string> keys = ReadLowerCasedKeys();
    // Stops here when the file gave no keys, instead of reporting every lookup key as missing.
    ASSERT_FALSE(keys.empty());
    for (const std::string_view key : LOOKUP_KEYS) {
        // Lower-cased the same way as the table's keys, so a difference in case between code and
        // file is no failure.
        EXPECT_TRUE(keys.contains(AsciiLower(key))) << "no entry for \"" << key << "\"";
    }
}

// ---- kit language tables -----------------------------------------------------------------------------

using KitTable = std::map<std::string, std::string>;

// A kit table file is a JSON object of text -> text.
std::optional<KitTable> ReadKitTable(const fs::path& path) {
    const std::optional<json> file = ReadJson(path);
    if (!file) {
        return std::nullopt;
    }
    if (!file->is_object()) {
        ADD_FAILURE() << Relative(path) << ": must be a JSON object of texts";
        return std::nullopt;
    }
    KitTable table;
    for (const auto& [key, text] : file->items()) {
        if (!text.is_string() || text.get_ref<const std::string&>().empty()) {
            // The entry is reported and left out of the table, so unless a base file supplies the
            // key, it also shows up as missing where tables are compared. An empty object is no
            // error here and gives an empty table.
            ADD_FAILURE() << Relative(path) << ": \"" << key << "\" has no text";
            continue;
        }
        table.emplace(key, text.get<std::string>());
    }
    return table;
}

// The table as the kit answers it: the language file, completed by the base file of the same name.
KitTable ReadMergedKitTable(std::string_view code) {
    const std::string fileName = std::string(code) + ".json";
    // A file that cannot be used was already reported, so the merge goes on with an empty table.
    KitTable table = ReadKitTable(ContentRoot() / "I18n" / fileName).value_or(KitTable{});
    const fs::path basePath = ContentRoot() / "I18nBase" / fileName;
    // The base file is optional, and ReadJson would report a missing one as a failure.
    if (fs::exists(basePath)) {
        // value_or returns the map by value, so the loop keeps it alive after the temporary
        // optional is gone.
        for (auto& [key, text] : ReadKitTable(basePath).value_or(KitTable{})) {
            // try_emplace leaves an existing key alone: when both files hold a key, the language
            // file's text wins.
            table.try_emplace(key, std::move(text));
        }
    }
    return table;
}

std::set<std::string> JsonFileStems(const fs::path& folder) {
    std::set<std::string> stems;
    // A missing folder gives an empty set; directory_iterator would throw on it. Subfolders are
    // not entered, and "EN.json" yields "EN".
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (file.is_regular_file() && file.path().extension() == ".json") {
                stems.insert(file.path().stem().string());
            }
        }
    }
    return stems;
}

TEST(KitLanguageTables, EverySystemLanguageCodeHasATableWithTheEnglishKeys) {
    const std::set<std::string> tables = JsonFileStems(ContentRoot() / "I18n");
    for (const std::string_view code : KIT_LANGUAGE_CODES) {
        EXPECT_TRUE(tables.contains(std::string(code))) << "no kit table I18n/" << code << ".json";
    }
    const KitTable english = ReadMergedKitTable("EN");
    // English is the reference for the other tables; if it were empty, every comparison below
    // would pass without checking anything.
    ASSERT_FALSE(english.empty());
    // Goes over the files found, not the list of codes, so a table for an unlisted code is checked
    // too and a missing one is not reported again for each key. Keys that English lacks are
    // accepted.
    for (const std::string& code : tables) {
        SCOPED_TRACE(code);
        const KitTable table = ReadMergedKitTable(code);
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(table.contains(key)) << "missing \"" << key << "\"";
        }
    }
}

TEST(KitLanguageTables, EveryBaseFileCompletesAnExistingTable) {
    const std::set<std::string> tables = JsonFileStems(ContentRoot() / "I18n");
    for (const std::string& base : JsonFileStems(ContentRoot() / "I18nBase")) {
        // a base file is only read next to a language table of the same name
        EXPECT_TRUE(tables.contains(base)) << "I18nBase/" << base << ".json has no I18n table";
    }
}

// ---- girls files -------------------------------------------------------------------------------------

fs::path GirlsFilePath(std::string_view code) {
    return ContentRoot() / "JSON_TEXTS" / ("Girls_" + std::string(code) + ".json");
}

std::vector<std::string_view> CodesWithGirlsFile() {
    std::vector<std::string_view> codes;
    // The views point into LANGUAGE_CODES, which lives for the whole run, and keep its order. A
    // girls file with a code outside that list is not seen here.
    std::copy_if(LANGUAGE_CODES.begin(), LANGUAGE_CODES.end(), std::back_inserter(codes),
                 [](std::string_view code) { return fs::exists(GirlsFilePath(code)); });
    return codes;
}

// Adds the girl's index to seen.
void ExpectGirlRecord(const json& girl, std::map<int, int>& seen) {
    // The index comes first and is fatal, because the trace and the count below depend on it.
    ASSERT_TRUE(girl.is_object() && girl.contains("index") && girl["index"].is_number_integer()) << girl.dump();
    const int index = girl["index"].get<int>();
    SCOPED_TRACE(index);
    EXPECT_TRUE(index >= 0 && index < GIRL_COUNT);
    // Counted before the texts are checked, so a girl with a bad text is not reported as missing
    // too.
    ++seen[index];
    EXPECT_TRUE(IsNonEmptyString(girl, "name"));
    EXPECT_TRUE(IsNonEmptyString(girl, "description"));
    ASSERT_TRUE(girl.contains("selfieInfos") && girl["selfieInfos"].is_array());
    ASSERT_EQ(girl["selfieInfos"].size(), static_cast<size_t>(SELFIE_COUNT));
    for (const json& selfie : girl["selfieInfos"]) {
        EXPECT_TRUE(selfie.is_string() && !selfie.get_ref<const std::string&>().empty());
    }
}

void ExpectGirlsFile(const json& file) {
    ASSERT_TRUE(file.is_object() && file.contains("girls") && file["girls"].is_array());
    std::map<int, int> seen;
    for (const json& girl : file["girls"]) {
        ExpectGirlRecord(girl, seen);
    }
    for (int index = 0; index < GIRL_COUNT; ++index) {
        // operator[] creates a zero for an index never seen, so a missing girl shows 0 and a
        // repeated one 2 or more; both fail. Indices outside the range were reported with their
        // record.
        EXPECT_EQ(seen[index], 1) << "girl " << index;
    }
}

TEST(GirlsFiles, EveryFileHoldsEachGirlOnceWithFiveSelfieTexts) {
    const std::vector<std::string_view> codes = CodesWithGirlsFile();
    // Skips only while no language has a file; from the first one on, the files present are
    // checked.
    if (codes.empty()) {
        GTEST_SKIP() << "no girls file yet";
    }
    for (const std::string_view code : codes) {
        SCOPED_TRACE(code);
        if (const std::optional<json> file = ReadJson(GirlsFilePath(code))) {
            ExpectGirlsFile(*file);
        }
    }
}

TEST(GirlsFiles, EveryLanguageHasOneOnceAnyExists) {
    const std::vector<std::string_view> codes = CodesWithGirlsFile();
    if (codes.empty()) {
        GTEST_SKIP() << "no girls file yet";
    }
    // The count shows how many languages are covered, and the loop after it names each file that
    // is missing.
    EXPECT_EQ(codes.size(), LANGUAGE_CODES.size());
    for (const std::string_view code : LANGUAGE_CODES) {
        EXPECT_TRUE(fs::exists(GirlsFilePath(code))) << "missing " << Relative(GirlsFilePath(code));
    }
}

// ---- chat files --------------------------------------------------------------------------------------

fs::path ConversationsRoot() {
    return ContentRoot() / "JSON_TEXTS" / "Conversations";
}

// Every "Conversations/<folder>/<file>.json", in path order.
std::vector<fs::path> ChatFilePaths() {
    std::vector<fs::path> paths;
    if (fs::is_directory(ConversationsRoot())) {
        // The walk is recursive, so a file directly in the root or nested deeper is listed too;
        // the test's folder check then rejects it.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(ConversationsRoot())) {
            if (file.is_regular_file() && file.path().extension() == ".json") {
                paths.push_back(file.path());
            }
        }
    }
    // Directory order is unspecified; sorting makes failures appear in the same order on every
    // run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The girl index of "Chat_<g>", when the name has that shape.
std::optional<int> ChatGirlIndex(const fs::path& path) {
    const std::string stem = path.stem().string();
    constexpr std::string_view PREFIX = "Chat_";
    // The second condition rejects a bare "Chat_", which has no digits to parse.
    if (!stem.starts_with(PREFIX) || stem.size() == PREFIX.size()) {
        return std::nullopt;
    }
    int index = -1;
    const char* first = stem.data() + PREFIX.size();
    const char* last = stem.data() + stem.size();
    const auto [end, error] = std::from_chars(first, last, index);
    // The whole rest of the name must be the number: "Chat_12" gives 12, while "Chat_12a" stops at
    // the letter and gives nothing, as does a number too large for int. "Chat_-1" does give -1, so
    // the caller has to check the range.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return index;
}

void ExpectChatLine(const json& round, const char* choice) {
    SCOPED_TRACE(choice);
    // A missing choice ends only this call, so ExpectChatRound still checks the other one.
    ASSERT_TRUE(round.is_object() && round.contains(choice) && round[choice].is_object());
    EXPECT_TRUE(IsNonEmptyString(round[choice], "text"));
    EXPECT_TRUE(IsNonEmptyString(round[choice], "reply"));
}

void ExpectChatRound(const json& round) {
    ExpectChatLine(round, "flirty");
    ExpectChatLine(round, "normal");
}

void ExpectChatLevel(const json& level) {
    EXPECT_TRUE(IsNonEmptyString(level, "herOpener"));
    ASSERT_TRUE(level.contains("opening") && level["opening"].is_object());
    for (const char* starter : {"whenSheStarts", "whenWeStart"}) {
        SCOPED_TRACE(starter);
        // A missing starter ends the check of this whole level, its rounds included.
        ASSERT_TRUE(level["opening"].contains(starter));
        ExpectChatRound(level["opening"][starter]);
    }
    ASSERT_TRUE(level.contains("rounds") && level["rounds"].is_array());
    // No minimum is set, so a level with an empty rounds array passes.
    for (const json& round : level["rounds"]) {
        ExpectChatRound(round);
    }
}

void ExpectChatFile(const json& file) {
    ASSERT_TRUE(file.is_object() && file.contains("levels") && file["levels"].is_array());
    std::map<int, int> seen;
    for (const json& level : file["levels"]) {
        // A level without an integer number ends the check of this file, as it could not be
        // counted or named.
        ASSERT_TRUE(level.is_object() && level.contains("level") && level["level"].is_number_integer());
        const int number = level["level"].get<int>();
        SCOPED_TRACE(number);
        // Numbers above those in CHAT_LEVELS are allowed; they only have to be unique.
        EXPECT_GE(number, 1);
        ++seen[number];
        ExpectChatLevel(level);
    }
    for (const auto& [number, count] : seen) {
        // only the first level of a number is ever played
        EXPECT_EQ(count, 1) << "chat level " << number << " appears " << count << " times";
    }
    for (const int number : CHAT_LEVELS) {
        EXPECT_TRUE(seen.contains(number)) << "no chat level " << number;
    }
}

TEST(ChatFiles, EveryFileIsAGirlsChatInAGameLanguage) {
    const std::vector<fs::path> paths = ChatFilePaths();
    if (paths.empty()) {
        GTEST_SKIP() << "no chat file yet";
    }
    for (const fs::path& path : paths) {
        SCOPED_TRACE(Relative(path));
        // The folder below the root has to equal a code exactly: a file directly in the root gives
        // ".", a deeper one something like "en/old", and both fail.
        const std::string folder = path.parent_path().lexically_relative(ConversationsRoot()).generic_string();
        EXPECT_NE(std::find(LANGUAGE_CODES.begin(), LANGUAGE_CODES.end(), folder), LANGUAGE_CODES.end())
            << "not a language code: " << folder;
        const std::optional<int> girl = ChatGirlIndex(path);
        // Tests has_value first, so a name of another shape fails here without reading an empty
        // optional.
        EXPECT_TRUE(girl.has_value() && *girl >= 0 && *girl < GIRL_COUNT) << "not Chat_<girl index>";
        if (const std::optional<json> file = ReadJson(path)) {
            ExpectChatFile(*file);
        }
    }
}

TEST(ChatFiles, EveryLanguageHasGirlZerosChatOnceAnyExists) {
    if (ChatFilePaths().empty()) {
        GTEST_SKIP() << "no chat file yet";
    }
    // the phone plays girl 0's file of the current language whoever is contacted
    for (const std::string_view code : LANGUAGE_CODES) {
        const fs::path path = ConversationsRoot() / std::string(code) / "Chat_0.json";
        // Only presence is checked here; the content of a file that exists is covered by the test
        // above.
        EXPECT_TRUE(fs::exists(path)) << "missing " << Relative(path);
    }
}

}  // namespace
