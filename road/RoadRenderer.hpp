#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Renderer.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/CameraBehaviour.hpp"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Platform;
class Text;
class Texture;
}  // namespace engine
class Map;
class ModelRenderer;

// Draws a map copy in the world pass, under the interface, seen through the main camera: the ground, the
// road as a band along its spline, the hearts as heart shapes in their material colours with their effects
// as puffs, and the flirt spots with their pictures, labels, emotes and floating amounts. It reaches them
// through the map's heart train, spot list and buildings, never by searching the scene. A building is drawn
// as its pictures; a filled image of it is its radial bag timer.
//
// World sizes: an image is as wide and tall as its object's world scale (one unit at scale 1); a text line
// is its font size times the world scale high. Images and texts face the camera.
class RoadRenderer : public BrisqBehaviour {
public:
    static constexpr float ROAD_HALF_WIDTH = 0.6f;
    static constexpr float ROAD_BORDER = 0.08f;
    static constexpr float HEART_SIZE = 0.75f;  // world units, at model scale 1
    static constexpr float HEART_LIFT = 0.45f;  // its centre above the road
    static constexpr float SPOT_PAD_RADIUS = 0.55f;
    static constexpr float GROUND_MARGIN = 30.0f;  // the ground runs on to the horizon

    static constexpr float GROUND_CELL = 3.0f;
    static constexpr int32_t TEXT_CACHE_FRAMES = 90;  // a text texture unused this long is let go
    // A drawn text keeps the pixel size it was rasterised at while the size it should have stays this close
    // (a share of it): a rising amount drifts in depth, and a texture a few percent off is not seen.
    static constexpr float TEXT_SIZE_TOLERANCE = 0.1f;

    // What one frame drew, for tests and the benchmark.
    struct FrameStats {
        int32_t roadQuads = 0;
        int32_t hearts = 0;
        int32_t images = 0;
        int32_t texts = 0;
        int32_t puffs = 0;
        int32_t spotPads = 0;
        int32_t drawCalls = 0;
    };

    void Draw(engine::render::Renderer& renderer);
    CameraBehaviour::View CurrentView(float width, float height) const;
    const FrameStats& GetLastFrame() const { return _stats; }
    size_t CachedTextCount() const { return _texts.size(); }

