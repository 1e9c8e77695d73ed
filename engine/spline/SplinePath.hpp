#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.hpp"
#include "engine/spline/SplineSample.hpp"

namespace engine::spline {

namespace detail {
// Double-precision point for the curve's own arithmetic; the world sees Vec3.
struct Vec3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One piece of the loop between two control points: position(u) = ((a u + b) u + c) u + d, u in 0..1.
struct Cubic {
    Vec3d a;
    Vec3d b;
    Vec3d c;
    Vec3d d;
};
}  // namespace detail

// A closed loop through control points (centripetal Catmull-Rom, so tight corners neither loop nor
// overshoot), sampled by percent of its length: equal steps of percent are equal distances along it.
class SplinePath {
public:
    static constexpr int32_t STEPS_PER_SEGMENT = 32;  // resolution of the arc-length table

    SplinePath() = default;  // no points: length 0, samples the origin
    // Consecutive repeats (the closing point included) and points that are not finite are dropped; with fewer
    // than two distinct points the path has length 0 and every sample is its one point.
    explicit SplinePath(std::span<const Vec3> controlPoints);

    static double WrapPercent(double percent);  // into [0, 1); a value that is not finite reads 0

    double Length() const { return _length; }
    bool IsDegenerate() const { return _segments.empty(); }
    const std::vector<Vec3>& GetControlPoints() const { return _controlPoints; }  // as given

    SplineSample Sample(double percent) const;
    // The same sample, looking for its table step from `nearStep` first and leaving the step it used there: a
    // follower that moves a little each frame finds its step without a search. Any value gives the same sample.
    SplineSample Sample(double percent, int32_t& nearStep) const;
    SplinePlacement Place(double percent, int32_t& nearStep) const;  // the sample's placement, found alike
    Vec3 EvaluatePosition(double percent) const;
    double ProjectPercent(const Vec3& point) const;  // the percent of the nearest point of the loop

private:
    struct Location {
        int32_t segment = 0;
        double u = 0.0;
    };

    // Where the path is, forward along its motion and up the world's up made orthogonal to that; the right
    // follows from both.
    struct Frame {
        detail::Vec3d position;
        detail::Vec3d forward;
        detail::Vec3d up;
    };

    // How u runs across one table step: slopes of the step's length over its end speeds, made once so that
    // sampling divides nothing it can read.
    struct StepSlopes {
        double start = 0.0;  // length over the speed at the step's start
        double end = 0.0;    // length over the speed at its end
        bool still = false;  // an end of the step is at rest: u runs straight across
    };

    void BuildSegments(const std::vector<detail::Vec3d>& points);
    void BuildLengthTable();
    void BuildStretchIndex();
    int32_t FindStep(double distance) const;  // the table step holding `distance`, clamped to the table
    int32_t FindStepFrom(int32_t nearStep, double distance) const;  // the same step, tried at `nearStep` first
    Location LocatePercent(double percent) const;
    Location LocateInStep(int32_t step, double distance) const;
    Frame FrameAt(const Location& at) const;
    Frame FrameAtPercent(double wrappedPercent, int32_t& nearStep) const;  // finds the step as Sample does
    Location LocateParameter(double parameter) const;                      // parameter: segment index plus u, wrapped
    double LengthAtParameter(double parameter) const;
    detail::Vec3d PositionAt(const Location& at) const;
    detail::Vec3d VelocityAt(const Location& at) const;
    detail::Vec3d AccelerationAt(const Location& at) const;
    double SpeedAt(int32_t segment, double u) const;
    double ArcLength(int32_t segment, double u0, double u1) const;

    std::vector<Vec3> _controlPoints;
    std::vector<detail::Cubic> _segments;
    std::vector<double> _cumulative;  // arc length from percent 0 at every table step; last entry is the length
    std::vector<StepSlopes> _slopes;  // one per table step
    // The table step holding the start of each of as many equal stretches of length, so finding a distance's
    // step starts next to it instead of searching the whole table.
    std::vector<int32_t> _stepAtStretch;
    Vec3 _singlePoint;  // what a degenerate path samples
    double _length = 0.0;
};

}  // namespace engine::spline
