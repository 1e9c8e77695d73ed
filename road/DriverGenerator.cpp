/*
 * Dresses a heart in a pooled model and switches its golden materials, bobbing speed, particles,
 * animations and sounds. CreateDriver comes first, as it caches the model's renderer and bobbing
 * components that the gold, speed and release code then reuse. Those references and the effects
 * may be empty, in which case that part of the look is skipped.
 */
#include "road/DriverGenerator.hpp"

#include "engine/Random.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/UpDownMovements.hpp"
#include "road/DriverRenderer.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

namespace {
void PlayOrStop(const engine::Ref<engine::ParticleSystem>& effect, bool play) {
    if (!effect) {
        return;
    }
    if (play) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

void ResetLocal(engine::Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(engine::Vec3::One());
}
}  // namespace

ModelRenderer* DriverGenerator::CreateDriver(int32_t level, bool isGoldRush) {
    // The old model goes first: ReleaseModel works through `driver` and `_driverRenderer`, and
    // both are overwritten below. It leaves `driver` set, relying on that overwrite.
    ReleaseModel();
    AssetsManager* assets = assetsManager();
    engine::GameObject* model =
        assets != nullptr ? assets->GetPoolElement("Elements/Drivers", "Driver", rendererParent.Get(), true) : nullptr;
    driver = model;
    // Without a model the cached components are emptied too, so later calls cannot reach into the
    // previous one.
    if (model == nullptr) {
        _driverRenderer = nullptr;
        oscilator = nullptr;
        return nullptr;
    }
    _driverRenderer = model->GetComponentInChildren<DriverRenderer>(true);
    if (_driverRenderer) {
        _driverRenderer->Init(level);
    }
    // Back to a neutral transform, so no offset or scale from earlier use carries over to the new
    // look.
    ResetLocal(model->GetTransform());
    oscilator = model->GetComponentInChildren<UpDownMovements>(true);
    if (scalable) {
        ResetLocal(scalable->GetTransform());
    }
    // Only the materials turn golden here; the gold particles start in StartGoldRush.
    if (isGoldRush && _driverRenderer) {
        _driverRenderer->SetAllMaterialsGolden();
    }
    return _driverRenderer && !_driverRenderer->renderers.empty() ? _driverRenderer->renderers.front().Get() : nullptr;
}

void DriverGenerator::StartGoldRush() {
    if (_driverRenderer) {
        _driverRenderer->SetAllMaterialsGolden();
    }
    PlayOrStop(goldParticles, true);
}

void DriverGenerator::StopGoldRush() {
    if (_driverRenderer) {
        _driverRenderer->ResetAllMaterials();
    }
    PlayOrStop(goldParticles, false);
}

void DriverGenerator::SetGoldRush(bool mode) {
    if (mode) {
        StartGoldRush();
    } else {
        StopGoldRush();
    }
}

void DriverGenerator::Clear() {
    StopGoldRush();
}

void DriverGenerator::RefreshSpeed(bool mode) {
    if (oscilator) {
        oscilator->speed = mode ? RUSH_SPEED : NORMAL_SPEED;
    }
    PlayOrStop(windParticles, mode);
}

void DriverGenerator::SetRushEffect(bool mode) {
    PlayOrStop(fireParticles, mode);
}

void DriverGenerator::PopAnimation() {
    if (scalable) {
        scalable->Play("DriverPop");
    }
    PlayOrStop(puffParticles, true);
    PlaySound("Foo");
}

void DriverGenerator::MergeAnimation() {
    if (scalable) {
        scalable->Play("DriverSquish");
    }
    PlaySound("Merge");
}

void DriverGenerator::PlaySound(const char* soundName) {
    const BrisqManager* hub = brisqManager();
    if (hub != nullptr && hub->soundManager) {
        hub->soundManager->PlaySound(soundName, engine::Random::Range(0.5f, 2.0f), 1.0f);
    }
}

void DriverGenerator::ReleaseModel() {
    engine::GameObject* model = driver.Get();
    if (model == nullptr) {
        return;
    }
    // The materials are reset while `_driverRenderer` still belongs to this model, or a golden
    // heart would be put away golden.
    if (_driverRenderer) {
        _driverRenderer->ResetAllMaterials();
    }
    model->SetActive(false);
    // With no trash transform the model gets a null parent, so it still leaves `rendererParent`.
    engine::Transform* trash = system() != nullptr ? system()->trash.Get() : nullptr;
    model->SetParent(trash != nullptr ? &trash->GetGameObject() : nullptr);
}
