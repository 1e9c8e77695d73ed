/*
 * Turns the game's language list into font blocs. Each code is matched to one base font, and its
 * three variants are copies that differ only in the text effect.
 */
#include "scene/Fonts.hpp"

#include "screens/MenuLanguage.hpp"

namespace scene {
namespace {

// The Noto family and fontconfig language that cover each of the game's languages.
engine::Font FontOf(const std::string& code) {
    if (code == "ja") {
        return {"Noto Sans CJK JP", "ja"};
    }
    if (code == "ko") {
        return {"Noto Sans CJK KR", "ko"};
    }
    if (code == "zh-Hans") {
        return {"Noto Sans CJK SC", "zh-cn"};
    }
    if (code == "zh-Hant") {
        return {"Noto Sans CJK TC", "zh-tw"};
    }
    if (code == "ar") {
        return {"Noto Sans Arabic", "ar"};
    }
    if (code == "hi") {
        return {"Noto Sans Devanagari", "hi"};
    }
    if (code == "th") {
        return {"Noto Sans Thai", "th"};
    }
    // As a standard language code "br" means Breton, so it is mapped to Portuguese here instead of
    // falling through to the last return.
    if (code == "br") {
        return {"Noto Sans", "pt"};
    }
    // Other codes are passed on as the fontconfig language: "fr" gives Noto Sans with "fr".
    return {"Noto Sans", code};
}

}  // namespace

std::vector<FontBloc> BuildFontBlocs() {
    std::vector<FontBloc> blocs;
    for (size_t index = 0; index < MenuLanguage::LANGUAGE_CODES.size(); ++index) {
        engine::Font normal = FontOf(MenuLanguage::LANGUAGE_CODES[index]);
        engine::Font outline = normal;
        outline.effect = engine::TextEffect::Outline;
        engine::Font shadow = normal;
        shadow.effect = engine::TextEffect::Shadow;
        // The bloc stores its position in LANGUAGE_CODES.
        blocs.push_back({{normal, outline, shadow}, static_cast<int32_t>(index)});
    }
    return blocs;
}

}  // namespace scene
