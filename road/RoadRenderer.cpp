/*
 * Paints the road scene in screen pixels, from a callback that is registered with the platform
 * while the component is enabled. Draw rebuilds the ground and road meshes when the path changes
 * and reprojects them when the view changes. It then gathers hearts, spots and buildings as items
 * that carry their owner's depth, lays pads and shadows on the ground, and draws the items far to
 * near. Every shape ends in Triangles, which works only while Draw has set the target. Rasterised
 * texts are shared through a least-recently-used cache, while a record per text component
 * remembers the textures it last drew with.
 */
#include "road/RoadRenderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/Texture.hpp"
#include "engine/spline/SplinePath.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiPainter.hpp"
#include "road/Building.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/DriverManager.hpp"
#include "road/DriverRenderer.hpp"
#include "road/Map.hpp"
#include "road/ModelRenderer.hpp"
#include "road/RoadSpline.hpp"

namespace {

// Pastel ground in two tones, so the perspective reads; a plum road with light borders and dashes.
constexpr engine::Color GROUND_LIGHT{0.95f, 0.84f, 0.89f, 1.0f};
constexpr engine::Color GROUND_DARK{0.91f, 0.79f, 0.86f, 1.0f};
constexpr engine::Color ROAD_COLOR{0.36f, 0.27f, 0.43f, 1.0f};
constexpr engine::Color ROAD_EDGE{1.0f, 0.93f, 0.97f, 1.0f};
constexpr engine::Color ROAD_DASH{1.0f, 1.0f, 1.0f, 0.75f};
constexpr engine::Color SHADOW{0.12f, 0.05f, 0.15f, 0.28f};
constexpr float DASH_HALF_WIDTH = 0.04f;
// A path 50 units long gets 300 samples; the two limits below take over under about 11 units and
// above about 341.
constexpr float SAMPLES_PER_UNIT = 6.0f;
constexpr size_t MIN_ROAD_SAMPLES = 64;
constexpr size_t MAX_ROAD_SAMPLES = 2048;
constexpr int DISC_SEGMENTS = 20;
constexpr size_t DISC_POINTS = DISC_SEGMENTS + 1;  // the middle, then the rim
constexpr float DISC_HEIGHT = 0.01f;               // just above the ground, under what stands on it
constexpr float OFF_SCREEN_MARGIN = 2.0f;          // pixels
// Where a projected corner lies: behind the eye, or past a side of the output. A quad whose every corner is
// past one side draws no pixel.
constexpr uint8_t BEHIND = 1;
constexpr uint8_t PAST_LEFT = 2;
constexpr uint8_t PAST_RIGHT = 4;
constexpr uint8_t PAST_BOTTOM = 8;
constexpr uint8_t PAST_TOP = 16;
// BEHIND is not in this mask: one corner behind the eye already drops a quad, while a side counts
// only when all four corners are past it.
constexpr uint8_t OUTSIDE_ALL = PAST_LEFT | PAST_RIGHT | PAST_BOTTOM | PAST_TOP;
constexpr float PAD_ALPHA = 0.55f;
constexpr float RIM_SHADE = 0.55f;  // the darker outline behind a heart's body
constexpr float RIM_GROWTH = 1.14f;
constexpr float SHINE_SIZE = 0.3f;  // of the heart's size
constexpr float PUFF_COUNT = 6.0f;
constexpr float PUFF_SPREAD = 0.7f;  // world units a puff travels over its life
constexpr float PUFF_SIZE = 0.32f;
constexpr int32_t MIN_TEXT_PIXELS = 6;
// Larger texts are rasterised at this size and also drawn no larger than it.
constexpr int32_t MAX_TEXT_PIXELS = 220;
constexpr float TEXT_OUTLINE_SHARE = 0.09f;  // outline thickness per pixel of font size
// What the pass reads lies all over memory: asking for what comes a few steps ahead lets those reads overlap.
constexpr size_t FETCH_AHEAD = 6;

// Texts are rasterised at sizes on a ladder a fifth apart, so texts of every size share a few fonts and
// rasters, and the nearest rung is never more than a tenth off.
constexpr float TEXT_SIZE_RUNG = 1.2f;

// The inverse of RungSize before rounding. For 30 pixels it gives ln 5 / ln 1.2, about 8.83, so
// rung 9 is the nearest. The argument must be positive; DrawText lets nothing below
// MIN_TEXT_PIXELS through, so the result does not fall below rung 0.
float RungOf(int32_t pixels) {  // fractional: the ladder starts at the smallest text drawn
    return std::log(static_cast<float>(pixels) / static_cast<float>(MIN_TEXT_PIXELS)) / std::log(TEXT_SIZE_RUNG);
}

// Rung 0 is 6 pixels, rung 1 is 7 (7.2 rounded) and rung 9 is 31. The clamp matters at both ends:
// TakeCachedTexts can ask for rung -1, which becomes 6, and rung 20 would be 230 but becomes 220.
int32_t RungSize(int32_t rung) {
    const auto size = std::lround(static_cast<float>(MIN_TEXT_PIXELS) * std::pow(TEXT_SIZE_RUNG, rung));
    return std::clamp(static_cast<int32_t>(size), MIN_TEXT_PIXELS, MAX_TEXT_PIXELS);
}

// A size of 31 gives 2.79, so 3 pixels. The result must stay above zero, because PrepareTextures
// takes a record with an outline of zero for one without a rim.
int32_t OutlinePixels(int32_t pixelSize) {
    return std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(pixelSize) * TEXT_OUTLINE_SHARE)));
}

// Whether words rasterised at `rasterised` pixels may be drawn scaled to `wanted`.
bool NearSize(int32_t rasterised, int32_t wanted) {
    // The tolerance is a share of the wanted size, not of the rasterised one. A rasterised size of
    // zero never passes.
    return rasterised > 0 && static_cast<float>(std::abs(wanted - rasterised)) <=
                                 RoadRenderer::TEXT_SIZE_TOLERANCE * static_cast<float>(wanted);
}

// Alpha stays as it is, so a rim made from a body's colour is just as opaque as the body.
engine::Color Scaled(engine::Color c, float shade) {
    return {c.r * shade, c.g * shade, c.b * shade, c.a};
}

engine::Color WithAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

// A white heart with a soft edge: (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, sampled 3 x 3 per pixel.
const engine::Sprite& HeartShape() {
    // Generated on the first call and kept from then on. The 96 pixels span x from -1.35 to 1.35
    // and y from 1.3 at the top row down to -1.4, so the heart stands upright in a picture whose
    // rows run downwards.
    static const engine::Sprite shape = engine::Sprite::Generate("WorldHeart", 96, 96, [](int px, int py) {
        constexpr int SAMPLES = 3;
        int inside = 0;
        for (int sy = 0; sy < SAMPLES; ++sy) {
            for (int sx = 0; sx < SAMPLES; ++sx) {
                const float u = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / SAMPLES) / 96.0f;
                const float v = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / SAMPLES) / 96.0f;
                const float x = u * 2.7f - 1.35f;
                const float y = 1.3f - v * 2.7f;
                const float a = x * x + y * y - 1.0f;
                inside += a * a * a - x * x * y * y * y <= 0.0f ? 1 : 0;
            }
        }
        // Coverage becomes alpha: a pixel on the edge with 5 of its 9 samples inside gets 5/9,
        // about 0.56. The colour stays white so that a vertex colour can tint it.
        return engine::Color{1.0f, 1.0f, 1.0f, static_cast<float>(inside) / (SAMPLES * SAMPLES)};
    });
    return shape;
}

