#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.hpp"

namespace engine::tween {

// Tweens placed on one timeline and played as one. Going forward, the children are brought to every start
// and end passed on the way, in timeline order, so values chain and callbacks run in order however long the
// frame; going back (a yoyo loop, a restart) they are rewound silently, last placed first.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() : TweenNode(0.0) { SetEase(Ease::Linear); }

    void Insert(double atSeconds, std::unique_ptr<TweenNode> child);
    void AppendInterval(double seconds);
    double GetTimelineEnd() const { return GetDuration(); }
    double GetLastStart() const { return _lastStart; }  // where the last thing added starts: Join puts it there

    void ForEachNested(const std::function<void(const TweenNode&)>& visit) const override;
    SequenceNode* AsSequence() override { return this; }

protected:
    void Seek(int64_t step, double u, bool fire) override;
    bool CanSkipSteps() const override { return false; }  // every loop's callbacks run

private:
    struct Child {
        double start;  // seconds on the timeline
        double end;
        std::unique_ptr<TweenNode> node;
    };

    void MoveChildren(double to, bool fire);
    void PlayChildren(double from, double to, bool fire);
    void RewindChildren(double to);

    std::vector<Child> _children;  // in the order they were added
    double _lastStart = 0.0;
    double _position = 0.0;  // where the children stand on the timeline, seconds
    int64_t _seekStep = 0;   // the loop the children were last brought to
};

}  // namespace engine::tween
