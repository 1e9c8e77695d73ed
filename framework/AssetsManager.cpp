/*
 * Answers lookups by name or number in the asset tables, and keeps what costs time to build:
 * sprites made from files, templates, object pools and parsed chat files. A pooled copy comes from
 * `GetTemplate` through `CreateCopy`, and `GetPoolElement` hands out inactive copies before making
 * more, so an element is given back by deactivating it. Chat files must be loaded with
 * `LoadGirlChatIfMissing` before `GetGirlChat` can find them. A failed template or chat load is
 * tried again at the next request, whereas a failed picture is remembered.
 */
#include "framework/AssetsManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Templates.hpp"
#include "framework/DataManager.hpp"
#include "framework/LanguageCodes.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"

// Girl 3 with selfie 2 becomes `GIRL_3_SELFIE_2` under the key {3, 2}. This class fills the map at
// creation only, so entries added to `videoEntries` later get no name from it.
void AssetsManager::OnCreate() {
    assetsManager(this);
    videoDictionary.clear();
    for (const VideoDictionary& entry : videoEntries) {
        videoDictionary[{entry.index, entry.selfieIndex}] =
            "GIRL_" + std::to_string(entry.index) + "_SELFIE_" + std::to_string(entry.selfieIndex);
    }
}

namespace {

// A border counts only with exactly four numbers; an empty list gives the default border, and the
// indexing below stays in range.
engine::SpriteBorder BorderOf(const SpriteDictionary& entry) {
    if (entry.border.size() != 4) {
        return {};
    }
    return {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};
}

// Clears what lies outside the inscribed circle, with a one-pixel soft edge.
void CutRound(engine::Texture& texture) {
    const float rx = static_cast<float>(texture.GetWidth()) * 0.5f;
    const float ry = static_cast<float>(texture.GetHeight()) * 0.5f;
    std::vector<uint8_t>& bytes = texture.GetEditableBytes();
    for (int y = 0; y < texture.GetHeight(); ++y) {
        for (int x = 0; x < texture.GetWidth(); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - rx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - ry) / ry;
            // Coverage falls from 1 to 0 across the edge. In a 100 by 100 picture `rx` is 50: a
            // pixel centre 49.5 from the middle gives 1, one at 50 gives 0.5, and one at 50.5 or
            // farther gives 0.
            const float inside = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * rx + 0.5f, 0.0f, 1.0f);
            // A pixel takes four bytes and the fourth is its alpha: pixel (2, 1) of a picture 100
            // wide has it at (1 * 100 + 2) * 4 + 3 = 411.
            uint8_t& alpha = bytes[(static_cast<size_t>(y) * static_cast<size_t>(texture.GetWidth()) + x) * 4 + 3];
            // Scaling the alpha already there keeps transparent pixels transparent. The added half
            // rounds, since the cast cuts off: 255 at coverage 0.5 becomes 128.
            alpha = static_cast<uint8_t>(static_cast<float>(alpha) * inside + 0.5f);
        }
    }
    texture.Apply();
}

}  // namespace

// The result points into `sprites`, so it must not be kept past a change of that table.
const SpriteDictionary* AssetsManager::FindSprite(std::string_view name) const {
    auto found = _spriteIndex.find(name);
    // Address and size are compared before the name, because an old position may lie outside a
    // table that has changed. A name absent from a current index is answered with none, without a
    // rebuild.
    const bool current = _indexedSprites == sprites.data() && _indexedSpriteCount == sprites.size() &&
                         (found == _spriteIndex.end() || sprites[found->second].name == name);
    if (!current) {
        _spriteIndex.clear();
        for (size_t i = 0; i < sprites.size(); ++i) {
            _spriteIndex.emplace(sprites[i].name, i);  // a later entry of the same name keeps the first
        }
        _indexedSprites = sprites.data();
        _indexedSpriteCount = sprites.size();
        found = _spriteIndex.find(name);
    }
    return found != _spriteIndex.end() ? &sprites[found->second] : nullptr;
}

engine::Sprite AssetsManager::GetSprite(std::string_view name) const {
    if (const SpriteDictionary* found = FindSprite(name)) {
        const SpriteDictionary& entry = *found;
        // A sprite given directly wins over a file, and an entry with neither returns its empty
        // sprite.
        if (entry.sprite || entry.file.empty()) {
            return entry.sprite;
        }
        if (const auto loaded = _loadedSprites.find(entry.file); loaded != _loadedSprites.end()) {
            return loaded->second;
        }
        // an unreadable file is logged once and stays none
        const std::shared_ptr<engine::Texture> texture =
            engine::Resources::LoadTexture(entry.file, entry.width, entry.height);
        engine::Sprite sprite;
        if (texture) {
            if (entry.round) {
                texture->AfterPixels(CutRound);
            }
            const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->GetWidth()),
                                     static_cast<float>(texture->GetHeight())};
            sprite = engine::Sprite(texture, whole, entry.name, BorderOf(entry));
        }
        // The key is the file, so another entry naming the same file gets this sprite, with the
        // border and cut of the entry looked up first.
        _loadedSprites.emplace(entry.file, sprite);
        return sprite;
    }
    return {};
}