const engine::Sprite& SoftDisc() {
    static const engine::Sprite disc = engine::Sprite::Generate("WorldPuff", 48, 48, [](int px, int py) {
        const float x = (static_cast<float>(px) + 0.5f) / 24.0f - 1.0f;
        const float y = (static_cast<float>(py) + 0.5f) / 24.0f - 1.0f;
        const float d = std::sqrt(x * x + y * y);
        // Opaque out to two thirds of the radius, then falling in a straight line to nothing at
        // the rim: at d = 0.8 the alpha is 0.6.
        return engine::Color{1.0f, 1.0f, 1.0f, engine::Clamp01((1.0f - d) * 3.0f)};
    });
    return disc;
}

engine::Vec2 PixelsOf(const engine::Texture* texture) {
    return texture != nullptr
               ? engine::Vec2{static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())}
               : engine::Vec2{};
}

// Callers divide by the depth to turn world units into pixels, so this test has to come before
// that division.
bool InFront(const engine::Vec3& screen) {
    return screen.z > CameraBehaviour::NEAR_PLANE;
}

// How a heart's model is squashed by its animator's pop and merge states: (width, height) factors.
engine::Vec2 AnimatorSquash(const engine::Animator* animator) {
    // A heart without an animator is drawn at its plain size.
    if (animator == nullptr) {
        return {1.0f, 1.0f};
    }
    const std::string& state = animator->GetCurrentStateName();
    const bool pop = state == "DriverPop";
    if (!pop && state != "DriverSquish") {
        return {1.0f, 1.0f};  // resting, as a heart is most of the time
    }
    float length = 0.0f;
    for (const engine::Animator::State& entry : animator->states) {
        if (entry.name == state) {
            length = entry.lengthSeconds;
        }
    }
    // A state with no entry or no length counts as finished: at t = 1 both formulas below come out
    // at a factor of 1, so the heart is drawn at rest instead of dividing by zero.
    const float t = length > 0.0f ? engine::Clamp01(animator->GetStateTime() / length) : 1.0f;
    if (pop) {
        // grows from nothing past its size and settles back
        const float s = 1.0f + 2.70158f * std::pow(t - 1.0f, 3.0f) + 1.70158f * std::pow(t - 1.0f, 2.0f);
        // The factor is 1 - 2.70158 + 1.70158 = 0 at the start, about 1.09 halfway and 1 at the
        // end. DrawBillboard drops a size of zero, so the heart is absent at the very first
        // moment.
        return {s, s};
    }
    // The two factors move against each other: halfway through, the heart is 1.3 times as wide and
    // 0.7 times as high, and it is back to 1 at the end.
    const float wave = std::sin(t * engine::PI) * 0.3f;
    return {1.0f + wave, 1.0f - wave};
}

}  // namespace

void RoadRenderer::OnEnable() {
    _platform = engine::Platform::TryCurrent();
    if (_platform != nullptr) {
        // The callback holds a Ref and tests it on each call, so a call that comes after this
        // object has gone draws nothing.
        const engine::Ref<RoadRenderer> self(this);
        _drawerId = _platform->AddWorldDrawer([self](engine::render::Renderer& renderer) {
            if (RoadRenderer* painter = self.Get()) {
                painter->Draw(renderer);
            }
        });
    }
}

void RoadRenderer::OnDisable() {
    // the platform may have gone first at shutdown: only the one that took the drawer gives it back
    if (_platform != nullptr && _platform == engine::Platform::TryCurrent()) {
        _platform->RemoveWorldDrawer(_drawerId);
    }
    // Forgetting the platform makes a second call harmless: the test above then fails and no
    // drawer is handed back twice.
    _platform = nullptr;
    _drawerId = 0;
    // The index is keyed by views of strings that live in the entries of _textOrder, so it is
    // emptied before the entries are.
    _texts.clear();
    _textOrder.clear();
    _textBytes = 0;
    _drawnTexts.clear();
    _drawnTextAt.clear();
}

CameraBehaviour::View RoadRenderer::CurrentView(float width, float height) const {
    if (const engine::camera::Camera* camera = engine::camera::Camera::Main()) {
        return camera->GetView(width, height);
    }
    // Without a main camera the view looks at the map's centre, or at the origin when there is
    // none, from the map's own offset. The tests for a missing map keep this usable without one,
    // although Draw has already returned in that case.
    const engine::Vec3 focus = map && map->mapCenter ? map->mapCenter->GetPosition() : engine::Vec3{};
    const engine::Vec3 offset = map ? map->cameraOffset : engine::Vec3{0.0f, 7.0f, -12.0f};
    return CameraBehaviour::View::LookingAt(focus, offset, CameraBehaviour::DEFAULT_FIELD_OF_VIEW, width, height);
}

void RoadRenderer::Draw(engine::render::Renderer& renderer) {
    // Cleared before the early return, so a frame without a map reports zeros and not the counts
    // of the frame before. The frame number also moves on there, since it is the clock by which
    // text records age.
    _stats = {};
    ++_frame;
    if (!map) {
        return;
    }
    // Valid for the length of this call only; it is set back to null at the end.
    _target = &renderer;
    const CameraBehaviour::View view =
        CurrentView(static_cast<float>(renderer.GetOutputWidth()), static_cast<float>(renderer.GetOutputHeight()));
    // A rebuilt road replaces both layers, so this has to run before they are drawn. The order of
    // the calls from here on is the stacking order: ground, road, pads and shadows, then
    // everything that stands up.
    CacheRoad();
    DrawLayer(_ground, view);
    DrawLayer(_road, view);
    _stats.roadQuads += static_cast<int32_t>(_road.shownQuads.size());

    // Items hold bare pointers to components and transforms that are known to exist during this
    // draw, so none may be carried over into the next one.
    _items.clear();
    _shadows.clear();
    _pads.clear();
    // The order of these three calls also settles ties: objects at equal depth are drawn in the
    // order they were gathered.
    CollectHearts(view);
    CollectSpots(view);
    CollectBuildings(view);
    DrawDecals(view);
    SortRuns();
    // The sorted runs are flattened into one list of indices, so the loop below can look
    // FETCH_AHEAD items ahead across the border between two runs.
    _order.clear();
    for (const ItemRun& run : _runs) {
        for (int32_t i = run.first; i < run.end; ++i) {
            _order.push_back(i);
        }
    }
    for (size_t i = 0; i < _order.size(); ++i) {
        if (i + FETCH_AHEAD < _order.size()) {
            const Item& ahead = _items[static_cast<size_t>(_order[i + FETCH_AHEAD])];
            // A hint to the processor with no effect on the result, so reading ahead needs no
            // further checks on the item.
            __builtin_prefetch(ahead.component);
            __builtin_prefetch(ahead.transform);
        }
        DrawItem(_items[static_cast<size_t>(_order[i])], view);
    }
    // Runs after the drawing, when each text drawn in this frame already carries the current frame
    // number and cannot be taken for an old one.
    EvictTexts();
    _target = nullptr;
}

// Sorts whole objects, not single items. Neighbouring items with the same depth form a run, and a
// run keeps its inner order, which is how labels stay over their picture. Depths 9, 9, 4, 4, 9
// give the runs 0-1, 2-3 and 4, drawn as 0, 1, 4, 2, 3. It relies on the collectors adding an
// object's items one after another.
void RoadRenderer::SortRuns() {
    _runs.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_runs.empty() || _runs.back().groupDepth != _items[i].groupDepth) {
            _runs.push_back({_items[i].groupDepth, static_cast<int32_t>(i), static_cast<int32_t>(i)});
        }
        // A new run starts out empty, so this counts its first item as well as the later ones; end
        // is one past the last item.
        ++_runs.back().end;
    }
    std::sort(_runs.begin(), _runs.end(), [](const ItemRun& a, const ItemRun& b) {
        if (a.groupDepth != b.groupDepth) {
            return a.groupDepth > b.groupDepth;  // far first
        }
        // std::sort does not keep equal elements in order, so without this two objects at the same
        // depth could swap places between frames.
        return a.first < b.first;
    });
}

