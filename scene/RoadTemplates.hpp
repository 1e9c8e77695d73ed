#pragma once

class DriverManager;
class RoadSpline;

namespace engine {
class GameObject;
}

namespace scene {

// Registers the pooled templates of the heart train: "Elements/DriverPrefab" (a heart on the road) and
// "Elements/Drivers/Driver" (its model).
void RegisterRoadTemplates();

// The heart train of a map copy: a "Drivers" child of `mapRoot` holding the manager and the heart parent.
DriverManager* BuildDriverManager(engine::GameObject& mapRoot, RoadSpline& road);

}  // namespace scene
