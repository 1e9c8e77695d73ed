/*
 * Paints a heart model's renderers: one material slot of each takes the level colour, and the
 * whole model can be turned gold and back. Init stores the level and paints, and a quality change
 * paints again through Refresh once a level is set. InitMaterialByLevel copies the current
 * materials into _savedMaterials before it paints, and ResetAllMaterials puts that copy back.
 */
#include "road/DriverRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "road/DriverManager.hpp"
#include "studio/BrisqManager.hpp"

void DriverRenderer::OnCreate() {
    BrisqBehaviour::OnCreate();
    // kept for the model's whole life: a pooled model must follow quality changes while parked too
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->SubscribeToEvent("onQualityChange", engine::Bind<&DriverRenderer::Refresh>(this));
    }
}

void DriverRenderer::OnDestroyNotQuitting() {
    // a model goes only with a map that was not parked; its handler would otherwise stay in the list for good
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->UnsubscribeFromEvent("onQualityChange", engine::Bind<&DriverRenderer::Refresh>(this));
    }
}

void DriverRenderer::Init(int32_t level) {
    _level = level;
    InitMaterialByLevel();
    Refresh();
}

void DriverRenderer::Refresh() {
    // Read before painting, because InitMaterialByLevel decides on the lightning from
    // _gameQuality.
    _gameQuality = CurrentQuality();
    // A quality change can arrive before Init has given a level; -1 would ask for "COLOR_-1", a
    // name the table does not hold.
    if (_level != -1) {
        InitMaterialByLevel();
    }
}

void DriverRenderer::InitMaterialByLevel() {
    const Material* levelMaterial = HeartMaterials::GetMaterial(HeartMaterials::LevelName(_level));
    _savedMaterials.clear();
    for (const engine::Ref<ModelRenderer>& renderer : renderers) {
        // A missing renderer still gets an empty entry, so index i means the same renderer in both
        // lists.
        _savedMaterials.push_back(renderer ? renderer->materials : std::vector<const Material*>{});
    }
    for (size_t i = 0; i < renderers.size(); ++i) {
        SetLevelSlot(i, levelMaterial);
    }
    if (lightning) {
        const bool topLevel = _level == DriverManager::MAX_LEVEL - 1;
        lightning->GetGameObject().SetActive(topLevel && _gameQuality != Quality::SuperLow);
    }
}

void DriverRenderer::SetAllMaterialsGolden() {
    const Material* golden = HeartMaterials::GetMaterial(HeartMaterials::GOLDEN);
    for (const engine::Ref<ModelRenderer>& renderer : renderers) {
        if (renderer) {
            // Keeps the slot count, so the indexes in materialIndex still fit while the model is
            // gold.
            renderer->materials.assign(renderer->materials.size(), golden);
        }
    }
}

void DriverRenderer::ResetAllMaterials() {
    if (_level == -1) {
        return;  // never coloured: there is nothing to go back to
    }
    const Material* levelMaterial = HeartMaterials::GetMaterial(HeartMaterials::LevelName(_level));
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i] && i < _savedMaterials.size()) {
            renderers[i]->materials = _savedMaterials[i];
        }
        // The saved copy was taken before the level colour went in, so the level's slot must be
        // painted again after the restore.
        SetLevelSlot(i, levelMaterial);
    }
}

Quality DriverRenderer::CurrentQuality() {
    const BrisqManager* hub = brisqManager();
    return hub != nullptr && hub->qualityManager ? hub->qualityManager->GetQuality() : Quality::NONE;
}

void DriverRenderer::SetLevelSlot(size_t rendererIndex, const Material* material) {
    ModelRenderer* renderer = renderers[rendererIndex].Get();
    if (renderer == nullptr || rendererIndex >= materialIndex.size()) {
        return;
    }
    const int32_t slot = materialIndex[rendererIndex];
    // A slot that is negative or past the renderer's list leaves that renderer without a level
    // colour.
    if (slot >= 0 && static_cast<size_t>(slot) < renderer->materials.size()) {
        renderer->materials[static_cast<size_t>(slot)] = material;
    }
}
