#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Result.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareGeometry.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine::render {

// SDL2's 2D renderer, on a window or on an offscreen software surface (no video driver needed: screenshots
// of headless runs). Textures are uploaded when first drawn and again when their version changes. Drawing in
// software, the triangles are drawn by SoftwareGeometry with the pixels SDL would give them, and a frame that begins
// with the same draws as the one before has that beginning put back as one picture.
class SdlRenderer final : public Renderer {
    struct CreateKey {  // only the Create functions construct one
        explicit CreateKey() = default;
    };

public:
    explicit SdlRenderer(CreateKey);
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
        std::vector<uint8_t> pixels;  // drawing in software: what was uploaded, as our own drawing reads it
        std::vector<TexelRun> runs;   // and where its rows are not clear
        TexelSamples samples;         // and what its triangles drawn much smaller read
    };
    struct Draw {
        SDL_Texture* texture;
        PicturePixels picture;
        std::vector<SDL_Vertex> corners;
        std::vector<int> indices;
    };
    // A frame's draws as bytes, to tell whether a frame begins as another did.
    class DrawLog {
    public:
        void Append(std::span<const std::byte> a, std::span<const std::byte> b = {}, std::span<const std::byte> c = {});
        // Whether the newest draw is also other's at the same place; callers ask after every draw, so a true
        // answer each time means this log begins as other does.
        bool NewestMatches(const DrawLog& other) const;
        void Truncate(size_t draws);
        void Clear();
        size_t Count() const { return _ends.size(); }

    private:
        std::vector<std::byte> _bytes;
        std::vector<size_t> _ends;  // where each draw's bytes end
    };
    static constexpr uint64_t UNUSED_FRAMES_BEFORE_RELEASE = 120;

    Upload* Prepare(const Texture& texture);
    void Submit(const Draw& draw);
    SDL_Surface* Target() const;
    void Clear();  // the whole target in the draw colour
    void Replay();
    void PutBackPicture();
    void KeepPicture(size_t draws);
    void Settle();
    void ReleaseUnused();

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // the offscreen target
    SDL_Renderer* _renderer = nullptr;
    bool _videoInitialised = false;
    bool _vsync = false;
    bool _software = false;
    // Drawing in software, the frame's first draws (the ground and the road while the view stays) are often
    // last frame's: what they drew is kept as a picture and put back instead. While a frame still begins as the
    // picture did, its draws are held, and drawn after all when it turns out otherwise.
    SDL_Texture* _picture = nullptr;
    DrawLog _pictureLog;
    DrawLog _log;
    DrawLog _lastLog;
    std::vector<Draw> _frameDraws;
    bool _deferring = false;
    bool _followingLast = false;  // every draw so far was also last frame's: where to keep a picture
    bool _replaced = false;       // the picture was put back this frame
    uint64_t _frame = 0;
    std::unordered_map<uint64_t, Upload> _uploads;  // by texture id; only looked up, never walked in order
};

}  // namespace engine::render