    engine::Ref<Map> map;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One thing to paint, ordered back to front: by the depth of the heart or spot it belongs to, then in
    // the order it was added inside it.
    struct Item {
        enum class Kind : uint8_t { Heart, Image, Text, Puff };
        Kind kind = Kind::Image;
        float groupDepth = 0.0f;
        int32_t order = 0;
        const void* component = nullptr;
    };
    struct TextKey {
        std::string text;
        std::string family;
        std::string language;
        int32_t pixelSize = 0;
        int32_t outline = 0;
    };
    struct TextKeyView {  // looked up without copying the strings
        std::string_view text;
        std::string_view family;
        std::string_view language;
        int32_t pixelSize = 0;
        int32_t outline = 0;
    };
    static TextKeyView View(const TextKey& k) { return {k.text, k.family, k.language, k.pixelSize, k.outline}; }
    static const TextKeyView& View(const TextKeyView& k) { return k; }
    static auto Tie(const TextKeyView& k) { return std::tie(k.text, k.family, k.language, k.pixelSize, k.outline); }
    struct TextKeyHash {
        using is_transparent = void;
        size_t operator()(const TextKeyView& k) const;
        size_t operator()(const TextKey& k) const { return (*this)(View(k)); }
    };
    struct TextKeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(View(a)) == Tie(View(b));
        }
    };
    struct DrawnSize {  // the pixel size a text was last drawn at
        int32_t pixelSize = 0;
        uint64_t lastFrame = 0;
    };
    // The ground and the road, once projected for one view of one road: an unmoved camera draws them again
    // without projecting a point.
    struct StillLayer {
        std::optional<CameraBehaviour::View> view;
        const void* path = nullptr;
        std::vector<engine::render::Vertex> vertices;
        std::vector<int> indices;
        int32_t quads = 0;
    };
    struct CachedText {
        std::shared_ptr<engine::Texture> texture;
        uint64_t lastFrame = 0;
    };

    void DrawGround(const CameraBehaviour::View& view);
    void BuildGround(const CameraBehaviour::View& view);
    void DrawRoad(const CameraBehaviour::View& view);
    void BuildRoad(const CameraBehaviour::View& view);
    // Appends a quad of four projected corners; false, and nothing added, when one lies behind the eye.
    static bool AddQuad(StillLayer& layer, const std::array<const engine::Vec3*, 4>& quad, engine::Color color);
    void CollectHearts(const CameraBehaviour::View& view);
    void CollectSpots(const CameraBehaviour::View& view);
    void CollectBuildings(const CameraBehaviour::View& view);
    void AddImages(const engine::GameObject& object, float groupDepth);  // the object's and its children's
    void Add(Item::Kind kind, const engine::Component* component, float groupDepth);
    void AddPuff(const engine::ParticleSystem* puff, float groupDepth);
    void DrawDecals(const CameraBehaviour::View& view);
    void DrawItem(const Item& item, const CameraBehaviour::View& view);
    void DrawHeart(const ModelRenderer& model, const CameraBehaviour::View& view);
    void DrawImage(const engine::Image& image, const CameraBehaviour::View& view);
    void DrawText(const engine::Text& text, const CameraBehaviour::View& view);
    void DrawPuff(const engine::ParticleSystem& puff, const CameraBehaviour::View& view);
    void DrawGroundDisc(const CameraBehaviour::View& view, engine::Vec3 centre, float radius, engine::Color color);
    void DrawBillboard(const engine::Texture* texture, const engine::Rect& uv, engine::Vec3 screenCentre,
                       engine::Vec2 halfPixels, engine::Color color);
    // The share `amount` (0..1) of a billboard, swept clockwise from the top: a radial timer.
    void DrawRadialBillboard(const engine::Texture* texture, const engine::Rect& uv, engine::Vec3 screenCentre,
                             engine::Vec2 halfPixels, engine::Color color, float amount);
    void Triangles(const engine::Texture* texture, const std::vector<engine::render::Vertex>& vertices,
                   const std::vector<int>& indices);
    int32_t StickyPixelSize(const engine::Text& text, int32_t wanted);
    std::shared_ptr<engine::Texture> TextTexture(const engine::Text& text, int32_t pixelSize, int32_t outline);
    void EvictTexts();
    void CacheRoad();

    engine::render::Renderer* _target = nullptr;  // while a frame draws
    engine::Platform* _platform = nullptr;        // where the drawer is registered
    int _drawerId = 0;
    uint64_t _frame = 0;
    FrameStats _stats;
    std::vector<Item> _items;
    std::vector<std::pair<engine::Vec3, float>> _shadows;               // hearts' shadows on the road
    std::vector<std::tuple<engine::Vec3, float, engine::Color>> _pads;  // spots' pads on the ground
    std::unordered_map<TextKey, CachedText, TextKeyHash, TextKeyEqual> _texts;  // looked up and swept, never drawn in order
    // by the text drawn; the pointer is a key only, and an entry unused for the cache's span is let go
    std::unordered_map<const engine::Text*, DrawnSize> _drawnSizes;
    StillLayer _ground;
    StillLayer _road;
    // the road's band in the world, taken once per path
    const void* _cachedPath = nullptr;
    double _cachedLength = -1.0;
    std::vector<engine::Vec3> _roadLeft;
    std::vector<engine::Vec3> _roadRight;
    std::vector<engine::Vec3> _roadCentre;
    std::vector<engine::Vec3> _roadSide;  // the right direction at each sample
    engine::Vec3 _roadMin;
    engine::Vec3 _roadMax;
    // scratch, kept to spare allocations
    std::vector<engine::Vec3> _corners;  // projected points shared by neighbouring quads
    std::vector<engine::render::Vertex> _vertices;
    std::vector<int> _indices;
};
