#include "screens/MenuHome.hpp"

#include "framework/System.hpp"

void MenuHome::Init() {}

void MenuHome::Display() {
    if (System* s = system()) {
        s->state(System::States::Playing);
    }
}
