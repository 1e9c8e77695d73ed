/*
 * Reads the screen size from the current engine's state, or a default ScreenSize when there is no
 * engine; Set writes there and has no such fallback.
 */
#include "engine/Screen.hpp"

#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"

namespace engine {
namespace {

EngineState::ScreenSize Size() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetState().screen : EngineState::ScreenSize{};
}

}  // namespace

int Screen::width() { return Size().width; }

int Screen::height() { return Size().height; }

float Screen::dpi() { return Size().dpi; }

void Screen::Set(int widthPixels, int heightPixels, float dotsPerInch) {
    Engine::Current().GetState().screen = {widthPixels, heightPixels, dotsPerInch};
}

}  // namespace engine
