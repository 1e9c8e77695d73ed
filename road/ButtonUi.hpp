#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DeactivateLayoutAfterSetup;
class RosesManager;
class TranslationUtility;

// What the paid buttons of the game screen share: texts that change only when their content does, the rose
// that flies to the counter, and the analytics event every paid action reports.
namespace buttons {

// A one-line label's full size is its rectangle's height over this: longer texts (other languages, larger
// prices) shrink to the rectangle's width instead of running past the button.
constexpr float LINE_HEIGHT_PER_FONT_SIZE = 1.2f;

// Writes `value` only when it differs, so an unchanged text keeps its measured layout; a one-line label
// (no word wrap) is then fitted to its rectangle.
void SetText(engine::Text* text, std::string_view value);
// The normal font of the current language and `value`.
void SetFontText(engine::Text* text, std::string_view value);
// The normal font of the current language and the translation of `key`.
void SetTranslated(engine::Text* text, std::string_view key);
std::string Translate(std::string_view key);

// The translation of one key, kept until the language or the table changes: labels refreshed at every money
// change look nothing up.
class KeptTranslation {
public:
    explicit KeptTranslation(std::string key) : _key(std::move(key)) {}
    const std::string& Get();  // what Translate(key) gives now

private:
    std::string _key;
    std::string _text;
    engine::Ref<TranslationUtility> _from;  // the table it was read from; none: not read yet, or no table
    int32_t _tableChanges = 0;
};
void SetActive(engine::GameObject* object, bool active);
// The map index as stored, bounded for a per-map table of `size` entries (the last entry past its end).
size_t MapSlot(int32_t mapIndex, size_t size);
int32_t MapIndex();
// `quantity` pooled icons `iconName` flying from `initialSpot` to where `iconEndSpot` stands, under `iconParent`.
void FlyIcons(int quantity, const std::string& iconName, engine::Transform* iconParent, engine::Transform* initialSpot,
              const engine::Transform* iconEndSpot);
// One more rose: stored, one pooled "RoseIcon" flying from `initialSpot` to `iconEndSpot` under `iconParent`,
// then "onEarnRose".
void GrantRose(RosesManager* roses, engine::Transform* iconParent, engine::Transform* initialSpot,
               const engine::Transform* iconEndSpot);
// The girl-level emotes of the lock and expand buttons: the free girl level the next map brings.
void RefreshEmotes(engine::GameObject* gEmotes, engine::Image* emoteX, engine::Image* emoteY, bool isLastMap,
                   int32_t rebirthLevel);
// The layout pass of the game screen, when the scene gave one: `launch` runs it whole, else only its end.
void RunLayoutPass(DeactivateLayoutAfterSetup* pass, bool launch);
float Playtime();
// The analytics event with the "MapIndex" and "Playtime" every custom event carries.
void SendEvent(std::string_view name, std::map<std::string, std::string> parameters);
// The interstitial request that every paid action makes on the maps after the first.
void RequestInterstitial();

}  // namespace buttons
