/*
 * Paints the girls' portraits and the emotes from formulas, so no image files are needed for them.
 * A paint function answers for a single point of a unit square by stacking colours in a Layers
 * value, and Draw averages such points into the pixels of a sprite. LookOf derives a portrait's
 * features from the girl's number, while an emote reads its row of the mood table. Each set is
 * drawn as a whole on first use and then kept for the life of the process, shared by the single
 * lookups and by AddRoadSprites.
 */
#include "scene/RoadSprites.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "framework/AssetsManager.hpp"

namespace scene {
namespace {

// The cost grows with the square of both numbers: a portrait takes 72 x 72 x 4 = 20,736 calls of
// its paint function, an emote 64 x 64 x 9 = 36,864.
constexpr int PORTRAIT_PIXELS = 72;
constexpr int PORTRAIT_SAMPLES = 2;  // per pixel and axis: thirty portraits are drawn at start-up
constexpr int EMOTE_PIXELS = 64;
constexpr int EMOTE_SAMPLES = 3;

using engine::Color;

// Shapes in a unit square, y down.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Scales each axis by its radius, so the test becomes one for a unit circle. Neither radius
    // may be 0.
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

bool InCircle(float x, float y, float cx, float cy, float r) {
    return InEllipse(x, y, cx, cy, r, r);
}

// The width is counted to each side of the radius, so the band is twice as thick: r = 0.485 with
// width 0.015 covers 0.47 to 0.5.
bool InRing(float x, float y, float cx, float cy, float r, float width) {
    const float d = std::hypot(x - cx, y - cy);
    return d >= r - width && d <= r + width;
}

// A band along the lower (smile) or upper (happy eye) half of a circle.
bool InArc(float x, float y, float cx, float cy, float r, float width, bool lower) {
    return InRing(x, y, cx, cy, r, width) && (lower ? y > cy : y < cy);
}

bool InHeart(float x, float y, float cx, float cy, float size) {
    const float u = (x - cx) / size * 1.3f;
    const float v = -(y - cy) / size * 1.3f + 0.15f;
    const float a = u * u + v * v - 1.0f;
    return a * a * a - u * u * v * v * v <= 0.0f;
}

Color Hsv(float h, float s, float v) {
    // Wraps any hue into one turn, so callers may add offsets freely: 1.3 becomes 0.3 and -0.25
    // becomes 0.75.
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    const float x = c * (1.0f - std::abs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Picks the sixth of the colour wheel. For h = 0.5, hp is 3 and x equals c, so green and blue
    // are both full: cyan. The remainder catches an hp that rounding has brought to exactly 6.
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    // Lifts the three channels equally so that the largest one ends at v.
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Paints layer by layer, front over back, at one point.
struct Layers {
    // The running result is premultiplied, while the colours passed to Over are straight. An
    // opaque layer replaces what is below it, and white at alpha 0.5 on an empty point gives 0.5
    // in all four channels.
    Color out = Color::Clear();
    void Over(Color c, float alpha = 1.0f) {
        const float a = c.a * alpha;
        out = {c.r * a + out.r * (1.0f - a), c.g * a + out.g * (1.0f - a), c.b * a + out.b * (1.0f - a),
               a + out.a * (1.0f - a)};  // premultiplied
    }
};

// Averages `samples` x `samples` points per pixel so the edges are soft; `paint` gives a premultiplied colour.
engine::Sprite Draw(std::string name, int size, int samples, const std::function<Color(float x, float y)>& paint) {
    // The paint function is captured by reference, so Generate has to finish calling it before
    // Draw returns. The sample count must be at least 1, or the average would divide by zero.
    return engine::Sprite::Generate(std::move(name), size, size, [size, samples, &paint](int px, int py) {
        const auto n = static_cast<float>(samples);
        const auto extent = static_cast<float>(size);
        Color sum = Color::Clear();
        for (int sy = 0; sy < samples; ++sy) {
            for (int sx = 0; sx < samples; ++sx) {
                // Samples sit in the middle of their cells: with 2 per axis, pixel 0 of 72 is read
                // at 0.25 / 72 and 0.75 / 72.
                const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / n) / extent;
                const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / n) / extent;
                const Color c = paint(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            }
        }
        const float N = n * n;
        const float a = sum.a / N;
        // An empty pixel has no colour to recover, and dividing by its alpha would fail.
        if (a <= 0.0f) {
            return Color::Clear();
        }
        // Dividing by alpha keeps edges from darkening: one opaque red sample among three empty
        // ones gives full red at alpha 0.25, not a dark red.
        return Color{sum.r / N / a, sum.g / N / a, sum.b / N / a, a};  // back to straight alpha
    });
}

// ---- portraits ----

enum class Hair { Long, Bob, Bun, TwinTails, Ponytail, Curly };
// LookOf casts remainders to both enums, modulo 6 for the hair and modulo 5 for this one. A new
// value is not picked until that divisor grows, and reordering the values changes existing girls.
enum class Accessory { None, Bow, Flower, Glasses, Earrings };

// LookOf indexes the four palettes modulo their size, so adding or removing a colour gives many
// girls a different one.
constexpr std::array<Color, 6> SKINS = {Color{1.0f, 0.87f, 0.77f, 1.0f},  Color{0.98f, 0.80f, 0.67f, 1.0f},
                                        Color{0.88f, 0.68f, 0.52f, 1.0f}, Color{0.74f, 0.53f, 0.38f, 1.0f},
                                        Color{0.56f, 0.39f, 0.28f, 1.0f}, Color{1.0f, 0.91f, 0.85f, 1.0f}};
constexpr std::array<Color, 9> HAIRS = {
    Color{0.12f, 0.09f, 0.10f, 1.0f}, Color{0.40f, 0.24f, 0.14f, 1.0f}, Color{0.66f, 0.29f, 0.16f, 1.0f},
    Color{0.96f, 0.82f, 0.48f, 1.0f}, Color{0.98f, 0.55f, 0.74f, 1.0f}, Color{0.36f, 0.52f, 0.93f, 1.0f},
    Color{0.66f, 0.50f, 0.90f, 1.0f}, Color{0.86f, 0.86f, 0.92f, 1.0f}, Color{0.20f, 0.62f, 0.55f, 1.0f}};
constexpr std::array<Color, 5> EYES = {Color{0.30f, 0.18f, 0.10f, 1.0f}, Color{0.16f, 0.42f, 0.75f, 1.0f},
                                       Color{0.22f, 0.55f, 0.30f, 1.0f}, Color{0.50f, 0.28f, 0.62f, 1.0f},
                                       Color{0.62f, 0.45f, 0.20f, 1.0f}};
constexpr std::array<Color, 4> LIPS = {Color{0.86f, 0.33f, 0.42f, 1.0f}, Color{0.93f, 0.45f, 0.55f, 1.0f},
                                       Color{0.72f, 0.22f, 0.32f, 1.0f}, Color{0.95f, 0.55f, 0.45f, 1.0f}};

struct Look {
    Hair hair = Hair::Long;
    Accessory accessory = Accessory::None;
    Color skin;
    Color hairColor;
    Color eyes;
    Color lips;
    Color background;
    Color clothes;
    Color trinket;  // the bow, the flower, the frames or the earrings
    float fringeWave = 0.0f;
};

// Works out the same look for a number each time, with no random source. Girl 7 gets hair 7 % 6 =
// 1, a bob, accessory (21 + 1) % 5 = 2, a flower, and skin 51 % 6 = 3. The number must not be
// negative, as it is cast to an unsigned type.
Look LookOf(int32_t girl) {
    const auto g = static_cast<size_t>(girl);
    Look look;
    look.hair = static_cast<Hair>(g % 6);
    look.accessory = static_cast<Accessory>((g * 3 + g / 6) % 5);
    look.skin = SKINS[(g * 7 + 2) % SKINS.size()];
    look.hairColor = HAIRS[(g * 4 + g / 9) % HAIRS.size()];
    look.eyes = EYES[(g * 2 + 3) % EYES.size()];
    look.lips = LIPS[(g + g / 4) % LIPS.size()];
    // Steps of about 0.618 of a turn keep the hues of neighbouring numbers well apart: girls 0, 1
    // and 2 get 0.05, 0.668 and 0.286. Clothes and trinket are offset from that hue, and Hsv wraps
    // sums above 1.
    const float hue = std::fmod(0.05f + static_cast<float>(girl) * 0.618034f, 1.0f);
    look.background = Hsv(hue, 0.32f, 0.98f);
    look.clothes = Hsv(hue + 0.45f, 0.55f, 0.88f);
    look.trinket = Hsv(hue + 0.15f, 0.75f, 0.95f);
    look.fringeWave = static_cast<float>(g % 4) * 1.7f;
    return look;
}

// The hair behind the head. It may cover the whole face area, because the neck and the face are
// painted over it later.
bool InHairBack(const Look& look, float x, float y) {
    switch (look.hair) {
        case Hair::Long:
            return InEllipse(x, y, 0.5f, 0.58f, 0.29f, 0.36f) && y < 0.9f;
        case Hair::Bob:
            return InEllipse(x, y, 0.5f, 0.5f, 0.27f, 0.25f);
        case Hair::Bun:
            return InCircle(x, y, 0.5f, 0.17f, 0.11f) || InEllipse(x, y, 0.5f, 0.44f, 0.23f, 0.24f);
        case Hair::TwinTails:
            return InEllipse(x, y, 0.23f, 0.6f, 0.1f, 0.19f) || InEllipse(x, y, 0.77f, 0.6f, 0.1f, 0.19f) ||
                   InEllipse(x, y, 0.5f, 0.44f, 0.23f, 0.24f);
        case Hair::Ponytail:
            return InEllipse(x, y, 0.78f, 0.52f, 0.1f, 0.24f) || InEllipse(x, y, 0.5f, 0.44f, 0.23f, 0.24f);
        case Hair::Curly: {
            // Eleven overlapping circles run from 0.9 to 2.1 half turns. With y down, that is an
            // arch over the head: circle 5 sits at the top, at (0.5, 0.2).
            for (int i = 0; i < 11; ++i) {
                const float a = engine::PI * (0.9f + 1.2f * static_cast<float>(i) / 10.0f);
                if (InCircle(x, y, 0.5f + 0.25f * std::cos(a), 0.47f + 0.27f * std::sin(a), 0.1f)) {
                    return true;
                }
            }
            return InEllipse(x, y, 0.5f, 0.47f, 0.27f, 0.29f) && y < 0.72f;
        }
    }
    return false;
}

bool InHairFront(const Look& look, float x, float y) {
    // The fringe's lower edge swings between 0.325 and 0.375; fringeWave shifts the wave sideways,
    // so girls with the same hair can differ.
    const float fringe = 0.35f + 0.025f * std::sin(x * 28.0f + look.fringeWave);
    if (InEllipse(x, y, 0.5f, 0.42f, 0.215f, 0.2f) && y < fringe) {
        return true;
    }
    // Three styles also get a lock on each side of the face. The bob's end at y = 0.62, the other
    // two at 0.67.
    const bool sideLocks = look.hair == Hair::Long || look.hair == Hair::Bob || look.hair == Hair::Curly;
    return sideLocks && (InEllipse(x, y, 0.315f, 0.5f, 0.045f, look.hair == Hair::Bob ? 0.12f : 0.17f) ||
                         InEllipse(x, y, 0.685f, 0.5f, 0.045f, look.hair == Hair::Bob ? 0.12f : 0.17f));
}

// Paints from back to front, so the order of the blocks is the picture: back hair, clothes, neck,
// face, front hair, features, accessory and rim. Points outside the disc stay clear.
Color PaintPortrait(const Look& look, float x, float y) {
    Layers layers;
    if (!InCircle(x, y, 0.5f, 0.5f, 0.5f)) {
        return layers.out;
    }
    layers.Over(Shade(look.background, 1.0f - 0.12f * y));
    if (InHairBack(look, x, y)) {
        layers.Over(Shade(look.hairColor, 0.86f));
    }
    // The centre lies below the picture, so only the shoulders show, from y = 0.75 downwards.
    if (InEllipse(x, y, 0.5f, 1.02f, 0.34f, 0.27f)) {
        layers.Over(look.clothes);
    }
    // The neck overlaps both neighbours to leave no gap: it runs over the top of the clothes, and
    // its upper end disappears under the face, which reaches to about 0.705.
    if (x > 0.45f && x < 0.55f && y > 0.6f && y < 0.8f) {
        layers.Over(Shade(look.skin, 0.9f));
    }
    if (InEllipse(x, y, 0.5f, 0.47f, 0.19f, 0.235f)) {
        layers.Over(look.skin);
    }
    if (InHairFront(look, x, y)) {
        layers.Over(look.hairColor);
    }
    // Draws both halves of the face by mirroring offsets from x = 0.5, which puts the eyes at
    // 0.422 and 0.578. Iris, pupil and glint have to follow in this order, each smaller than the
    // one before.
    for (const float side : {-1.0f, 1.0f}) {
        const float ex = 0.5f + side * 0.078f;
        if (InEllipse(x, y, ex, 0.43f, 0.035f, 0.008f)) {
            layers.Over(Shade(look.hairColor, 0.7f));  // brow
        }
        if (InEllipse(x, y, ex, 0.49f, 0.03f, 0.037f)) {
            layers.Over(look.eyes);
        }
        if (InCircle(x, y, ex, 0.495f, 0.014f)) {
            layers.Over(Shade(look.eyes, 0.35f));
        }
        // The glint is shifted by +0.01 without the side factor, so it falls on the same side in
        // both eyes.
        if (InCircle(x, y, ex + 0.01f, 0.478f, 0.009f)) {
            layers.Over(Color::White());
        }
        if (InEllipse(x, y, 0.5f + side * 0.13f, 0.56f, 0.035f, 0.018f)) {
            layers.Over(Color{1.0f, 0.45f, 0.55f, 1.0f}, 0.35f);  // blush
        }
    }
    if (InEllipse(x, y, 0.5f, 0.607f, 0.036f, 0.014f)) {
        layers.Over(look.lips);
    }
    switch (look.accessory) {
        case Accessory::None:
            break;
        case Accessory::Bow:
            if (InEllipse(x, y, 0.63f, 0.25f, 0.045f, 0.03f) || InEllipse(x, y, 0.72f, 0.25f, 0.045f, 0.03f)) {
                layers.Over(look.trinket);
            }
            if (InCircle(x, y, 0.675f, 0.25f, 0.018f)) {
                layers.Over(Shade(look.trinket, 0.8f));
            }
            break;
        case Accessory::Flower:
            // Five petals stand 72 degrees apart around (0.32, 0.29); the yellow centre is painted
            // afterwards, over their inner ends.
            for (int i = 0; i < 5; ++i) {
                const float a = 2.0f * engine::PI * static_cast<float>(i) / 5.0f;
                if (InCircle(x, y, 0.32f + 0.028f * std::cos(a), 0.29f + 0.028f * std::sin(a), 0.022f)) {
                    layers.Over(look.trinket);
                }
            }
            if (InCircle(x, y, 0.32f, 0.29f, 0.015f)) {
                layers.Over(Color{1.0f, 0.88f, 0.3f, 1.0f});
            }
            break;
        case Accessory::Glasses:
            // The rings use the eyes' own centres, so moving the eyes means moving these too. The
            // bridge overlaps both rings slightly and leaves no gap.
            if (InRing(x, y, 0.422f, 0.49f, 0.052f, 0.007f) || InRing(x, y, 0.578f, 0.49f, 0.052f, 0.007f) ||
                (x > 0.47f && x < 0.53f && std::abs(y - 0.48f) < 0.006f)) {
                layers.Over(Shade(look.trinket, 0.6f));
            }
            break;
        case Accessory::Earrings:
            // The earrings have a fixed yellow, the same for each girl who wears them, and do not
            // use the trinket colour.
            if (InCircle(x, y, 0.305f, 0.59f, 0.017f) || InCircle(x, y, 0.695f, 0.59f, 0.017f)) {
                layers.Over(Color{1.0f, 0.8f, 0.25f, 1.0f});
            }
            break;
    }
    // Comes last so that the rim also covers hair and clothes that reach the edge of the disc.
    if (InRing(x, y, 0.5f, 0.5f, 0.485f, 0.015f)) {
        layers.Over(Color::White(), 0.9f);
    }
    return layers.out;
}

// ---- emotes ----

enum class Eyes { Dot, Happy, Wink, Heart };
enum class Mouth { Smile, WideSmile, Open, Kiss };

struct Mood {
    Eyes eyes = Eyes::Dot;
    Mouth mouth = Mouth::Smile;
    bool blush = false;
    // At most 3, the number of places PaintEmote has for them.
    int hearts = 0;          // little hearts around the face
    bool heartFace = false;  // the whole face is a heart
};

// Fonder with every level: smiles, then blushes, kisses, heart eyes, and a face that is all heart.
constexpr std::array<Mood, EMOTE_COUNT> MOODS = {
    Mood{Eyes::Dot, Mouth::Smile, false, 0, false},       Mood{Eyes::Dot, Mouth::WideSmile, false, 0, false},
    Mood{Eyes::Happy, Mouth::WideSmile, false, 0, false}, Mood{Eyes::Dot, Mouth::Open, true, 0, false},
    Mood{Eyes::Wink, Mouth::WideSmile, true, 0, false},   Mood{Eyes::Happy, Mouth::Open, true, 1, false},
    Mood{Eyes::Happy, Mouth::Kiss, true, 1, false},       Mood{Eyes::Heart, Mouth::WideSmile, false, 0, false},
    Mood{Eyes::Heart, Mouth::Open, true, 1, false},       Mood{Eyes::Heart, Mouth::Open, true, 2, false},
    Mood{Eyes::Heart, Mouth::Kiss, true, 3, false},       Mood{Eyes::Heart, Mouth::Open, true, 3, true}};

// The level indexes the mood table unchecked, so it must lie from 0 to EMOTE_COUNT - 1. From the
// first level to the last the face shifts evenly from yellow to pink.
Color PaintEmote(int32_t level, float x, float y) {
    const Mood& mood = MOODS[static_cast<size_t>(level)];
    const float t = static_cast<float>(level) / static_cast<float>(EMOTE_COUNT - 1);
    const Color face{1.0f, engine::Lerp(0.86f, 0.55f, t), engine::Lerp(0.28f, 0.58f, t), 1.0f};
    const Color ink{0.35f, 0.14f, 0.12f, 1.0f};
    const Color love{0.93f, 0.13f, 0.33f, 1.0f};
    Layers layers;
    const bool inFace = mood.heartFace ? InHeart(x, y, 0.5f, 0.54f, 0.44f) : InCircle(x, y, 0.5f, 0.54f, 0.4f);
    if (inFace) {
        layers.Over(Shade(face, 1.0f - 0.15f * y));
    }
    // These hearts lie partly or wholly off the face, so they are painted before points outside it
    // are left.
    for (int i = 0; i < mood.hearts; ++i) {
        constexpr std::array<std::array<float, 2>, 3> SPOTS = {{{0.86f, 0.16f}, {0.14f, 0.2f}, {0.88f, 0.52f}}};
        if (InHeart(x, y, SPOTS[static_cast<size_t>(i)][0], SPOTS[static_cast<size_t>(i)][1], 0.1f)) {
            layers.Over(love);
        }
    }
    if (!inFace) {
        return layers.out;
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float ex = 0.5f + side * 0.14f;
        // Only the eye on the right closes for a wink; the other falls through to the plain dot
        // below.
        const bool winking = mood.eyes == Eyes::Wink && side > 0.0f;
        if (mood.eyes == Eyes::Heart) {
            if (InHeart(x, y, ex, 0.46f, 0.085f)) {
                layers.Over(love);
            }
        } else if (mood.eyes == Eyes::Happy || winking) {
            if (InArc(x, y, ex, 0.48f, 0.055f, 0.014f, false)) {
                layers.Over(ink);
            }
        } else if (InEllipse(x, y, ex, 0.45f, 0.04f, 0.055f)) {
            layers.Over(ink);
        }
        if (mood.blush && InEllipse(x, y, 0.5f + side * 0.24f, 0.6f, 0.06f, 0.035f)) {
            layers.Over(Color{1.0f, 0.35f, 0.45f, 1.0f}, 0.45f);
        }
    }
    switch (mood.mouth) {
        case Mouth::Smile:
            if (InArc(x, y, 0.5f, 0.58f, 0.09f, 0.014f, true)) {
                layers.Over(ink);
            }
            break;
        case Mouth::WideSmile:
            if (InArc(x, y, 0.5f, 0.56f, 0.15f, 0.016f, true)) {
                layers.Over(ink);
            }
            break;
        case Mouth::Open:
            // The test on y cuts the top of the ellipse flat. The tongue is checked inside it,
            // because its own ellipse reaches 0.78 and would otherwise stick out below the mouth,
            // which ends at 0.76.
            if (InEllipse(x, y, 0.5f, 0.66f, 0.14f, 0.1f) && y > 0.64f) {
                layers.Over(Color{0.55f, 0.12f, 0.18f, 1.0f});
                if (InEllipse(x, y, 0.5f, 0.74f, 0.07f, 0.04f)) {
                    layers.Over(Color{1.0f, 0.5f, 0.55f, 1.0f});
                }
            }
            break;
        case Mouth::Kiss:
            if (InRing(x, y, 0.5f, 0.68f, 0.035f, 0.014f)) {
                layers.Over(love);
            }
            break;
    }
    return layers.out;
}

// The static is filled on the first call, which draws the full set at once and takes
// correspondingly long; later calls return the same vector. The sprite names carry the girl's
// number, as in GIRL_0.
const std::vector<engine::Sprite>& Portraits() {
    static const std::vector<engine::Sprite> portraits = [] {
        std::vector<engine::Sprite> made;
        for (int32_t girl = 0; girl < GIRL_PORTRAIT_COUNT; ++girl) {
            const Look look = LookOf(girl);
            made.push_back(Draw("GIRL_" + std::to_string(girl), PORTRAIT_PIXELS, PORTRAIT_SAMPLES,
                                [&look](float x, float y) { return PaintPortrait(look, x, y); }));
        }
        return made;
    }();
    return portraits;
}

const std::vector<engine::Sprite>& Emotes() {
    static const std::vector<engine::Sprite> emotes = [] {
        std::vector<engine::Sprite> made;
        for (int32_t level = 0; level < EMOTE_COUNT; ++level) {
            made.push_back(Draw("EMOTE_" + std::to_string(level), EMOTE_PIXELS, EMOTE_SAMPLES,
                                [level](float x, float y) { return PaintEmote(level, x, y); }));
        }
        return made;
    }();
    return emotes;
}

}  // namespace

engine::Sprite GirlPortrait(int32_t girl) {
    // A number out of range gives an empty sprite, and the check comes first, so it does not set
    // off the drawing.
    return girl >= 0 && girl < GIRL_PORTRAIT_COUNT ? Portraits()[static_cast<size_t>(girl)] : engine::Sprite{};
}

engine::Sprite Emote(int32_t level) {
    return level >= 0 && level < EMOTE_COUNT ? Emotes()[static_cast<size_t>(level)] : engine::Sprite{};
}

// Adds each sprite under its own name, portraits before emotes, and draws whichever set does not
// exist yet. It appends without looking for existing entries, so a second call on the same manager
// would add them again.
void AddRoadSprites(AssetsManager& assets) {
    for (const engine::Sprite& portrait : Portraits()) {
        assets.sprites.push_back({portrait.GetName(), portrait});
    }
    for (const engine::Sprite& emote : Emotes()) {
        assets.sprites.push_back({emote.GetName(), emote});
    }
}

}  // namespace scene
