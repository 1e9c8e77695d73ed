#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Result.hpp"

namespace engine {

// An image in memory, RGBA with 8 bits a channel and straight alpha, rows from the top. Renderers upload it
// when they first draw it and again after each Apply.
class Texture {
public:
    Texture(int width, int height);  // transparent; sizes below 1 become 1
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // PNG, JPEG or SVG through SDL2_image; a file that cannot be read is an error, never a crash. An SVG is
    // drawn at `width` by `height` pixels when both are above 0 (sharp at the size it is shown), otherwise at
    // the size it declares; the size of other images is their own.
    [[nodiscard]] static Result<std::shared_ptr<Texture>> LoadFile(const std::string& path, int width = 0,
                                                                   int height = 0);

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    Color GetPixel(int x, int y) const;        // outside the image: clear
    void SetPixel(int x, int y, Color color);  // outside the image: ignored
    const std::vector<uint8_t>& GetBytes() const { return _bytes; }
    std::vector<uint8_t>& GetEditableBytes() { return _bytes; }  // call Apply after editing
    void Apply() { ++_version; }                                 // the pixels changed: renderers upload them again

    uint64_t GetId() const { return _id; }  // unique for the process, never reused
    uint32_t GetVersion() const { return _version; }

private:
    int _width;
    int _height;
    uint64_t _id;
    uint32_t _version = 0;
    std::vector<uint8_t> _bytes;  // _width * _height * 4
};

}  // namespace engine
