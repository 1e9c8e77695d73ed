#include "engine/spline/SplinePath.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::spline {

namespace {

using detail::Cubic;
using detail::Vec3d;

Vec3d operator+(const Vec3d& a, const Vec3d& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3d operator-(const Vec3d& a, const Vec3d& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3d operator*(const Vec3d& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(const Vec3d& a, const Vec3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Magnitude(const Vec3d& a) {
    return std::sqrt(Dot(a, a));
}
Vec3d Cross(const Vec3d& a, const Vec3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3d Normalized(const Vec3d& a) {
    const double l = Magnitude(a);
    return l > 0.0 ? a * (1.0 / l) : Vec3d{};
}
Vec3d ToDouble(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 ToFloat(const Vec3d& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// Five-point Gauss-Legendre on [-1, 1]: exact for polynomials up to degree 9, so a table step of a smooth
// cubic's speed is measured far below any visible error.
constexpr std::array<double, 5> GAUSS_NODES = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                               0.9061798459386640};
constexpr std::array<double, 5> GAUSS_WEIGHTS = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                                 0.2369268850561891, 0.2369268850561891};

constexpr int32_t PROJECT_REFINE_STEPS = 48;
constexpr double STILL_SPEED = 1e-12;  // below this the curve does not move: use another direction

// Centripetal knot spacing: the square root of the chord between two points.
double KnotStep(const Vec3d& a, const Vec3d& b) {
    return std::sqrt(Magnitude(b - a));
}

// The centripetal Catmull-Rom piece from p1 to p2 written as a cubic Hermite, tangents scaled to u in 0..1.
Cubic MakeCubic(const Vec3d& p0, const Vec3d& p1, const Vec3d& p2, const Vec3d& p3) {
    const double d01 = KnotStep(p0, p1);
    const double d12 = KnotStep(p1, p2);
    const double d23 = KnotStep(p2, p3);
    const Vec3d m1 = ((p1 - p0) * (1.0 / d01) - (p2 - p0) * (1.0 / (d01 + d12)) + (p2 - p1) * (1.0 / d12)) * d12;
    const Vec3d m2 = ((p2 - p1) * (1.0 / d12) - (p3 - p1) * (1.0 / (d12 + d23)) + (p3 - p2) * (1.0 / d23)) * d12;
    Cubic c;
    c.a = (p1 - p2) * 2.0 + m1 + m2;
    c.b = (p2 - p1) * 3.0 - m1 * 2.0 - m2;
    c.c = m1;
    c.d = p1;
    return c;
}

std::vector<Vec3d> DistinctLoopPoints(std::span<const Vec3> controlPoints) {
    std::vector<Vec3d> points;
    points.reserve(controlPoints.size());
    for (const Vec3& p : controlPoints) {
        const Vec3d d = ToDouble(p);
        if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z)) {
            continue;  // a broken point from a map file would poison every length
        }
        if (points.empty() || Magnitude(d - points.back()) > 0.0) {
            points.push_back(d);
        }
    }
    while (points.size() > 1 && Magnitude(points.back() - points.front()) == 0.0) {
        points.pop_back();  // the loop closes by itself: a repeated first point would make a zero-length piece
    }
    return points;
}

// Where f, unimodal on [low, high], is smallest.
template <class F>
double GoldenSectionMinimum(const F& f, double low, double high) {
    constexpr double GOLDEN = 0.6180339887498949;
    double x1 = high - GOLDEN * (high - low);
    double x2 = low + GOLDEN * (high - low);
    double f1 = f(x1);
    double f2 = f(x2);
    for (int32_t i = 0; i < PROJECT_REFINE_STEPS; ++i) {
        if (f1 < f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - GOLDEN * (high - low);
            f1 = f(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + GOLDEN * (high - low);
            f2 = f(x2);
        }
    }
    return (low + high) * 0.5;
}

}  // namespace

SplinePath::SplinePath(std::span<const Vec3> controlPoints)
    : _controlPoints(controlPoints.begin(), controlPoints.end()) {
    const std::vector<Vec3d> points = DistinctLoopPoints(controlPoints);
    if (points.size() < 2) {
        _singlePoint = points.empty() ? Vec3{} : ToFloat(points.front());
        return;
    }
    BuildSegments(points);
    BuildLengthTable();
    BuildStretchIndex();
}

double SplinePath::WrapPercent(double percent) {
    if (percent > 0.0 && percent < 1.0) {
        return percent;  // what the wrap below leaves of it, without rounding to a whole lap first
    }
    if (!std::isfinite(percent)) {
        return 0.0;
    }
    const double wrapped = percent - std::floor(percent);
    return wrapped >= 1.0 ? 0.0 : wrapped;  // a tiny negative value rounds up to exactly 1
}

SplineSample SplinePath::Sample(double percent) const {
    int32_t nearStep = -1;  // no step to start from: the index finds it
    return Sample(percent, nearStep);
}

SplineSample SplinePath::Sample(double percent, int32_t& nearStep) const {
    SplineSample sample;
    sample.percent = WrapPercent(percent);
    if (IsDegenerate()) {
        sample.position = _singlePoint;
        return sample;
    }
    const Frame frame = FrameAtPercent(sample.percent, nearStep);
    sample.position = ToFloat(frame.position);
    sample.forward = ToFloat(frame.forward);
    sample.up = ToFloat(frame.up);
    sample.right = ToFloat(Normalized(Cross(frame.up, frame.forward)));
    return sample;
}

SplinePlacement SplinePath::Place(double percent, int32_t& nearStep) const {
    if (IsDegenerate()) {
        return {_singlePoint};
    }
    const Frame frame = FrameAtPercent(WrapPercent(percent), nearStep);
    return {ToFloat(frame.position), ToFloat(frame.forward), ToFloat(frame.up)};
}

Vec3 SplinePath::EvaluatePosition(double percent) const {
    if (IsDegenerate()) {
        return _singlePoint;
    }
    return ToFloat(PositionAt(LocatePercent(WrapPercent(percent))));
}

double SplinePath::ProjectPercent(const Vec3& point) const {
    if (IsDegenerate()) {
        return 0.0;
    }
    const Vec3d target = ToDouble(point);
    const int32_t steps = static_cast<int32_t>(_segments.size()) * STEPS_PER_SEGMENT;
    const double stepSize = 1.0 / STEPS_PER_SEGMENT;
    const auto distanceAt = [&](double parameter) {
        return Magnitude(PositionAt(LocateParameter(parameter)) - target);
    };
    int32_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int32_t i = 0; i < steps; ++i) {
        const double d = distanceAt(i * stepSize);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i;
        }
    }
    // the nearest point lies within a table step of the nearest step's start
    const double best = GoldenSectionMinimum(distanceAt, (nearest - 1) * stepSize, (nearest + 1) * stepSize);
    return WrapPercent(LengthAtParameter(best) / _length);
}

void SplinePath::BuildSegments(const std::vector<Vec3d>& points) {
    const size_t n = points.size();
    _segments.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        _segments.push_back(MakeCubic(points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]));
    }
}

