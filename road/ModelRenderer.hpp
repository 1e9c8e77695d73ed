#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "road/HeartMaterials.hpp"

// One drawn part of a model, with its material slots. The materials live in the process-wide table of
// `HeartMaterials`; a null slot draws nothing.
class ModelRenderer : public engine::Component {
public:
    std::vector<const Material*> materials;
};
