/*
 * Resolves a font's family and language to a face through fontconfig, finds substitute faces for
 * characters it lacks, and opens faces with SDL2_ttf at a given size and outline. A lookup ranks
 * the machine's faces once per family and language and keeps that ranking until some character is
 * missing, when it is reduced to a short fallback list and released. The character sets that are
 * kept hold their own references, so they outlive the ranking. Families, faces, mapped files and
 * opened fonts are cached for the library's lifetime, failures included. Callers get pointers and
 * references into these caches, which rely on std::map entries staying in place.
 */
#include "engine/render/FontLibrary.hpp"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/Assert.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace engine::render {
namespace {

// A face can list several family names, so each is tried. This is a plain prefix test: asking for
// "Noto Sans" accepts both "Noto Sans" and "Noto Sans Arabic".
bool FamilyStartsWith(FcPattern* candidate, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(candidate, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (std::string_view(reinterpret_cast<const char*>(name)).starts_with(family)) {
            return true;
        }
    }
    return false;
}

// An empty language accepts any face. A match that differs only in territory counts as covering,
// since only FcLangDifferentLang is refused.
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

// Copies the path, which fontconfig's pattern owns, so the result outlives the ranking. Without a
// file the face is invalid; without an index it stays 0.
FontFace FaceOf(FcPattern* candidate) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

// "Noto Sans" is the base of "Noto Sans Thai": its Latin letters are drawn like the rest of the game's.
bool IsBaseFamilyOf(FcPattern* candidate, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(candidate, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const std::string_view base(reinterpret_cast<const char*>(name));
        // The space test makes the match end at a word: "Noto Sans" is a base of "Noto Sans Thai",
        // while "Noto San" is not. A family is not its own base, because the size must be larger.
        if (family.size() > base.size() && family.starts_with(base) && family[base.size()] == ' ') {
            return true;
        }
    }
    return false;
}

// fontconfig ranks the family above the language, so the family's own face for the language (its Arabic
// or CJK member) comes first, then any face that covers the language, then the best match of all.
int OwnFaceIndex(const FcFontSet& sorted, const Font& font) {
    int anyCovering = -1;
    int best = -1;
    // For "Noto Sans" in "ar", take a ranking of Noto Sans without Arabic, another family with it,
    // then Noto Sans Arabic. Index 0 becomes `best`, index 1 `anyCovering`, and index 2 matches
    // both tests and is returned. Without the third face the answer would be 1, and without the
    // second as well, 0.
    for (int i = 0; i < sorted.nfont; ++i) {
        FcPattern* candidate = sorted.fonts[i];
        if (best < 0 && FaceOf(candidate).IsValid()) {
            best = i;
        }
        if (!CoversLanguage(candidate, font.language)) {
            continue;
        }
        if (FamilyStartsWith(candidate, font.family)) {
            return i;
        }
        if (anyCovering < 0) {
            anyCovering = i;
        }
    }
    return anyCovering >= 0 ? anyCovering : best;
}

// The caller owns the returned set, which may be null.
FcFontSet* SortFaces(const Font& font) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    if (!font.language.empty()) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(font.language.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        // The pattern keeps its own copy of the language set, so this one is released here.
        FcLangSetDestroy(langs);
    }
    // Both substitutions must come before sorting: they apply the configuration's rules and fill
    // in the defaults that matching relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse leaves trimming off, so faces that add no characters stay in the ranking;
    // RankFallbacks does its own trimming after reordering.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return sorted;
}

// The set still belongs to the candidate's pattern and must not be destroyed by the caller; Keep
// takes a reference of its own.
FcCharSet* CharSetOf(FcPattern* candidate) {
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(candidate, FC_CHARSET, 0, &charset) == FcResultMatch ? charset : nullptr;
}

// A null set counts as having no characters, so a face without one is treated as lacking every
// glyph.
bool Has(const FcCharSet* charset, char32_t c) {
    return charset != nullptr && FcCharSetHasChar(charset, static_cast<FcChar32>(c)) == FcTrue;
}

}  // namespace

FontLibrary::FontLibrary() {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) {
        Log::Error("Fonts: SDL2_ttf does not start ({}), texts are not measured or drawn", TTF_GetError());
    }
    // fontconfig parses its configuration while the scene is built; with no thread to spare, at the first lookup
    _fontconfigStart = std::async(std::launch::async | std::launch::deferred, [] { return FcInit() == FcTrue; });
}

// Opened fonts are closed before SDL2_ttf stops. Their readers point into the mapped files, which
// are released later, as members, once this body has ended.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (_ttfReady) {
        TTF_Quit();
    }
    _lastFamily = nullptr;
    _families.clear();
    _charsets.clear();  // the sets hold fontconfig's caches, which must go before it stops
    // Also waits for a start that no lookup has collected yet, so fontconfig is not shut down
    // while it is still initialising.
    if (FontconfigReady()) {
        FcFini();  // nothing else here uses fontconfig, and a library made later starts it again
    }
}

