#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.hpp"

#include "engine/tween/TweenNode.hpp"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace engine::tween {

// Owns the running tweens of one engine and advances them in the engine's Tweens phase. The engine makes
// its manager at its own construction and lets it go at its end.
class TweenManager {
public:
    struct Key {  // only the engine constructs one
        explicit Key() = default;
    };
    TweenManager(Key, Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Find();  // the current engine's manager; null with no engine

    // A new top-level tween; it first advances in the frame after this one, as a delayed call does.
    uint64_t Add(std::unique_ptr<TweenNode> node);
    TweenNode* FindNode(uint64_t id) const;
    // Takes a top-level tween out to nest it in a sequence: only one that has not begun. Null otherwise.
    std::unique_ptr<TweenNode> TakeFresh(uint64_t id);
    void Complete(TweenNode& node);
    void Retarget(TweenNode& node, const Ref<Object>& target);  // a new target, filed where kills find it

    int KillByTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    size_t CountActive() const;

    // A pass for an owner that animates many things of one shape: called in every Tweens phase after the tweens
    // with the frame's step (game time, or real time) for as long as the owner lives, and like a tween it goes on
    // while the owner is inactive. What it moves keeps its own start frames. One loop over plain records costs
    // far less than a tween for each of them.
    using Pass = std::function<void(double stepSeconds)>;
    void AddPass(const Ref<Object>& owner, Pass pass, bool realTime = false);
    size_t CountPasses() const { return _passes.size() + _pendingPasses.size(); }

    void AdvanceFrame();
    void Advance(double deltaSeconds, double unscaledDeltaSeconds, int64_t frame);

private:
    void CompleteGuarded(TweenNode& node);
    int KillIn(std::vector<std::unique_ptr<TweenNode>>& list, bool complete);
    bool End(TweenNode* node, bool complete);  // completes or kills a top-level tween; false when it had ended
    void Sweep();
    void RunPasses(double deltaSeconds, double unscaledDeltaSeconds);
    void Forget(const TweenNode& node);
    void FileByTarget(const TweenNode& node);
    void UnfileByTarget(const TweenNode& node);
    // The top-level tweens holding a node of `target`, oldest first: the order a walk of all of them meets them.
    std::vector<TweenNode*> FindTopLevelOf(const Object* target) const;

    Engine& _engine;
    std::vector<std::unique_ptr<TweenNode>> _roots;    // advanced each frame, oldest first
    std::vector<std::unique_ptr<TweenNode>> _pending;  // added since the last walk
    std::unordered_map<uint64_t, TweenNode*> _byId;    // every live node, nested ones too; looked up, never walked
    // Ids of the live nodes given each target, so a kill by target never walks every tween; looked up only.
    std::unordered_map<const Object*, std::vector<uint64_t>> _byTarget;
    struct OwnedPass {
        Ref<Object> owner;
        Pass pass;
        bool realTime = false;
    };
    std::vector<OwnedPass> _passes;         // in the order they were added
    std::vector<OwnedPass> _pendingPasses;  // added since the last frame's passes ran
    bool _walking = false;
};

}  // namespace engine::tween
