#pragma once

#include <vector>

#include "framework/TranslationUtility.hpp"

namespace scene {

// One font bloc per language, each with its normal, outline and shadow fonts; the first serves as fallback.
std::vector<FontBloc> BuildFontBlocs();

}  // namespace scene
