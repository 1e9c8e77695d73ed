/*
 * Plugs into the engine's frame in two phases: platform events turns SDL's queue into input-state
 * entries and then interface events, and render draws the world, the interface snapshot and the
 * GUI pass. A null window pointer marks a headless run, which skips SDL event polling and drawing
 * while input folding, interface events and the GUI pass still run. Mouse positions are converted
 * from top-down points to bottom-up pixels on the way in. Construction registers the platform with
 * its engine, and destruction undoes that only while the engine still holds the registration.
 * Screenshots reuse the same drawing path, on an offscreen renderer when there is no window.
 */
#include "engine/platform/Platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "engine/Assert.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/input/InputState.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiPainter.hpp"
#include "engine/ui/UiSnapshot.hpp"

namespace engine {
namespace {

// Reported when there is no window, or when SDL cannot give a positive density for the display.
constexpr float DEFAULT_DPI = 160.0f;
constexpr float SHAKE_PIXELS = 6.0f;  // the picture's swing while it shakes

// The editing keys a text field hears, key repeats included; none for other keys.
std::optional<TextEditKind> ToTextEdit(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return TextEditKind::Backspace;
        case SDLK_LEFT: return TextEditKind::Left;
        case SDLK_RIGHT: return TextEditKind::Right;
        case SDLK_HOME: return TextEditKind::Home;
        case SDLK_END: return TextEditKind::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return TextEditKind::Submit;
        default: return std::nullopt;
    }
}

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9 in
// unbroken runs: SDLK_c lies 2 past SDLK_a and becomes KeyCode::A + 2. A key outside the table
// yields None, which the caller still queues.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

constexpr int ICON_PIXELS = 64;

}  // namespace

// Fails only when the window cannot be made, and does so before a Platform exists, so the engine's
// platform slot is untouched. A missing icon is no failure; the window just keeps none.
Result<std::unique_ptr<Platform>> Platform::Create(Engine& engine, const PlatformOptions& options) {
    std::unique_ptr<render::Renderer> renderer;
    if (options.headless) {
        renderer = std::make_unique<render::NullRenderer>(options.width, options.height);
    } else {
        auto window = render::SdlRenderer::CreateWindowed(options.title, options.width, options.height, options.vsync);
        if (!window) {
            return Result<std::unique_ptr<Platform>>::Failure(window.Error());
        }
        if (const std::shared_ptr<Texture> icon = Resources::LoadTexture(options.iconPath, ICON_PIXELS, ICON_PIXELS)) {
            window.Value()->SetWindowIcon(*icon);
        }
        // The window is moved out only after the icon is set, since the icon call still goes
        // through the result.
        renderer = std::move(window).Value();
    }
    return std::make_unique<Platform>(CreateKey{}, engine, options, std::move(renderer));
}

Platform::Platform(CreateKey, Engine& engine, const PlatformOptions& options,
                   std::unique_ptr<render::Renderer> renderer)
    : _engine(engine),
      _options(options),
      _fonts(std::make_unique<render::FontLibrary>()),
      _input(std::make_unique<input::InputState>()),
      _events(std::make_unique<EventSystem>()),
      _renderer(std::move(renderer)) {
    // Checked before the slot is taken, because SetPlatform below would replace an earlier
    // platform.
    ENGINE_ASSERT(_engine.GetPlatform() == nullptr, "one platform an engine");
    _engine.SetPlatform(this);
    if (!_options.headless) {
        // The cast holds because Create pairs a non-headless option with an SdlRenderer. The
        // pointer is a second view of `_renderer`, which keeps ownership.
        _window = static_cast<render::SdlRenderer*>(_renderer.get());
        SDL_StartTextInput();  // typed text of every script arrives as text events, for the focused field
    }
    // Needs `_renderer` and `_window` set, as it reads the output size from one and chooses the
    // density by the other.
    UpdateScreenSize();
    // Joining comes last, so the engine cannot run a phase on a platform that is still being set
    // up.
    _frame = _engine.Join(Module::Platform, *this);
}

Platform::~Platform() {
    if (_frame.IsJoined()) {  // else the engine went first
        _frame.Leave();
        _engine.SetPlatform(nullptr);
    }
}

// Null both without a current engine and with an engine that has no platform.
Platform* Platform::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetPlatform() : nullptr;
}

