/*
 * Forwards the calls made on a handle to the node its id stands for. Each call looks the node up
 * afresh through the manager, so a handle can outlive its tween and then does nothing. Timing
 * settings also pass FindTimingNode's check, while ease, target and callbacks are taken after the
 * start and inside a sequence as well.
 */
#include "engine/tween/Tween.hpp"

#include <utility>

#include "engine/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/TweenNode.hpp"

namespace engine::tween {

TweenNode* Tween::FindNode() const {
    if (_id == 0) {
        return nullptr;
    }
    const TweenManager* manager = TweenManager::Find();
    TweenNode* node = manager != nullptr ? manager->FindNode(_id) : nullptr;
    // A finished node stays registered until the manager sweeps, so it is treated as gone already
    // here.
    return node != nullptr && !node->IsFinished() ? node : nullptr;
}

TweenNode* Tween::FindTimingNode(const char* setting) const {
    TweenNode* node = FindNode();
    if (node != nullptr && (node->HasBegun() || node->IsNested())) {
        Log::Warning("Tween {}: {} ignored, the tween has begun or sits in a sequence", node->Describe(), setting);
        return nullptr;
    }
    return node;
}

bool Tween::IsActive() const {
    return FindNode() != nullptr;
}

Tween& Tween::SetDelay(float delaySeconds) {
    if (TweenNode* node = FindTimingNode("SetDelay")) {
        node->SetDelay(delaySeconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenNode* node = FindTimingNode("SetLoops")) {
        node->SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenNode* node = FindTimingNode("SetRelative")) {
        node->SetRelative(relative);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (TweenNode* node = FindTimingNode("SetUpdate")) {
        node->SetRealTime(realTime);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* node = FindNode()) {
        node->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetTarget(const Ref<Object>& target) {
    if (TweenNode* node = FindNode()) {
        // The manager files ids by target, so the change goes through it to move the id to the new
        // key. It exists, as FindNode just found the node through it.
        TweenManager::Find()->Retarget(*node, target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenNode* node = FindNode()) {
        node->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenNode* node = FindNode()) {
        node->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenNode* node = FindNode()) {
        node->SetOnStepComplete(std::move(callback));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    TweenNode* node = FindNode();
    if (node == nullptr) {
        return;
    }
    if (node->IsNested()) {
        Log::Warning("Tween {}: sits in a sequence, kill the sequence instead", node->Describe());
        return;
    }
    if (complete) {
        // Goes through the manager so that an exception thrown while completing is logged and the
        // tween killed, not passed to the caller.
        TweenManager::Find()->Complete(*node);
    } else {
        node->Kill();
    }
}

}  // namespace engine::tween
