#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Result.hpp"
#include "engine/render/Renderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::render {

// SDL2's 2D renderer, on a window or on an offscreen software surface (no video driver needed: screenshots
// of headless runs). Textures are uploaded when first drawn and again when their version changes.
class SdlRenderer final : public Renderer {
    struct CreateKey {  // only the Create functions construct one
        explicit CreateKey() = default;
    };

public:
    explicit SdlRenderer(CreateKey) {}
    [[nodiscard]] static Result<std::unique_ptr<SdlRenderer>> CreateWindowed(const std::string& title, int width,
                                                                             int height, bool vsync);
    [[nodiscard]] static Result<std::unique_ptr<SdlRenderer>> CreateOffscreen(int width, int height);

    void SetWindowIcon(const Texture& icon);  // the picture the desktop shows for the window; none offscreen
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool DrawsAnything() const override { return true; }
    int GetOutputWidth() const override;
    int GetOutputHeight() const override;
    void BeginFrame(Color clearColor) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void Present() override;
    void SetPictureOffset(Vec2 pixels) override;
    bool SaveScreenshot(const std::string& path) override;

    uint32_t GetWindowId() const;  // 0 offscreen
    bool HasVsync() const { return _vsync; }
    // Window points to output pixels (they differ on high-density screens).
    Vec2 GetPixelsPerPoint() const;

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        uint64_t lastFrame = 0;
    };
    static constexpr uint64_t UNUSED_FRAMES_BEFORE_RELEASE = 120;

    SDL_Texture* Prepare(const Texture& texture);
    void ReleaseUnused();

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // the offscreen target
    SDL_Renderer* _renderer = nullptr;
    bool _videoInitialised = false;
    bool _vsync = false;
    uint64_t _frame = 0;
    std::unordered_map<uint64_t, Upload> _uploads;  // by texture id; only looked up, never walked in order
};

}  // namespace engine::render
