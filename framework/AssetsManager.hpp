#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/GirlChatFile.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "framework/AResourcesManager.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/GirlDictionary.hpp"

struct SpriteDictionary {
    std::string name;
    engine::Sprite sprite;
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
    int32_t selfieIndex = 0;
};

// Named asset tables, the girl records and chat files of the current language, and the object pools.
class AssetsManager : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -11; }

    // The first entry of that exact name; none when there is no such entry.
    engine::Sprite GetSprite(std::string_view name) const;
    std::shared_ptr<const engine::Texture> GetTexture(std::string_view name) const;
    engine::Color GetColor(std::string_view name) const;  // white for a name not in the table

    const GirlDictionary* GetGirl(int32_t index) const;
    void SetGirls(const GirlDatabase& database);

    engine::GameObject* GetPoolElement(const std::string& category, const std::string& name,
                                       engine::Transform* parent, bool activate);
    void CreatePool(const std::string& category, const std::string& name, int initialSize, engine::Transform* parent);
    void AddToPool(const std::string& category, const std::string& name, engine::GameObject* instance);
    void RemoveFromPool(const std::string& category, const std::string& name, engine::GameObject* instance);
    std::optional<TemplateAsset> GetTemplate(const std::string& category, const std::string& name);
    size_t PoolSize(const std::string& category, const std::string& name) const;

    std::optional<std::string> GetVideoFileName(int32_t girlIndex, int32_t selfieIndex) const;
    bool HasFile(int32_t girlIndex, int32_t selfieIndex) const;

    bool HasGirlChat(int32_t girlIndex) const;
    void LoadGirlChatIfMissing(int32_t girlIndex);
    const GirlChatFile* GetGirlChat(int32_t girlIndex) const;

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
    static std::string CurrentLanguageCode();

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> _objectPools;
    std::map<std::string, TemplateAsset> templateCache;
    std::map<int32_t, std::map<std::string, GirlChatFile>> _girlChats;
};
