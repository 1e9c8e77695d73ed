#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FrameModule.hpp"
#include "engine/Math.hpp"
#include "engine/Result.hpp"

namespace engine {

class Engine;
class EventSystem;

namespace input {
class InputState;
}
namespace render {
class FontLibrary;
class Renderer;
class SdlRenderer;
}  // namespace render

// Draws the world before the interface; the road, the hearts and the camera plug their drawing in here.
using WorldDrawer = std::function<void(render::Renderer& renderer)>;

struct PlatformOptions {
    bool headless = true;
    int width = 414;   // window size in points; headless, the screen size in pixels
    int height = 896;  // portrait, phone-like
    std::string title = "heartlaps";
    std::string iconPath = "Sprites/Interface/WindowIcon.svg";  // content path of the window's icon
    bool vsync = true;
    Color clearColor = Color::FromRgb(0x1B1424);
};

// The engine's window on the machine: input from the window (or from tests), interface events, fonts and the
// frame's drawing, in the engine's platform slot (platform-events and render phases). Headless it opens no
// window and draws nothing, but fonts, layout and hit testing work the same; a screenshot is then drawn
// offscreen. It is its engine's platform while it lives.
class Platform : private FrameModule {
    struct CreateKey {  // only Create constructs one
        explicit CreateKey() = default;
    };

public:
    [[nodiscard]] static Result<std::unique_ptr<Platform>> Create(Engine& engine, const PlatformOptions& options);
    Platform(CreateKey, Engine& engine, const PlatformOptions& options, std::unique_ptr<render::Renderer> renderer);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform* TryCurrent();  // the current engine's
    // The host's data folder for this application (made by the host when missing); none when the host has
    // none, and LastError() says why.
    [[nodiscard]] static std::optional<std::string> UserDataFolder(const std::string& organisation,
                                                                   const std::string& application);
    static std::string LastError();  // the window layer's last error text
    // Gives the processor back for `seconds`: a windowed loop without vsync keeps to its frame rate.
    static void Sleep(double seconds);

    bool IsHeadless() const { return _options.headless; }
    render::Renderer& GetRenderer() { return *_renderer; }
    render::FontLibrary& GetFonts() { return *_fonts; }
    input::InputState& GetInput() { return *_input; }
    EventSystem& GetEventSystem() { return *_events; }

    int AddWorldDrawer(WorldDrawer drawer, int order = 0);  // lower orders draw first
    void RemoveWorldDrawer(int id);
    void SetClearColor(Color color) { _options.clearColor = color; }

    // Shakes the drawn picture inside the window for `seconds` of real time (the desktop's stand-in for a
    // vibration); a new shake replaces one that runs.
    void ShakePicture(float seconds);
    bool IsPictureShaking() const;

    // Draws the current state of the scene and writes it as a PNG of the screen's size.
    bool SaveScreenshot(const std::string& path);

private:
    struct Drawer {
        int id;
        int order;
        WorldDrawer draw;
    };

    void RunPhase(Phase phase) override;
    void OnPlatformEvents();
    void PumpWindowEvents();
    void OnRender();
    void DrawFrame(render::Renderer& renderer);
    void UpdatePause();
    void UpdateScreenSize();

    Engine& _engine;
    PlatformOptions _options;
    std::unique_ptr<render::FontLibrary> _fonts;
    std::unique_ptr<input::InputState> _input;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<render::Renderer> _renderer;
    render::SdlRenderer* _window = nullptr;  // the renderer, when it draws to a window
    std::vector<Drawer> _drawers;
    int _nextDrawerId = 1;
    ModuleRegistration _frame;
    bool _minimised = false;
    bool _focused = true;
    double _shakeUntil = 0.0;  // real time
};

}  // namespace engine
