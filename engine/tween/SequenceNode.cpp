/*
 * Plays children along one timeline. Insert places them and stretches the duration; Seek turns a
 * loop's progress into a second on that timeline, and MoveChildren plays or rewinds from _position
 * to there.
 */
#include "engine/tween/SequenceNode.hpp"

#include <algorithm>
#include <utility>

namespace engine::tween {

void SequenceNode::Insert(double atSeconds, std::unique_ptr<TweenNode> child) {
    const double start = std::max(0.0, atSeconds);
    child->SetParent(this);
    // Done before the full duration is read, as the end below and the sequence's own length rest
    // on it.
    child->MakeFinite();
    const double end = start + child->GetFullDuration();
    SetDuration(std::max(GetDuration(), end));
    _lastStart = start;
    _children.push_back({start, end, std::move(child)});
}

void SequenceNode::AppendInterval(double seconds) {
    // A pause is no child, just a longer timeline; a Join after it starts with the pause.
    _lastStart = GetDuration();
    SetDuration(GetDuration() + std::max(0.0, seconds));
}

void SequenceNode::ForEachNested(const std::function<void(const TweenNode&)>& visit) const {
    for (const Child& c : _children) {
        visit(*c.node);
        c.node->ForEachNested(visit);
    }
}

void SequenceNode::Seek(int64_t step, double u, bool fire) {
    // On a backward step, u = 0.25 of a 4 s timeline is second 3.
    const double to = (IsBackwardStep(step) ? 1.0 - u : u) * GetDuration();
    if (GetLoopType() == LoopType::Restart && step > _seekStep) {
        RewindChildren(0.0);  // a new loop plays from the beginning, its callbacks again
    }
    _seekStep = step;
    MoveChildren(to, fire);
}

void SequenceNode::MoveChildren(double to, bool fire) {
    if (to >= _position) {
        PlayChildren(_position, to, fire);
    } else {
        RewindChildren(to);
    }
}

void SequenceNode::PlayChildren(double from, double to, bool fire) {
    std::vector<double> marks;
    for (const Child& c : _children) {
        for (const double mark : {c.start, c.end}) {
            if (mark > from && mark < to) {
                marks.push_back(mark);
            }
        }
    }
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    marks.push_back(to);
    // Playing from 0.5 to 2 over children added at 0-1 and 1-3 stops at 1 and 2: the first is
    // ended before the second starts.
    for (const double mark : marks) {
        for (size_t i = 0; i < _children.size(); ++i) {
            TweenNode& child = *_children[i].node;
            if (mark + TIME_EPSILON < _children[i].start || child.IsFinished()) {
                continue;
            }
            const bool ended = mark + TIME_EPSILON >= _children[i].end;
            // An ended child gets its full duration, so rounding in mark - start cannot leave it
            // short.
            child.MoveTo(ended ? child.GetFullDuration() : std::max(0.0, mark - _children[i].start), fire);
            if (IsDead()) {
                return;
            }
        }
        _position = mark;
    }
}

void SequenceNode::RewindChildren(double to) {
    // Going backwards lets the child placed first write last, so its value stands where several
    // move the same thing.
    for (size_t i = _children.size(); i-- > 0;) {
        Child& c = _children[i];
        if (to >= c.end) {
            continue;  // wholly before `to`: it stays as it ended
        }
        c.node->MoveTo(to - c.start, false);
    }
    _position = to;
}

}  // namespace engine::tween
