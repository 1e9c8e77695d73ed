#pragma once

#include <cstdint>
#include <functional>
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
    // An SVG drawn at `width` by `height` only when its pixels are first read: the game builds hundreds of
    // pictures it shows later or never, and drawing them all is most of a start. A file that cannot be read then
    // leaves the picture clear, with one error in the log.
    static std::shared_ptr<Texture> LoadSvgWhenRead(const std::string& path, int width, int height);
    // A picture painted pixel by pixel by `painter` only when its pixels are first read, for the same reason.
    static std::shared_ptr<Texture> PaintWhenRead(int width, int height, std::function<Color(int x, int y)> painter);
    // Runs `edit` on the pixels now, or right after they are drawn when they are still to come.
    void AfterPixels(std::function<void(Texture&)> edit);

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    bool HasPixels() const { return !_paint; }  // false while a deferred picture is still to be drawn
    Color GetPixel(int x, int y) const;        // outside the image: clear
    void SetPixel(int x, int y, Color color);  // outside the image: ignored
    const std::vector<uint8_t>& GetBytes() const {
        Paint();
        return _bytes;
    }
    std::vector<uint8_t>& GetEditableBytes() {  // call Apply after editing
        Paint();
        return _bytes;
    }
    void Apply() { ++_version; }                                 // the pixels changed: renderers upload them again

    uint64_t GetId() const { return _id; }  // unique for the process, never reused
    uint32_t GetVersion() const { return _version; }

private:
    static std::shared_ptr<Texture> DrawnWhenRead(int width, int height, std::function<void(Texture&)> paint);
    void Paint() const {
        if (_paint) {
            PaintNow();
        }
    }
    void PaintNow() const;

    int _width;
    int _height;
    uint64_t _id;
    uint32_t _version = 0;
    mutable std::vector<uint8_t> _bytes;  // _width * _height * 4 once painted
    mutable std::function<void(Texture&)> _paint;  // set while the pixels are still to be drawn
};

}  // namespace engine
