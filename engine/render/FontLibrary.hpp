#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.hpp"

struct _TTF_Font;   // SDL2_ttf's font; only the render sources use it
struct _FcCharSet;  // fontconfig's set of code points of a face
struct _FcFontSet;  // fontconfig's ranking of faces for a pattern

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
// fontconfig reads its configuration on a worker while the game builds its scene; the first lookup waits for it.
// The current one is the current platform's.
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
    // The face that draws `c` in this font: the font's own face when it has the glyph, else the first face
    // that has it in fontconfig's ranking for the font, the font's base family first ("Noto Sans" for the
    // digits inside a "Noto Sans Thai" text); the own face when none has it. Cached per font and character.
    // The reference lives as long as the library and one face is always one object: compare addresses.
    const FontFace& FindFaceFor(const Font& font, char32_t c);
    // Whether a face that FindFace or FindFaceFor gave has a glyph for `c`; false for any other face.
    bool HasGlyph(const FontFace& face, char32_t c) const;
    // Null (logged once per face) when the face cannot be opened.
    _TTF_Font* Get(const FontFace& face, int pixelSize, int outlinePixels = 0);
    // SDL2_ttf built with HarfBuzz: scripts and directions are shaped (Arabic joins, Devanagari clusters).
    bool HasShaping() const { return _shaping; }

private:
    // A font file mapped read-only: every size of a face reads from the same pages, without a system call per
    // table read (SDL2_ttf reads an opened file through seek and read calls, thousands of them at start).
    class MappedFile {
    public:
        explicit MappedFile(const std::string& path);
        ~MappedFile();
        MappedFile(const MappedFile&) = delete;
        MappedFile& operator=(const MappedFile&) = delete;
        const void* Data() const { return _data; }
        size_t Size() const { return _size; }
        const std::string& Error() const { return _error; }  // empty when mapped

    private:
        void* _data = nullptr;
        size_t _size = 0;
        std::string _error;
    };
    struct CharSetRelease {
        void operator()(_FcCharSet* charset) const;
    };
    using CharSet = std::unique_ptr<_FcCharSet, CharSetRelease>;
    struct FontSetRelease {
        void operator()(_FcFontSet* set) const;
    };
    struct RankedFace {
        const FontFace* face = nullptr;  // a key of _charsets
        const _FcCharSet* charset = nullptr;
    };
    struct Family {
        RankedFace own;  // face null: no font on this machine
        // fontconfig's ranking, kept until a character the own face lacks turns it into the fallbacks: ranking
        // merges the sets of every face on the machine, and most texts never need it
        std::unique_ptr<_FcFontSet, FontSetRelease> sorted;
        int ownIndex = -1;                  // of the own face in `sorted`
        std::vector<RankedFace> fallbacks;  // best first, each adding glyphs the faces before it lack
        std::unordered_map<char32_t, const FontFace*> chosen;  // only looked up, never walked
    };
    using Families = std::map<std::pair<std::string, std::string>, Family>;  // by family and language

    bool FontconfigReady();
    Family& FindFamily(const Font& font);
    Family Lookup(const Font& font);
    const std::vector<RankedFace>& Fallbacks(const Font& font, Family& family);
    std::vector<RankedFace> RankFallbacks(const Font& font, const _FcFontSet& sorted, int own);
    RankedFace Keep(const FontFace& face, _FcCharSet* charset);

    bool _ttfReady = false;
    std::future<bool> _fontconfigStart;  // valid until the first lookup or the end asks how the start went
    bool _fontconfigReady = false;
    bool _shaping = false;
    bool _shapingProbed = false;
    const FontFace _noFace;
    std::map<FontFace, CharSet> _charsets;  // every face a family draws with
    Families _families;
    Families::value_type* _lastFamily = nullptr;                  // layout asks a character at a time, one font
    std::map<std::string, std::unique_ptr<MappedFile>> _files;   // outlive the fonts opened from them
    std::map<std::tuple<FontFace, int, int>, _TTF_Font*> _fonts;  // null entries remember failures
};

}  // namespace engine::render