void SplinePath::BuildLengthTable() {
    const double stepSize = 1.0 / STEPS_PER_SEGMENT;
    _cumulative.reserve(_segments.size() * STEPS_PER_SEGMENT + 1);
    _slopes.reserve(_segments.size() * STEPS_PER_SEGMENT);
    _cumulative.push_back(0.0);
    double total = 0.0;
    for (int32_t s = 0; s < static_cast<int32_t>(_segments.size()); ++s) {
        for (int32_t k = 0; k < STEPS_PER_SEGMENT; ++k) {
            total += ArcLength(s, k * stepSize, (k + 1) * stepSize);
            _cumulative.push_back(total);
            const double span = _cumulative.back() - _cumulative[_cumulative.size() - 2];
            const double v0 = SpeedAt(s, k * stepSize);
            const double v1 = SpeedAt(s, (k + 1) * stepSize);
            const bool still = v0 < STILL_SPEED || v1 < STILL_SPEED;
            _slopes.push_back(still ? StepSlopes{0.0, 0.0, true} : StepSlopes{span / v0, span / v1, false});
        }
    }
    _length = total;
}

void SplinePath::BuildStretchIndex() {
    const size_t stretches = _cumulative.size() - 1;
    _stepAtStretch.reserve(stretches);
    const int32_t last = static_cast<int32_t>(_cumulative.size()) - 2;
    for (size_t i = 0; i < stretches; ++i) {
        const double start = _length * static_cast<double>(i) / static_cast<double>(stretches);
        const auto above = std::upper_bound(_cumulative.begin(), _cumulative.end(), start);
        _stepAtStretch.push_back(std::clamp(static_cast<int32_t>(above - _cumulative.begin()) - 1, 0, last));
    }
}

