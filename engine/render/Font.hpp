#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Drawing effects of a text; a font may bring its own, as a font asset made with an outline would.
enum class TextEffect : uint8_t { None = 0, Outline = 1, Shadow = 2, OutlineAndShadow = 3 };

constexpr TextEffect operator|(TextEffect a, TextEffect b) {
    return static_cast<TextEffect>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasEffect(TextEffect effects, TextEffect effect) {
    return (static_cast<uint8_t>(effects) & static_cast<uint8_t>(effect)) != 0;
}

// A font by name, found through fontconfig: a family and the language it must cover ("ar", "ja", "hi").
// Nothing here names a file; the font library finds one on the machine that serves the language.
struct Font {
    std::string family = "Noto Sans";
    std::string language;  // fontconfig language code; empty: any face of the family
    TextEffect effect = TextEffect::None;

    bool operator==(const Font&) const = default;
};

}  // namespace engine
