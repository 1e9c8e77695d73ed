#include "scene/ContentSprites.hpp"

#include <algorithm>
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
constexpr int32_t MAX_PIXELS = 4096;  // a side past this is a broken index, not a picture

struct SpriteIndex {
    std::vector<SpriteDictionary> sprites;
    static constexpr auto JsonFields() { return std::make_tuple(engine::JsonField("sprites", &SpriteIndex::sprites)); }
};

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
    const std::optional<std::string> text = engine::Resources::LoadText(INDEX);
    if (!text) {
        engine::Log::Error("ContentSprites: no index '{}', the game shows no pictures", INDEX);
        return;
    }
    engine::Result<SpriteIndex> index = engine::JsonUtility::FromJson<SpriteIndex>(*text);
    if (!index) {
        engine::Log::Error("ContentSprites: '{}' is not readable ({}), the game shows no pictures", INDEX,
                           index.Error());
        return;
    }
    for (SpriteDictionary& entry : index.Value().sprites) {
        if (!IsUsable(entry)) {
            engine::Log::Warning("ContentSprites: skipped entry '{}' ('{}', {}x{})", entry.name, entry.file,
                                 entry.width, entry.height);
            continue;
        }
        assets.sprites.push_back(std::move(entry));
    }
}

}  // namespace scene
