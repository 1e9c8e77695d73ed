#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/ModelRenderer.hpp"
#include "studio/QualityManager.hpp"

namespace engine {
class ParticleSystem;
}

// The material work of a heart model: its level colour, the golden look of a gold rush, and the lightning
// of the top level when the graphics quality allows effects.
class DriverRenderer : public BrisqBehaviour {
public:
    void Init(int32_t level);
    void Refresh();  // "onQualityChange"
    void InitMaterialByLevel();
    void SetAllMaterialsGolden();
    void ResetAllMaterials();
    int32_t GetLevel() const { return _level; }

    std::vector<engine::Ref<ModelRenderer>> renderers;
    std::vector<int32_t> materialIndex;  // per renderer: the slot that takes the level colour
    engine::Ref<engine::ParticleSystem> lightning;

protected:
    void OnCreate() override;
    void OnDestroyNotQuitting() override;

private:
    static Quality CurrentQuality();
    void SetLevelSlot(size_t rendererIndex, const Material* material);

    int32_t _level = -1;                                        // no level yet
    std::vector<std::vector<const Material*>> _savedMaterials;  // per renderer, as before the last level colour
    Quality _gameQuality = Quality::NONE;
};
