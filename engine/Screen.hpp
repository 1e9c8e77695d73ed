#pragma once

namespace engine {

// The size of the game's screen in pixels; the app sets it from its window (or the headless target).
class Screen {
public:
    static int width() { return Size().width; }
    static int height() { return Size().height; }
    static float dpi() { return Size().dpi; }
    static void Set(int widthPixels, int heightPixels, float dotsPerInch = 160.0f) {
        Size() = {widthPixels, heightPixels, dotsPerInch};
    }

private:
    struct Dimensions {
        int width = 1242;
        int height = 2688;
        float dpi = 160.0f;
    };
    static Dimensions& Size() {
        static Dimensions size;
        return size;
    }
};

}  // namespace engine
