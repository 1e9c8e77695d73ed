#pragma once

#include <cstdint>
#include <vector>

#include "engine/spline/SplineSample.hpp"
#include "engine/spline/SplineTrigger.hpp"

namespace engine::spline {

class SplinePath;
class SplineTriggerGroups;

// A point running forward along a closed path at a speed in world units per second, firing the triggers of
// its group that it passes. Plain state: whoever owns it calls Move once per frame.
//
// Crossing rule: a step from percent `from` travelling to `to` fires the triggers in (from, to], so a trigger
// the previous step ended on does not fire again, and one the follower was placed on does not fire as it
// leaves. A step that wraps past the end fires the triggers before the end, then those after the start; a
// step of more than a lap fires every trigger once per lap passed, in order.
//
// Listeners: a step's crossings are collected, listeners and all, before the first one runs, and every one of
// them runs. A listener may change this follower (percent, speed, group, path) or the trigger groups: nothing
// it changes is read by the rest of the step; its changes count from the next step (a percent it sets
// stands, since the step's movement is already applied). A listener must not destroy the follower itself.
// An exception from a listener stops the step's remaining crossings and reaches the caller of Move.
class SplineFollower {
public:
    static constexpr double MAX_LAPS_PER_STEP = 16.0;  // beyond this a step is a broken delta, not a frame

    // Neither is owned: the owner keeps them alive while set, or sets them back to null.
    void SetPath(const SplinePath* path) { _path = path; }
    const SplinePath* GetPath() const { return _path; }
    void SetTriggerGroups(const SplineTriggerGroups* groups) {
        _groups = groups;
        _ahead = {};
    }
    const SplineTriggerGroups* GetTriggerGroups() const { return _groups; }

    void SetPercent(double percent);  // wrapped into [0, 1); fires nothing
    double GetPercent() const { return _percent; }
    void SetSpeed(double speedUnitsPerSecond) { _speedUnitsPerSecond = speedUnitsPerSecond; }
    double GetSpeed() const { return _speedUnitsPerSecond; }
    void SetTriggerGroup(int32_t index) { _triggerGroup = index; }  // out of range: the follower fires nothing
    int32_t GetTriggerGroup() const { return _triggerGroup; }

    // Advances by speed x delta along the path and fires what it passed. With no path, a path of length 0,
    // or a speed or delta that is not positive, nothing moves and nothing fires.
    void Move(double deltaSeconds);
    SplineSample Sample() const;    // the path at the follower's percent; the origin with no path
    SplinePlacement Place() const;  // the same sample's position, forward and up

private:
    struct PendingCrossing {
        SplineCrossing crossing;
        Action<SplineFollower&, const SplineCrossing&> listeners;
    };

    // What the follower last saw of its group ahead of it; good while the groups' version, the group and the
    // percent it was seen from stay the same.
    struct TriggerAhead {
        const SplineTriggerGroups* groups = nullptr;
        uint64_t version = 0;
        int32_t group = 0;
        double from = -1.0;
        double nextPercent = 0.0;  // the first trigger beyond `from`; above 1 when there is none
    };

    bool ReachesNoTrigger(double from, double to) const;
    std::vector<PendingCrossing> CollectCrossings(double from, double to);

    const SplinePath* _path = nullptr;
    const SplineTriggerGroups* _groups = nullptr;
    double _percent = 0.0;  // 0..1 along the loop, by arc length
    double _speedUnitsPerSecond = 0.0;
    int32_t _triggerGroup = 0;
    // Where the last step and sample left off, so the next ones start their lookups there; each is checked
    // before use, so a changed path, group or percent only costs a search.
    mutable int32_t _nearStep = 0;  // a table step of the path
    size_t _nextTrigger = 0;        // the first trigger of the group beyond the percent
    TriggerAhead _ahead;
};

}  // namespace engine::spline