// The step whose start is the last one at or below the distance, as a search of the whole table finds it:
// from the step of the distance's stretch, a walk of a step or two either way settles any rounding.
int32_t SplinePath::FindStep(double distance) const {
    const int32_t last = static_cast<int32_t>(_cumulative.size()) - 2;
    const auto stretches = static_cast<double>(_stepAtStretch.size());
    const double place = _length > 0.0 ? std::clamp(distance / _length * stretches, 0.0, stretches - 1.0) : 0.0;
    int32_t step = _stepAtStretch[static_cast<size_t>(place)];
    while (step > 0 && _cumulative[static_cast<size_t>(step)] > distance) {
        --step;
    }
    while (step < last && _cumulative[static_cast<size_t>(step) + 1] <= distance) {
        ++step;
    }
    return step;
}

// The step is the last one whose start is at or below the distance, so a walk up from any step at or below it
// ends on the same one: a few steps up from where the follower was last frame, or else the index finds it.
int32_t SplinePath::FindStepFrom(int32_t nearStep, double distance) const {
    constexpr int32_t NEAR_STEPS = 2;
    const int32_t last = static_cast<int32_t>(_cumulative.size()) - 2;
    if (nearStep < 0 || nearStep > last || _cumulative[static_cast<size_t>(nearStep)] > distance) {
        return FindStep(distance);
    }
    int32_t step = nearStep;
    for (int32_t walked = 0; step < last && _cumulative[static_cast<size_t>(step) + 1] <= distance; ++walked) {
        if (walked == NEAR_STEPS) {
            return FindStep(distance);
        }
        ++step;
    }
    return step;
}

SplinePath::Location SplinePath::LocatePercent(double percent) const {
    const double distance = percent * _length;
    return LocateInStep(FindStep(distance), distance);
}

SplinePath::Frame SplinePath::FrameAtPercent(double wrappedPercent, int32_t& nearStep) const {
    const double distance = wrappedPercent * _length;
    nearStep = FindStepFrom(nearStep, distance);
    return FrameAt(LocateInStep(nearStep, distance));
}

// Reads u off a cubic through the step's ends whose slopes are the inverse speeds there: within a step that
// short it matches the integrated length far below any visible error, and sampling integrates nothing.
SplinePath::Location SplinePath::LocateInStep(int32_t step, double distance) const {
    const double stepSize = 1.0 / STEPS_PER_SEGMENT;
    Location at{step / STEPS_PER_SEGMENT, (step % STEPS_PER_SEGMENT) * stepSize};
    const double s0 = _cumulative[static_cast<size_t>(step)];
    const double span = _cumulative[static_cast<size_t>(step) + 1] - s0;
    if (!(span > 0.0)) {
        return at;
    }
    const double t = std::clamp((distance - s0) / span, 0.0, 1.0);
    const StepSlopes& slopes = _slopes[static_cast<size_t>(step)];
    if (slopes.still) {
        at.u += stepSize * t;  // a step that comes to rest has no slope to follow
        return at;
    }
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double offset =
        (-2.0 * t3 + 3.0 * t2) * stepSize + (t3 - 2.0 * t2 + t) * slopes.start + (t3 - t2) * slopes.end;
    at.u += std::clamp(offset, 0.0, stepSize);
    return at;
}

