/*
 * Checks what RoadRenderer draws for a seeded SpotGame, mainly by handing Draw a renderer that
 * keeps the geometry instead of showing it. The tests read two things: the painter's own counts
 * for its last frame, and the recorded calls with their textures, corners and colours. Several
 * draw repeatedly without stepping the game, so that only the changed label or camera can alter
 * the result. The screenshot test goes through the harness's own image instead and compares single
 * pixels with projected world points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/DriverManager.hpp"
#include "road/DriverRenderer.hpp"
#include "road/ModelRenderer.hpp"
#include "road/HeartMaterials.hpp"
#include "road/Map.hpp"
#include "road/RoadRenderer.hpp"
#include "road/RoadSpline.hpp"
#include "tests/road/SpotGame.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Keeps what a frame asks to draw, at a phone's size, without a window.
class RecordingRenderer final : public engine::render::Renderer {
public:
    bool DrawsAnything() const override { return true; }
    // The tests pass the same 414 by 896 to CurrentView and to the edge checks, so a change of
    // size here has to be made there too.
    int GetOutputWidth() const override { return 414; }
    int GetOutputHeight() const override { return 896; }
    // Recording restarts here. A test that reads calls after more than one Draw begins a frame
    // itself, otherwise geometry of earlier frames would be mixed in.
    void BeginFrame(engine::Color) override { calls.clear(); }
    void DrawGeometry(const engine::Texture* texture, std::span<const engine::render::Vertex> vertices,
                      std::span<const int> indices) override {
        // The spans only view the caller's memory, so their contents are copied to stay readable
        // after the call returns.
        Call call{texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}};
        calls.push_back(std::move(call));
    }
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    struct Call {
        // Not owned: it serves for null checks and for comparing with a sprite's texture.
        const engine::Texture* texture;
        std::vector<engine::render::Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Call> calls;
};

RoadRenderer& PainterOf(Map& map) {
    return *map.GetGameObject().GetComponent<RoadRenderer>();
}

// Alpha is left out of the comparison, and a difference equal to the tolerance already counts as
// too far.
bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

}  // namespace

TEST(RoadRenderer, AFrameDrawsTheRoadEveryHeartAndEverySpotWithItsPictureAndLabel) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "4,2,0,0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    painter.Draw(target);
    const RoadRenderer::FrameStats& frame = painter.GetLastFrame();
    EXPECT_GT(frame.roadQuads, 100);
    // The saved text has four entries and four hearts are expected, so an entry of 0 stands for a
    // heart too and not for an empty place.
    EXPECT_EQ(frame.hearts, 4);
    EXPECT_EQ(frame.spotPads, 3);
    EXPECT_EQ(frame.images, 6);  // a frame and a picture per spot
    EXPECT_EQ(frame.texts, 3);   // the level labels
    // The painter's count has to match what really reached the renderer, which holds here because
    // nothing was recorded before this single Draw.
    EXPECT_EQ(frame.drawCalls, static_cast<int32_t>(target.calls.size()));

    // a crossing adds its emote and amount, and the puffs while they play
    spots.Spot(0).TriggerEvent(2);
    // The wait is short enough that the popups of the crossing are still up: images go from 6 to 7
    // and texts from 3 to 4.
    spots.game.StepSeconds(0.2);
    target.BeginFrame(engine::Color::Black());
    painter.Draw(target);
    EXPECT_EQ(painter.GetLastFrame().images, 7);
    EXPECT_EQ(painter.GetLastFrame().texts, 4);
    EXPECT_EQ(painter.GetLastFrame().puffs, 1);
}

// The pass remembers which of a pooled object's components it draws; a replaced one must not be drawn.
TEST(RoadRenderer, AShownAmountWhoseTextWasReplacedIsDrawnWithTheNewText) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "4,2,0,0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    Checkpoint& spot = spots.Spot(0);
    spot.TriggerEvent(2);
    spots.game.StepSeconds(0.2);
    painter.Draw(target);
    ASSERT_EQ(painter.GetLastFrame().texts, 4);  // the three labels and the amount
    engine::GameObject* amount = nullptr;
    // The amount is recognised as the active child of the spot's canvas. With several active
    // children the last would win, and with none the pointer stays null and the assertion below
    // stops the test.
    for (const auto& child : spot.canvas->GetGameObject().GetChildren()) {
        amount = child->IsActiveInHierarchy() ? child.get() : amount;
    }
    ASSERT_NE(amount, nullptr);
    engine::Text* shown = amount->GetComponent<engine::Text>();
    ASSERT_NE(shown, nullptr);
    // Font and size are copied now because the component they come from is destroyed two
    // statements later, and the replacement should differ from it only in its words.
    const engine::Font font = shown->font;
    const float fontSize = shown->fontSize;
    engine::Destroy(shown);
    // A frame passes between the destruction and the next draw. The count then falls from 4 to 3,
    // which leaves just the level labels although the amount's object itself still exists.
    spots.game.StepFrames(1);
    painter.Draw(target);
    EXPECT_EQ(painter.GetLastFrame().texts, 3);

    engine::Text* replacement = amount->AddComponent<engine::Text>();
    replacement->text = "+77 kisses";  // words drawn nowhere yet
    replacement->font = font;
    replacement->fontSize = fontSize;
    // The object is the same as before and only its component is new, so a renderer that held on
    // to its earlier lookup would still report 3 here.
    painter.Draw(target);
    EXPECT_EQ(painter.GetLastFrame().texts, 4);
    EXPECT_GT(painter.GetLastFrame().textsRasterised, 0);
}

TEST(RoadRenderer, ATextKeepsItsTextureWhileItsSizeDriftsALittle) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "4,2,0,0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    engine::Text& label = *spots.Spot(0).tLevel;
    label.text = "LEVEL 77";  // words no other spot shows: the same words drawn near the size would serve
    painter.Draw(target);
    // The cache size is compared with this count instead of a fixed number, as the other labels
    // have entries of their own.
    const size_t cached = painter.CachedTextCount();
    const float size = label.fontSize;
    label.fontSize = size * 1.09f;  // a little nearer, as a rising amount comes
    painter.Draw(target);
    EXPECT_EQ(painter.CachedTextCount(), cached);
    // The factor applies to the original size, not to the drifted one. Together the two draws
    // place the limit for reusing a raster somewhere between 9 and 50 percent of growth without
    // fixing it more closely.
    label.fontSize = size * 1.5f;  // much nearer: drawn anew at its size
    painter.Draw(target);
    EXPECT_GT(painter.CachedTextCount(), cached);
}

TEST(RoadRenderer, ATextDriftingALittleIsDrawnAtTheSizeItShouldHaveFromTheSameRaster) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "4,2,0,0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    engine::Text& label = *spots.Spot(0).tLevel;
    // the label's fill: the last picture drawn centred on it
    const auto labelSize = [&]() -> engine::Vec2 {
        target.BeginFrame(engine::Color::Black());
        painter.Draw(target);
        const engine::Vec3 at =
            painter.CurrentView(414.0f, 896.0f).WorldToScreenPoint(label.GetTransform().GetPosition());
        engine::Vec2 size;
        for (const auto& call : target.calls) {
            if (call.texture != nullptr && call.vertices.size() == 4 &&
                std::abs((call.vertices[0].position.x + call.vertices[2].position.x) * 0.5f - at.x) < 0.01f &&
                std::abs((call.vertices[0].position.y + call.vertices[2].position.y) * 0.5f - at.y) < 0.01f) {
                size = call.vertices[2].position - call.vertices[0].position;
            }
        }
        return size;
    };
    const engine::Vec2 before = labelSize();
    // Guards the divisions below and shows that the search really found a quad for the label.
    ASSERT_GT(before.x, 0.0f);
    const float size = label.fontSize;
    // One factor above 1 and one below cover drift in both directions; each starts from the
    // original size, so the drifts do not add up.
    for (const float nearer : {1.09f, 0.92f}) {
        SCOPED_TRACE(nearer);
        label.fontSize = size * nearer;
        const engine::Vec2 after = labelSize();
        // No new raster and yet a changed quad: the kept texture is stretched to the wanted size.
        // At a factor of 1.09 a quad 100 wide must come out between 108 and 110.
        EXPECT_EQ(painter.GetLastFrame().textsRasterised, 0);
        EXPECT_NEAR(after.x / before.x, nearer, 0.01f);
        EXPECT_NEAR(after.y / before.y, nearer, 0.01f);
    }
}

TEST(RoadRenderer, WordsShownBeforeAreNotRasterisedAgainLongAfter) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "4,2,0,0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    engine::Text& label = *spots.Spot(0).tLevel;
    const std::string shown = label.text;
    painter.Draw(target);
    label.text = "+1.5k";
    painter.Draw(target);
    EXPECT_GT(painter.GetLastFrame().textsRasterised, 0);
    // The label's first words are not drawn by it during this loop, so by the end they have gone
    // unused for three times TEXT_CACHE_FRAMES draws, while the second words were in use
    // throughout.
    for (int i = 0; i < 3 * RoadRenderer::TEXT_CACHE_FRAMES; ++i) {
        painter.Draw(target);
    }
    // The long unused words come first, as they are the ones an expiry by age would have dropped.
    for (const std::string& words : {shown, std::string("+1.5k")}) {
        SCOPED_TRACE(words);
        label.text = words;
        painter.Draw(target);
        EXPECT_EQ(painter.GetLastFrame().textsRasterised, 0);
        // Three labels are still drawn, so the zero above means reuse and not that the label was
        // skipped.
        EXPECT_EQ(painter.GetLastFrame().texts, 3);
    }
}

TEST(RoadRenderer, KeptTextsStayWithinTheirBudgetLettingTheLeastRecentlyDrawnGo) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "4,2,0,0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    engine::Text& label = *spots.Spot(0).tLevel;
    label.fontSize *= 40.0f;  // right at the camera: the largest texts there are
    // The number makes each text different, so no two of them can share a raster, while the wide
    // letters keep every one large.
    const auto words = [](int i) { return "WWWWWW " + std::to_string(i); };
    constexpr int SHOWN = 16;  // far more than the budget holds at this size
    int rasterised = 0;
    for (int i = 0; i < SHOWN; ++i) {
        label.text = words(i);
        painter.Draw(target);
        rasterised += painter.GetLastFrame().textsRasterised;
        // Checked after each draw, because the budget has to hold all the time and not just once
        // the last text is in.
        ASSERT_LE(painter.CachedTextBytes(), RoadRenderer::TEXT_CACHE_BYTES);
    }
    // More rasters were made than are kept now, which proves that some were dropped on the way.
    EXPECT_LT(painter.CachedTextCount(), static_cast<size_t>(rasterised));
    // the one shown before the last is still kept; the first went to make room
    label.text = words(SHOWN - 2);
    painter.Draw(target);
    EXPECT_EQ(painter.GetLastFrame().textsRasterised, 0);
    label.text = words(0);
    painter.Draw(target);
    EXPECT_GT(painter.GetLastFrame().textsRasterised, 0);
}

TEST(RoadRenderer, HeartsTakeTheirMaterialColourAndTurnGoldenInARush) {
    // A single entry gives a single heart, at level 6, so its colour can be looked up directly as
    // COLORS[6].
    SpotGame spots({{"SAVED_DRIVERS", "6"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    // Gathers the first corner's colour of each textured quad in drawing order. Calls without a
    // texture or with another number of corners are passed over, so the heart's two quads lead the
    // list and index 1 is its body.
    const auto heartColours = [&] {
        target.BeginFrame(engine::Color::Black());
        painter.Draw(target);
        std::vector<engine::Color> colours;
        for (const auto& call : target.calls) {
            if (call.texture != nullptr && call.vertices.size() == 4) {
                colours.push_back(call.vertices.front().color);
            }
        }
        return colours;
    };
    // the rim in a darker shade, then the body in the level's colour
    std::vector<engine::Color> colours = heartColours();
    ASSERT_GE(colours.size(), 2u);
    EXPECT_TRUE(Near(colours[1], Checkpoint::COLORS[6], 1e-4f));

    // No frame is stepped after the event, so the very next draw must already show the golden
    // material.
    spots.game.Events().TriggerEvent("onGoldRushStart");
    colours = heartColours();
    ASSERT_GE(colours.size(), 2u);
    EXPECT_TRUE(Near(colours[1], HeartMaterials::GetMaterial(HeartMaterials::GOLDEN)->color, 1e-4f));
}

TEST(RoadRenderer, FarSpotsDrawFirstAndNothingBehindTheCameraIsDrawn) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    painter.Draw(target);
    // the pictures come back to front
    const CameraBehaviour::View view = painter.CurrentView(414.0f, 896.0f);
    std::vector<float> depths;
    for (const auto& call : target.calls) {
        for (size_t i = 0; i < 3; ++i) {
            Checkpoint& spot = spots.Spot(i);
            // A picture is known by its texture pointer, which the sprite and the recorded call
            // share. Exactly three matches are wanted below, so a picture that is missing or drawn
            // twice fails the test.
            if (call.texture != nullptr && call.texture == spot.iGirl->sprite.GetTexture()) {
                depths.push_back(view.WorldToScreenPoint(spot.GetTransform().GetPosition()).z);
            }
        }
    }
    ASSERT_EQ(depths.size(), 3u);
    // Read from the back, the depths must not fall, which means they must not rise in drawing
    // order: 9, 7, 4 passes and 4, 7, 9 fails. Equal depths are accepted.
    EXPECT_TRUE(std::is_sorted(depths.rbegin(), depths.rend()));
    for (const auto& call : target.calls) {
        for (const engine::render::Vertex& v : call.vertices) {
            // Projecting a point that lies level with the camera divides by a depth of zero, and
            // the infinite or undefined result would show up here.
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        }
    }

    // seen from right above a spot, most of the road lies behind the camera and is left out
    const int32_t fullRoad = painter.GetLastFrame().roadQuads;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    camera.Reset({0.0f, 0.6f, -0.2f});
    camera.FollowTarget(&spots.Spot(0).GetTransform());
    target.BeginFrame(engine::Color::Black());
    painter.Draw(target);
    EXPECT_LT(painter.GetLastFrame().roadQuads, fullRoad);
}

TEST(RoadRenderer, GroundAndRoadLeaveOutQuadsWhollyOffThePicture) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "0"}});
    RecordingRenderer target;
    RoadRenderer& painter = PainterOf(spots.CurrentMap());
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    // The first round uses the camera as the game set it up; the second brings it close to a spot,
    // where much more of the ground and road falls outside the picture.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close);
        if (close) {
            camera.Reset({0.0f, 2.0f, -1.5f});
            camera.FollowTarget(&spots.Spot(0).GetTransform());
            spots.game.StepFrames(1);
        }
        target.BeginFrame(engine::Color::Black());
        painter.Draw(target);
        // The loop below indexes the first two recorded calls, so both must exist.
        ASSERT_GE(target.calls.size(), 2u);
        for (size_t layer = 0; layer < 2; ++layer) {  // the ground, then the road
            const std::vector<engine::render::Vertex>& corners = target.calls[layer].vertices;
            ASSERT_FALSE(corners.empty());
            // Each quad takes four corners in a row, so the index moves by 4, and the bound keeps
            // a group of fewer than four from being read.
            for (size_t quad = 0; quad + 3 < corners.size(); quad += 4) {
                // True when all four corners of the current quad satisfy the given test. A quad is
                // surely out of sight only if they all lie past the same edge: one reaching from x
                // = -50 to x = 500 has every corner outside and still crosses the picture. Hence
                // four separate checks, one for each edge.
                const auto all = [&](auto&& past) {
                    return std::all_of(corners.begin() + static_cast<std::ptrdiff_t>(quad),
                                       corners.begin() + static_cast<std::ptrdiff_t>(quad + 4),
                                       [&](const engine::render::Vertex& v) { return past(v.position); });
                };
                ASSERT_FALSE(all([](engine::Vec2 p) { return p.x < 0.0f; }));
                ASSERT_FALSE(all([](engine::Vec2 p) { return p.x > 414.0f; }));
                ASSERT_FALSE(all([](engine::Vec2 p) { return p.y < 0.0f; }));
                ASSERT_FALSE(all([](engine::Vec2 p) { return p.y > 896.0f; }));
            }
        }
    }
}

TEST(RoadRenderer, AScreenshotShowsTheRoadAndAHeartInItsColour) {
    SpotGame spots({{"SAVED_DRIVERS", "1"}});
    spots.game.StepFrames(2);
    TempFolder folder;
    const std::string path = folder.Path() + "/road.png";
    // The image is written to a file and loaded back, so the colours below are those a saved
    // picture really holds.
    ASSERT_TRUE(spots.game.SaveScreenshot(path));
    engine::Result<std::shared_ptr<engine::Texture>> shot = engine::Texture::LoadFile(path);
    ASSERT_TRUE(shot);
    const engine::Texture& image = *shot.Value();

    // The view is built for the size of the image itself, so that projected points are in its
    // pixels.
    const CameraBehaviour::View view =
        BrisqBehaviour::cam()->GetView(static_cast<float>(image.GetWidth()), static_cast<float>(image.GetHeight()));
    const auto pixelAt = [&](engine::Vec3 world) {
        const engine::Vec3 screen = view.WorldToScreenPoint(world);
        // the screen counts from the bottom, the image's rows from the top
        return image.GetPixel(static_cast<int>(screen.x), image.GetHeight() - 1 - static_cast<int>(screen.y));
    };
    const Map& map = spots.CurrentMap();
    const engine::spline::SplineSample side = map.road->path.Sample(0.6);
    // between the centre dashes and the border: the road's own colour
    const engine::Color road = pixelAt(side.position + side.right * 0.3f);
    EXPECT_TRUE(Near(road, {0.36f, 0.27f, 0.43f, 1.0f}, 0.03f)) << road.r << " " << road.g << " " << road.b;

    const Driver& heart = *map.driverManager->GetDrivers().front();
    // The heart is drawn HEART_LIFT above its renderer's position, so the same lift is added to
    // hit the body and not what lies below it.
    const engine::Vec3 body = heart.generator->GetDriverRenderer()->renderers.front()->GetTransform().GetPosition() +
                              engine::Vec3::Up() * RoadRenderer::HEART_LIFT;
    const engine::Color drawn = pixelAt(body);
    // The saved level is 1, hence COLORS[1]. The tolerance leaves room for small differences in
    // the finished pixel.
    EXPECT_TRUE(Near(drawn, Checkpoint::COLORS[1], 0.05f)) << drawn.r << " " << drawn.g << " " << drawn.b;
}
