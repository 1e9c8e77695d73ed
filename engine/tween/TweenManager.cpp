/*
 * Owns the top-level tweens and moves them once per frame. Add registers a node by id and by
 * target and puts it in _pending; Advance shifts _pending into _roots, moves the live nodes, runs
 * the owned passes and then sweeps out what has finished. Adding a tween to a sequence moves its
 * node out of these lists, but its id stays registered until the sequence is swept. Finished nodes
 * are freed in Sweep, after the walk, so a callback may end tweens while the walk is under way.
 */
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Assert.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace engine::tween {
namespace {

// Ids are unique for the process, so a handle kept from an earlier engine finds nothing in a later one.
uint64_t g_nextId = 1;

}  // namespace

TweenManager::TweenManager(Key, Engine& engine) : _engine(engine) {}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->GetTweens() : nullptr;
}

// A tween made in frame 10 is first moved in frame 11, since Advance skips nodes whose created
// frame is not earlier.
uint64_t TweenManager::Add(std::unique_ptr<TweenNode> node) {
    const uint64_t id = g_nextId++;
    node->SetId(id);
    node->SetCreatedFrame(_engine.GetTime().frameCount);
    _byId[id] = node.get();
    FileByTarget(*node);
    _pending.push_back(std::move(node));
    return id;
}

TweenNode* TweenManager::FindNode(uint64_t id) const {
    const auto it = _byId.find(id);
    return it != _byId.end() ? it->second : nullptr;
}

// Hands over ownership of a tween that has neither begun nor finished. Only the top-level lists
// are searched, so one already in a sequence yields null. Its slot stays behind empty, which is
// why the loops over these lists check for null.
std::unique_ptr<TweenNode> TweenManager::TakeFresh(uint64_t id) {
    for (auto* list : {&_pending, &_roots}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (*it == nullptr || (*it)->GetId() != id) {
                continue;
            }
            if ((*it)->HasBegun() || (*it)->IsFinished()) {
                return nullptr;
            }
            return std::move(*it);  // the empty slot is swept after the walk
        }
    }
    return nullptr;
}

void TweenManager::Complete(TweenNode& node) {
    CompleteGuarded(node);
}

void TweenManager::Retarget(TweenNode& node, const Ref<Object>& target) {
    // Must come before SetTarget: the old entry is found by the key the node still holds.
    UnfileByTarget(node);
    node.SetTarget(target);
    FileByTarget(node);
}

void TweenManager::CompleteGuarded(TweenNode& node) {
    try {
        node.Complete();
    } catch (const std::exception& e) {
        Log::Error("Tween {}: stopped, it failed while completing: {}", node.Describe(), e.what());
        node.Kill();
    } catch (...) {
        Log::Error("Tween {}: stopped, it failed while completing", node.Describe());
        node.Kill();
    }
}

