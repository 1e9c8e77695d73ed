/*
 * Builds a timeline through a handle that makes its node late. Bind creates and registers a
 * SequenceNode on first use, and whatever is added goes through BindForAdding, which turns away a
 * sequence that has begun or is nested. Tweens pass through Place, which takes the child's
 * ownership from the manager and hands it to the node. The setters bind first and leave the rest
 * to the base handle.
 */
#include "engine/tween/Sequence.hpp"

#include <memory>
#include <utility>

#include "engine/Log.hpp"
#include "engine/tween/IntervalTween.hpp"
#include "engine/tween/SequenceNode.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine::tween {

SequenceNode* Sequence::Bind() {
    // An id is never replaced: once the sequence has finished, this yields null rather than
    // starting a second one.
    if (_id != 0) {
        TweenNode* node = FindNode();
        return node != nullptr ? node->AsSequence() : nullptr;
    }
    TweenManager* manager = TweenManager::Find();
    if (manager == nullptr) {
        Log::Warning("Sequence: no engine is running, the sequence is not made");
        return nullptr;
    }
    auto node = std::make_unique<SequenceNode>();
    SequenceNode* raw = node.get();
    _id = manager->Add(std::move(node));
    return raw;
}

SequenceNode* Sequence::BindForAdding() {
    SequenceNode* node = Bind();
    if (node != nullptr && (node->HasBegun() || node->IsNested())) {
        Log::Warning("Sequence {}: takes nothing new once it has begun or sits in a sequence", node->Describe());
        return nullptr;
    }
    return node;
}

void Sequence::Place(double atSeconds, const Tween& tween) {
    SequenceNode* node = BindForAdding();
    if (node == nullptr) {
        return;
    }
    if (tween.GetId() == 0) {
        return;  // the tween was never made, and its maker said why
    }
    // A sequence cannot hold itself, so its own id is refused before the manager is asked. On
    // success the child's id stays registered, and handles to it still find the node.
    std::unique_ptr<TweenNode> child = tween.GetId() != _id ? TweenManager::Find()->TakeFresh(tween.GetId()) : nullptr;
    if (child == nullptr) {
        Log::Warning("Sequence {}: only a tween that has not begun and sits in no sequence can be added",
                     node->Describe());
        return;
    }
    node->Insert(atSeconds, std::move(child));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (const SequenceNode* node = Bind()) {
        Place(node->GetTimelineEnd(), tween);
    }
    return *this;
}

// With a 1 s and then a 2 s tween appended, the last start is 1, so the joined tween runs
// alongside the second.
Sequence& Sequence::Join(const Tween& tween) {
    if (const SequenceNode* node = Bind()) {
        Place(node->GetLastStart(), tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Place(atSeconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* node = BindForAdding()) {
        node->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const SequenceNode* node = Bind()) {
        InsertCallback(static_cast<float>(node->GetTimelineEnd()), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceNode* node = BindForAdding()) {
        // A callback is a zero-length child whose completion runs it. It is given straight to the
        // node, without an id from the manager.
        auto call = std::make_unique<IntervalTween>(0.0);
        call->SetOnComplete(std::move(callback));
        node->Insert(atSeconds, std::move(call));
    }
    return *this;
}

Sequence& Sequence::SetDelay(float delaySeconds) {
    // Without a node the base setter would find nothing and drop the value, so an empty sequence
    // gets one first; the setters below do the same.
    Bind();
    Tween::SetDelay(delaySeconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Bind();
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetUpdate(bool realTime) {
    Bind();
    Tween::SetUpdate(realTime);
    return *this;
}

Sequence& Sequence::SetTarget(const Ref<Object>& target) {
    Bind();
    Tween::SetTarget(target);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Bind();
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Bind();
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnStepComplete(std::function<void()> callback) {
    Bind();
    Tween::OnStepComplete(std::move(callback));
    return *this;
}

}  // namespace engine::tween
