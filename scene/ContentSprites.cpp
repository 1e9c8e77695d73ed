/*
 * Loads two JSON lists from the game's resources and appends their usable entries to the tables of
 * an `AssetsManager`. Pictures and clips take the same path: `ReadContent` loads and parses the
 * text, each entry is checked on its own, and the good ones go in behind whatever the table
 * already holds. An unreadable list leaves its table untouched, while a bad entry costs only
 * itself and a warning.
 */
#include "scene/ContentSprites.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "framework/AssetsManager.hpp"

namespace scene {
namespace {

constexpr const char* INDEX = "Sprites/Sprites";
constexpr const char* VIDEO_LIST = "Videos/VideoEntries";
constexpr int32_t SELFIES_PER_GIRL = 5;
constexpr int32_t MAX_PIXELS = 4096;  // a side past this is a broken index, not a picture

struct SpriteIndex {
    std::vector<SpriteDictionary> sprites;
    static constexpr auto JsonFields() { return std::make_tuple(engine::JsonField("sprites", &SpriteIndex::sprites)); }
};

struct VideoList {
    std::vector<VideoDictionary> videoEntries;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("videoEntries", &VideoList::videoEntries));
    }
};

// Folds both failures, a missing resource and text that does not parse, into `nullopt` after one
// logged error, so a caller has only to return.
template <typename T>
std::optional<T> ReadContent(const char* path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("ContentSprites: no '{}'", path);
        return std::nullopt;
    }
    engine::Result<T> read = engine::JsonUtility::FromJson<T>(*text);
    if (!read) {
        engine::Log::Error("ContentSprites: '{}' is not readable ({})", path, read.Error());
        return std::nullopt;
    }
    return std::move(read).Value();
}

// A border is either absent or exactly four values, each from 0 up to the shorter side: for a
// 200x80 picture 80 passes and 81 is refused, even for a value along the width.
bool IsUsable(const SpriteDictionary& entry) {
    const bool sized = entry.width > 0 && entry.height > 0 && entry.width <= MAX_PIXELS && entry.height <= MAX_PIXELS;
    const bool bordered = entry.border.empty() ||
                          (entry.border.size() == 4 && std::all_of(entry.border.begin(), entry.border.end(), [&](float b) {
                               return b >= 0.0f && b <= static_cast<float>(std::min(entry.width, entry.height));
                           }));
    return !entry.name.empty() && !entry.file.empty() && sized && bordered;
}

}  // namespace

void AddContentSprites(AssetsManager& assets) {
    std::optional<SpriteIndex> index = ReadContent<SpriteIndex>(INDEX);
    if (!index) {
        return;  // logged: the game shows no pictures
    }
    for (SpriteDictionary& entry : index->sprites) {
        if (!IsUsable(entry)) {
            engine::Log::Warning("ContentSprites: skipped entry '{}' ('{}', {}x{})", entry.name, entry.file,
                                 entry.width, entry.height);
            continue;
        }
        // Moving empties the entry in the local index, so the checks and the warning have to read
        // it before this point.
        assets.sprites.push_back(std::move(entry));
    }
}

void AddVideoEntries(AssetsManager& assets) {
    const std::optional<VideoList> list = ReadContent<VideoList>(VIDEO_LIST);
    if (!list) {
        return;  // logged: no selfie has a clip
    }
    for (const VideoDictionary& entry : list->videoEntries) {
        // Girls count from 0 but selfies from 1: with five per girl, 1 to 5 pass while 0 and 6 are
        // skipped.
        if (entry.index < 0 || entry.selfieIndex < 1 || entry.selfieIndex > SELFIES_PER_GIRL) {
            engine::Log::Warning("ContentSprites: skipped video entry of girl {}, selfie {}", entry.index,
                                 entry.selfieIndex);
            continue;
        }
        assets.videoEntries.push_back(entry);
    }
}

}  // namespace scene
