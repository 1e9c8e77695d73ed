#pragma once

#include <limits>
#include <string_view>

#include "engine/Math.hpp"
#include "engine/render/Font.hpp"

namespace engine::text {

// A width that breaks no line but measures the lines as wrapped lines are, word by word, so that a box as wide
// as the text measures at it holds the text on the same lines (whole lines measure a little differently).
inline constexpr float UNBOUNDED_WIDTH = std::numeric_limits<float>::max();

// What a text needs to be drawn whole, in layout units: the widest line and every line's advance, with its
// lines broken at `maxWidth` (0 or less: only at '\n') by the rules of its script, so Japanese and Thai break
// between words too. Size tags count when `richText` is on. Zero without the platform's font library.
Vec2 MeasureText(std::string_view text, const Font& font, float fontSize, float maxWidth, bool richText = true);

}  // namespace engine::text