void Platform::RunPhase(Phase phase) {
    if (phase == Phase::PlatformEvents) {
        OnPlatformEvents();
    } else if (phase == Phase::Render) {
        OnRender();
    }
}

std::optional<std::string> Platform::UserDataFolder(const std::string& organisation,
                                                    const std::string& application) {
    // SDL allocates this string, so it is copied and then released with SDL_free rather than
    // delete or free.
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return std::nullopt;
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::string Platform::LastError() { return SDL_GetError(); }

void Platform::Sleep(double seconds) {
    if (seconds > 0.0) {
        // Truncates to whole milliseconds: 0.0167 seconds asks for 16. The check above keeps
        // negative values from the unsigned cast, which could not represent them.
        SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
    }
}

// Ids count up from 1 and are not reused, so an old id cannot remove a newer drawer. The stable
// sort keeps insertion order among equals: orders 0, 10, 0 given to ids 1, 2, 3 draw as 1, 3, 2.
int Platform::AddWorldDrawer(WorldDrawer drawer, int order) {
    const int id = _nextDrawerId++;
    _drawers.push_back({id, order, std::move(drawer)});
    std::stable_sort(_drawers.begin(), _drawers.end(),
                     [](const Drawer& a, const Drawer& b) { return a.order < b.order; });
    return id;
}

// An unknown or already removed id changes nothing.
void Platform::RemoveWorldDrawer(int id) {
    std::erase_if(_drawers, [id](const Drawer& d) { return d.id == id; });
}

// The order matters: window events are queued first, BeginFrame folds the queue into this frame,
// and only then can the interface read the frame's pointer events.
void Platform::OnPlatformEvents() {
    if (_window != nullptr) {
        PumpWindowEvents();
    }
    _input->BeginFrame();  // folds everything that arrived since the last frame, injected events included
    _events->Process(_input->GetFramePointerEvents());
}

void Platform::PumpWindowEvents() {
    const Vec2 pixelsPerPoint = _window->GetPixelsPerPoint();
    const auto height = static_cast<float>(_renderer->GetOutputHeight());
    // SDL counts y downwards in points, the screen upwards in pixels. With 2 pixels per point and
    // an output height of 1792, a click at (100, 50) becomes (200, 1692).
    auto toScreen = [pixelsPerPoint, height](int x, int y) {
        return Vec2{static_cast<float>(x) * pixelsPerPoint.x, height - static_cast<float>(y) * pixelsPerPoint.y};
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // Only tells the engine; the loop goes on draining the events that remain.
                _engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    // Maximizing also clears the flag, since a window can leave the minimised
                    // state that way.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        _minimised = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _focused = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _focused = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreenSize();
                        break;
                    default:
                        break;
                }
                // Runs after each window event, whichever it was; UpdatePause itself filters out
                // those that change nothing.
                UpdatePause();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 at = toScreen(event.button.x, event.button.y);
                // The left button acts as pointer 0, the same one that motion events move, so
                // press, drag and release form one gesture. Other buttons first queue the mouse
                // position, because QueueMouseButton carries none.
                if (event.button.button == SDL_BUTTON_LEFT) {
                    _input->QueuePointer(down ? PointerAction::Press : PointerAction::Release, at, 0);
                } else {
                    _input->QueueMouseMove(at);
                    const int button = event.button.button == SDL_BUTTON_RIGHT    ? 1
                                       : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                                  : -1;  // side buttons are not read
                    _input->QueueMouseButton(button, down);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                _input->QueuePointer(PointerAction::Move, toScreen(event.motion.x, event.motion.y), 0);
                break;
            case SDL_MOUSEWHEEL:
                // SDL reports a flipped wheel with its sign reversed; negating it gives both modes
                // the same direction.
                _input->QueueWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                   : event.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats are dropped for key state but kept for text edits below: holding
                // Backspace queues one key press and a stream of Backspace edits.
                if (event.key.repeat == 0) {
                    _input->QueueKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                }
                if (event.type == SDL_KEYDOWN) {
                    if (const std::optional<TextEditKind> edit = ToTextEdit(event.key.keysym.sym)) {
                        _input->QueueTextEdit(TextEdit{*edit, {}});
                    }
                }
                break;
            case SDL_TEXTINPUT:
                // The text is copied into a string because the next poll overwrites the event.
                _input->QueueTextEdit(TextEdit{TextEditKind::Insert, std::string(event.text.text)});
                break;
            default:
                break;
        }
    }
}

