/*
 * Assembles the object trees of the heart train in code and makes two of them available by
 * template name. RegisterRoadTemplates hands over the builder functions themselves, not finished
 * objects, and each builder returns a new tree owned by its caller. The road heart carries no
 * model, only an empty place for one, because the model is a template of its own.
 * BuildDriverManager works at once instead, hanging its objects under the map it is given.
 */
#include "scene/RoadTemplates.hpp"

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Templates.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/UpDownMovements.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/DriverManager.hpp"
#include "road/DriverRenderer.hpp"
#include "road/HeartMaterials.hpp"
#include "road/ModelRenderer.hpp"
#include "road/RoadSpline.hpp"

namespace scene {
namespace {

constexpr float POP_SECONDS = 0.35f;
constexpr float SQUISH_SECONDS = 0.4f;

engine::ParticleSystem* AddEffect(engine::GameObject& parent, std::string name, bool loop, float durationSeconds) {
    auto* effect = parent.CreateChild(std::move(name))->AddComponent<engine::ParticleSystem>();
    effect->loop = loop;
    effect->durationSeconds = durationSeconds;
    return effect;
}

// A heart on the road: the follower's object, its animated scale and the effects around the model.
std::unique_ptr<engine::GameObject> BuildDriverPrefab() {
    auto root = engine::GameObject::Create("DriverPrefab");
    Driver* driver = root->AddComponent<Driver>();
    DriverGenerator* generator = root->AddComponent<DriverGenerator>();
    driver->generator = generator;

    // Only the model hangs below the animated child. The effects are children of the root, so a
    // scale animated here does not reach them.
    engine::GameObject* scalable = root->CreateChild("Scalable");
    auto* animator = scalable->AddComponent<engine::Animator>();
    animator->states = {
        {"Idle", 0.0f, true}, {"DriverPop", POP_SECONDS, false}, {"DriverSquish", SQUISH_SECONDS, false}};
    generator->scalable = animator;
    generator->rendererParent = &scalable->CreateChild("Model")->GetTransform();

    generator->puffParticles = AddEffect(*root, "Puff", false, 0.6f);
    generator->fireParticles = AddEffect(*root, "Fire", true, 1.0f);
    generator->windParticles = AddEffect(*root, "Wind", true, 1.0f);
    generator->goldParticles = AddEffect(*root, "Gold", true, 1.0f);
    return root;
}

// The heart model: a bobbing body whose first material slot takes the level colour, a shine, and the
// lightning of the top level.
std::unique_ptr<engine::GameObject> BuildDriverModel() {
    auto root = engine::GameObject::Create("Driver");
    DriverRenderer* renderer = root->AddComponent<DriverRenderer>();

    engine::GameObject* bobbing = root->CreateChild("Bobbing");
    bobbing->AddComponent<UpDownMovements>();
    auto* body = bobbing->CreateChild("Body")->AddComponent<ModelRenderer>();
    // Slot 0 is the level colour, starting at level 0, and slot 1 the shine. The index 0 stored
    // below points at the first of these, so the order matters.
    body->materials = {HeartMaterials::GetMaterial(HeartMaterials::LevelName(0)),
                       HeartMaterials::GetMaterial(HeartMaterials::HIGHLIGHT)};
    renderer->renderers = {body};
    renderer->materialIndex = {0};

    engine::ParticleSystem* lightning = AddEffect(*bobbing, "Lightning", true, 1.0f);
    lightning->playOnEnable = true;
    // Hidden but set to play on enable: switching the object on is enough to start the lightning.
    lightning->GetGameObject().SetActive(false);
    renderer->lightning = lightning;
    return root;
}

}  // namespace

void RegisterRoadTemplates() {
    engine::Templates::Register("Elements/DriverPrefab", BuildDriverPrefab);
    engine::Templates::Register("Elements/Drivers/Driver", BuildDriverModel);
}

DriverManager* BuildDriverManager(engine::GameObject& mapRoot, RoadSpline& road) {
    engine::GameObject* object = mapRoot.CreateChild("Drivers");
    DriverManager* manager = object->AddComponent<DriverManager>();
    // Keeps the address of the road, which must outlive the manager.
    manager->computer = &road;
    manager->driverParent = &object->CreateChild("DriverParent")->GetTransform();
    return manager;
}

}  // namespace scene