std::shared_ptr<const engine::Texture> AssetsManager::GetTexture(std::string_view name) const {
    for (const TextureDictionary& entry : textures) {
        if (entry.name == name) {
            return entry.texture;
        }
    }
    return nullptr;
}

engine::Color AssetsManager::GetColor(std::string_view name) const {
    for (const ColorDictionary& entry : colors) {
        if (entry.name == name) {
            return entry.color;
        }
    }
    return engine::Color::White();
}

// The pointer leads into `girls`, and `SetGirls` makes it invalid; look the girl up again
// afterwards.
const GirlDictionary* AssetsManager::GetGirl(int32_t index) const {
    for (const GirlDictionary& girl : girls) {
        if (girl.index == index) {
            return &girl;
        }
    }
    return nullptr;
}

void AssetsManager::SetGirls(const GirlDatabase& database) { girls = database.girls; }

std::optional<TemplateAsset> AssetsManager::GetTemplate(const std::string& category, const std::string& name) {
    // keyed by the name alone: two categories with one name share the template loaded first
    if (auto it = templateCache.find(name); it != templateCache.end()) {
        return it->second;
    }
    std::optional<TemplateAsset> loaded = Brisqwell::AResourcesManager::Load(category + "/" + name);
    if (!loaded) {
        engine::Log::Error("AssetsManager: no template '{}/{}'", category, name);
        return std::nullopt;
    }
    templateCache.emplace(name, *loaded);
    return loaded;
}

engine::GameObject* AssetsManager::CreateCopy(const std::string& category, const std::string& name,
                                              engine::Transform* parent) {
    std::optional<TemplateAsset> asset = GetTemplate(category, name);
    if (!asset) {
        return nullptr;
    }
    // Without a parent the copy goes under `trash`; when there is no system either, it is made
    // with no parent.
    engine::Transform* under = parent;
    if (under == nullptr && system() != nullptr) {
        under = system()->trash.Get();
    }
    return engine::Templates::Instantiate(asset->path, under != nullptr ? &under->GetGameObject() : nullptr);
}