// A finite vector scaled by the inverse of its positive magnitude has a magnitude near 1, so whether a
// direction came out zero is read off the magnitude before scaling instead of measuring the result again (a
// path's points are finite, so are its magnitudes).
SplinePath::Frame SplinePath::FrameAt(const Location& at) const {
    Vec3d motion = VelocityAt(at);
    double length = Magnitude(motion);
    if (length < STILL_SPEED) {
        motion = AccelerationAt(at);  // a piece that starts at rest moves off along its acceleration
        length = Magnitude(motion);
    }
    Frame frame;
    frame.position = PositionAt(at);
    frame.forward = length > 0.0 ? motion * (1.0 / length) : Vec3d{0.0, 0.0, 1.0};
    const Vec3d worldUp{0.0, 1.0, 0.0};
    const Vec3d across = worldUp - frame.forward * Dot(worldUp, frame.forward);
    const double acrossLength = Magnitude(across);
    if (acrossLength > 0.0) {
        frame.up = across * (1.0 / acrossLength);
    } else {
        frame.up = Normalized(Cross(frame.forward, {1.0, 0.0, 0.0}));  // going straight up: keep the world's right
    }
    return frame;
}

SplinePath::Location SplinePath::LocateParameter(double parameter) const {
    const double count = static_cast<double>(_segments.size());
    double wrapped = parameter - count * std::floor(parameter / count);
    const int32_t segment = std::clamp(static_cast<int32_t>(wrapped), 0, static_cast<int32_t>(_segments.size()) - 1);
    wrapped -= segment;
    return {segment, std::clamp(wrapped, 0.0, 1.0)};
}

double SplinePath::LengthAtParameter(double parameter) const {
    const Location at = LocateParameter(parameter);
    const double scaled = at.u * STEPS_PER_SEGMENT;
    const int32_t k = std::clamp(static_cast<int32_t>(scaled), 0, STEPS_PER_SEGMENT - 1);
    const double stepStart = static_cast<double>(k) / STEPS_PER_SEGMENT;
    return _cumulative[at.segment * STEPS_PER_SEGMENT + k] + ArcLength(at.segment, stepStart, at.u);
}

Vec3d SplinePath::PositionAt(const Location& at) const {
    const Cubic& c = _segments[at.segment];
    const double u = at.u;
    return ((c.a * u + c.b) * u + c.c) * u + c.d;
}

Vec3d SplinePath::VelocityAt(const Location& at) const {
    const Cubic& c = _segments[at.segment];
    const double u = at.u;
    return (c.a * (3.0 * u) + c.b * 2.0) * u + c.c;
}

Vec3d SplinePath::AccelerationAt(const Location& at) const {
    const Cubic& c = _segments[at.segment];
    return c.a * (6.0 * at.u) + c.b * 2.0;
}

double SplinePath::SpeedAt(int32_t segment, double u) const {
    return Magnitude(VelocityAt({segment, u}));
}

double SplinePath::ArcLength(int32_t segment, double u0, double u1) const {
    const double half = (u1 - u0) * 0.5;
    const double middle = (u0 + u1) * 0.5;
    double sum = 0.0;
    for (size_t i = 0; i < GAUSS_NODES.size(); ++i) {
        sum += GAUSS_WEIGHTS[i] * SpeedAt(segment, middle + half * GAUSS_NODES[i]);
    }
    return sum * half;
}

}  // namespace engine::spline