FontLibrary* FontLibrary::TryCurrent() {
    Platform* platform = Platform::TryCurrent();
    return platform != nullptr ? &platform->GetFonts() : nullptr;
}

const FontFace& FontLibrary::FindFace(const Font& font) {
    const Family& family = FindFamily(font);
    return family.own.face != nullptr ? *family.own.face : _noFace;
}

// The own face is entered for a new character first and replaced only if a fallback has the glyph.
// A digit missing from a Thai face is thus searched once; later calls find the entry and skip the
// search, also when nothing had the glyph.
const FontFace& FontLibrary::FindFaceFor(const Font& font, char32_t c) {
    Family& family = FindFamily(font);
    if (family.own.face == nullptr) {
        return _noFace;
    }
    const auto [it, added] = family.chosen.try_emplace(c, family.own.face);
    if (added && !Has(family.own.charset, c)) {
        const std::vector<RankedFace>& fallbacks = Fallbacks(font, family);
        const auto fallback = std::find_if(fallbacks.begin(), fallbacks.end(),
                                           [c](const RankedFace& ranked) { return Has(ranked.charset, c); });
        if (fallback != fallbacks.end()) {
            it->second = fallback->face;
        }
    }
    return *it->second;
}

// Answers from the kept sets alone, without starting a lookup.
bool FontLibrary::HasGlyph(const FontFace& face, char32_t c) const {
    const auto it = _charsets.find(face);
    return it != _charsets.end() && Has(it->second.get(), c);
}

_TTF_Font* FontLibrary::Get(const FontFace& face, int pixelSize, int outlinePixels) {
    if (!_ttfReady || !face.IsValid()) {
        return nullptr;
    }
    // Clamping comes before the key is built, so sizes 1000 and 1500 share one cached font and a
    // size of 0 opens as 1.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    outlinePixels = std::clamp(outlinePixels, 0, 100);
    const auto key = std::make_tuple(face, pixelSize, outlinePixels);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    // One mapping serves every face, size and outline taken from the file. A failed mapping stays
    // cached with its error, so the file is not opened again.
    auto [file, added] = _files.try_emplace(face.file);
    if (added) {
        file->second = std::make_unique<MappedFile>(face.file);
    }
    const MappedFile& mapped = *file->second;
    TTF_Font* font = nullptr;
    if (!mapped.Error().empty()) {
        Log::Error("Fonts: cannot open {} #{}: {}", face.file, face.index, mapped.Error());
    } else if (mapped.Size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Fonts: cannot open {} #{}: {} bytes is too large", face.file, face.index, mapped.Size());
    } else {
        // the font frees the reader when it closes; the mapping stays with the library
        font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(mapped.Data(), static_cast<int>(mapped.Size())), 1, pixelSize,
                                   face.index);
        if (font == nullptr) {
            Log::Error("Fonts: cannot open {} #{}: {}", face.file, face.index, TTF_GetError());
        }
    }
    if (font != nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outlinePixels > 0) {
            TTF_SetFontOutline(font, outlinePixels);
        }
        // SDL2_ttf refuses to set a direction when built without HarfBuzz. The probe needs an open
        // font, so it runs on the first one that opens, and HasShaping is false until then.
        if (!_shapingProbed) {
            _shapingProbed = true;
            _shaping = TTF_SetFontDirection(font, TTF_DIRECTION_LTR) == 0;
            if (!_shaping) {
                Log::Warning("Fonts: SDL2_ttf has no HarfBuzz; Arabic, Devanagari and Thai are drawn unshaped");
            }
        }
    }
    // A null font is stored as well, so a failed combination is neither retried nor logged again.
    _fonts.emplace(key, font);
    return font;
}

// Does not throw on a file error: it leaves the data null and the reason in `_error`, which
// callers must check before using Data.
FontLibrary::MappedFile::MappedFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        _error = std::strerror(errno);
        return;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        _error = std::strerror(errno);
    } else if (status.st_size <= 0) {
        _error = "the file is empty";
    } else {
        _size = static_cast<size_t>(status.st_size);
        _data = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        // MAP_FAILED is not a null pointer, so it is turned into one; otherwise the destructor
        // would try to unmap it.
        if (_data == MAP_FAILED) {
            _error = std::strerror(errno);
            _data = nullptr;
            _size = 0;
        }
    }
    close(descriptor);  // the mapping keeps the file
}

FontLibrary::MappedFile::~MappedFile() {
    if (_data != nullptr) {
        munmap(_data, _size);
    }
}

// Drops one reference; fontconfig frees the set when the last one goes.
void FontLibrary::CharSetRelease::operator()(_FcCharSet* charset) const {
    FcCharSetDestroy(charset);
}

void FontLibrary::FontSetRelease::operator()(_FcFontSet* set) const {
    FcFontSetDestroy(set);
}

bool FontLibrary::FontconfigReady() {
    // Taking the result blocks until the start has finished, or runs it here if it was deferred.
    // It also makes the future invalid, so later calls return the stored answer and an error is
    // logged once.
    if (_fontconfigStart.valid()) {
        _fontconfigReady = _fontconfigStart.get();
        if (!_fontconfigReady) {
            Log::Error("Fonts: fontconfig does not start, texts fall back to nothing");
        }
    }
    return _fontconfigReady;
}

