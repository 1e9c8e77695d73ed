#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// Data the game loads by path, relative to the content root: `LoadText("JSON_TEXTS/LanguageFile")`.
// A path names a resource without its extension: `path`, then `path.json`, then `path.txt` is read.
// An absolute path or one with a ".." segment is refused with a log line and never opened.
class Resources {
public:
    static void SetContentRoot(std::string root);  // the app or a test may point elsewhere
    static const std::string& GetContentRoot();    // HEARTLAPS_CONTENT_DIR until set

    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);  // none when missing
    [[nodiscard]] static bool Exists(std::string_view path);
    // A picture file by its path with extension ("Sprites/Girls/GIRL_0.svg"); null, with a log line, when it is
    // missing or unreadable. An SVG with a size is drawn at width by height pixels when its pixels are first read
    // (an unreadable one is then clear, with a log line).
    [[nodiscard]] static std::shared_ptr<Texture> LoadTexture(std::string_view path, int width, int height);
    // Names of the files and folders directly in a folder, sorted; empty for a missing folder.
    [[nodiscard]] static std::vector<std::string> ListFolder(std::string_view path);
};

}  // namespace engine
