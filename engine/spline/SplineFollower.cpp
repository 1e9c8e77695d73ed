#include "engine/spline/SplineFollower.hpp"

#include <cmath>

#include "engine/Log.hpp"
#include "engine/spline/SplinePath.hpp"
#include "engine/spline/SplineTriggerGroups.hpp"

namespace engine::spline {

void SplineFollower::SetPercent(double percent) {
    _percent = SplinePath::WrapPercent(percent);
}

void SplineFollower::Move(double deltaSeconds) {
    if (_path == nullptr || !(_path->Length() > 0.0)) {
        return;
    }
    double laps = _speedUnitsPerSecond * deltaSeconds / _path->Length();
    if (!(laps > 0.0)) {
        return;  // still, backward, or not a number
    }
    if (laps > MAX_LAPS_PER_STEP) {
        Log::Warning("SplineFollower: a step of {} laps (speed {}, delta {} s) is cut to {} laps", laps,
                     _speedUnitsPerSecond, deltaSeconds, MAX_LAPS_PER_STEP);
        laps = MAX_LAPS_PER_STEP;
    }
    const double from = _percent;
    const double to = from + laps;
    // Exact for every `to` below MAX_LAPS_PER_STEP + 1, so the next step starts precisely where this one's
    // crossings stopped and no trigger is fired twice or skipped at the seam.
    _percent = to - std::floor(to);
    if (ReachesNoTrigger(from, to)) {
        _ahead.from = _percent;  // the same trigger is next from here
        return;
    }
    const std::vector<PendingCrossing> crossings = CollectCrossings(from, to);
    for (const PendingCrossing& pending : crossings) {
        pending.listeners.Invoke(*this, pending.crossing);
    }
}

SplineSample SplineFollower::Sample() const {
    if (_path == nullptr) {
        SplineSample sample;
        sample.percent = _percent;
        return sample;
    }
    return _path->Sample(_percent, _nearStep);
}

SplinePlacement SplineFollower::Place() const {
    return _path != nullptr ? _path->Place(_percent, _nearStep) : SplinePlacement{};
}

// Most steps of a follower pass no trigger: read off what it saw ahead last step, they touch no group.
bool SplineFollower::ReachesNoTrigger(double from, double to) const {
    return _groups != nullptr && _ahead.groups == _groups && _ahead.version == _groups->GetVersion() &&
           _ahead.group == _triggerGroup && _ahead.from == from && to < _ahead.nextPercent && to < 1.0;
}

// `to` is unwrapped: lap k of the step covers the triggers up to to - k. Earlier laps reach past the end
// anyway; the last one's bound is exact, and is the percent the follower was left at.
std::vector<SplineFollower::PendingCrossing> SplineFollower::CollectCrossings(double from, double to) {
    std::vector<PendingCrossing> crossings;
    const TriggerGroup* group = _groups != nullptr ? _groups->FindGroup(_triggerGroup) : nullptr;
    if (group == nullptr) {
        return crossings;
    }
    const std::vector<SplineTrigger>& triggers = group->GetTriggers();
    const std::vector<double>& percents = group->GetPercents();
    const auto collect = [&](size_t first, double upTo) {
        size_t i = first;
        for (; i < percents.size() && percents[i] <= upTo; ++i) {
            const SplineTrigger& t = triggers[i];
            if (t.enabled) {
                crossings.push_back({{_triggerGroup, t.id, t.percent}, t.onCross});
            }
        }
        _nextTrigger = i;  // the last lap's bound is the percent the step leaves the follower at
    };
    collect(group->FirstAfter(from, _nextTrigger), to);
    const double wholeLaps = std::floor(to);
    for (double lap = 1.0; lap <= wholeLaps; lap += 1.0) {
        collect(0, to - lap);
    }
    // seen before any listener runs: whatever they change moves the version, the group or the percent on
    const double next = _nextTrigger < percents.size() ? percents[_nextTrigger] : 2.0;
    _ahead = {_groups, _groups->GetVersion(), _triggerGroup, _percent, next};
    return crossings;
}

}  // namespace engine::spline
