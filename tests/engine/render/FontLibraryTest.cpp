#include "engine/render/FontLibrary.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace {

using engine::render::FontFace;
using engine::render::FontLibrary;

// A face whose file is missing, empty or not a font gives no font, and asking again gives the same answer.
TEST(FontLibrary, UnreadableFaceFilesGiveNoFont) {
    TempFolder folder;
    const std::filesystem::path root(folder.Path());
    std::ofstream(root / "empty.ttf").close();
    std::ofstream(root / "text.ttf") << "these bytes are no font";
    FontLibrary fonts;
    for (const char* name : {"missing.ttf", "empty.ttf", "text.ttf"}) {
        SCOPED_TRACE(name);
        const FontFace face{(root / name).string(), 0};
        EXPECT_EQ(fonts.Get(face, 40), nullptr);
        EXPECT_EQ(fonts.Get(face, 40), nullptr);
        EXPECT_EQ(fonts.Get(face, 20, 2), nullptr);
    }
}

// Every size and outline of one face is its own font drawn from the same file, kept for the next ask.
TEST(FontLibrary, SizesOfOneFaceAreSeparateFontsKeptPerSize) {
    FontLibrary fonts;
    const FontFace& face = fonts.FindFace(engine::Font{"Noto Sans", "en"});
    ASSERT_TRUE(face.IsValid()) << "the Noto fonts come with fonts-noto-core";
    _TTF_Font* small = fonts.Get(face, 20);
    _TTF_Font* large = fonts.Get(face, 80);
    _TTF_Font* outlined = fonts.Get(face, 80, 3);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(fonts.Get(face, 20), small);
    EXPECT_EQ(fonts.Get(face, 80, 3), outlined);
    EXPECT_LT(TTF_FontHeight(small) * 3, TTF_FontHeight(large));
    EXPECT_EQ(TTF_GetFontOutline(outlined), 3);
    int smallWidth = 0;
    int largeWidth = 0;
    ASSERT_EQ(TTF_SizeUTF8(small, "Heart Laps", &smallWidth, nullptr), 0);
    ASSERT_EQ(TTF_SizeUTF8(large, "Heart Laps", &largeWidth, nullptr), 0);
    EXPECT_GT(smallWidth, 0);
    EXPECT_LT(smallWidth * 3, largeWidth);
}

}  // namespace
