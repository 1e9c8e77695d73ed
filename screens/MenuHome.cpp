#include "screens/MenuHome.hpp"

#include "framework/ASystem.hpp"

void MenuHome::Init() {}

void MenuHome::Display() {
    if (ASystem* s = system()) {
        s->state(ASystem::States::Playing);
    }
}
