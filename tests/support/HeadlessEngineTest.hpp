#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Platform.hpp"

// A bare engine with a manual clock and a headless platform (default 414 x 896 screen, so screen and
// canvas units differ), for tests of engine pieces below the game scene.
struct HeadlessEngineTest : ::testing::Test {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Platform> platform;

    void SetUp() override {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        platform = engine::Platform::Create(*engine, {}).Value();
    }
    void TearDown() override {
        platform.reset();  // it removes its phase hooks from the engine
        engine.reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60.0);
            engine->Step();
        }
    }
};
