#include "engine/Action.hpp"

namespace engine {

HandlerKey HandlerKey::NewToken() {
    // Token identities are small integers cast to addresses: they never collide with a real object's.
    static uintptr_t next = 1;
    return {nullptr, reinterpret_cast<const void*>(next++)};
}

}  // namespace engine
