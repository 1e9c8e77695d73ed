#pragma once

#include <array>
#include <cstdint>

#include "engine/Math.hpp"

// A colour from components out of 255, as the palette is picked.
constexpr engine::Color PaletteRgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The level palette shared by hearts, girl levels, buttons and popups, and the gold of a gold rush.
struct CheckpointColors {
    static constexpr int32_t COUNT = 35;  // one colour per heart level, 0..34

    // Some levels share a colour on purpose: the palette cycles back near the top levels.
    static constexpr std::array<engine::Color, COUNT> COLORS = {
        PaletteRgb(255, 45, 215),  PaletteRgb(49, 250, 215),  PaletteRgb(255, 120, 45),  PaletteRgb(150, 46, 255),
        PaletteRgb(100, 255, 45),  PaletteRgb(255, 195, 45),  PaletteRgb(32, 87, 255),   PaletteRgb(255, 45, 45),
        PaletteRgb(45, 45, 45),    PaletteRgb(200, 200, 200), PaletteRgb(30, 150, 10),   PaletteRgb(255, 228, 165),
        PaletteRgb(128, 0, 0),     PaletteRgb(150, 100, 60),  PaletteRgb(65, 255, 225),  PaletteRgb(255, 65, 65),
        PaletteRgb(150, 46, 255),  PaletteRgb(0, 128, 255),   PaletteRgb(255, 20, 147),  PaletteRgb(0, 255, 127),
        PaletteRgb(255, 105, 180), PaletteRgb(70, 130, 180),  PaletteRgb(255, 255, 0),   PaletteRgb(255, 69, 0),
        PaletteRgb(255, 195, 45),  PaletteRgb(123, 157, 190), PaletteRgb(184, 123, 190), PaletteRgb(0, 150, 63),
        PaletteRgb(25, 25, 25),    PaletteRgb(150, 100, 60),  PaletteRgb(0, 255, 127),   PaletteRgb(255, 120, 45),
        PaletteRgb(49, 250, 215),  PaletteRgb(255, 45, 215),  PaletteRgb(255, 255, 255)};

    static constexpr engine::Color COLOR_GOLD = PaletteRgb(255, 190, 0);

    static constexpr bool IsLevel(int32_t level) { return level >= 0 && level < COUNT; }
    // A level read from the store may be anything: outside the palette it shows white.
    static constexpr engine::Color ForLevel(int32_t level) {
        return IsLevel(level) ? COLORS[static_cast<size_t>(level)] : engine::Color::White();
    }
};