void RoadRenderer::CacheRoad() {
    const RoadSpline* road = map->road.Get();
    const engine::spline::SplinePath* path = road != nullptr ? &road->path : nullptr;
    const double length = path != nullptr ? path->Length() : 0.0;
    // The meshes are tied to the path's address and length. While both are the same as last time,
    // the samples and both layers are reused as they are.
    if (path == _cachedPath && length == _cachedLength) {
        return;
    }
    _cachedPath = path;
    _cachedLength = length;
    _roadCentre.clear();
    _roadSide.clear();
    // With no usable path the ground is still laid, around a square of 10 by 10 units at the
    // origin, and the road stays empty.
    _roadMin = {-5.0f, 0.0f, -5.0f};
    _roadMax = {5.0f, 0.0f, 5.0f};
    if (path != nullptr && !path->IsDegenerate()) {
        const size_t count =
            std::clamp(static_cast<size_t>(length * SAMPLES_PER_UNIT), MIN_ROAD_SAMPLES, MAX_ROAD_SAMPLES);
        // Inverted limits, so the first sample sets both ends of the range.
        _roadMin = {std::numeric_limits<float>::max(), 0.0f, std::numeric_limits<float>::max()};
        _roadMax = {std::numeric_limits<float>::lowest(), 0.0f, std::numeric_limits<float>::lowest()};
        for (size_t i = 0; i <= count; ++i) {  // the last sample closes the loop on the first
            // The remainder sends the last step back to position 0. The lists therefore hold count
            // + 1 entries, first and last alike, and LayRoad can join neighbours without wrapping
            // round.
            const engine::spline::SplineSample sample = path->Sample(static_cast<double>(i % count) / count);
            _roadCentre.push_back(sample.position);
            _roadSide.push_back(sample.right);
            _roadMin = {std::min(_roadMin.x, sample.position.x), 0.0f, std::min(_roadMin.z, sample.position.z)};
            _roadMax = {std::max(_roadMax.x, sample.position.x), 0.0f, std::max(_roadMax.z, sample.position.z)};
        }
    }
    // Needs the limits worked out above, which is why it comes after the sampling.
    LayGround();
    LayRoad();
}

void RoadRenderer::LayGround() {
    // A fresh layer also forgets the view and the shown quads of the old mesh. DrawLayer skips the
    // projection for a view it has stored, so keeping them would pair old vertices with new
    // points.
    _ground = {};
    const float x0 = _roadMin.x - GROUND_MARGIN;
    const float z0 = _roadMin.z - GROUND_MARGIN;
    // Rounded up, so the last column may reach past the margin but never stops short of it.
    const int columns = static_cast<int>(std::ceil((_roadMax.x - _roadMin.x + 2.0f * GROUND_MARGIN) / GROUND_CELL));
    const int rows = static_cast<int>(std::ceil((_roadMax.z - _roadMin.z + 2.0f * GROUND_MARGIN) / GROUND_CELL));
    // Both loops run one step further than the cells, since 2 by 3 cells need 3 by 4 points.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            AddPoint(_ground,
                     {x0 + static_cast<float>(column) * GROUND_CELL, 0.0f, z0 + static_cast<float>(row) * GROUND_CELL});
        }
    }
    // A row holds columns + 1 points: with 3 columns, row 1, column 2 is point 1 * 4 + 2 = 6.
    const auto corner = [columns](int row, int column) { return row * (columns + 1) + column; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The corners go round the cell, because QuadIndices splits a quad along the line from
            // its first corner to its third. A crosswise order would fold it.
            _ground.quadCorners.push_back(
                {corner(row, column), corner(row, column + 1), corner(row + 1, column + 1), corner(row + 1, column)});
            _ground.quadColors.push_back((row + column) % 2 == 0 ? GROUND_LIGHT : GROUND_DARK);
        }
    }
}

void RoadRenderer::LayRoad() {
    _road = {};
    if (_roadCentre.size() < 2) {
        return;
    }
    // one strip between two offsets from the centre line, in one colour; dashed strips skip every other piece.
    // Each sample's two edge points are shared by the pieces on either side.
    const auto strip = [this](float from, float to, engine::Color color, bool dashed) {
        // All strips share one layer, so a strip's corner numbers start after the points that are
        // already there.
        const auto base = static_cast<int32_t>(_road.world[0].size());
        for (size_t i = 0; i < _roadCentre.size(); ++i) {
            AddPoint(_road, _roadCentre[i] + _roadSide[i] * from);
            AddPoint(_road, _roadCentre[i] + _roadSide[i] * to);
        }
        for (int32_t i = 0; i + 1 < static_cast<int32_t>(_roadCentre.size()); ++i) {
            // Dashes are two pieces long with gaps of two: pieces 0 and 1 are drawn, 2 and 3 left
            // out, 4 and 5 drawn. The points of the gaps are laid all the same, which keeps the
            // numbering below regular.
            if (dashed && i % 4 >= 2) {
                continue;
            }
            // Sample i owns the points at and at + 1, the next sample at + 2 and at + 3. The last
            // two are listed in reverse to go round the piece: with base 0, piece 1 has the
            // corners 2, 3, 5, 4.
            const int32_t at = base + 2 * i;
            _road.quadCorners.push_back({at, at + 1, at + 3, at + 2});
            _road.quadColors.push_back(color);
        }
    };
    // The widest strip comes first and the later ones cover its middle, so the border is what
    // still shows on either side, ROAD_BORDER wide.
    strip(-ROAD_HALF_WIDTH - ROAD_BORDER, ROAD_HALF_WIDTH + ROAD_BORDER, ROAD_EDGE, false);
    strip(-ROAD_HALF_WIDTH, ROAD_HALF_WIDTH, ROAD_COLOR, false);
    strip(-DASH_HALF_WIDTH, DASH_HALF_WIDTH, ROAD_DASH, true);
}

// Draws a mesh that does not move in the world. While the camera stands still, the vertices of the
// last projection are sent again and none of the work inside the test is done.
void RoadRenderer::DrawLayer(StillLayer& layer, const CameraBehaviour::View& view) {
    if (layer.view != view) {
        layer.view = view;
        ProjectLayer(layer, view);
        _shownQuads.clear();
        for (size_t q = 0; q < layer.quadCorners.size(); ++q) {
            // Starts with all sides set and loses each side that some corner is not past. Corners
            // past the left, left and top, left, left leave the left bit, so the quad goes. One
            // corner past the left and another past the top leave nothing, so the quad stays, as
            // it may still cross the output.
            uint8_t everyCorner = OUTSIDE_ALL;
            uint8_t anyCorner = 0;
            for (const int32_t corner : layer.quadCorners[q]) {
                everyCorner &= layer.outside[static_cast<size_t>(corner)];
                anyCorner |= layer.outside[static_cast<size_t>(corner)];
            }
            // A quad with even one corner behind the eye is left out whole, because nothing here
            // clips it and such a corner has no usable place on the screen.
            if ((anyCorner & BEHIND) == 0 && everyCorner == 0) {
                _shownQuads.push_back(static_cast<int32_t>(q));
            }
        }
        // the same quads as last time keep their colours: only the corners moved
        const bool sameQuads = _shownQuads == layer.shownQuads;
        // Resizing keeps the vertices already there, which is what lets unchanged quads go without
        // new colours. The comparison above has to be made before the two lists are swapped
        // further down.
        layer.vertices.resize(_shownQuads.size() * 4);
        for (size_t i = 0; i < _shownQuads.size(); ++i) {
            const auto q = static_cast<size_t>(_shownQuads[i]);
            engine::render::Vertex* out = &layer.vertices[4 * i];
            for (size_t k = 0; k < 4; ++k) {
                const auto corner = static_cast<size_t>(layer.quadCorners[q][k]);
                out[k].position = {layer.screen[0][corner], layer.screen[1][corner]};
                if (!sameQuads) {
                    out[k].color = layer.quadColors[q];
                    // These layers have no texture, so the texture coordinates are just zeroed.
                    out[k].uv = {};
                }
            }
        }
        // Stores the new list for the next comparison and takes the old one back as scratch space,
        // so its memory is reused.
        layer.shownQuads.swap(_shownQuads);
    }
    Triangles(nullptr, layer.vertices, QuadIndices(layer.shownQuads.size()));
}

