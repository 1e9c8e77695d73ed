#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "tests/support/GameHarness.hpp"

class DriverManager;
class MoneyManager;
class RoadSpline;

// The game, headless, with a heart train on a round road of its own and the money part, both wired into the
// current map as the map and game screen would wire them.
class RoadFixture {
public:
    RoadFixture();

    // A new map copy's train: a fresh road and manager that load "SAVED_DRIVERS" as a map build does.
    DriverManager& BuildTrain();
    MoneyManager& Money() { return *_money; }
    DriverManager& Train() { return *_train; }
    RoadSpline& Road() { return *_road; }
    double RoadLength() const;
    std::vector<int32_t> Levels() const;
    std::vector<double> Percents() const;

    GameHarness game;

private:
    engine::GameObject* _roadObject = nullptr;
    RoadSpline* _road = nullptr;
    DriverManager* _train = nullptr;
    MoneyManager* _money = nullptr;
};
