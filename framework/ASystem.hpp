#pragma once

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/Fwd.hpp"

// What the game's folders reach of the state machine: the current map, the event hub, the parking parent
// and the state. `System`, the composition root above every folder it wires, is the one implementation.
class ASystem : public BrisqBehaviour {
public:
    enum class States { Home = 0, Playing = 1, Win = 2, Lose = 3, None = 4 };

    States state() const { return _state; }
    virtual void state(States value) = 0;
    virtual void Reset() = 0;  // rebuilds the map of the stored index
    virtual bool ABCameraPan() const = 0;  // the player is in the kit's sample "camera-pan"
    virtual bool ABFlyingRewards() const = 0;  // the flying rewards run
    virtual bool ABChat() const = 0;  // the player is in "chat-system": dates need a phone chat

    engine::Ref<EventManager> eventManager;
    engine::Ref<Map> map;
    engine::Ref<engine::Transform> trash;  // parent of removed and pooled objects

protected:
    States _state = States::None;
};
