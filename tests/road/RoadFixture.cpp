/*
 * Puts a closed loop of road and a fresh driver manager into the running game, so tests can drive
 * a train whose road shape they know. The constructor first empties the map's own manager and
 * finds or makes a money part, then BuildTrain wires the new road in. Later BuildTrain calls
 * replace that road and manager, so references taken from Train or Road before such a call must
 * not be used after it.
 */
#include "tests/road/RoadFixture.hpp"

#include <cmath>
#include <numbers>

#include "engine/Engine.hpp"
#include "scene/System.hpp"
#include "road/Driver.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadSpline.hpp"
#include "screens/MenuGame.hpp"
#include "scene/RoadTemplates.hpp"

namespace {
std::vector<engine::Vec3> RoundRoad() {
    constexpr int POINTS = 16;
    constexpr float RADIUS = 10.0f;
    std::vector<engine::Vec3> points;
    for (int i = 0; i < POINTS; ++i) {
        // The angle stops one step short of a full turn: i = 4 gives about (0, 0, 10) and i = 15
        // gives 337.5 degrees, so the first point is not repeated at the end.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / POINTS;
        points.push_back({RADIUS * std::cos(angle), 0.0f, RADIUS * std::sin(angle)});
    }
    return points;
}
}  // namespace

RoadFixture::RoadFixture() {
    game.StepFrames(1);
    scene::RegisterRoadTemplates();
    System& system = game.GetSystem();
    if (system.map && system.map->driverManager) {
        system.map->driverManager->Clear();  // only the test's own train runs
    }
    _money = system.menuGame ? system.menuGame->moneyManager.Get() : nullptr;
    if (_money == nullptr) {
        // Without a game screen the money part gets a root object of its own, because BuildTrain
        // resets _money unconditionally.
        auto money = engine::GameObject::Create("Money");
        _money = money->AddComponent<MoneyManager>();
        game.Engine().AddRoot(std::move(money));
    }
    BuildTrain();
}

DriverManager& RoadFixture::BuildTrain() {
    if (_train != nullptr) {
        _train->Clear();  // as a next map parks the hearts before its copy goes
        engine::Destroy(_roadObject);
    }
    auto road = engine::GameObject::Create("TestRoad");
    _road = road->AddComponent<RoadSpline>();
    const std::vector<engine::Vec3> points = RoundRoad();
    _road->path = engine::spline::SplinePath(points);
    _road->triggerGroups.Reset(DriverManager::MAX_LEVEL);
    _train = scene::BuildDriverManager(*road, *_road);
    _roadObject = game.Engine().AddRoot(std::move(road));
    // The map must point at the new manager before ConnectMap runs, since ConnectMap is handed
    // only the map.
    game.GetSystem().map->driverManager = _train;
    game.GetSystem().ConnectMap(*game.GetSystem().map);
    _train->Init();
    _money->Reset();
    return *_train;
}

double RoadFixture::RoadLength() const {
    return _road->path.Length();
}

std::vector<int32_t> RoadFixture::Levels() const {
    return _train->GetDriverLevel();
}

std::vector<double> RoadFixture::Percents() const {
    std::vector<double> percents;
    for (const engine::Ref<Driver>& driver : _train->GetDrivers()) {
        percents.push_back(driver->GetPercent());
    }
    return percents;
}
