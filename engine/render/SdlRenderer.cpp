/*
 * Draws frames through SDL and, when that draws in software, avoids redrawing a beginning that has
 * not changed. BeginFrame opens a log with the output size and clear colour, DrawGeometry adds
 * each draw, and comparing it with the kept picture's log decides whether a draw is held or goes
 * to Submit. Held draws end in PutBackPicture when the whole beginning matched, otherwise in
 * Replay. KeepPicture makes the picture from a beginning that two frames in a row share. Present
 * and SaveScreenshot call Settle first, so nothing is still held when the frame is read or shown.
 */
#include "engine/render/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Log.hpp"
#include "engine/WholeFile.hpp"
#include "engine/render/Texture.hpp"

namespace engine::render {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the cast within a
// byte's range.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Joins the spans into one entry and notes where it ends. The clear is 12 + 4 = 16 bytes and a
// lone triangle 24 + 60 + 12 = 96, so _ends reads 16, 112.
void SdlRenderer::DrawLog::Append(std::span<const std::byte> a, std::span<const std::byte> b,
                                  std::span<const std::byte> c) {
    _bytes.insert(_bytes.end(), a.begin(), a.end());
    _bytes.insert(_bytes.end(), b.begin(), b.end());
    _bytes.insert(_bytes.end(), c.begin(), c.end());
    _ends.push_back(_bytes.size());
}

// Compares one entry, so following a frame costs a single pass over its bytes. The entry has to
// begin and end at the same place in both logs; an empty log, or one longer than the other, does
// not match.
bool SdlRenderer::DrawLog::NewestMatches(const DrawLog& other) const {
    const size_t n = _ends.size();
    if (n == 0 || n > other._ends.size()) {
        return false;
    }
    const size_t begin = n > 1 ? _ends[n - 2] : 0;
    const size_t end = _ends[n - 1];
    const size_t otherBegin = n > 1 ? other._ends[n - 2] : 0;
    return otherBegin == begin && other._ends[n - 1] == end &&
           std::equal(_bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                      _bytes.begin() + static_cast<std::ptrdiff_t>(end),
                      other._bytes.begin() + static_cast<std::ptrdiff_t>(begin));
}

void SdlRenderer::DrawLog::Truncate(size_t draws) {
    _ends.resize(std::min(draws, _ends.size()));
    _bytes.resize(_ends.empty() ? 0 : _ends.back());
}

void SdlRenderer::DrawLog::Clear() {
    _bytes.clear();
    _ends.clear();
}

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::CreateWindowed(const std::string& title, int width, int height,
                                                                 bool vsync) {
    using R = Result<std::unique_ptr<SdlRenderer>>;
    auto self = std::make_unique<SdlRenderer>(CreateKey{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return R::Failure(fmt::format("cannot start the video system: {}", SDL_GetError()));
    }
    self->_videoInitialised = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    self->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (self->_window == nullptr) {
        return R::Failure(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    self->_renderer = SDL_CreateRenderer(self->_window, -1, flags);
    if (self->_renderer == nullptr) {
        Log::Warning("Renderer: no accelerated renderer ({}), drawing in software", SDL_GetError());
        self->_renderer = SDL_CreateRenderer(self->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (self->_renderer == nullptr) {
        return R::Failure(fmt::format("cannot create a renderer: {}", SDL_GetError()));
    }
    SDL_RendererInfo info{};
    // The flags asked for are a wish; what SDL granted is read back. If the query fails, _software
    // stays false and SDL draws everything.
    if (SDL_GetRendererInfo(self->_renderer, &info) == 0) {
        self->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        self->_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Log::Info("Renderer: {} on a {}x{} window{}", info.name, width, height, self->_vsync ? ", vsync" : "");
    }
    SDL_SetRenderDrawBlendMode(self->_renderer, SDL_BLENDMODE_BLEND);
    return self;
}

void SdlRenderer::SetWindowIcon(const Texture& icon) {
    if (_window == nullptr) {
        return;
    }
    std::vector<uint8_t> pixels = icon.GetBytes();  // the surface borrows them for the call; SDL keeps a copy
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.GetWidth(), icon.GetHeight(), 32,
                                                              icon.GetWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning("Renderer: no window icon ({})", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::CreateOffscreen(int width, int height) {
    using R = Result<std::unique_ptr<SdlRenderer>>;
    auto self = std::make_unique<SdlRenderer>(CreateKey{});
    self->_surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (self->_surface == nullptr) {
        return R::Failure(fmt::format("cannot make a {}x{} offscreen image: {}", width, height, SDL_GetError()));
    }
    self->_renderer = SDL_CreateSoftwareRenderer(self->_surface);
    if (self->_renderer == nullptr) {
        return R::Failure(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    }
    self->_software = true;
    SDL_SetRenderDrawBlendMode(self->_renderer, SDL_BLENDMODE_BLEND);
    return self;
}

SdlRenderer::SdlRenderer(CreateKey) {}

// Textures go before the renderer that owns them, the renderer before its surface or window, the
// video system last. The null checks matter because a failed Create function destroys a half-built
// object through here.
SdlRenderer::~SdlRenderer() {
    if (_picture != nullptr) {
        SDL_DestroyTexture(_picture);
    }
    for (auto& [id, upload] : _uploads) {
        SDL_DestroyTexture(upload.texture);
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_videoInitialised) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int SdlRenderer::GetOutputWidth() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::GetOutputHeight() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderer::BeginFrame(Color clearColor) {
    ++_frame;
    SDL_SetRenderDrawColor(_renderer, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), 255);
    if (!_software) {
        SDL_RenderClear(_renderer);
        return;
    }
    std::swap(_lastLog, _log);
    _log.Clear();
    _frameDraws.clear();
    const int size[3] = {GetOutputWidth(), GetOutputHeight(), 0};
    const SDL_Color clear{ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), 255};
    // Size and clear colour form the first entry, so a resized output or another background fails
    // the first comparison, and Count is one more than the number of draws.
    _log.Append(std::as_bytes(std::span(size)), std::as_bytes(std::span(&clear, 1)));
    _replaced = false;
    _followingLast = _log.NewestMatches(_lastLog);
    _deferring = _log.NewestMatches(_pictureLog);
    // While deferring, the clear waits too: Replay does it later, or the picture covers it.
    if (!_deferring) {
        Clear();
    }
}

void SdlRenderer::SetPictureOffset(Vec2 pixels) {
    if (pixels.x == 0.0f && pixels.y == 0.0f) {
        SDL_RenderSetViewport(_renderer, nullptr);
        return;
    }
    const SDL_Rect viewport{static_cast<int>(pixels.x), static_cast<int>(pixels.y), GetOutputWidth(),
                            GetOutputHeight()};
    SDL_RenderSetViewport(_renderer, &viewport);
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    for (const int index : indices) {
        // One bad index drops the whole call before it is logged, since SoftwareGeometry reads
        // corners by these indices without checking them.
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            Log::Error("Renderer: vertex index {} outside {} vertices, geometry skipped", index, vertices.size());
            return;
        }
    }
    // Done even for a draw that will be held or replaced, as it marks the texture as used this
    // frame and keeps ReleaseUnused from destroying it.
    Upload* upload = texture != nullptr ? Prepare(*texture) : nullptr;
    if (texture != nullptr && upload == nullptr) {
        return;
    }
    const auto height = static_cast<float>(GetOutputHeight());
    Draw draw{upload != nullptr ? upload->texture : nullptr, {}, {}, {indices.begin(), indices.end()}};
    // The pixels are there only when drawing in software. The draw borrows pointers to them, which
    // stay good while it is held because Prepare settles held draws before it changes an upload.
    if (upload != nullptr && upload->pixels.size() == static_cast<size_t>(texture->GetWidth()) *
                                                          static_cast<size_t>(texture->GetHeight()) * 4) {
        draw.picture = {upload->pixels.data(), texture->GetWidth(), texture->GetHeight(),
                        upload->runs.empty() ? nullptr : upload->runs.data(), &upload->samples};
    }
    draw.corners.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        // y is turned over, as SDL counts it from the top: 150 in an output 600 high becomes 450.
        draw.corners.push_back({{v.position.x, height - v.position.y},
                                {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                                {v.uv.x, v.uv.y}});
    }
    if (!_software) {
        Submit(draw);
        return;
    }
    // The leading 1 or 0 tells a draw without a texture from one with texture id 0; the version
    // makes a draw differ once its texture has changed.
    const uint64_t source[3] = {texture != nullptr ? 1u : 0u, texture != nullptr ? texture->GetId() : 0,
                                texture != nullptr ? texture->GetVersion() : 0};
    const size_t before = _log.Count();
    _log.Append(std::as_bytes(std::span(source)), std::as_bytes(std::span(draw.corners)),
                std::as_bytes(std::span(draw.indices)));
    const bool diverged = _followingLast && !_log.NewestMatches(_lastLog);
    _followingLast = _followingLast && !diverged;
    if (_deferring) {
        // With a picture log of 5 entries, the clear and four draws, the first three draws are
        // held and the fourth puts the picture back. The fifth goes straight to Submit.
        if (_log.NewestMatches(_pictureLog)) {
            _frameDraws.push_back(std::move(draw));
            if (_log.Count() == _pictureLog.Count()) {
                PutBackPicture();
            }
            return;
        }
        Replay();
    }
    // The target now holds the entries this frame shares with the last one, so it is kept before
    // Submit adds the draw that differs. With before at 1 there is just the clear, and no picture
    // is made.
    if (diverged && !_replaced && before > 1) {
        KeepPicture(before);
    }
    Submit(draw);
}

void SdlRenderer::Submit(const Draw& draw) {
    const auto bySdl = [this, &draw](std::span<const int> indices) {
        SDL_RenderGeometry(_renderer, draw.texture, draw.corners.data(), static_cast<int>(draw.corners.size()),
                           indices.data(), static_cast<int>(indices.size()));
    };
    const bool readable = draw.texture == nullptr || draw.picture.bytes != nullptr;
    // Asked for at each draw, because a window's surface becomes invalid when the window is
    // resized. Without geometry, on an accelerated renderer, for unreadable pixels or an
    // unsupported target, SDL draws the whole call.
    const std::optional<SoftwareGeometry> geometry =
        _software && readable ? SoftwareGeometry::For(Target()) : std::nullopt;
    if (!geometry) {
        bySdl(draw.indices);
        return;
    }
    // SDL's own drawing goes first wherever it is asked for, so the pixels land in the order they were drawn
    SDL_RenderFlush(_renderer);
    geometry->Draw(draw.texture != nullptr ? &draw.picture : nullptr, draw.corners, draw.indices,
                   [this, &bySdl](std::span<const int> indices) {
                       bySdl(indices);
                       SDL_RenderFlush(_renderer);
                   });
}

SDL_Surface* SdlRenderer::Target() const {
    return _window != nullptr ? SDL_GetWindowSurface(_window) : _surface;
}

void SdlRenderer::Clear() {
    const std::optional<SoftwareGeometry> geometry = _software ? SoftwareGeometry::For(Target()) : std::nullopt;
    if (!geometry) {
        SDL_RenderClear(_renderer);
        return;
    }
    SDL_RenderFlush(_renderer);  // what SDL still holds is drawn first
    SDL_Color color{};
    SDL_GetRenderDrawColor(_renderer, &color.r, &color.g, &color.b, &color.a);
    geometry->Clear(color);
}

// Gives the target what it would hold without deferring: the clear, in the draw colour BeginFrame
// left in the renderer, then the held draws in their order.
void SdlRenderer::Replay() {
    _deferring = false;
    Clear();
    for (const Draw& held : _frameDraws) {
        Submit(held);
    }
    _frameDraws.clear();
}

// The held draws are dropped undrawn, since the picture contains them. No clear is needed, as the
// copy covers the whole output without blending. _picture is there because _pictureLog has entries
// only after KeepPicture succeeded.
void SdlRenderer::PutBackPicture() {
    _deferring = false;
    _frameDraws.clear();
    _replaced = true;
    SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
}

// Each failure empties _pictureLog, so that no later frame matches a picture that was not read in
// full.
void SdlRenderer::KeepPicture(size_t draws) {
    const int w = GetOutputWidth();
    const int h = GetOutputHeight();
    if (_picture != nullptr) {
        int pw = 0;
        int ph = 0;
        SDL_QueryTexture(_picture, nullptr, nullptr, &pw, &ph);
        if (pw != w || ph != h) {
            SDL_DestroyTexture(_picture);
            _picture = nullptr;
        }
    }
    const Uint32 format = _window != nullptr ? SDL_GetWindowPixelFormat(_window) : _surface->format->format;
    if (_picture == nullptr) {
        _picture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (_picture == nullptr) {
            _pictureLog.Clear();
            return;
        }
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_picture, nullptr, &pixels, &pitch) != 0) {
        _pictureLog.Clear();
        return;
    }
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, format, pixels, pitch) == 0;
    SDL_UnlockTexture(_picture);
    if (!read) {
        _pictureLog.Clear();
        return;
    }
    // After a divergence _log already holds the draw that differs: 5 entries where 4 are shared.
    // The cut leaves the 4 that the pixels show.
    _pictureLog = _log;
    _pictureLog.Truncate(draws);
}

// Needed when a frame stops short: if the picture stands for 5 entries and the frame has 3, it is
// never put back and the held draws must be drawn.
void SdlRenderer::Settle() {
    if (_deferring) {
        Replay();
    }
}

void SdlRenderer::Present() {
    Settle();
    // Without a divergence DrawGeometry kept nothing, so a frame equal to the last is kept whole
    // here, before presenting, after which SDL no longer guarantees the back buffer's contents.
    if (_followingLast && !_replaced && _log.Count() > 1 && _log.Count() == _lastLog.Count()) {
        KeepPicture(_log.Count());  // the same frame again: a still screen
    }
    SDL_RenderPresent(_renderer);
    ReleaseUnused();
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    Settle();
    const int w = GetOutputWidth();
    const int h = GetOutputHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) {
        Log::Error("Renderer: no memory for a {}x{} screenshot: {}", w, h, SDL_GetError());
        return false;
    }
    bool saved = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // The PNG is written to a temporary file and handed to ReplaceWithTemporary once complete. A
    // failed write removes it, with an error code so that a failed removal does not throw.
    if (!saved) {
        Log::Error("Renderer: cannot read the frame back: {}", SDL_GetError());
    } else if (const std::filesystem::path temporary = TemporaryPathFor(path);
               IMG_SavePNG(shot, temporary.c_str()) != 0) {
        Log::Error("Renderer: cannot write the screenshot '{}': {}", path, IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        saved = false;
    } else {
        saved = ReplaceWithTemporary(temporary, path);
    }
    SDL_FreeSurface(shot);
    return saved;
}

uint32_t SdlRenderer::GetWindowId() const {
    return _window != nullptr ? SDL_GetWindowID(_window) : 0;
}

Vec2 SdlRenderer::GetPixelsPerPoint() const {
    if (_window == nullptr) {
        return {1.0f, 1.0f};
    }
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(_window, &points, &pointsHigh);
    // A window without a size would mean dividing by zero. Otherwise 1600 pixels over 800 points
    // give 2.0.
    if (points <= 0 || pointsHigh <= 0) {
        return {1.0f, 1.0f};
    }
    return {static_cast<float>(GetOutputWidth()) / static_cast<float>(points),
            static_cast<float>(GetOutputHeight()) / static_cast<float>(pointsHigh)};
}

SdlRenderer::Upload* SdlRenderer::Prepare(const Texture& texture) {
    // The lookup adds an empty entry for a new id. It is erased again if no SDL texture can be
    // made, so the entries that stay have one and can be destroyed unchecked.
    Upload& upload = _uploads[texture.GetId()];
    upload.lastFrame = _frame;
    if (upload.texture != nullptr && upload.version == texture.GetVersion()) {
        return &upload;
    }
    if (upload.texture != nullptr) {
        Settle();  // held draws are drawn with the pixels from before this upload
    } else {
        upload.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.GetWidth(), texture.GetHeight());
        if (upload.texture == nullptr) {
            Log::Error("Renderer: cannot upload a {}x{} texture: {}", texture.GetWidth(), texture.GetHeight(),
                       SDL_GetError());
            _uploads.erase(texture.GetId());
            return nullptr;
        }
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(upload.texture, nullptr, texture.GetBytes().data(), texture.GetWidth() * 4);
    if (_software) {
        upload.pixels.assign(texture.GetBytes().begin(), texture.GetBytes().end());
        upload.runs = SoftwareGeometry::FindRuns(upload.pixels, texture.GetWidth(), texture.GetHeight());
        upload.samples.Clear();
    }
    upload.version = texture.GetVersion();
    return &upload;
}

void SdlRenderer::ReleaseUnused() {
    for (auto it = _uploads.begin(); it != _uploads.end();) {
        Upload& upload = it->second;
        // A texture last drawn in frame 10 is kept through frame 130 and destroyed when frame 131
        // is presented. Drawn again, it is uploaded anew.
        if (upload.lastFrame + UNUSED_FRAMES_BEFORE_RELEASE >= _frame) {
            if (!upload.samples.IsEmpty()) {
                upload.samples.EndFrame();
            }
            ++it;
            continue;
        }
        SDL_DestroyTexture(upload.texture);
        it = _uploads.erase(it);
    }
}

}  // namespace engine::render
