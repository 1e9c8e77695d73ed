#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/GirlChatFile.hpp"
#include "engine/GameObject.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "framework/AResourcesManager.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/GirlDictionary.hpp"

// A named picture: given as a sprite, or as a content file loaded at its first lookup, drawn at width by height
// pixels, so the pictures only the book and the gallery show cost nothing at start-up.
struct SpriteDictionary {
    std::string name;
    engine::Sprite sprite;
    std::string file;  // content path with extension; used while `sprite` is none
    int32_t width = 0;
    int32_t height = 0;
    std::vector<float> border;  // pixels kept unscaled when sliced: left, bottom, right, top; none when empty
    bool round = false;         // cut to the circle inscribed in the picture (portraits in round frames)
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("name", &SpriteDictionary::name),
                               engine::JsonField("file", &SpriteDictionary::file),
                               engine::JsonField("width", &SpriteDictionary::width),
                               engine::JsonField("height", &SpriteDictionary::height),
                               engine::JsonField("border", &SpriteDictionary::border),
                               engine::JsonField("round", &SpriteDictionary::round));
    }
};

struct TextureDictionary {
    std::string name;
    std::shared_ptr<const engine::Texture> texture;
};

struct ColorDictionary {
    std::string name;
    engine::Color color;
};

struct VideoDictionary {
    int32_t index = 0;        // girl
    int32_t selfieIndex = 0;  // 1 to 5, as in the selfie's sprite name
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("index", &VideoDictionary::index),
                               engine::JsonField("selfieIndex", &VideoDictionary::selfieIndex));
    }
};

// Named asset tables, the girl records and chat files of the current language, and the object pools.
class AssetsManager : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -11; }

    // The first entry of that exact name; none when there is no such entry or its file cannot be read.
    engine::Sprite GetSprite(std::string_view name) const;
    std::shared_ptr<const engine::Texture> GetTexture(std::string_view name) const;
    engine::Color GetColor(std::string_view name) const;  // white for a name not in the table

    const GirlDictionary* GetGirl(int32_t index) const;
    void SetGirls(const GirlDatabase& database);

    // How a pooled element moves under the parent asked for: keeping its place in the world, or leaving it to
    // the caller, who sets its local placement at once (a crossing's amount and emote).
    enum class Placement { KeepWorld, SetByCaller };

    // The pool's first inactive element (a new copy when there is none), moved under `parent`.
    engine::GameObject* GetPoolElement(std::string_view category, std::string_view name, engine::Transform* parent,
                                       bool activate, Placement placement = Placement::KeepWorld);
    void CreatePool(const std::string& category, const std::string& name, int initialSize, engine::Transform* parent);
    void AddToPool(const std::string& category, const std::string& name, engine::GameObject* instance);
    void RemoveFromPool(const std::string& category, const std::string& name, engine::GameObject* instance);
    std::optional<TemplateAsset> GetTemplate(const std::string& category, const std::string& name);
    size_t PoolSize(const std::string& category, const std::string& name) const;

    std::optional<std::string> GetVideoFileName(int32_t girlIndex, int32_t selfieIndex) const;
    bool HasFile(int32_t girlIndex, int32_t selfieIndex) const;

    // Chat files by girl, in the current language or a given one; a file's unplayable levels are dropped as it
    // loads.
    bool HasGirlChat(int32_t girlIndex) const;
    void LoadGirlChatIfMissing(int32_t girlIndex);
    void LoadGirlChatIfMissing(int32_t girlIndex, const std::string& languageCode);
    const GirlChatFile* GetGirlChat(int32_t girlIndex) const;
    const GirlChatFile* GetGirlChat(int32_t girlIndex, const std::string& languageCode) const;

    std::vector<TextureDictionary> textures;
    std::vector<SpriteDictionary> sprites;
    std::vector<ColorDictionary> colors;
    std::vector<GirlDictionary> girls;
    std::vector<VideoDictionary> videoEntries;
    std::map<std::pair<int32_t, int32_t>, std::string> videoDictionary;

protected:
    void OnCreate() override;

private:
    engine::GameObject* CreateCopy(const std::string& category, const std::string& name, engine::Transform* parent);
    const SpriteDictionary* FindSprite(std::string_view name) const;
    static std::string CurrentLanguageCode();

    // by file, filled by lookups (a cache, hence mutable); none for a file that could not be read
    mutable std::map<std::string, engine::Sprite, std::less<>> _loadedSprites;
    // The first entry of each name in `sprites`, made at a lookup after the table grew or moved: a spot's emote
    // looks its picture up at every crossing. Entries are added to the table, never renamed.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> _spriteIndex;
    mutable const SpriteDictionary* _indexedSprites = nullptr;
    mutable size_t _indexedSpriteCount = 0;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> _objectPools;
    std::string _poolKey;
    std::map<std::string, TemplateAsset> templateCache;
    std::map<int32_t, std::map<std::string, GirlChatFile>> _girlChats;
};
