#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One girl's card in the flirt book's carousel: her portrait and name, framed in the colour of her level.
class GirlBloc : public BrisqBehaviour {
public:
    void Init(int32_t girlIndex);
    void Refresh();
    int32_t GetIndex() const { return _index; }

    engine::Ref<engine::Text> tName;
    engine::Ref<engine::Image> picture;
    std::vector<engine::Ref<engine::Image>> coloredImages;  // tinted by the girl's level
    engine::Ref<engine::RectTransform> rect;

private:
    void Colorize();

    int32_t _index = 0;
};