// The key leaves out the font's effect, so outlined and plain versions of a font share one family.
// Failed lookups are stored too, which keeps the error below to one per family and language.
FontLibrary::Family& FontLibrary::FindFamily(const Font& font) {
    if (_lastFamily != nullptr && _lastFamily->first.first == font.family &&
        _lastFamily->first.second == font.language) {
        return _lastFamily->second;
    }
    auto key = std::make_pair(font.family, font.language);
    auto it = _families.find(key);
    if (it == _families.end()) {
        Family family = Lookup(font);
        if (family.own.face != nullptr) {
            Log::Debug("Fonts: '{}' for '{}' is {} #{}", font.family, font.language, family.own.face->file,
                       family.own.face->index);
        } else {
            Log::Error("Fonts: no font on this machine for '{}' in '{}'; texts in it are not drawn", font.family,
                       font.language);
        }
        it = _families.emplace(std::move(key), std::move(family)).first;
    }
    // Stays valid as more families are added, because std::map does not move its entries.
    _lastFamily = &*it;
    return it->second;
}

// Returns a family with a null own face when fontconfig did not start, the ranking is missing or
// no usable face was found. The ranking is kept only together with an own face.
FontLibrary::Family FontLibrary::Lookup(const Font& font) {
    Family family;
    family.sorted.reset(FontconfigReady() ? SortFaces(font) : nullptr);
    if (!family.sorted) {
        return family;
    }
    const int own = OwnFaceIndex(*family.sorted, font);
    if (own >= 0 && FaceOf(family.sorted->fonts[own]).IsValid()) {
        family.own = Keep(FaceOf(family.sorted->fonts[own]), CharSetOf(family.sorted->fonts[own]));
        family.ownIndex = own;
    } else {
        family.sorted.reset();
    }
    return family;
}

const std::vector<FontLibrary::RankedFace>& FontLibrary::Fallbacks(const Font& font, Family& family) {
    // A present ranking means the fallbacks are not worked out yet. Resetting it frees the ranking
    // and makes later calls return the finished list, even an empty one.
    if (family.sorted) {
        family.fallbacks = RankFallbacks(font, *family.sorted, family.ownIndex);
        family.sorted.reset();
        Log::Debug("Fonts: '{}' for '{}' draws what it lacks with {} faces", font.family, font.language,
                   family.fallbacks.size());
    }
    return family.fallbacks;
}

// The faces after the own face in fontconfig's ranking, the font's base family first, keeping only those
// that add glyphs: every character then finds its face among a handful.
std::vector<FontLibrary::RankedFace> FontLibrary::RankFallbacks(const Font& font, const _FcFontSet& sorted, int own) {
    // Takes in every index but the own one, including faces ranked above it. With five faces, own
    // index 2 and a base family at 3, the order 0, 1, 3, 4 becomes 3, 0, 1, 4; the stable
    // partition keeps fontconfig's order within both groups.
    std::vector<int> order;
    for (int i = 0; i < sorted.nfont; ++i) {
        if (i != own) {
            order.push_back(i);
        }
    }
    std::stable_partition(order.begin(), order.end(),
                          [&sorted, &font](int i) { return IsBaseFamilyOf(sorted.fonts[i], font.family); });
    std::vector<RankedFace> fallbacks;
    const CharSet covered(FcCharSetCreate());
    const FcCharSet* ownCharset = CharSetOf(sorted.fonts[own]);
    FcBool added = FcFalse;
    // If fontconfig cannot build the starting set, the list stays empty and missing characters
    // remain with the own face.
    if (!covered || (ownCharset != nullptr && !FcCharSetMerge(covered.get(), ownCharset, &added))) {
        return fallbacks;
    }
    for (const int i : order) {
        FcCharSet* charset = CharSetOf(sorted.fonts[i]);
        const FontFace face = FaceOf(sorted.fonts[i]);
        // The merge reports whether it added anything: if the own face has Thai, the first Latin
        // face is kept and a second with the same letters is dropped. Validity is tested before
        // merging, or an unusable face would mark its characters as covered and shut out a face
        // that can draw them.
        if (face.IsValid() && charset != nullptr && FcCharSetMerge(covered.get(), charset, &added) && added) {
            fallbacks.push_back(Keep(face, charset));
        }
    }
    return fallbacks;
}

// The first call for a face stores it and its set; later calls, from other families too, return
// the same entry. That gives each face a single address for callers to compare.
FontLibrary::RankedFace FontLibrary::Keep(const FontFace& face, _FcCharSet* charset) {
    auto it = _charsets.find(face);
    if (it == _charsets.end()) {
        // fontconfig's sets are shared and counted: a copy is one more reference, not a copy of the set
        CharSet kept(charset != nullptr ? FcCharSetCopy(charset) : nullptr);
        it = _charsets.emplace(face, std::move(kept)).first;
    }
    return {&it->first, it->second.get()};
}

}  // namespace engine::render
