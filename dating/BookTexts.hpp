#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Text;
}  // namespace engine

class TranslationUtility;

// What the book's screens share to fill their texts and pictures.
namespace booktexts {

const TranslationUtility* Translation();  // none before the utilities exist
// The translation of `key`, giving `text` the language's normal font (which empties it); the key itself
// without a translation table.
std::string Translated(const engine::Ref<engine::Text>& text, std::string_view key);
engine::Sprite NamedSprite(const std::string& name);
engine::Sprite EmoteSprite(int32_t level);  // "EMOTE_<level>"
// One-line labels shrink to their width: the other languages' words run longer.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
// The girl's name from her record, in upper case and the language's normal font.
void SetGirlName(const engine::Ref<engine::Text>& text, int32_t girlIndex);

}  // namespace booktexts