// Paused while minimised or unfocused, so a restored window without focus stays paused. It
// compares with the engine's own flag and calls SetPaused only on a difference.
void Platform::UpdatePause() {
    const bool paused = _minimised || !_focused;
    if (paused != _engine.IsPaused()) {
        _engine.SetPaused(paused);
    }
}

void Platform::UpdateScreenSize() {
    float dpi = DEFAULT_DPI;
    if (_window != nullptr) {
        float diagonal = 0.0f;
        // SDL returns 0 on success. Display 0 is asked, and the horizontal and vertical densities
        // are passed as null because only the diagonal one is used.
        if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f) {
            dpi = diagonal;
        }
    }
    Screen::Set(_renderer->GetOutputWidth(), _renderer->GetOutputHeight(), dpi);
}

void Platform::OnRender() {
    const bool draws = _renderer->DrawsAnything();
    if (draws) {
        DrawFrame(*_renderer);
    }
    // Runs headless too. With a window it must sit between DrawFrame and Present, so that whatever
    // it draws lands on top of the frame before it is shown.
    _engine.RunGuiPass();
    if (draws) {
        _renderer->Present();
    }
}

// A zero or negative duration sets the end to now, and as the shaking test is a strict less-than,
// that stops a running shake at once.
void Platform::ShakePicture(float seconds) { _shakeUntil = Time::unscaledTime() + std::max(0.0f, seconds); }

bool Platform::IsPictureShaking() const { return Time::unscaledTime() < _shakeUntil; }

void Platform::DrawFrame(render::Renderer& renderer) {
    const camera::Camera* main = camera::Camera::Main();
    renderer.BeginFrame(main != nullptr ? main->backgroundColor : _options.clearColor);
    if (IsPictureShaking()) {
        // a quick side-to-side jitter of a few pixels, as a phone buzzing on a table looks
        const auto t = static_cast<float>(Time::unscaledTime());
        // Swings up to 6 pixels sideways and 3 vertically, rounded to whole pixels. The two rates
        // differ, so the picture does not slide along one straight line.
        renderer.SetPictureOffset({std::round(SHAKE_PIXELS * std::sin(t * 90.0f)),
                                   std::round(SHAKE_PIXELS * 0.5f * std::sin(t * 67.0f))});
    }
    // Iterating the copy keeps the loop valid while `_drawers` changes. A drawer removed during
    // the frame may still draw in it, and one added starts with the next DrawFrame.
    const std::vector<Drawer> drawers = _drawers;  // a drawer may add or remove drawers
    for (const Drawer& drawer : drawers) {
        // One failing drawer is logged and the rest of the frame goes on. Exceptions not derived
        // from std::exception pass through.
        try {
            drawer.draw(renderer);
        } catch (const std::exception& e) {
            Log::Error("Platform: world drawer {} failed: {}", drawer.id, e.what());
        }
    }
    // Fitted to the renderer passed in, not to `_renderer`, so an offscreen target gets a layout
    // for its own size.
    const auto scaling = ui::CanvasScaling::Fit(static_cast<float>(renderer.GetOutputWidth()),
                                                static_cast<float>(renderer.GetOutputHeight()));
    ui::UiPainter painter(renderer, scaling);
    painter.DrawSnapshot(ui::UiSnapshot::Capture());
    renderer.SetPictureOffset({});  // a screenshot or the next frame starts from a still picture
}

// Draws a fresh frame instead of reading the last one, and neither runs the GUI pass nor presents.
bool Platform::SaveScreenshot(const std::string& path) {
    bool saved = false;
    if (_renderer->DrawsAnything()) {
        DrawFrame(*_renderer);
        saved = _renderer->SaveScreenshot(path);
    } else {
        auto offscreen = render::SdlRenderer::CreateOffscreen(Screen::width(), Screen::height());
        if (!offscreen) {
            Log::Error("Platform: no screenshot: {}", offscreen.Error());
            return false;
        }
        // The target belongs to `offscreen`, which ends with this block, so drawing and saving
        // both happen inside it.
        render::SdlRenderer& target = *offscreen.Value();
        DrawFrame(target);
        saved = target.SaveScreenshot(path);
    }
    if (saved) {
        Log::Info("Platform: screenshot {}x{} written to '{}'", Screen::width(), Screen::height(), path);
    }
    return saved;
}

}  // namespace engine
