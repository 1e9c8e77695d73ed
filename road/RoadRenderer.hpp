#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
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
class Animator;
class Component;
class GameObject;
class Image;
class ParticleSystem;
class Platform;
class Text;
class Texture;
class Transform;
}  // namespace engine
namespace engine::render {
class FontLibrary;
}  // namespace engine::render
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
    static constexpr int32_t TEXT_CACHE_FRAMES = 90;  // a text not drawn this long lets its textures go
    // Rasterised texts are kept up to this many bytes, the least recently drawn let go first: the rising
    // amounts come back to the same few hundred strings, and drawing one anew costs more than the frame.
    static constexpr size_t TEXT_CACHE_BYTES = size_t{8} << 20;
    // Words are rasterised at one size and drawn scaled to the size they should have while it stays this close
    // to it (a share of it): a rising amount drifts in depth, and a texture a little off its size is not seen.
    // Drawn anew, they take the nearest of a few sizes, so that texts of many sizes share their rasters.
    static constexpr float TEXT_SIZE_TOLERANCE = 0.2f;

    // What one frame drew, for tests and the benchmark.
    struct FrameStats {
        int32_t roadQuads = 0;
        int32_t hearts = 0;
        int32_t images = 0;
        int32_t texts = 0;
        int32_t puffs = 0;
        int32_t spotPads = 0;
        int32_t drawCalls = 0;
        int32_t textsRasterised = 0;  // fills and rims drawn anew, not taken from the cache
    };

    void Draw(engine::render::Renderer& renderer);
    CameraBehaviour::View CurrentView(float width, float height) const;
    const FrameStats& GetLastFrame() const { return _stats; }
    size_t CachedTextCount() const { return _texts.size(); }
    size_t CachedTextBytes() const { return _textBytes; }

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
        const void* component = nullptr;
        const engine::Transform* transform = nullptr;  // the component's
        const engine::Animator* squash = nullptr;  // a heart's: its pop and merge states
    };
    struct Pooled {  // what PooledComponent found on the object in one slot
        Item::Kind kind = Item::Kind::Heart;
        engine::Ref<engine::Component> component;
    };
    struct ItemRun {  // items side by side in the order they were added, at one depth
        float groupDepth = 0.0f;
        int32_t first = 0;
        int32_t end = 0;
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
    static auto Tie(const TextKeyView& k) { return std::tie(k.text, k.family, k.language, k.pixelSize, k.outline); }
    struct TextKeyHash {
        size_t operator()(const TextKeyView& k) const;
    };
    struct TextKeyEqual {
        bool operator()(const TextKeyView& a, const TextKeyView& b) const { return Tie(a) == Tie(b); }
    };
    // What a text was last drawn with, reused without a cache lookup while its words and font stay and its
    // size stays near the size they were rasterised at.
    struct DrawnText {
        uint32_t slot = 0;  // the text's object, which may move to another text once it is destroyed
        uint32_t generation = 0;
        uint64_t lastFrame = 0;
        bool holdsTextures = false;
        TextKey key;  // of the fill, at the size it was rasterised at; the rim's differs only by `outline`
        int32_t outline = 0;
        std::shared_ptr<engine::Texture> fill;
        std::shared_ptr<engine::Texture> rim;
        engine::Vec2 fillPixels;  // the textures' sizes, kept so that drawing reads neither
        engine::Vec2 rimPixels;
    };
    // The ground or the road: quads of one colour each between corner points laid out in the world once per
    // road, projected again only when the view moves.
    struct StillLayer {
        std::array<std::vector<float>, 3> world;  // x, y and z of the corner points, shared by neighbouring quads
        std::vector<std::array<int32_t, 4>> quadCorners;  // into `world`, in drawing order
        std::vector<engine::Color> quadColors;
        std::optional<CameraBehaviour::View> view;     // what `vertices` were projected for
        std::array<std::vector<float>, 3> screen;      // `world` seen through `view`: pixels x and y, depth
        std::vector<uint8_t> outside;                  // per point of `screen`: the sides of the output it is past
        std::vector<int32_t> shownQuads;               // of `quadCorners`: those drawn for `view`
        std::vector<engine::render::Vertex> vertices;  // four for each shown quad
    };
    struct CachedText {
        TextKey key;
        std::shared_ptr<engine::Texture> texture;  // null: nothing of it is visible
        size_t bytes = 0;
    };
    using TextList = std::list<CachedText>;  // most recently drawn first

    void CacheRoad();
    void LayGround();
    void LayRoad();
    // Draws a layer for the view, projecting it again when the view moved; quads with a corner behind the eye,
    // or wholly off one side of the output, are left out.
    void DrawLayer(StillLayer& layer, const CameraBehaviour::View& view);
    static void ProjectLayer(StillLayer& layer, const CameraBehaviour::View& view);
    static void AddPoint(StillLayer& layer, const engine::Vec3& world);
    void CollectHearts(const CameraBehaviour::View& view);
    void CollectSpots(const CameraBehaviour::View& view);
    void CollectBuildings(const CameraBehaviour::View& view);
    void AddImages(const engine::GameObject& object, float groupDepth);  // the object's and its children's
    void AddPooled(const engine::Transform* parent, Item::Kind kind, float groupDepth);  // its shown children
    // GetComponent of the text or image of an object drawn frame after frame, found once while it lives.
    const engine::Component* PooledComponent(const engine::GameObject& object, Item::Kind kind);
    void Add(Item::Kind kind, const engine::Component* component, float groupDepth,
             const engine::Animator* squash = nullptr);
    void SortRuns();  // back to front, keeping the order things were added in at one depth
    void AddPuff(const engine::ParticleSystem* puff, float groupDepth);
    void DrawDecals(const CameraBehaviour::View& view);
    void DrawItem(const Item& item, const CameraBehaviour::View& view);
    // Each with its component's transform.
    void DrawHeart(const ModelRenderer& model, const engine::Transform& transform, const engine::Animator* squash,
                   const CameraBehaviour::View& view);
    void DrawImage(const engine::Image& image, const engine::Transform& transform, const CameraBehaviour::View& view);
    void DrawText(const engine::Text& text, const engine::Transform& transform, const CameraBehaviour::View& view);
    void DrawPuff(const engine::ParticleSystem& puff, const engine::Transform& transform,
                  const CameraBehaviour::View& view);
    void DrawGroundDisc(const CameraBehaviour::View& view, engine::Vec3 centre, float radius, engine::Color color);
    void DrawBillboard(const engine::Texture* texture, const engine::Rect& uv, engine::Vec3 screenCentre,
                       engine::Vec2 halfPixels, engine::Color color);
    // The share `amount` (0..1) of a billboard, swept clockwise from the top: a radial timer.
    void DrawRadialBillboard(const engine::Texture* texture, const engine::Rect& uv, engine::Vec3 screenCentre,
                             engine::Vec2 halfPixels, engine::Color color, float amount);
    void Triangles(const engine::Texture* texture, std::span<const engine::render::Vertex> vertices,
                   std::span<const int> indices);
    std::span<const int> QuadIndices(size_t quads);  // 0 1 2, 0 2 3 for each quad of four corners
    // Points `drawn` at the fill and rim textures of the text rasterised near `pixelSize`: its own while they
    // are near enough, else cached ones of the same words nearest the size, else drawn anew at the size.
    void PrepareTextures(const engine::Text& text, DrawnText& drawn, int32_t pixelSize);
    DrawnText& DrawnFor(const engine::Text& text);  // its entry, new or cleared when the slot held another
    void RasteriseText(const engine::Text& text, DrawnText& drawn, int32_t pixelSize, bool outlined,
                       engine::render::FontLibrary& fonts);
    bool TakeCachedTexts(const engine::Text& text, DrawnText& drawn, int32_t pixelSize, bool outlined);
    const CachedText* FindCachedText(const TextKeyView& key);  // null when not cached
    void KeepText(const TextKeyView& key, std::shared_ptr<engine::Texture> texture);
    void EvictTexts();

    engine::render::Renderer* _target = nullptr;  // while a frame draws
    engine::Platform* _platform = nullptr;        // where the drawer is registered
    int _drawerId = 0;
    uint64_t _frame = 0;
    FrameStats _stats;
    std::vector<Item> _items;
    std::vector<ItemRun> _runs;
    std::vector<int32_t> _order;  // of `_items`, as drawn
    std::vector<Pooled> _pooled;  // by object slot
    std::vector<std::pair<engine::Vec3, float>> _shadows;               // hearts' shadows on the road
    std::vector<std::tuple<engine::Vec3, float, engine::Color>> _pads;  // spots' pads on the ground
    TextList _textOrder;
    // views into `_textOrder`'s keys; looked up only, never walked in order
    std::unordered_map<TextKeyView, TextList::iterator, TextKeyHash, TextKeyEqual> _texts;
    size_t _textBytes = 0;
    // one for each text drawn lately: an entry unused for the cache's span is let go
    std::vector<DrawnText> _drawnTexts;
    std::vector<uint32_t> _drawnTextAt;  // by a text's object slot: 1 + its entry in `_drawnTexts`, 0 none
    StillLayer _ground;
    StillLayer _road;
    // the road's band in the world, taken once per path
    const void* _cachedPath = nullptr;
    double _cachedLength = -1.0;
    std::vector<engine::Vec3> _roadCentre;
    std::vector<engine::Vec3> _roadSide;  // the right direction at each sample
    engine::Vec3 _roadMin;
    engine::Vec3 _roadMax;
    // scratch, kept to spare allocations
    std::vector<engine::render::Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<int> _quadIndices;  // the pattern of `QuadIndices`, as long as the longest asked for
    std::vector<int32_t> _shownQuads;
};
