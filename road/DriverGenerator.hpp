#pragma once

#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class DriverRenderer;
class ModelRenderer;
class UpDownMovements;

// The visual half of a heart: its pooled model in the level colour, the golden look, and its effects.
class DriverGenerator : public BrisqBehaviour {
public:
    static constexpr float RUSH_SPEED = 6.0f;  // bobbing speed while boosting
    static constexpr float NORMAL_SPEED = 2.0f;

    // Builds the look of a heart of `level`; gives the model's first renderer (null when it has none).
    ModelRenderer* CreateDriver(int32_t level, bool isGoldRush);
    void StartGoldRush();
    void StopGoldRush();
    void SetGoldRush(bool mode);
    void Clear();
    void RefreshSpeed(bool mode);
    void SetRushEffect(bool mode);
    void PopAnimation();
    void MergeAnimation();
    UpDownMovements* GetOscilator() const { return oscilator.Get(); }
    DriverRenderer* GetDriverRenderer() const { return _driverRenderer.Get(); }

    engine::Ref<engine::Transform> rendererParent;
    engine::Ref<engine::Animator> scalable;  // plays "DriverPop" and "DriverSquish"
    engine::Ref<engine::ParticleSystem> puffParticles;
    engine::Ref<engine::ParticleSystem> fireParticles;
    engine::Ref<engine::ParticleSystem> windParticles;
    engine::Ref<engine::ParticleSystem> goldParticles;
    engine::Ref<engine::GameObject> driver;  // the current model
    engine::Ref<UpDownMovements> oscilator;

private:
    static void PlaySound(const char* soundName);
    void ReleaseModel();

    engine::Ref<DriverRenderer> _driverRenderer;
};
