#include "engine/Object.hpp"

namespace engine {
namespace {
uint64_t g_nextSerial = 1;
}

Object::Object() : _life(std::make_shared<detail::Life>()), _serial(g_nextSerial++) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
