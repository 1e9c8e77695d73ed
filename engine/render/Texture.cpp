/*
 * Builds RGBA pixel images either at once from a file or lazily from a stored paint function. A
 * lazy texture knows its size from the start but holds no bytes; the first pixel access goes
 * through Paint, which runs the stored function once and drops it. Edits queued before that moment
 * are chained behind the function, so they see finished pixels.
 */
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/Log.hpp"

namespace engine {
namespace {

// Counts from 1, so 0 is never handed out.
uint64_t NextTextureId() {
    static uint64_t next = 1;  // identity only: renderers key their uploads by it
    return next++;
}

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. A byte read
// back as p / 255 returns to the same byte.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// The byte count reads _width and _height after clamping, which works because they are declared
// before _bytes.
Texture::Texture(int width, int height)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _id(NextTextureId()),
      _bytes(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0) {}

Result<std::shared_ptr<Texture>> Texture::LoadFile(const std::string& path, int width, int height) {
    const bool sized = width > 0 && height > 0 && path.ends_with(".svg");
    SDL_Surface* loaded = nullptr;
    if (sized) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        loaded = file != nullptr ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
        // The sized loader leaves the stream open, so it is closed here whether or not the drawing
        // succeeded.
        if (file != nullptr) {
            SDL_RWclose(file);
        }
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (loaded == nullptr) {
        return Result<std::shared_ptr<Texture>>::Failure(
            fmt::format("cannot read image '{}': {}", path, IMG_GetError()));
    }
    // RGBA32 means the bytes r, g, b, a in memory order on any endianness, as GetPixel and
    // SetPixel index them. The conversion makes a new surface, so the loaded one is freed before
    // the result is checked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return Result<std::shared_ptr<Texture>>::Failure(
            fmt::format("cannot convert image '{}': {}", path, SDL_GetError()));
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because a surface's pitch may be wider than its visible pixels.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(texture->_bytes.data() + static_cast<size_t>(y) * rowBytes,
                    source + static_cast<size_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadSvgWhenRead(const std::string& path, int width, int height) {
    return DrawnWhenRead(width, height, [path](Texture& self) {
        const size_t size = static_cast<size_t>(self._width) * static_cast<size_t>(self._height) * 4;
        Result<std::shared_ptr<Texture>> loaded = LoadFile(path, self._width, self._height);
        if (!loaded) {
            Log::Error("Texture: {}; the picture stays clear", loaded.Error());
            self._bytes.assign(size, 0);
            return;
        }
        Texture& drawn = *loaded.Value();
        // The size promised at creation must hold, since callers may already have used it; only an
        // exact match can hand over its buffer whole.
        if (drawn._width == self._width && drawn._height == self._height) {
            self._bytes = std::move(drawn._bytes);
            return;
        }
        Log::Warning("Texture: '{}' was drawn at {} x {} for a {} x {} picture; the overlap is kept", path,
                     drawn._width, drawn._height, self._width, self._height);
        self._bytes.assign(size, 0);
        const size_t rowBytes = static_cast<size_t>(std::min(drawn._width, self._width)) * 4;
        // Each side steps by its own row width. A 100 x 50 drawing for a 64 x 64 picture copies
        // 256 bytes from each of 50 rows and leaves the last 14 rows clear.
        for (int y = 0; y < std::min(drawn._height, self._height); ++y) {
            std::memcpy(self._bytes.data() + static_cast<size_t>(y) * self._width * 4,
                        drawn._bytes.data() + static_cast<size_t>(y) * drawn._width * 4, rowBytes);
        }
    });
}

std::shared_ptr<Texture> Texture::PaintWhenRead(int width, int height, std::function<Color(int x, int y)> painter) {
    return DrawnWhenRead(width, height, [painter = std::move(painter)](Texture& self) {
        self._bytes.assign(static_cast<size_t>(self._width) * static_cast<size_t>(self._height) * 4, 0);
        for (int y = 0; y < self._height; ++y) {
            for (int x = 0; x < self._width; ++x) {
                self.SetPixel(x, y, painter(x, y));
            }
        }
    });
}

// Starts at 1 x 1 so the full buffer is not allocated before it is needed. The paint function
// therefore finds _bytes empty and must size it to _width * _height * 4 itself.
std::shared_ptr<Texture> Texture::DrawnWhenRead(int width, int height, std::function<void(Texture&)> paint) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->_width = std::max(1, width);
    texture->_height = std::max(1, height);
    texture->_bytes.clear();
    texture->_paint = std::move(paint);
    return texture;
}

// The function is taken out of _paint before it runs, so pixel calls made while painting find
// nothing pending and do not start it again.
void Texture::PaintNow() const {
    // const only on the outside: a reader asking for the pixels is what draws them
    std::function<void(Texture&)> paint = std::exchange(_paint, nullptr);
    paint(const_cast<Texture&>(*this));
}

void Texture::AfterPixels(std::function<void(Texture&)> edit) {
    if (!_paint) {
        edit(*this);
        return;
    }
    // Repeated calls nest, so edits run in the order they were added.
    _paint = [first = std::move(_paint), then = std::move(edit)](Texture& self) {
        first(self);
        then(self);
    };
}

Color Texture::GetPixel(int x, int y) const {
    Paint();
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color::Clear();
    }
    const uint8_t* p = _bytes.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    Paint();
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    uint8_t* p = _bytes.data() + (static_cast<size_t>(y) * _width + x) * 4;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

}  // namespace engine