// Projects all points of a layer and marks for each where it lies relative to the output.
// DrawLayer combines these marks per quad.
void RoadRenderer::ProjectLayer(StillLayer& layer, const CameraBehaviour::View& view) {
    // four points at a time: a lane's comparison is all ones where it holds. The arrays run on to a whole
    // number of lanes; no quad has a corner in that tail.
    using Floats = float __attribute__((vector_size(16)));
    using Mask = int32_t __attribute__((vector_size(16)));
    constexpr size_t LANES = sizeof(Floats) / sizeof(float);
    // Rounds up to whole groups of four: 10 points make 12 places. The two extra places exist in
    // the output arrays alone, so the last group can be read without running past their end.
    const size_t count = (layer.world[0].size() + LANES - 1) / LANES * LANES;
    for (std::vector<float>& axis : layer.screen) {
        axis.resize(count);
    }
    layer.outside.resize(count);
    view.WorldToScreenPoints({layer.world[0], layer.world[1], layer.world[2]},
                             {layer.screen[0], layer.screen[1], layer.screen[2]});
    // a margin of whole pixels, so no way of rounding corners to pixels could reach into the output
    const float left = -OFF_SCREEN_MARGIN;
    const float bottom = -OFF_SCREEN_MARGIN;
    const float right = view.Width() + OFF_SCREEN_MARGIN;
    const float top = view.Height() + OFF_SCREEN_MARGIN;
    // Copying the bytes avoids asking for 16-byte alignment, which the storage of a vector of
    // floats need not have.
    const auto load = [&layer](size_t axis, size_t at) {
        Floats lanes;
        std::memcpy(&lanes, layer.screen[axis].data() + at, sizeof(lanes));
        return lanes;
    };
    for (size_t i = 0; i < count; i += LANES) {
        const Floats x = load(0, i);
        const Floats y = load(1, i);
        const Floats z = load(2, i);
        // A comparison yields all ones or all zeros per lane, so the bitwise AND leaves either the
        // flag or nothing. A point behind the eye and past the left gets 1 | 2 = 3. Negating
        // "greater than" instead of using "less or equal" also marks a depth that is not a number
        // as behind.
        const Mask past = (~(z > CameraBehaviour::NEAR_PLANE) & BEHIND) | ((x < left) & PAST_LEFT) |
                          ((x > right) & PAST_RIGHT) | ((y < bottom) & PAST_BOTTOM) | ((y > top) & PAST_TOP);
        for (size_t lane = 0; lane < LANES; ++lane) {
            layer.outside[i + lane] = static_cast<uint8_t>(past[lane]);
        }
    }
}

// Each axis has its own array so that points can be projected in groups. The three must stay
// equally long: a point's number is its place in all of them.
void RoadRenderer::AddPoint(StillLayer& layer, const engine::Vec3& world) {
    layer.world[0].push_back(world.x);
    layer.world[1].push_back(world.y);
    layer.world[2].push_back(world.z);
}

