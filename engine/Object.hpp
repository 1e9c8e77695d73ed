#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in the scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& GetName() const = 0;
    bool IsAlive() const { return _life->alive; }
    uint64_t GetSerial() const { return _serial; }  // creation order, unique for the process
    const std::shared_ptr<detail::Life>& GetLife() const { return _life; }

protected:
    void MarkDestroyed() { _life->alive = false; }

private:
    friend class Engine;
    std::shared_ptr<detail::Life> _life;
    uint64_t _serial;
};

}  // namespace engine
