/*
 * Builds a small scene entirely in code, with generated sprites and text in several scripts, and
 * hands it to the engine. BuildDemoScene creates one canvas object, hangs the pictures, texts and
 * button below it, and puts a DemoCounter on the canvas itself. A tap on the button runs CountTap,
 * which rewrites the counter text and advances the ring. The returned references let a caller
 * press the button and read the result.
 */
#include "tests/support/DemoScene.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/UiBuild.hpp"

namespace {

using scene::ui::AddRect;
using scene::ui::AddText;

constexpr engine::Color PINK = engine::Color::FromRgb(0xE84C7D);
constexpr engine::Color CREAM = engine::Color::FromRgb(0xFFF4E8);

// Night sky from plum at the top to deep rose at the bottom.
engine::Sprite Backdrop() {
    // Four columns are enough because the colour depends on the row alone. Row 0 gives t = 0 and
    // the first colour of each pair, and row 255, the last, gives t = 1 and the second.
    return engine::Sprite::Generate("Backdrop", 4, 256, [](int, int y) {
        const float t = static_cast<float>(y) / 255.0f;
        return engine::Color{engine::Lerp(0.16f, 0.42f, t), engine::Lerp(0.08f, 0.12f, t),
                             engine::Lerp(0.26f, 0.30f, t), 1.0f};
    });
}

// The classic heart curve, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, sampled 4 x 4 per pixel for a smooth edge.
engine::Sprite Heart(int size) {
    return engine::Sprite::Generate("Heart", size, size, [size](int px, int py) {
        constexpr int SAMPLES = 4;
        int inside = 0;
        for (int sy = 0; sy < SAMPLES; ++sy) {
            for (int sx = 0; sx < SAMPLES; ++sx) {
                // The half puts each sample in the middle of its quarter pixel. With a size of
                // 256, the first sample of pixel 0 lies at 0.125 / 256.
                const float u =
                    (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / SAMPLES) / static_cast<float>(size);
                const float v =
                    (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / SAMPLES) / static_cast<float>(size);
                // Maps the square to x from -1.4 to 1.4 and y from 1.35 down to -1.45. The sign of
                // y is turned because rows count downwards while the curve's y points up; without
                // that the heart would stand on its head.
                const float x = u * 2.8f - 1.4f;
                const float y = 1.35f - v * 2.8f;
                const float a = x * x + y * y - 1.0f;
                inside += a * a * a - x * x * y * y * y <= 0.0f ? 1 : 0;
            }
        }
        // White with the covered share as alpha: 8 of 16 samples inside give 0.5. The heart's
        // visible colour is set on the image that shows it.
        return engine::Color{1.0f, 1.0f, 1.0f, static_cast<float>(inside) / (SAMPLES * SAMPLES)};
    });
}

void AddGreetings(engine::GameObject& canvas) {
    struct Greeting {
        const char* text;
        const char* language;
        const char* family;
    };
    // Each text names its language and a font family. Arabic runs from right to left and joins its
    // letters, Hindi and Thai place marks around their base letters, and the Japanese text uses a
    // family of its own.
    const Greeting greetings[] = {
        {"مرحبا", "ar", "Noto Sans"},
        {"नमस्ते", "hi", "Noto Sans"},
        {"สวัสดี", "th", "Noto Sans"},
        {"こんにちは", "ja", "Noto Sans CJK JP"},
    };
    // Four boxes, each 300 wide, stand at -450, -150, 150 and 450, so the row is centred and the
    // boxes touch without overlapping. Another greeting needs a new starting value to keep it
    // centred.
    float x = -450.0f;
    for (const Greeting& g : greetings) {
        engine::GameObject* object =
            AddRect(canvas, std::string("Greeting_") + g.language, {0.5f, 0.12f}, {300, 120}, {x, 0});
        engine::Text* text = AddText(*object, g.text, 56.0f, CREAM);
        text->font = engine::Font{g.family, g.language};
        x += 300.0f;
    }
}

}  // namespace

void DemoCounter::CountTap() {
    ++_taps;
    // The count goes up even when no label or ring is set; each is updated only if it is there.
    if (label) {
        label->text = fmt::format("Taps: {}", _taps);
    }
    if (ring) {
        // The ring shows the last digit of the count: 9 taps fill 0.9 of it, and the tenth empties
        // it again.
        ring->fillAmount = static_cast<float>(_taps % 10) / 10.0f;
    }
}

DemoScene BuildDemoScene(engine::Engine& engine) {
    auto root = engine::GameObject::Create("DemoCanvas", true);
    root->GetRectTransform()->Stretch();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::Image>()->sprite = Backdrop();

    engine::GameObject* title = AddRect(*root, "Title", {0.5f, 0.85f}, {1100, 220});
    engine::Text* titleText = AddText(*title, "heartlaps", 170.0f, CREAM);
    titleText->effect = engine::TextEffect::Outline;
    titleText->outlineColor = engine::Color::FromRgb(0x5A1A3C);
    engine::GameObject* subtitle = AddRect(*root, "Subtitle", {0.5f, 0.85f}, {1100, 100}, {0, -160});
    AddText(*subtitle, "engine demo", 64.0f, CREAM)->effect = engine::TextEffect::Shadow;

    engine::GameObject* ring = AddRect(*root, "Ring", {0.5f, 0.62f}, {520, 520});
    auto* ringImage = ring->AddComponent<engine::Image>();
    ringImage->sprite = engine::Sprite::Circle(256);
    ringImage->color = engine::Color{1.0f, 1.0f, 1.0f, 0.25f};
    ringImage->type = engine::Image::Type::Filled;
    // Starts empty to match the "Taps: 0" of the counter.
    ringImage->fillAmount = 0.0f;
    ringImage->raycastTarget = false;
    // Shares the ring's centre and is 420 wide against 520, which leaves a band of 50 units for
    // the ring on each side.
    engine::GameObject* heart = AddRect(*root, "Heart", {0.5f, 0.62f}, {420, 420});
    auto* heartImage = heart->AddComponent<engine::Image>();
    heartImage->sprite = Heart(256);
    heartImage->color = PINK;
    heartImage->raycastTarget = false;

    engine::GameObject* buttonObject = AddRect(*root, "TapButton", {0.5f, 0.38f}, {720, 220});
    auto* buttonImage = buttonObject->AddComponent<engine::Image>();
    buttonImage->sprite = engine::Sprite::RoundedRect(128, 128, 48.0f);
    buttonImage->type = engine::Image::Type::Sliced;
    buttonImage->color = PINK;
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->targetGraphic = buttonImage;
    engine::GameObject* label = AddRect(*buttonObject, "Label", {0.5f, 0.5f}, {700, 200});
    AddText(*label, "TAP ME", 96.0f, engine::Color::White())->effect = engine::TextEffect::Shadow;

    engine::GameObject* counterObject = AddRect(*root, "Counter", {0.5f, 0.27f}, {1000, 140});
    engine::Text* counter = AddText(*counterObject, "Taps: 0", 90.0f, CREAM);

    AddGreetings(*root);

    // The counter sits on the root, so it lives as long as the scene whose label and ring it
    // updates. Both are set before the button is bound to it, so even the first tap finds them.
    auto* counting = root->AddComponent<DemoCounter>();
    counting->label = counter;
    counting->ring = ringImage;
    button->onClick.Add(engine::Bind<&DemoCounter::CountTap>(counting));

    // Gives the whole tree to the engine, so root must not be used after this. The pointers
    // returned below refer to objects inside that tree.
    engine.AddRoot(std::move(root));
    return {button, counter, counting};
}