// A tween nested in a sequence counts through its outermost sequence, which is ended whole and
// counted once, even if several of its children share the target.
int TweenManager::KillByTarget(const Object* target, bool complete) {
    int count = 0;
    for (TweenNode* node : FindTopLevelOf(target)) {  // tweens that completing callbacks start are not part of it
        count += End(node, complete) ? 1 : 0;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    return KillIn(_roots, complete) + KillIn(_pending, complete);
}

int TweenManager::KillIn(std::vector<std::unique_ptr<TweenNode>>& list, bool complete) {
    int count = 0;
    const size_t size = list.size();  // tweens that completing callbacks start are not part of this kill
    // Goes by index because a completing callback may add to this very list and move its storage.
    for (size_t i = 0; i < size; ++i) {
        count += End(list[i].get(), complete) ? 1 : 0;
    }
    return count;
}

bool TweenManager::End(TweenNode* node, bool complete) {
    if (node == nullptr || node->IsFinished()) {
        return false;  // taken into a sequence, or an earlier one's callback ended it
    }
    if (complete) {
        CompleteGuarded(*node);
    } else {
        node->Kill();
    }
    return true;
}

bool TweenManager::IsTweening(const Object* target) const {
    const std::vector<TweenNode*> found = FindTopLevelOf(target);
    return std::any_of(found.begin(), found.end(), [](const TweenNode* node) { return !node->IsFinished(); });
}

std::vector<TweenNode*> TweenManager::FindTopLevelOf(const Object* target) const {
    std::vector<TweenNode*> found;
    const auto filed = target != nullptr ? _byTarget.find(target) : _byTarget.end();
    if (filed == _byTarget.end()) {
        return found;
    }
    for (const uint64_t id : filed->second) {
        const TweenNode* node = FindNode(id);
        if (node == nullptr || !node->HasOwnTarget(target)) {
            continue;  // its target is gone, and another object took its address
        }
        while (node->GetParent() != nullptr) {
            node = node->GetParent();
        }
        TweenNode* top = FindNode(node->GetId());
        if (top != nullptr && std::find(found.begin(), found.end(), top) == found.end()) {
            found.push_back(top);
        }
    }
    // Ids grow with each Add, so this is the order of creation, whatever order the ids were filed
    // in after a Retarget.
    std::sort(found.begin(), found.end(), [](const TweenNode* a, const TweenNode* b) { return a->GetId() < b->GetId(); });
    return found;
}

size_t TweenManager::CountActive() const {
    size_t count = 0;
    for (const auto* list : {&_roots, &_pending}) {
        for (const auto& node : *list) {
            // A sequence counts as one, however many children it holds.
            count += node != nullptr && !node->IsFinished() ? 1 : 0;
        }
    }
    return count;
}

void TweenManager::AddPass(const Ref<Object>& owner, Pass pass, bool realTime) {
    if (owner && pass) {
        _pendingPasses.push_back({owner, std::move(pass), realTime});
    }
}

void TweenManager::AdvanceFrame() {
    const Engine::TimeState& time = _engine.GetTime();
    Advance(time.deltaTime, time.unscaledDeltaTime, time.frameCount);
}

// New tweens join _roots before the walk, and finished ones leave after the passes; in between,
// Add touches _pending alone, so count stays valid.
void TweenManager::Advance(double deltaSeconds, double unscaledDeltaSeconds, int64_t frame) {
    ENGINE_ASSERT(!_walking, "tweens advance once per frame, never from inside a tween");
    _walking = true;
    for (auto& node : _pending) {
        if (node != nullptr) {
            _roots.push_back(std::move(node));
        }
    }
    _pending.clear();
    const size_t count = _roots.size();  // tweens started during the walk wait in _pending for the next frame
    for (size_t i = 0; i < count; ++i) {
        TweenNode* node = _roots[i].get();
        if (node == nullptr || node->IsFinished() || node->GetCreatedFrame() >= frame) {
            continue;
        }
        const double step = node->IsRealTime() ? unscaledDeltaSeconds : deltaSeconds;
        // With a scaled delta of 0 and an unscaled one of 0.016, real-time tweens go on and the
        // rest stand still.
        if (step <= 0.0) {
            continue;
        }
        try {
            node->MoveTo(node->GetElapsed() + step, true);
        } catch (const std::exception& e) {
            Log::Error("Tween {}: stopped, it failed: {}", node->Describe(), e.what());
            // The failing tween ends here, and the walk goes on with the next.
            node->Kill();
        } catch (...) {
            Log::Error("Tween {}: stopped, it failed", node->Describe());
            node->Kill();
        }
    }
    // Passes run after the tweens, so they see this frame's values. One added during the walk
    // still runs in this frame, unlike a new tween.
    RunPasses(deltaSeconds, unscaledDeltaSeconds);
    _walking = false;
    Sweep();
}

void TweenManager::RunPasses(double deltaSeconds, double unscaledDeltaSeconds) {
    for (OwnedPass& added : _pendingPasses) {
        _passes.push_back(std::move(added));
    }
    _pendingPasses.clear();
    std::erase_if(_passes, [](const OwnedPass& p) { return !p.owner; });
    const size_t count = _passes.size();  // a pass added by a pass waits in _pendingPasses for the next frame
    for (size_t i = 0; i < count; ++i) {
        const double step = _passes[i].realTime ? unscaledDeltaSeconds : deltaSeconds;
        if (step <= 0.0 || !_passes[i].owner) {
            continue;
        }
        try {
            _passes[i].pass(step);
        } catch (const std::exception& e) {
            // A failing pass is logged but kept, so it is called again next frame while its owner
            // lives.
            Log::Error("Tween pass of '{}': failed: {}", _passes[i].owner->GetName(), e.what());
        } catch (...) {
            Log::Error("Tween pass of '{}': failed", _passes[i].owner->GetName());
        }
    }
}

void TweenManager::Sweep() {
    std::erase_if(_roots, [this](const std::unique_ptr<TweenNode>& node) {
        if (node == nullptr) {
            return true;
        }
        if (!node->IsFinished()) {
            return false;
        }
        // Runs before the node is destroyed, as it reads the ids and targets of the node and its
        // nested ones.
        Forget(*node);
        return true;
    });
}

void TweenManager::Forget(const TweenNode& node) {
    // _byId holds bare pointers, so an entry left behind would dangle once the node is freed.
    _byId.erase(node.GetId());
    UnfileByTarget(node);
    node.ForEachNested([this](const TweenNode& nested) {
        _byId.erase(nested.GetId());
        UnfileByTarget(nested);
    });
}

void TweenManager::FileByTarget(const TweenNode& node) {
    if (node.GetTargetKey() != nullptr && node.GetId() != 0) {
        _byTarget[node.GetTargetKey()].push_back(node.GetId());
    }
}

void TweenManager::UnfileByTarget(const TweenNode& node) {
    const auto filed = node.GetTargetKey() != nullptr ? _byTarget.find(node.GetTargetKey()) : _byTarget.end();
    if (filed == _byTarget.end()) {
        return;
    }
    std::erase(filed->second, node.GetId());
    // Empty lists are removed so that the map does not collect keys of targets no longer tweened.
    if (filed->second.empty()) {
        _byTarget.erase(filed);
    }
}

}  // namespace engine::tween
