#pragma once

namespace engine {

// The size of the game's screen in pixels; the app sets it from its window (or the headless target).
class Screen {
public:
    // The resolution the interface is laid out in (canvas units): a portrait phone, also the size until set.
    static constexpr float REFERENCE_WIDTH = 1242.0f;
    static constexpr float REFERENCE_HEIGHT = 2688.0f;

    static int width() { return Size().width; }
    static int height() { return Size().height; }
    static float dpi() { return Size().dpi; }
    static void Set(int widthPixels, int heightPixels, float dotsPerInch = 160.0f) {
        Size() = {widthPixels, heightPixels, dotsPerInch};
    }

private:
    struct Dimensions {
        int width = static_cast<int>(REFERENCE_WIDTH);
        int height = static_cast<int>(REFERENCE_HEIGHT);
        float dpi = 160.0f;
    };
    static Dimensions& Size() {
        static Dimensions size;
        return size;
    }
};

}  // namespace engine
