/*
 * Watches what a heart looks like while its DriverGenerator is told to change level, turn golden,
 * animate or boost. A helper takes one heart from the templates on a running game and reads its
 * materials and lightning back from the driver renderer. Graphics quality goes in through the
 * quality manager followed by an event. The last test leaves hearts aside and steps a bobbing
 * object through one whole swing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "engine/GameObject.hpp"
#include "engine/Templates.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "framework/UpDownMovements.hpp"
#include "road/DriverGenerator.hpp"
#include "road/CheckpointColors.hpp"
#include "road/DriverRenderer.hpp"
#include "road/HeartMaterials.hpp"
#include "road/ModelRenderer.hpp"
#include "scene/RoadTemplates.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/QualityManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// One pooled heart on a running game, looked at through its generator.
struct HeartLook {
    // The templates must be registered before one can be instantiated by name, and the heart is
    // made in a game that has already stepped one frame.
    HeartLook() {
        game.StepFrames(1);
        scene::RegisterRoadTemplates();
        engine::GameObject* heart = engine::Templates::Instantiate("Elements/DriverPrefab");
        generator = heart->GetComponent<DriverGenerator>();
    }
    // Lists the first renderer's materials in slot order. An empty slot becomes "none", so a
    // missing material shows up in the comparison instead of being dereferenced.
    std::vector<std::string> BodyMaterials() const {
        std::vector<std::string> names;
        for (const Material* material : generator->GetDriverRenderer()->renderers.front()->materials) {
            names.push_back(material != nullptr ? material->name : "none");
        }
        return names;
    }
    // The quality is stored before the event goes out, so a listener that reads the manager sees
    // the new value.
    void SetQuality(Quality quality) {
        BrisqBehaviour::brisqManager()->qualityManager->SetQuality(quality);
        game.Events().TriggerEvent("onQualityChange");
    }
    bool LightningOn() const {
        return generator->GetDriverRenderer()->lightning->GetGameObject().IsActiveInHierarchy();
    }

    GameHarness game;
    DriverGenerator* generator = nullptr;
};

using Names = std::vector<std::string>;

// Level 5 puts its own colour in slot 0 and leaves the highlight in slot 1. The material is then
// looked up by the same name, to check its colour against the table as well.
TEST(HeartVisuals, ModelTakesTheLevelColourInItsLevelSlotOnly) {
    HeartLook look;
    look.generator->CreateDriver(5, false);
    EXPECT_EQ(look.BodyMaterials(), (Names{"COLOR_5", "HEART_HIGHLIGHT"}));
    EXPECT_EQ(HeartMaterials::GetMaterial("COLOR_5")->color, CheckpointColors::COLORS[5]);
}

TEST(HeartVisuals, GoldRushGildsEverySlotAndTheLevelLookComesBack) {
    HeartLook look;
    look.generator->CreateDriver(5, false);
    look.generator->StartGoldRush();
    EXPECT_EQ(look.BodyMaterials(), (Names{"COLOR_GOLDEN", "COLOR_GOLDEN"}));
    EXPECT_TRUE(look.generator->goldParticles->IsPlaying());
    // Stopping the rush has to bring back both slots, so the level's own look must be recoverable
    // while the heart is golden.
    look.generator->StopGoldRush();
    EXPECT_EQ(look.BodyMaterials(), (Names{"COLOR_5", "HEART_HIGHLIGHT"}));
    EXPECT_FALSE(look.generator->goldParticles->IsPlaying());

    look.generator->CreateDriver(8, true);  // made during a rush: golden from the start
    EXPECT_EQ(look.BodyMaterials(), (Names{"COLOR_GOLDEN", "COLOR_GOLDEN"}));
}

// Lightning needs both the top level and enough quality. The quality rises after the model was
// made, so an existing model has to react, not just a new one. Level 33 at the same Medium quality
// then shows that the level is a condition of its own.
TEST(HeartVisuals, TopLevelLightningFollowsTheGraphicsQuality) {
    HeartLook look;
    look.SetQuality(Quality::SuperLow);
    look.generator->CreateDriver(34, false);
    EXPECT_FALSE(look.LightningOn());
    look.SetQuality(Quality::Medium);
    EXPECT_TRUE(look.LightningOn());
    EXPECT_TRUE(look.generator->GetDriverRenderer()->lightning->IsPlaying());
    look.generator->CreateDriver(33, false);
    EXPECT_FALSE(look.LightningOn());
}

TEST(HeartVisuals, ANewLevelReleasesTheOldModelToThePoolAndReusesIt) {
    HeartLook look;
    look.generator->CreateDriver(2, false);
    engine::GameObject* first = look.generator->driver.Get();
    // The rush starts before the level change, so the released model is golden when it goes back.
    // Taking it out again for level 3 must clear the gold, which the material check below proves.
    look.generator->StartGoldRush();
    look.generator->CreateDriver(3, false);
    EXPECT_EQ(look.generator->driver.Get(), first);  // the released model was the pool's free one
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(look.BodyMaterials(), (Names{"COLOR_3", "HEART_HIGHLIGHT"}));
    // After two creations the pool still counts one model, and the check below sees it attached
    // under the generator's own parent again.
    EXPECT_EQ(BrisqBehaviour::assetsManager()->PoolSize("Elements/Drivers", "Driver"), 1u);
    EXPECT_EQ(&first->GetTransform().GetParent()->GetGameObject(), &look.generator->rendererParent->GetGameObject());
}

TEST(HeartVisuals, PopAndMergeAnimationsPlayTheirStates) {
    HeartLook look;
    look.generator->CreateDriver(0, false);
    look.generator->PopAnimation();
    EXPECT_EQ(look.generator->scalable->GetCurrentStateName(), "DriverPop");
    EXPECT_TRUE(look.generator->puffParticles->IsPlaying());
    // Within a second the pop falls back to Idle and the puff has stopped. Without that wait, a
    // leftover puff could not be told from one started by the merge.
    look.game.StepSeconds(1.0);
    EXPECT_EQ(look.generator->scalable->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(look.generator->puffParticles->IsPlaying());
    look.generator->MergeAnimation();
    EXPECT_EQ(look.generator->scalable->GetCurrentStateName(), "DriverSquish");
    EXPECT_FALSE(look.generator->puffParticles->IsPlaying());  // a merge has no puff
}

TEST(HeartVisuals, BoostingBobsFasterWithWind) {
    HeartLook look;
    look.generator->CreateDriver(0, false);
    look.generator->RefreshSpeed(true);
    EXPECT_EQ(look.generator->GetOscilator()->speed, DriverGenerator::RUSH_SPEED);
    EXPECT_TRUE(look.generator->windParticles->IsPlaying());
    // The same call sets the bobbing speed and the wind from its flag, so passing false has to
    // undo both.
    look.generator->RefreshSpeed(false);
    EXPECT_EQ(look.generator->GetOscilator()->speed, DriverGenerator::NORMAL_SPEED);
    EXPECT_FALSE(look.generator->windParticles->IsPlaying());
}

// The expected values fit y = 1 + 0.5 * sin(2t + phase): the height runs from 0.5 to 1.5 and
// repeats after pi seconds, while x and z stay put.
TEST(UpDownMovements, SwingsHalfAUnitAroundItsStartWithAPeriodOfPi) {
    GameHarness game;
    auto object = engine::GameObject::Create("Bobber");
    object->GetTransform().SetLocalPosition({2.0f, 1.0f, 3.0f});
    UpDownMovements* bobbing = object->AddComponent<UpDownMovements>();
    game.Engine().AddRoot(std::move(object));
    // Both start values lie outside the swing on the far side, so the first sample replaces them.
    float low = 10.0f;
    float high = -10.0f;
    const int framesPerPeriod = 600;
    // 600 steps of pi / 600 cover one period. The phase then moves about 0.0105 a frame, so the
    // nearest sample misses a peak by less than 1e-5, well inside the tolerance of 1e-4.
    const double delta = std::numbers::pi / framesPerPeriod;
    for (int frame = 0; frame < framesPerPeriod; ++frame) {
        game.StepFrames(1, delta);
        const engine::Vec3 p = bobbing->GetTransform().GetLocalPosition();
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        EXPECT_EQ(p.x, 2.0f);
        EXPECT_EQ(p.z, 3.0f);
    }
    EXPECT_NEAR(high, 1.5f, 1e-4f);
    EXPECT_NEAR(low, 0.5f, 1e-4f);
    EXPECT_NEAR(bobbing->GetTransform().GetLocalPosition().y, 1.0f, 1e-3f);  // a whole period: back at the start

    bobbing->Init(std::numbers::pi_v<float> / 2.0f, 0.0f);  // a quarter swing ahead
    // The tiny step lets the movement update while time hardly advances, so the height shows the
    // phase given to Init: sin(pi / 2) = 1 gives 1.5.
    game.StepFrames(1, 1e-6);
    EXPECT_NEAR(bobbing->GetTransform().GetLocalPosition().y, 1.5f, 1e-4f);
}

}  // namespace
