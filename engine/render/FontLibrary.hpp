#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/Font.hpp"

struct _TTF_Font;  // SDL2_ttf's font; only the render sources use it

namespace engine::render {

// A face inside a font file (collections such as the CJK fonts hold several).
struct FontFace {
    std::string file;
    int index = 0;
    bool IsValid() const { return !file.empty(); }
    auto operator<=>(const FontFace&) const = default;
};

// Finds fonts through fontconfig and keeps every opened font per face, pixel size and outline thickness.
// Works without a window: SDL2_ttf needs no video system, so headless runs measure texts exactly.
// The live library is current while it exists.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary* TryCurrent();

    // The face fontconfig gives for the family that covers the language: "Noto Sans" with "ar" finds the
    // family's Arabic face. Invalid when the machine has no font at all (logged once).
    const FontFace& FindFace(const Font& font);
    // Null (logged once per face) when the face cannot be opened.
    _TTF_Font* Get(const FontFace& face, int pixelSize, int outlinePixels = 0);
    // SDL2_ttf built with HarfBuzz: scripts and directions are shaped (Arabic joins, Devanagari clusters).
    bool HasShaping() const { return _shaping; }

private:
    FontFace Lookup(const Font& font) const;

    bool _ttfReady = false;
    bool _fontconfigReady = false;
    bool _shaping = false;
    bool _shapingProbed = false;
    std::map<std::pair<std::string, std::string>, FontFace> _faces;  // by family and language
    std::map<std::tuple<FontFace, int, int>, _TTF_Font*> _fonts;     // null entries remember failures
};

}  // namespace engine::render
