/*
 * Draws the pointer's hand straight through the renderer, outside the UI tree. OnCreate copies
 * each sprite's region into its own texture once, and OnGui picks one by the left button and draws
 * it as two triangles. Sprites therefore have to be assigned before creation; later changes do not
 * reach the copies.
 */
#include "screens/CustomCursorPointer.hpp"

#include "engine/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

namespace {

// The pixels of the sprite's region, as a texture of their own that the immediate pass can draw whole.
std::shared_ptr<engine::Texture> CopyRegion(const engine::Sprite& sprite) {
    const engine::Texture* source = sprite.GetTexture();
    if (source == nullptr) {
        return nullptr;
    }
    const engine::Rect& region = sprite.GetRegion();
    const int width = static_cast<int>(region.width);
    const int height = static_cast<int>(region.height);
    auto copy = std::make_shared<engine::Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            copy->SetPixel(x, y, source->GetPixel(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y));
        }
    }
    // SetPixel calls come first, and Apply then publishes them together.
    copy->Apply();
    return copy;
}

}  // namespace

size_t CustomCursorPointer::GetShownHand() const {
    return engine::Input::GetMouseButton(0) ? PRESSED : RELEASED;
}

engine::Rect CustomCursorPointer::GetHandRect() const {
    const engine::Vec2 pointer = engine::Input::GetMousePosition();
    // The rectangle's origin is its bottom left, so the height is subtracted: a pointer at (500,
    // 400) with size 96 gives y = 304 and a top edge at 400.
    return {pointer.x, pointer.y - handSize, handSize, handSize};
}

void CustomCursorPointer::OnCreate() {
    BrisqBehaviour::OnCreate();
    for (size_t i = 0; i < sprites.size(); ++i) {
        textures[i] = CopyRegion(sprites[i]);
        // The empty slot stays, so the indices still match PRESSED and RELEASED, and OnGui skips
        // it.
        if (!textures[i]) {
            engine::Log::Warning("CustomCursorPointer: hand sprite {} has no picture; that hand is not drawn", i);
        }
    }
}

void CustomCursorPointer::OnGui() {
    if (engine::Input::GetMouseButton(1)) {
        if (BrisqManager* hub = brisqManager(); hub != nullptr && hub->soundManager) {
            hub->soundManager->PlaySound("Click", 1.0f, 1.0f);
        }
    }
    engine::Platform* platform = engine::Platform::TryCurrent();
    const engine::Texture* hand = textures[GetShownHand()].get();
    if (platform == nullptr || hand == nullptr || !platform->GetRenderer().DrawsAnything()) {
        return;
    }
    const engine::Rect r = GetHandRect();
    const engine::Color white = engine::Color::White();
    // Screen y grows upwards but v grows downwards, so the top corners take v = 0.
    const engine::render::Vertex corners[] = {
        {{r.x, r.y + r.height}, white, {0.0f, 0.0f}},
        {{r.x + r.width, r.y + r.height}, white, {1.0f, 0.0f}},
        {{r.x + r.width, r.y}, white, {1.0f, 1.0f}},
        {{r.x, r.y}, white, {0.0f, 1.0f}},
    };
    const int indices[] = {0, 1, 2, 0, 2, 3};
    platform->GetRenderer().DrawGeometry(hand, corners, indices);
}
