/*
 * Computes the game screen's icons pixel by pixel, without image files. Each picture function
 * gives Sprite::Generate a function that turns a pixel into centred coordinates and returns the
 * colour of the first shape containing it, or clear when none does. The order of the tests is
 * therefore the order of the layers, front to back.
 */
#include "scene/ScreenSprites.hpp"

#include <cmath>
#include <numbers>

#include "framework/AssetsManager.hpp"

namespace scene {
namespace {

constexpr int SIZE = 128;

// Centred coordinates of a pixel: -1..1 across, y up.
engine::Vec2 Unit(int x, int y) {
    // The added half takes the middle of the pixel, which keeps the picture symmetric: column 0
    // gives 0.5 / 64 - 1 = -0.992 and column 127 gives 0.992. Row 0 is the top, hence the reversed
    // y.
    return {(static_cast<float>(x) + 0.5f) / (SIZE / 2.0f) - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) / (SIZE / 2.0f)};
}

bool InEllipse(engine::Vec2 p, engine::Vec2 centre, float rx, float ry) {
    const float dx = (p.x - centre.x) / rx;
    const float dy = (p.y - centre.y) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

bool InBox(engine::Vec2 p, float left, float bottom, float right, float top) {
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
}

}  // namespace

engine::Sprite RoseSprite() {
    return engine::Sprite::Generate("RoseIcon", SIZE, SIZE, [](int x, int y) {
        const engine::Vec2 p = Unit(x, y);
        const engine::Vec2 bloom{p.x, p.y - 0.22f};
        const float r = std::sqrt(bloom.x * bloom.x + bloom.y * bloom.y);
        const float angle = std::atan2(bloom.y, bloom.x);
        // The cosine makes five petals: the edge lies at 0.62 on their tips and at 0.62 * 0.72 =
        // 0.446 in the notches between them.
        if (r <= 0.62f * (0.86f + 0.14f * std::cos(5.0f * angle))) {
            // a spiral of darker folds towards the heart of the flower
            const float fold = std::fmod(angle / (2.0f * std::numbers::pi_v<float>) + r * 2.2f + 1.0f, 0.5f);
            // The added 1 keeps the argument of fmod positive for negative angles. A full turn
            // changes it by 1, two periods of 0.5, so the two spiral arms meet without a seam at
            // the angle's jump from pi to -pi.
            return fold < 0.08f ? engine::Color::FromRgb(0x8E0F2E) : engine::Color::FromRgb(0xE0274F);
        }
        // The stem ends at -0.3, just above the bloom's lowest point below its centre, 0.22 - 0.62
        // * 0.86 = -0.313, so no gap shows.
        if (InBox(p, -0.05f, -0.95f, 0.05f, -0.3f)) {
            return engine::Color::FromRgb(0x2E8B3A);
        }
        if (InEllipse(p, {0.28f, -0.62f}, 0.26f, 0.11f) || InEllipse(p, {-0.28f, -0.72f}, 0.26f, 0.11f)) {
            return engine::Color::FromRgb(0x3CA84A);
        }
        return engine::Color::Clear();
    });
}

// A pointing finger up from a rounded fist; the fingertip is the top centre of the picture.
bool InHand(engine::Vec2 p) {
    const bool finger = InBox(p, -0.16f, -0.1f, 0.16f, 0.74f) || InEllipse(p, {0.0f, 0.74f}, 0.16f, 0.16f);
    const bool fist = InEllipse(p, {0.08f, -0.38f}, 0.5f, 0.43f);
    const bool thumb = InEllipse(p, {-0.4f, -0.12f}, 0.16f, 0.3f);
    return finger || fist || thumb;
}

engine::Sprite HandSprite() {
    return engine::Sprite::Generate("TutorialHand", SIZE, SIZE, [](int x, int y) {
        const engine::Vec2 p = Unit(x, y);
        if (!InHand(p)) {
            return engine::Color::Clear();
        }
        // a dark rim, so that the white hand reads over the white buttons too
        constexpr float RIM = 0.07f;
        // A hand pixel is rim if a step of 0.07, about 4.5 pixels, leaves the shape in one of four
        // directions. The rim lies inside the outline and does not enlarge the hand.
        for (const engine::Vec2 step : {engine::Vec2{RIM, 0.0f}, engine::Vec2{-RIM, 0.0f}, engine::Vec2{0.0f, RIM},
                                        engine::Vec2{0.0f, -RIM}}) {
            if (!InHand({p.x + step.x, p.y + step.y})) {
                return engine::Color::FromRgb(0x5A2340);
            }
        }
        return InEllipse(p, {0.0f, 0.7f}, 0.09f, 0.1f) ? engine::Color::FromRgb(0xF7D6CC) : engine::Color::White();
    });
}

engine::Sprite BuildingsSprite() {
    return engine::Sprite::Generate("BuildingsIcon", SIZE, SIZE, [](int x, int y) {
        const engine::Vec2 p = Unit(x, y);
        // The windows lie within the walls and must be tested before them.
        if (InBox(p, -0.2f, -0.25f, 0.05f, 0.2f) || InBox(p, 0.35f, -0.25f, 0.55f, 0.0f)) {
            return engine::Color::FromRgb(0x6BC4F0);  // windows
        }
        if (InBox(p, -0.7f, -0.8f, 0.15f, 0.35f) || InBox(p, 0.15f, -0.8f, 0.75f, 0.15f)) {
            return engine::Color::FromRgb(0xF4A63A);
        }
        // a roof over the tall house
        if (p.y > 0.35f && p.y < 0.85f && std::fabs(p.x + 0.275f) < 0.55f * (0.85f - p.y) / 0.5f) {
            // The half width falls from 0.55 at y 0.35 to 0 at y 0.85, around the tall house's
            // middle at x -0.275.
            return engine::Color::FromRgb(0xD9423C);
        }
        return engine::Color::Clear();
    });
}

engine::Sprite CollectSprite() {
    return engine::Sprite::Generate("CollectIcon", SIZE, SIZE, [](int x, int y) {
        const engine::Vec2 p = Unit(x, y);
        if (InEllipse(p, {0.0f, -0.25f}, 0.7f, 0.62f) || InBox(p, -0.22f, 0.3f, 0.22f, 0.55f)) {
            // Testing the band only inside the sack clips its ends to the sack's curve.
            return InBox(p, -0.7f, -0.2f, 0.7f, -0.1f) ? engine::Color::FromRgb(0xE84C7D)
                                                        : engine::Color::FromRgb(0xC9974A);
        }
        if (InEllipse(p, {0.0f, 0.68f}, 0.34f, 0.16f)) {
            return engine::Color::FromRgb(0xA8783A);
        }
        return engine::Color::Clear();
    });
}

// Only the rose goes into the named table. The other pictures are had by calling their functions.
void AddScreenSprites(AssetsManager& assets) { assets.sprites.push_back({"RoseIcon", RoseSprite()}); }

}  // namespace scene
