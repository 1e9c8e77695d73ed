#pragma once

namespace engine {

// The size of the game's screen in pixels; the platform sets it from its window (or the headless target).
// It belongs to the current engine; without one it reads as the reference screen.
class Screen {
public:
    // The resolution the interface is laid out in (canvas units): a portrait phone, also the size until set.
    static constexpr float REFERENCE_WIDTH = 1242.0f;
    static constexpr float REFERENCE_HEIGHT = 2688.0f;

    static int width();
    static int height();
    static float dpi();
    static void Set(int widthPixels, int heightPixels, float dotsPerInch = 160.0f);
};

}  // namespace engine