// An existing pool is left as it is, whatever size is asked for. Copies that cannot be made are
// skipped, so a pool may hold fewer than `initialSize`, but its key is registered even when it is
// empty.
void AssetsManager::CreatePool(const std::string& category, const std::string& name, int initialSize,
                               engine::Transform* parent) {
    const std::string key = category + name;
    if (_objectPools.contains(key)) {
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> pool;
    for (int i = 0; i < initialSize; ++i) {
        if (engine::GameObject* copy = CreateCopy(category, name, parent)) {
            // Inactive means free: this is the state `GetPoolElement` looks for.
            copy->SetActive(false);
            pool.emplace_back(copy);
        }
    }
    _objectPools.emplace(key, std::move(pool));
}

// With `activate` false the element stays inactive and so still counts as free; the caller must
// activate it before asking again, or may get the same one. `placement` affects reused elements
// only, as a new copy is made under its parent.
engine::GameObject* AssetsManager::GetPoolElement(std::string_view category, std::string_view name,
                                                  engine::Transform* parent, bool activate, Placement placement) {
    // every crossing asks for a popup: the key is built in a kept buffer so asking allocates nothing
    _poolKey.assign(category).append(name);
    auto it = _objectPools.find(_poolKey);
    if (it == _objectPools.end()) {
        const std::string categoryText(category);
        const std::string nameText(name);
        // Size 0 registers an empty pool, and the first copy is then made at the end of this
        // method.
        CreatePool(categoryText, nameText, 0, parent);
        it = _objectPools.find(categoryText + nameText);
        if (it == _objectPools.end()) {
            return nullptr;
        }
    }
    std::vector<engine::Ref<engine::GameObject>>& pool = it->second;
    bool sawDestroyed = false;
    for (const engine::Ref<engine::GameObject>& ref : pool) {
        engine::GameObject* object = ref.Get();
        if (object == nullptr) {
            sawDestroyed = true;  // destroyed with a map
            continue;
        }
        if (!object->IsActiveSelf()) {
            // Erasing invalidates the iterators of the running loop, so this branch must return
            // without another step. `object` points at the game object and not into the vector, so
            // the erase does not affect it.
            if (sawDestroyed) {
                std::erase_if(pool, [](const engine::Ref<engine::GameObject>& r) { return !r; });
            }
            object->SetActive(activate);
            object->SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr,
                              placement == Placement::KeepWorld);
            return object;
        }
    }
    if (sawDestroyed) {
        std::erase_if(pool, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    }
    engine::GameObject* copy = CreateCopy(std::string(category), std::string(name), parent);
    if (copy == nullptr) {
        return nullptr;
    }
    // The copy joins the pool while in use, so a later call finds it once it has been deactivated.
    pool.emplace_back(copy);
    copy->SetActive(activate);
    return copy;
}

// Does nothing until the pool has been created. An instance added twice is held twice, as
// duplicates are not checked.
void AssetsManager::AddToPool(const std::string& category, const std::string& name, engine::GameObject* instance) {
    auto it = _objectPools.find(category + name);
    if (it != _objectPools.end() && instance != nullptr) {
        it->second.emplace_back(instance);
    }
}

// Drops the first matching reference and leaves the object itself alive.
void AssetsManager::RemoveFromPool(const std::string& category, const std::string& name,
                                   engine::GameObject* instance) {
    auto it = _objectPools.find(category + name);
    if (it == _objectPools.end()) {
        return;
    }
    auto& pool = it->second;
    auto found = std::find_if(pool.begin(), pool.end(), [instance](const auto& r) { return r.Get() == instance; });
    if (found != pool.end()) {
        pool.erase(found);
    }
}

// Counts active elements too, and destroyed ones until `GetPoolElement` clears them out.
size_t AssetsManager::PoolSize(const std::string& category, const std::string& name) const {
    auto it = _objectPools.find(category + name);
    return it != _objectPools.end() ? it->second.size() : 0;
}

std::optional<std::string> AssetsManager::GetVideoFileName(int32_t girlIndex, int32_t selfieIndex) const {
    auto it = videoDictionary.find({girlIndex, selfieIndex});
    if (it == videoDictionary.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Searches the entries and not `videoDictionary`, so it does not depend on `OnCreate` having run.
bool AssetsManager::HasFile(int32_t girlIndex, int32_t selfieIndex) const {
    return std::any_of(videoEntries.begin(), videoEntries.end(), [&](const VideoDictionary& v) {
        return v.index == girlIndex && v.selfieIndex == selfieIndex;
    });
}

std::string AssetsManager::CurrentLanguageCode() {
    // A missing data manager and a missing key both give -1, which the range check turns into the
    // empty code.
    const int32_t index = dataManager() != nullptr ? dataManager()->GetInt(keys::LANGUAGE_INDEX, -1) : -1;
    if (index < 0 || index >= static_cast<int32_t>(LANGUAGE_CODES.size())) {
        return "";  // no language chosen yet (or a stored index from elsewhere)
    }
    return LANGUAGE_CODES[static_cast<size_t>(index)];
}

bool AssetsManager::HasGirlChat(int32_t girlIndex) const { return GetGirlChat(girlIndex) != nullptr; }

void AssetsManager::LoadGirlChatIfMissing(int32_t girlIndex) { LoadGirlChatIfMissing(girlIndex, CurrentLanguageCode()); }

void AssetsManager::LoadGirlChatIfMissing(int32_t girlIndex, const std::string& languageCode) {
    if (GetGirlChat(girlIndex, languageCode) != nullptr) {
        return;
    }
    const std::string path = "JSON_TEXTS/Conversations/" + languageCode + "/Chat_" + std::to_string(girlIndex);
    // Girl 3 with code `en` reads `JSON_TEXTS/Conversations/en/Chat_3`. An empty code skips the
    // read and ends in the same log line as a missing file.
    std::optional<std::string> text = languageCode.empty() ? std::nullopt : engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("[AssetsManager] Missing chat file for girl {} ({})", girlIndex, languageCode);
        return;
    }
    engine::Result<GirlChatFile> file = engine::JsonUtility::FromJson<GirlChatFile>(*text);
    if (!file) {
        engine::Log::Error("[AssetsManager] Unreadable chat file for girl {} ({})", girlIndex, languageCode);
        return;
    }
    // Stored only after parsing succeeded, so a cached file is one that could be read. The
    // reference lets the levels be dropped from the cached copy itself.
    GirlChatFile& cached = _girlChats[girlIndex][languageCode] = std::move(file).Value();
    DropUnplayableChatLevels(cached, path);
}

const GirlChatFile* AssetsManager::GetGirlChat(int32_t girlIndex) const {
    return GetGirlChat(girlIndex, CurrentLanguageCode());
}

// Uses `find` so that a miss adds no empty entry. A returned pointer stays valid while other chats
// load, because map elements do not move.
const GirlChatFile* AssetsManager::GetGirlChat(int32_t girlIndex, const std::string& languageCode) const {
    auto it = _girlChats.find(girlIndex);
    if (it == _girlChats.end()) {
        return nullptr;
    }
    auto file = it->second.find(languageCode);
    return file != it->second.end() ? &file->second : nullptr;
}
