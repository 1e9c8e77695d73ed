/*
 * Keeps sampled texels by triangle shape and ages them by frame. Find and Add reset a shape's age,
 * and EndFrame raises it.
 */
#include "engine/render/TexelSamples.hpp"

#include <functional>
#include <iterator>

namespace engine::render {

const TexelSamples::Samples* TexelSamples::Find(const Shape& shape) {
    const auto found = _shapes.find(shape);
    if (found == _shapes.end()) {
        return nullptr;
    }
    found->second.idleFrames = 0;
    return &found->second;
}

// The reference holds until EndFrame or Clear drops the shape; adding others does not move it.
TexelSamples::Samples& TexelSamples::Add(const Shape& shape, int width, int height) {
    Samples& samples = _shapes[shape];
    samples.texels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    samples.width = width;
    samples.idleFrames = 0;
    return samples;
}

void TexelSamples::EndFrame() {
    for (auto it = _shapes.begin(); it != _shapes.end();) {
        // Counts before comparing: a shape last used in frame 10 goes at the end of frame 12.
        it = ++it->second.idleFrames > IDLE_FRAMES_KEPT ? _shapes.erase(it) : std::next(it);
    }
}

void TexelSamples::Clear() {
    _shapes.clear();
}

size_t TexelSamples::ShapeHash::operator()(const Shape& shape) const {
    size_t hash = 0;
    for (const int32_t value : shape) {
        hash = hash * 1000003u ^ std::hash<int32_t>{}(value);
    }
    return hash;
}

}  // namespace engine::render
