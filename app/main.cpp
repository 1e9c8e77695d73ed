#include "engine/Engine.hpp"

int main() {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine.Step();
    return 0;
}