// One index list serves every layer. It only grows, and a caller gets the front part it needs:
// quad 0 is 0, 1, 2, 0, 2, 3 and quad 1 is 4, 5, 6, 4, 6, 7. The span holds until a later call has
// to grow the list, so it is meant to be used at once.
std::span<const int> RoadRenderer::QuadIndices(size_t quads) {
    for (size_t q = _quadIndices.size() / 6; q < quads; ++q) {
        const int base = static_cast<int>(q * 4);
        _quadIndices.insert(_quadIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return std::span<const int>(_quadIndices).first(quads * 6);
}

// The gate for everything that is sorted: missing and inactive components stop here, so DrawItem
// can follow the pointers without testing them. The depth is that of the owning object, not of the
// component, since SortRuns keeps items together by equal depth.
void RoadRenderer::Add(Item::Kind kind, const engine::Component* component, float groupDepth,
                       const engine::Animator* squash) {
    if (component == nullptr || !component->GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    Item item;
    item.transform = &component->GetGameObject().GetTransform();
    item.kind = kind;
    item.groupDepth = groupDepth;
    item.component = component;
    item.squash = squash;
    _items.push_back(item);
}

// An effect that is not playing adds no item, so idle effects cost nothing in sorting or drawing.
void RoadRenderer::AddPuff(const engine::ParticleSystem* puff, float groupDepth) {
    if (puff != nullptr && puff->IsPlaying()) {
        Add(Item::Kind::Puff, puff, groupDepth);
    }
}

void RoadRenderer::CollectHearts(const CameraBehaviour::View& view) {
    const DriverManager* train = map->driverManager.Get();
    if (train == nullptr) {
        return;
    }
    for (const engine::Ref<Driver>& heart : train->GetDrivers()) {
        if (!heart || !heart->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        const engine::Vec3 position = heart->GetTransform().GetPosition();
        const float depth = view.WorldToScreenPoint(position).z;
        // Noted before the generator is looked up, so a heart without one still casts its shadow.
        // The radius makes the shadow nine tenths as wide as HEART_SIZE.
        _shadows.emplace_back(position, HEART_SIZE * 0.45f);
        const DriverGenerator* generator = heart->generator.Get();
        if (generator == nullptr) {
            continue;
        }
        if (const DriverRenderer* model = generator->GetDriverRenderer()) {
            // the model sits under the heart's animated scale
            for (const engine::Ref<ModelRenderer>& part : model->renderers) {
                // Every part gets the heart's own depth and the same animator, so the parts stay
                // in one run and are squashed alike.
                Add(Item::Kind::Heart, part.Get(), depth, generator->scalable.Get());
            }
            AddPuff(model->lightning.Get(), depth);
        }
        for (const engine::Ref<engine::ParticleSystem>* effect :
             {&generator->puffParticles, &generator->fireParticles, &generator->windParticles,
              &generator->goldParticles}) {
            // Added after the model at the same depth, which puts the effects in front of it.
            AddPuff(effect->Get(), depth);
        }
    }
}

void RoadRenderer::CollectSpots(const CameraBehaviour::View& view) {
    const CheckpointManager* spots = map->checkpointManager.Get();
    if (spots == nullptr) {
        return;
    }
    for (const engine::Ref<Checkpoint>& spot : spots->checkpoints) {
        if (!spot || !spot->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        const engine::Vec3 position = spot->GetTransform().GetPosition();
        // One depth for all that belongs to the spot; the pad alone is kept apart, as it lies flat
        // and is drawn before all items.
        const float depth = view.WorldToScreenPoint(position).z;
        // the pad lies under the girl's block, wherever the spot's turn has put it
        const engine::Vec3 pad = spot->girlBloc ? spot->girlBloc->GetPosition() : position;
        _pads.emplace_back(pad, SPOT_PAD_RADIUS, WithAlpha(spot->GetLevelColor(), PAD_ALPHA));
        // back to front inside the spot: the frames, the picture, the labels, then what a crossing sets off
        for (const engine::Ref<engine::Image>& image : spot->iColoring) {
            Add(Item::Kind::Image, image.Get(), depth);
        }
        Add(Item::Kind::Image, spot->iGirl.Get(), depth);
        Add(Item::Kind::Text, spot->tLevel.Get(), depth);
        for (const engine::Ref<engine::Text>& text : spot->tColoring) {
            // The level label may be listed here as well. It has been added already, and a second
            // copy would be blended over the first and make its soft edges heavier.
            if (text != spot->tLevel) {
                Add(Item::Kind::Text, text.Get(), depth);
            }
        }
        // emotes and amounts wait in their pools, hidden, when nobody crossed the spot lately
        AddPooled(spot->emotesParent.Get(), Item::Kind::Image, depth);
        // The order of these calls puts amounts over emotes and the puffs over both.
        AddPooled(spot->canvas.Get(), Item::Kind::Text, depth);
        for (const engine::Ref<engine::ParticleSystem>& puff : spot->puffEffects) {
            AddPuff(puff.Get(), depth);
        }
    }
}

void RoadRenderer::AddPooled(const engine::Transform* parent, Item::Kind kind, float groupDepth) {
    if (parent == nullptr) {
        return;
    }
    const std::vector<std::unique_ptr<engine::GameObject>>& children = parent->GetGameObject().GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + FETCH_AHEAD < children.size()) {
            __builtin_prefetch(children[i + FETCH_AHEAD].get());
        }
        const engine::GameObject& child = *children[i];
        // Tested before the component is looked up, so children waiting in the pool cost no
        // lookup.
        if (child.IsActiveInHierarchy()) {
            Add(kind, PooledComponent(child, kind), groupDepth);
        }
    }
}

// Remembers the component found for an object, filed under the object's slot, so children drawn
// frame after frame skip the search.
const engine::Component* RoadRenderer::PooledComponent(const engine::GameObject& object, Item::Kind kind) {
    const uint32_t slot = object.GetSlot();
    if (slot >= _pooled.size()) {
        _pooled.resize(slot + 1);
    }
    // a component lives no longer than its object and joins the end of its list: while the one found lives,
    // it is still the first of its type
    Pooled& found = _pooled[slot];
    // Looks again when the slot was last used for the other kind, or when the remembered component
    // has gone, as happens once its object is destroyed. An object without such a component is
    // searched each time and yields null, which Add turns away.
    if (found.kind != kind || !found.component) {
        found.kind = kind;
        found.component = kind == Item::Kind::Text ? static_cast<engine::Component*>(object.GetComponent<engine::Text>())
                                                   : object.GetComponent<engine::Image>();
    }
    return found.component.Get();
}

void RoadRenderer::CollectBuildings(const CameraBehaviour::View& view) {
    for (const engine::Ref<Building>& building : map->buildings) {
        if (!building || !building->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        const float depth = view.WorldToScreenPoint(building->GetTransform().GetPosition()).z;
        // All images of a building take the depth of its root, so the building is sorted as one
        // piece.
        AddImages(building->GetGameObject(), depth);
    }
}

// Walks the tree with the parent before its children, so at equal depth a child's image is drawn
// over its parent's.
void RoadRenderer::AddImages(const engine::GameObject& object, float groupDepth) {
    if (!object.IsActiveInHierarchy()) {
        return;  // nor are its children
    }
    Add(Item::Kind::Image, object.GetComponent<engine::Image>(), groupDepth);
    for (const auto& child : object.GetChildren()) {
        AddImages(*child, groupDepth);
    }
}

void RoadRenderer::DrawDecals(const CameraBehaviour::View& view) {
    for (const auto& [centre, radius, color] : _pads) {
        // A disc 12 percent larger goes underneath and shows as a light ring. It takes the pad's
        // alpha, so ring and pad are equally see-through.
        DrawGroundDisc(view, centre, radius * 1.12f, WithAlpha(ROAD_EDGE, color.a));
        DrawGroundDisc(view, centre, radius, color);
        ++_stats.spotPads;
    }
    // Shadows follow the pads, so a heart passing over a pad darkens it.
    for (const auto& [centre, radius] : _shadows) {
        DrawGroundDisc(view, centre, radius, SHADOW);
    }
}

void RoadRenderer::DrawGroundDisc(const CameraBehaviour::View& view, engine::Vec3 centre, float radius,
                                  engine::Color color) {
    // Worked out at compile time: each triangle joins the middle, point 0, to two neighbours on
    // the rim. The remainder closes the circle, so the last triangle is 0, 20, 1.
    static constexpr std::array<int, 3 * DISC_SEGMENTS> FAN = [] {
        std::array<int, 3 * DISC_SEGMENTS> indices{};
        for (int i = 0; i < DISC_SEGMENTS; ++i) {
            indices[static_cast<size_t>(3 * i)] = 0;
            indices[static_cast<size_t>(3 * i + 1)] = 1 + i;
            indices[static_cast<size_t>(3 * i + 2)] = 1 + (i + 1) % DISC_SEGMENTS;
        }
        return indices;
    }();
    // Computed on the first call and then shared by all discs, which only scale and shift it.
    static const std::array<engine::Vec2, DISC_SEGMENTS> CIRCLE = [] {
        std::array<engine::Vec2, DISC_SEGMENTS> points;
        for (int i = 0; i < DISC_SEGMENTS; ++i) {
            const float angle = 2.0f * engine::PI * static_cast<float>(i) / DISC_SEGMENTS;
            points[static_cast<size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return points;
    }();
    // the middle, then the rim, projected together
    std::array<std::array<float, DISC_POINTS>, 3> world;
    std::array<std::array<float, DISC_POINTS>, 3> screen;
    world[0][0] = centre.x;
    world[2][0] = centre.z;
    for (size_t i = 0; i < CIRCLE.size(); ++i) {
        world[0][i + 1] = centre.x + radius * CIRCLE[i].x;
        world[2][i + 1] = centre.z + radius * CIRCLE[i].y;
    }
    // The height of the given centre is not used: a disc lies just above the ground even when the
    // object it belongs to is raised.
    world[1].fill(DISC_HEIGHT);
    view.WorldToScreenPoints({world[0], world[1], world[2]}, {screen[0], screen[1], screen[2]});
    std::array<engine::render::Vertex, DISC_POINTS> vertices;
    for (size_t i = 0; i < DISC_POINTS; ++i) {
        // Written as a negation so that a depth that is not a number is rejected too.
        if (!(screen[2][i] > CameraBehaviour::NEAR_PLANE)) {
            return;  // a disc reaching behind the eye is left out
        }
        vertices[i] = {{screen[0][i], screen[1][i]}, color, {}};
    }
    Triangles(nullptr, vertices, FAN);
}

// The casts are not checked. They rely on the collectors giving each kind a component of the
// matching type, so a new kind needs a case here as well as a collector that keeps to this
// pairing.
void RoadRenderer::DrawItem(const Item& item, const CameraBehaviour::View& view) {
    switch (item.kind) {
        case Item::Kind::Heart:
            DrawHeart(*static_cast<const ModelRenderer*>(item.component), *item.transform, item.squash, view);
            break;
        case Item::Kind::Image:
            DrawImage(*static_cast<const engine::Image*>(item.component), *item.transform, view);
            break;
        case Item::Kind::Text:
            DrawText(*static_cast<const engine::Text*>(item.component), *item.transform, view);
            break;
        case Item::Kind::Puff:
            DrawPuff(*static_cast<const engine::ParticleSystem*>(item.component), *item.transform, view);
            break;
    }
}

void RoadRenderer::DrawHeart(const ModelRenderer& model, const engine::Transform& transform,
                             const engine::Animator* squash, const CameraBehaviour::View& view) {
    // the first slot is the body, in the level's or the gold-rush material; the next is the shine
    const Material* body = model.materials.empty() ? nullptr : model.materials.front();
    if (body == nullptr) {
        return;
    }
    // the place first: it makes the parents' maps, so the size needs none of the model's own
    const engine::Vec3 position = transform.GetPosition();
    // The height scale alone sets the size, in both directions; a difference between width and
    // height comes from the squash factors.
    const float scale = transform.GetLossyScale().y;
    const engine::Vec3 centre = position + engine::Vec3::Up() * (HEART_LIFT * scale);
    const engine::Vec3 screen = view.WorldToScreenPoint(centre);
    if (!InFront(screen)) {
        return;
    }
    const engine::Vec2 squashed = AnimatorSquash(squash);
    // Focal length over depth is the number of pixels per world unit: with 1000 focal pixels and a
    // depth of 10, one unit covers 100 pixels. The factor 0.5 is there because billboards are
    // given by half their size.
    const float half = HEART_SIZE * scale * 0.5f * view.FocalPixels() / screen.z;
    const engine::Vec2 halfPixels{half * squashed.x, half * squashed.y};
    const engine::Sprite& heart = HeartShape();
    const engine::Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    // The darker copy is 14 percent larger and goes first, so the body covers all of it but a thin
    // outline.
    DrawBillboard(heart.GetTexture(), whole, screen, halfPixels * RIM_GROWTH, Scaled(body->color, RIM_SHADE));
    DrawBillboard(heart.GetTexture(), whole, screen, halfPixels, body->color);
    if (model.materials.size() > 1 && model.materials[1] != nullptr) {
        // Up and to the left of the middle, as screen y runs upwards. The offsets follow the
        // squashed size, so the shine stays in its place on the heart while it pops or squishes.
        const engine::Vec3 shine{screen.x - halfPixels.x * 0.42f, screen.y + halfPixels.y * 0.38f, screen.z};
        DrawBillboard(SoftDisc().GetTexture(), whole, shine, halfPixels * SHINE_SIZE,
                      WithAlpha(model.materials[1]->color, 0.85f));
    }
    ++_stats.hearts;
}

void RoadRenderer::DrawImage(const engine::Image& image, const engine::Transform& transform,
                             const CameraBehaviour::View& view) {
    // An image with a rect transform is passed over, as is one that is disabled or fully
    // transparent.
    if (image.color.a <= 0.0f || !image.IsEnabled() || image.GetRectTransform() != nullptr) {
        return;
    }
    const engine::Vec3 screen = view.WorldToScreenPoint(transform.GetPosition());
    if (!InFront(screen)) {
        return;
    }
    const engine::Vec3 scale = transform.GetLossyScale();
    // A negative scale counts by its size alone, so a mirrored object is drawn unmirrored.
    engine::Vec2 size{std::abs(scale.x), std::abs(scale.y)};
    if (image.preserveAspect && image.sprite && image.sprite.GetSize().y > 0.0f) {
        const float aspect = image.sprite.GetSize().x / image.sprite.GetSize().y;
        // Shrinks the side that is too long for the sprite: a square sprite in a box of 2 by 1
        // becomes 1 by 1, and so it does in a box of 1 by 2. A box without height ends up with no
        // size at all and is dropped further on.
        size = size.x / size.y > aspect ? engine::Vec2{size.y * aspect, size.y} : engine::Vec2{size.x, size.x / aspect};
    }
    const float pixelsPerUnit = view.FocalPixels() / screen.z;
    const engine::Rect uv = engine::ui::UiPainter::GetSpriteUv(image.sprite);
    if (image.type == engine::Image::Type::Filled) {
        DrawRadialBillboard(image.sprite.GetTexture(), uv, screen, size * (0.5f * pixelsPerUnit), image.color,
                            image.fillAmount);
    } else {
        DrawBillboard(image.sprite.GetTexture(), uv, screen, size * (0.5f * pixelsPerUnit), image.color);
    }
    ++_stats.images;
}

void RoadRenderer::DrawText(const engine::Text& text, const engine::Transform& transform,
                            const CameraBehaviour::View& view) {
    if (text.text.empty() || text.color.a <= 0.0f || !text.IsEnabled() || text.GetRectTransform() != nullptr) {
        return;
    }
    const engine::Vec3 screen = view.WorldToScreenPoint(transform.GetPosition());
    if (!InFront(screen)) {
        return;
    }
    const float worldHeight = text.fontSize * std::abs(transform.GetLossyScale().y);
    const float wantedPixels = worldHeight * view.FocalPixels() / screen.z;
    // The rounded size picks the raster, while the unrounded one sets the drawn size below, so a
    // text grows smoothly as the camera nears and does not jump from pixel to pixel.
    const auto pixels = static_cast<int32_t>(std::lround(wantedPixels));
    if (pixels < MIN_TEXT_PIXELS) {
        // Texts too small to read leave before their record is touched, so the record ages and
        // EvictTexts can let it go.
        return;
    }
    DrawnText& drawn = DrawnFor(text);
    drawn.lastFrame = _frame;
    PrepareTextures(text, drawn, std::min(pixels, MAX_TEXT_PIXELS));
    // There is nothing to draw when no font library is available, for one.
    if (drawn.fill == nullptr) {
        return;
    }
    // at the size it should have, from the size it was rasterised at
    const float scale =
        0.5f * std::min(wantedPixels, static_cast<float>(MAX_TEXT_PIXELS)) / static_cast<float>(drawn.key.pixelSize);
    // The scale turns raster pixels into half the drawn size: a text wanted at 33 pixels and
    // rasterised at 31 has a scale of 0.5 * 33 / 31, about 0.53, so a fill 100 pixels wide reaches
    // about 53 to either side.
    const engine::Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    if (const engine::Texture* rim = drawn.rim.get()) {
        const engine::Vec2 half{drawn.rimPixels.x * scale, drawn.rimPixels.y * scale};
        // Drawn before the fill, which then covers its inside. Its alpha is multiplied by the
        // text's own, so the outline fades together with the words.
        DrawBillboard(rim, whole, screen, half, WithAlpha(text.outlineColor, text.outlineColor.a * text.color.a));
    }
    const engine::Vec2 half{drawn.fillPixels.x * scale, drawn.fillPixels.y * scale};
    DrawBillboard(drawn.fill.get(), whole, screen, half, text.color);
    ++_stats.texts;
}

void RoadRenderer::DrawPuff(const engine::ParticleSystem& puff, const engine::Transform& transform,
                            const CameraBehaviour::View& view) {
    const engine::Vec3 screen = view.WorldToScreenPoint(transform.GetPosition());
    if (!InFront(screen)) {
        return;
    }
    // The lower limit keeps the divisions by the duration below from dividing by zero.
    const float duration = std::max(puff.durationSeconds, 0.05f);
    const float pixelsPerUnit = view.FocalPixels() / screen.z;
    // a burst spreads once; a stream sends three staggered waves
    const int waves = puff.loop ? 3 : 1;
    // lower quality levels draw fewer puffs of each burst; level 0 none
    const auto puffs = static_cast<int>(PUFF_COUNT * engine::QualitySettings::GetParticleShare() + 0.5f);
    for (int wave = 0; wave < waves; ++wave) {
        // The waves of a stream are a third of a life apart: halfway through the duration they
        // stand at 0.5, 0.83 and 0.17. Wrapping at 1 starts a wave again as soon as it has faded.
        const float life = std::fmod(puff.GetPlayTime() / duration + static_cast<float>(wave) / waves, 1.0f);
        // A burst is held at its end and not wrapped, so once its duration has passed its alpha is
        // 0 and it does not start again.
        const float t = puff.loop ? life : engine::Clamp01(puff.GetPlayTime() / duration);
        const float alpha = puff.startColor.a * (1.0f - t);
        if (alpha <= 0.01f) {
            continue;
        }
        for (int i = 0; i < puffs; ++i) {
            // Puffs sit 60 degrees apart and each wave is turned by a further 30. The step does
            // not depend on how many puffs the quality level leaves.
            const float angle =
                2.0f * engine::PI * (static_cast<float>(i) + 0.5f * static_cast<float>(wave)) / PUFF_COUNT;
            // A puff starts 0.15 units from the middle and ends 0.85 units away; vertically that
            // is cut to four fifths, which flattens the ring.
            const float reach = (0.15f + PUFF_SPREAD * t) * pixelsPerUnit;
            const engine::Vec3 at{screen.x + std::cos(angle) * reach, screen.y + std::sin(angle) * reach * 0.8f,
                                  screen.z};
            // Over its life a puff shrinks from 0.32 units across to half of that.
            const float half = PUFF_SIZE * (1.0f - 0.5f * t) * 0.5f * pixelsPerUnit;
            DrawBillboard(SoftDisc().GetTexture(), {0.0f, 0.0f, 1.0f, 1.0f}, at, {half, half},
                          WithAlpha(puff.startColor, alpha));
        }
    }
    ++_stats.puffs;
}

void RoadRenderer::DrawBillboard(const engine::Texture* texture, const engine::Rect& uv, engine::Vec3 centre,
                                 engine::Vec2 half, engine::Color color) {
    // Also catches the zero sizes that a starting pop or a flat scale produces, so callers need
    // not test for them.
    if (half.x <= 0.0f || half.y <= 0.0f || color.a <= 0.0f) {
        return;
    }
    static constexpr std::array<int, 6> CORNERS = {0, 1, 2, 0, 2, 3};
    // The corners start at the bottom left and go round by the bottom right. The lower two take
    // the larger v, because a texture's v runs downwards while screen y runs upwards. The depth of
    // the centre is not used.
    const std::array<engine::render::Vertex, 4> vertices = {{
        {{centre.x - half.x, centre.y - half.y}, color, {uv.x, uv.y + uv.height}},
        {{centre.x + half.x, centre.y - half.y}, color, {uv.x + uv.width, uv.y + uv.height}},
        {{centre.x + half.x, centre.y + half.y}, color, {uv.x + uv.width, uv.y}},
        {{centre.x - half.x, centre.y + half.y}, color, {uv.x, uv.y}},
    }};
    Triangles(texture, vertices, CORNERS);
}

void RoadRenderer::DrawRadialBillboard(const engine::Texture* texture, const engine::Rect& uv, engine::Vec3 centre,
                                       engine::Vec2 half, engine::Color color, float amount) {
    constexpr int FULL_TURN_SEGMENTS = 48;
    const float share = engine::Clamp01(amount);
    // Enough pieces for the filled part: a quarter takes 12, the smallest share above zero takes
    // 1, and an amount of zero draws nothing.
    const int segments = static_cast<int>(std::ceil(share * FULL_TURN_SEGMENTS));
    if (segments <= 0 || half.x <= 0.0f || half.y <= 0.0f || color.a <= 0.0f) {
        return;
    }
    _vertices.clear();
    _indices.clear();
    // texture v runs down the picture while screen y runs up it
    const auto point = [&](float x, float y) -> engine::render::Vertex {
        return {{centre.x + x * half.x, centre.y + y * half.y},
                color,
                {uv.x + (x + 1.0f) * 0.5f * uv.width, uv.y + (1.0f - y) * 0.5f * uv.height}};
    };
    // The middle of the fan. The picture is cut to the ellipse that fits its box, so what lies in
    // the corners does not show.
    _vertices.push_back(point(0.0f, 0.0f));
    for (int i = 0; i <= segments; ++i) {
        // Sine for x and cosine for y make the fill begin at the top and run clockwise: with an
        // amount of 0.25 it ends at the right. Spreading the share over the pieces puts the last
        // edge exactly at the amount.
        const float angle = 2.0f * engine::PI * share * static_cast<float>(i) / static_cast<float>(segments);
        _vertices.push_back(point(std::sin(angle), std::cos(angle)));
        if (i > 0) {
            // Rim point i is vertex i + 1, as the middle comes first. The triangle therefore joins
            // the point just added to the one before it, and the first point has none to join.
            _indices.insert(_indices.end(), {0, i, i + 1});
        }
    }
    Triangles(texture, _vertices, _indices);
}

void RoadRenderer::Triangles(const engine::Texture* texture, std::span<const engine::render::Vertex> vertices,
                             std::span<const int> indices) {
    // An empty layer, such as a road without a path, ends here and is not counted as a draw call.
    if (_target == nullptr || indices.empty()) {
        return;
    }
    _target->DrawGeometry(texture, vertices, indices);
    ++_stats.drawCalls;
}

// Leaves the record with textures that suit the text as it is now, trying the cheapest way first:
// what the record holds, then the shared cache, then a new raster.
void RoadRenderer::PrepareTextures(const engine::Text& text, DrawnText& drawn, int32_t pixelSize) {
    const bool outlined = engine::HasEffect(text.effect | text.font.effect, engine::TextEffect::Outline);
    // The colours are not compared, because they are applied while drawing; changing them needs no
    // new raster. Size may drift within the tolerance, so a slowly moving camera does not ask for
    // new textures each frame.
    if (drawn.holdsTextures && NearSize(drawn.key.pixelSize, pixelSize) && (drawn.outline > 0) == outlined &&
        drawn.key.text == text.text && drawn.key.family == text.font.family &&
        drawn.key.language == text.font.language) {
        return;
    }
    // Cleared before the font library is looked up, so a frame without one leaves the record open
    // and the next frame tries again.
    drawn.holdsTextures = false;
    drawn.fill.reset();
    drawn.rim.reset();
    engine::render::FontLibrary* fonts = engine::render::FontLibrary::TryCurrent();
    if (fonts == nullptr) {
        return;
    }
    // Set whatever comes out of the steps below, so an unchanged text is not rasterised again each
    // frame even if it gave no texture.
    drawn.holdsTextures = true;
    if (!TakeCachedTexts(text, drawn, pixelSize, outlined)) {
        RasteriseText(text, drawn, pixelSize, outlined, *fonts);
    }
    drawn.fillPixels = PixelsOf(drawn.fill.get());
    drawn.rimPixels = PixelsOf(drawn.rim.get());
}

void RoadRenderer::RasteriseText(const engine::Text& text, DrawnText& drawn, int32_t pixelSize, bool outlined,
                                 engine::render::FontLibrary& fonts) {
    // Rasterises at the nearest rung and not at the size asked for: 33 pixels lies at rung 9.35,
    // so it is made at rung 9, 31 pixels, and scaled up by about 6 percent when drawn.
    const int32_t size = RungSize(static_cast<int32_t>(std::lround(RungOf(pixelSize))));
    const int32_t outline = outlined ? OutlinePixels(size) : 0;
    engine::render::TextRequest request;
    request.text = text.text;
    request.font = text.font;
    request.fontSize = static_cast<float>(size);
    request.richText = text.richText;
    request.align = engine::render::HorizontalAlign::Center;
    const engine::render::TextLayout layout = engine::render::LayoutText(fonts, request);
    // The record's key is that of the fill, so its outline is 0 even for an outlined text; the
    // real outline is kept beside it.
    drawn.key = {text.text, text.font.family, text.font.language, size, 0};
    drawn.outline = outline;
    // the fill is padded by the outline too, so both textures share one size and centre
    const int padding = 2 + static_cast<int>(std::lround(static_cast<float>(size) * TEXT_OUTLINE_SHARE));
    // At size 31 the fill gets a padding of 2 + 3 = 5 pixels, and the rim gets an outline of 3 and
    // a padding of 2, so both come from one layout and can be drawn around the same centre.
    drawn.fill = engine::render::RasterizeText(fonts, layout, 0, padding);
    KeepText(View(drawn.key), drawn.fill);
    ++_stats.textsRasterised;
    if (outlined) {
        drawn.rim = engine::render::RasterizeText(fonts, layout, outline, 2);
        TextKeyView rimKey = View(drawn.key);
        // The outline is all that tells the rim from the fill in the cache, so it has to be set
        // before the rim is stored.
        rimKey.outline = outline;
        KeepText(rimKey, drawn.rim);
        ++_stats.textsRasterised;
    }
}

bool RoadRenderer::TakeCachedTexts(const engine::Text& text, DrawnText& drawn, int32_t pixelSize, bool outlined) {
    const float rung = RungOf(pixelSize);
    const auto nearest = static_cast<int32_t>(std::lround(rung));
    // the nearest rung first, then the one on the other side of the size
    const int32_t other = static_cast<float>(nearest) < rung ? nearest + 1 : nearest - 1;
    // For 33 pixels the rungs tried are 31 and then 37. A rung further off than the tolerance is
    // skipped even if its texture is at hand.
    for (const int32_t size : {RungSize(nearest), RungSize(other)}) {
        if (!NearSize(size, pixelSize)) {
            continue;
        }
        TextKeyView key{text.text, text.font.family, text.font.language, size, 0};
        const CachedText* fill = FindCachedText(key);
        key.outline = outlined ? OutlinePixels(size) : 0;
        // The fill found just before stays valid through this second lookup, which reorders the
        // list without moving its entries in memory.
        const CachedText* rim = outlined && fill != nullptr ? FindCachedText(key) : nullptr;
        // An outlined text needs both textures at the same size. With one of them gone the rung
        // does not count, since a fill and a rim of different sizes would not match.
        if (fill == nullptr || (outlined && rim == nullptr)) {
            continue;
        }
        drawn.key = {text.text, text.font.family, text.font.language, size, 0};
        drawn.outline = key.outline;
        // The texture is shared, not copied, so it lives on with this record after the cache has
        // dropped its own hold.
        drawn.fill = fill->texture;
        drawn.rim = rim != nullptr ? rim->texture : nullptr;
        return true;
    }
    return false;
}

const RoadRenderer::CachedText* RoadRenderer::FindCachedText(const TextKeyView& key) {
    const auto found = _texts.find(key);
    if (found == _texts.end()) {
        return nullptr;
    }
    // Moves the entry to the front, which marks it as just used; EvictTexts takes from the back.
    // Splicing leaves list iterators valid, so the index needs no update.
    _textOrder.splice(_textOrder.begin(), _textOrder, found->second);
    return &*found->second;
}

void RoadRenderer::KeepText(const TextKeyView& key, std::shared_ptr<engine::Texture> texture) {
    // The cost is counted at 4 bytes per pixel, so a text of 100 by 40 pixels counts as 16000
    // bytes plus its entry. A missing texture is kept too, at no pixel cost.
    const size_t pixels = texture ? static_cast<size_t>(texture->GetWidth()) * texture->GetHeight() : 0;
    CachedText cached{
        {std::string(key.text), std::string(key.family), std::string(key.language), key.pixelSize, key.outline},
        std::move(texture),
        sizeof(CachedText) + key.text.size() + 4 * pixels};
    _textBytes += cached.bytes;
    // The entry goes into the list first, because the index key is a view of the strings in it. A
    // key made from the argument would point into strings that belong to the caller.
    _textOrder.push_front(std::move(cached));
    if (!_texts.emplace(View(_textOrder.front().key), _textOrder.begin()).second) {
        // kept already (a fill whose rim was let go is drawn anew with it): the one kept stays
        _textBytes -= _textOrder.front().bytes;
        _textOrder.pop_front();
    }
}

void RoadRenderer::EvictTexts() {
    // a texture a text still draws stays with that text when the cache lets it go
    while (_textBytes > TEXT_CACHE_BYTES && !_textOrder.empty()) {
        const CachedText& oldest = _textOrder.back();
        // The index entry goes before the list entry, whose strings its key refers to.
        _texts.erase(View(oldest.key));
        _textBytes -= oldest.bytes;
        _textOrder.pop_back();
    }
    // Records are swept once in TEXT_CACHE_FRAMES frames and not in each one, so a text no longer
    // drawn keeps its record for more than one such period and at most two.
    if (_frame % TEXT_CACHE_FRAMES == 0) {
        for (size_t i = 0; i < _drawnTexts.size();) {
            if (_frame - _drawnTexts[i].lastFrame <= static_cast<uint64_t>(TEXT_CACHE_FRAMES)) {
                ++i;
                continue;
            }
            // Zero means that the slot has no record, so a text that comes back into view gets a
            // new one.
            _drawnTextAt[_drawnTexts[i].slot] = 0;
            if (i + 1 < _drawnTexts.size()) {
                // The last record fills the gap, which avoids shifting the others, and its slot is
                // pointed at its new place. The loop does not step on after this, because the
                // record moved in has yet to be checked.
                _drawnTexts[i] = std::move(_drawnTexts.back());
                _drawnTextAt[_drawnTexts[i].slot] = static_cast<uint32_t>(i + 1);
            }
            _drawnTexts.pop_back();
        }
    }
}

// Finds the record of a text through its slot. The table holds places counted from 1, so that 0
// can mean none. The reference returned is good until another text adds a record, so it must not
// be kept beyond the drawing of one text.
RoadRenderer::DrawnText& RoadRenderer::DrawnFor(const engine::Text& text) {
    const uint32_t slot = text.GetSlot();
    if (slot >= _drawnTextAt.size()) {
        _drawnTextAt.resize(slot + 1, 0);
    }
    uint32_t& at = _drawnTextAt[slot];
    if (at == 0) {
        _drawnTexts.emplace_back();
        at = static_cast<uint32_t>(_drawnTexts.size());
    } else if (_drawnTexts[at - 1].generation == text.GetGeneration()) {
        // The slot alone is not enough: the generation tells whether it still belongs to the same
        // text.
        return _drawnTexts[at - 1];
    } else {
        // Another text now has the slot. The record is emptied in place, so the newcomer does not
        // inherit the words or textures of the old one.
        _drawnTexts[at - 1] = {};
    }
    DrawnText& drawn = _drawnTexts[at - 1];
    drawn.slot = slot;
    drawn.generation = text.GetGeneration();
    return drawn;
}

size_t RoadRenderer::TextKeyHash::operator()(const TextKeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    // Size and outline take part as well, so the rasters of one text at several sizes, and its
    // fill and rim, spread over the table. Fields added to the key's comparison belong here too,
    // or such entries would all collide.
    for (const size_t part : {std::hash<std::string_view>{}(k.family), std::hash<std::string_view>{}(k.language),
                              static_cast<size_t>(k.pixelSize), static_cast<size_t>(k.outline)}) {
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}
