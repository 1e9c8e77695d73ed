#pragma once

#include <array>
#include <string_view>

// The four production buildings, in the order their stored amounts are scanned.
enum class BuildingType { ROSES = 0, GOLD = 1, HEARTS = 2, BOOST = 3 };

inline constexpr std::array<std::string_view, 4> BUILDING_TYPE_NAMES = {"ROSES", "GOLD", "HEARTS", "BOOST"};
