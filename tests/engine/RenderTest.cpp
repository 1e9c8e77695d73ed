/*
 * Draws small scenes through the engine, saves the frame as a picture and reads single pixels back
 * to check what reached the screen. The scene tests build objects, step the engine, take a
 * screenshot and sample it at canvas positions. The remaining tests need no screenshot: they check
 * that a texture knows its size before it has pixels, and that the first read produces them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/DemoScene.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

struct RenderFixture : HeadlessEngineTest {
    TempFolder folder;
    // Failures are recorded with EXPECT and come back as null, because ASSERT cannot be used in a
    // function that returns a value. Callers must check for null before sampling.
    std::shared_ptr<engine::Texture> Screenshot(const std::string& name) {
        const std::string path = (std::filesystem::path(folder.Path()) / name).string();
        EXPECT_TRUE(platform->SaveScreenshot(path));
        auto loaded = engine::Texture::LoadFile(path);
        EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.Error());
        return loaded.Ok() ? loaded.Value() : nullptr;
    }
    static engine::Color PixelAt(const engine::Texture& shot, engine::Vec2 canvasPoint) {
        const engine::Vec2 screen = engine::ui::CanvasScaling::ForScreen().CanvasToScreen(canvasPoint);
        // Screen y grows upwards while picture rows count from the top, so y is flipped: with a
        // height of 896, y 0 reads row 895. The point must lie inside the screen, as y 896 would
        // give row -1.
        return shot.GetPixel(static_cast<int>(screen.x), shot.GetHeight() - 1 - static_cast<int>(screen.y));
    }
};

// Allows a rounding difference of up to 7 steps of 255 per channel (7/255 is about 0.027). Alpha
// is not compared.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

TEST_F(RenderFixture, DemoSceneDrawsOffscreenAndCountsATap) {
    const DemoScene demo = BuildDemoScene(*engine);
    Step(2);
    const std::shared_ptr<engine::Texture> shot = Screenshot("demo.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 414);
    EXPECT_EQ(shot->GetHeight(), 896);
    // the button's own colour shows inside it, left of its label
    const engine::RectTransform& buttonRect = *demo.button->GetGameObject().GetRectTransform();
    // This rect is in canvas units, as PixelAt expects; the tap below needs a screen position
    // instead.
    const engine::Rect r = buttonRect.GetCanvasRect();
    const auto* buttonImage = demo.button->GetGameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(Near(PixelAt(*shot, {r.x + 0.08f * r.width, r.Center().y}), buttonImage->color));

    ASSERT_EQ(demo.counter->text, "Taps: 0");
    const engine::Vec2 at = engine::RectTransformUtility::GetScreenCenter(buttonRect);
    // Press and release go in separate steps, so each is handled in its own frame, and at the same
    // point, so they make one tap.
    engine::Input::InjectPointer(engine::PointerAction::Press, at);
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Release, at);
    Step();
    EXPECT_EQ(demo.counter->text, "Taps: 1");
}

TEST_F(RenderFixture, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    auto makeCanvas = [this](int sortingOrder) {
        auto root = engine::GameObject::Create("Canvas", true);
        root->GetRectTransform()->Stretch();
        root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        // The engine takes ownership here; the returned pointer only refers to the object.
        return engine->AddRoot(std::move(root));
    };
    auto addImage = [](engine::GameObject& parent, engine::Rect rect, engine::Color color) {
        engine::GameObject* object = parent.CreateChild("image", true);
        // The position is the rect's centre: {600, 600, 300, 300} becomes a 300 by 300 image at
        // (750, 750).
        object->GetRectTransform()->SetAnchored({0, 0}, {rect.width, rect.height}, rect.Center());
        object->AddComponent<engine::Image>()->color = color;
    };
    const engine::Color red{1, 0, 0, 1};
    const engine::Color green{0, 1, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    // The higher canvas is added first, so blue can only end up on top through sortingOrder, not
    // through the order of adding.
    engine::GameObject* high = makeCanvas(1);
    addImage(*high, {600, 600, 300, 300}, blue);
    engine::GameObject* low = makeCanvas(0);
    addImage(*low, {0, 0, 900, 900}, red);
    addImage(*low, {300, 300, 600, 600}, green);
    Step();
    const std::shared_ptr<engine::Texture> shot = Screenshot("order.png");
    ASSERT_NE(shot, nullptr);
    // Red alone covers (150, 150), red and green overlap at (450, 450), and all three overlap at
    // (750, 750).
    EXPECT_TRUE(Near(PixelAt(*shot, {150, 150}), red));
    EXPECT_TRUE(Near(PixelAt(*shot, {450, 450}), green));
    EXPECT_TRUE(Near(PixelAt(*shot, {750, 750}), blue));
}

}  // namespace

namespace {

// A picture drawn when first read keeps its size and pixels, and edits queued before it run after it.
TEST_F(RenderFixture, DeferredSvgDrawnOnFirstReadWithQueuedEditsAfterIt) {
    const std::string good = (std::filesystem::path(folder.Path()) / "square.svg").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(good) << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4' viewBox='0 0 8 4'>"
                           "<rect width='8' height='4' fill='#ff0000'/></svg>";
    const std::shared_ptr<engine::Texture> square = engine::Texture::LoadSvgWhenRead(good, 16, 8);
    EXPECT_FALSE(square->HasPixels());
    EXPECT_EQ(square->GetWidth(), 16);
    EXPECT_EQ(square->GetHeight(), 8);
    // Queueing an edit must not itself cause the drawing, which the next check confirms.
    square->AfterPixels([](engine::Texture& t) { t.SetPixel(0, 0, engine::Color::Clear()); });
    EXPECT_FALSE(square->HasPixels());
    // This is the first read: it draws the picture, then runs the queued edit.
    EXPECT_NEAR(square->GetPixel(5, 5).r, 1.0f, 0.01f);
    EXPECT_TRUE(square->HasPixels());
    EXPECT_EQ(square->GetPixel(0, 0).a, 0.0f);  // the edit ran after the drawing, not before it
    EXPECT_EQ(square->GetBytes().size(), 16u * 8u * 4u);
}

// A generated sprite costs nothing until a reader asks for its pixels, then holds exactly what was painted.
TEST(GeneratedSprite, PaintsEveryPixelOnceWhenFirstRead) {
    // The painter holds its own share of the counter, so it can count calls whenever it runs.
    const auto painted = std::make_shared<int>(0);
    const engine::Sprite sprite = engine::Sprite::Generate("ramp", 5, 3, [painted](int x, int y) {
        ++*painted;
        return engine::Color{static_cast<float>(x) / 4.0f, static_cast<float>(y) / 2.0f, 1.0f, 0.5f};
    });
    const engine::Texture& texture = *sprite.GetTexture();
    EXPECT_EQ(*painted, 0);
    EXPECT_FALSE(texture.HasPixels());
    EXPECT_EQ(texture.GetWidth(), 5);
    EXPECT_EQ(texture.GetHeight(), 3);
    // Asking for the bytes is the first read, and paints 5 * 3 = 15 pixels.
    EXPECT_EQ(texture.GetBytes().size(), 5u * 3u * 4u);
    EXPECT_EQ(*painted, 15);
    EXPECT_EQ(texture.GetPixel(4, 0).r, 1.0f);
    EXPECT_EQ(texture.GetPixel(0, 2).g, 1.0f);
    // Half alpha falls between two byte steps (127.5 of 255), so it is compared with a tolerance,
    // while 0 and 1 are stored exactly.
    EXPECT_NEAR(texture.GetPixel(2, 1).a, 0.5f, 0.01f);
    // Still 15: later reads use the stored pixels and do not call the painter again.
    EXPECT_EQ(*painted, 15);
}

}  // namespace
