#include "engine/render/FontLibrary.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>

#include "engine/Assert.hpp"
#include "engine/Log.hpp"

namespace engine::render {
namespace {

FontLibrary* g_current = nullptr;

bool FamilyStartsWith(FcPattern* candidate, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(candidate, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (std::string_view(reinterpret_cast<const char*>(name)).starts_with(family)) {
            return true;
        }
    }
    return false;
}

bool CoversLanguage(FcPattern* candidate, const std::string& language) {
    if (language.empty()) {
        return true;
    }
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(candidate, FC_LANG, 0, &langs) != FcResultMatch) {
        return false;
    }
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(language.c_str())) != FcLangDifferentLang;
}

FontFace FaceOf(FcPattern* candidate) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontLibrary::FontLibrary() {
    ENGINE_ASSERT(g_current == nullptr, "one font library at a time");
    g_current = this;
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) {
        Log::Error("Fonts: SDL2_ttf does not start ({}), texts are not measured or drawn", TTF_GetError());
    }
    _fontconfigReady = FcInit() == FcTrue;
    if (!_fontconfigReady) {
        Log::Error("Fonts: fontconfig does not start, texts fall back to nothing");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (_ttfReady) {
        TTF_Quit();
    }
    if (_fontconfigReady) {
        FcFini();  // nothing else here uses fontconfig, and a library made later starts it again
    }
    g_current = nullptr;
}

FontLibrary* FontLibrary::TryCurrent() {
    return g_current;
}

const FontFace& FontLibrary::FindFace(const Font& font) {
    const auto key = std::make_pair(font.family, font.language);
    auto it = _faces.find(key);
    if (it == _faces.end()) {
        FontFace face = Lookup(font);
        if (face.IsValid()) {
            Log::Debug("Fonts: '{}' for '{}' is {} #{}", font.family, font.language, face.file, face.index);
        } else {
            Log::Error("Fonts: no font on this machine for '{}' in '{}'; texts in it are not drawn", font.family,
                       font.language);
        }
        it = _faces.emplace(key, std::move(face)).first;
    }
    return it->second;
}

FontFace FontLibrary::Lookup(const Font& font) const {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    if (!font.language.empty()) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(font.language.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (sorted == nullptr) {
        return {};
    }
    // fontconfig ranks the family above the language, so the family's own face for the language (its Arabic
    // or CJK member) comes first, then any face that covers the language, then the best match of all.
    FontFace sameFamily;
    FontFace anyCovering;
    FontFace best;
    for (int i = 0; i < sorted->nfont && !sameFamily.IsValid(); ++i) {
        FcPattern* candidate = sorted->fonts[i];
        if (!best.IsValid()) {
            best = FaceOf(candidate);
        }
        if (!CoversLanguage(candidate, font.language)) {
            continue;
        }
        if (FamilyStartsWith(candidate, font.family)) {
            sameFamily = FaceOf(candidate);
        } else if (!anyCovering.IsValid()) {
            anyCovering = FaceOf(candidate);
        }
    }
    FcFontSetDestroy(sorted);
    return sameFamily.IsValid() ? sameFamily : anyCovering.IsValid() ? anyCovering : best;
}

_TTF_Font* FontLibrary::Get(const FontFace& face, int pixelSize, int outlinePixels) {
    if (!_ttfReady || !face.IsValid()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 1000);
    outlinePixels = std::clamp(outlinePixels, 0, 100);
    const auto key = std::make_tuple(face, pixelSize, outlinePixels);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font == nullptr) {
        Log::Error("Fonts: cannot open {} #{}: {}", face.file, face.index, TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outlinePixels > 0) {
            TTF_SetFontOutline(font, outlinePixels);
        }
        if (!_shapingProbed) {
            _shapingProbed = true;
            _shaping = TTF_SetFontDirection(font, TTF_DIRECTION_LTR) == 0;
            if (!_shaping) {
                Log::Warning("Fonts: SDL2_ttf has no HarfBuzz; Arabic, Devanagari and Thai are drawn unshaped");
            }
        }
    }
    _fonts.emplace(key, font);
    return font;
}

}  // namespace engine::render
