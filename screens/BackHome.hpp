#pragma once

namespace engine {
class Button;
}

// Binds `button` to the state Home: a map rebuild followed by Playing.
void BindBackHome(engine::Button& button);
