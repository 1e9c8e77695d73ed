/*
 * Holds the engine's LookRotation to a slower reference kept here, comparing results bit by bit
 * rather than within a tolerance. A fixed table pairs edge directions with edge up vectors, then a
 * seeded random run covers many scales. Both tests go through one helper, which prints the two
 * input vectors on a mismatch so that a failing case can be replayed.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/Math.hpp"

namespace {

using engine::Quat;
using engine::Vec3;

// The rotation as first written: normalise each direction, then measure it again to see whether it came out
// zero. The engine's rotation must give these bits for every input.
Quat MeasuredLookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    // A normalised vector is about 1 long, or 0 if it was too short to normalise, so 0.5 parts the
    // two cases whatever the rounding. A NaN length compares false and carries on.
    if (f.Length() < 0.5f) {
        return {};
    }
    Vec3 r = Vec3::Cross(up, f).Normalized();
    // Reached when up is zero or parallel to forward. With both at (0, 1, 0), r becomes the x
    // axis, u is (0, 0, -1), the trace is 1 and the result is about (-0.707, 0, 0, 0.707).
    if (r.Length() < 0.5f) {
        r = {1, 0, 0};
    }
    const Vec3 u = Vec3::Cross(f, r);
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    // With no positive trace, the largest diagonal entry picks the formula, which keeps the
    // divisor s away from zero.
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

// Comparing bits tells -0 from 0 and lets equal NaNs match, neither of which a float comparison
// does.
std::array<uint32_t, 4> Bits(const Quat& q) {
    return {std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
            std::bit_cast<uint32_t>(q.w)};
}

void ExpectSameBits(Vec3 forward, Vec3 up) {
    EXPECT_EQ(Bits(Quat::LookRotation(forward, up)), Bits(MeasuredLookRotation(forward, up)))
        << "forward (" << forward.x << ", " << forward.y << ", " << forward.z << "), up (" << up.x << ", " << up.y
        << ", " << up.z << ")";
}

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float SMALLEST = std::numeric_limits<float>::denorm_min();
constexpr float LARGEST = std::numeric_limits<float>::max();

TEST(QuatLookRotation, EdgeDirectionsGiveTheBitsOfNormalisingAndMeasuringAgain) {
    const std::vector<Vec3> directions = {
        {0, 0, 0},           {-0.0f, 0, -0.0f},    {0, 0, 1},         {0, 0, -1},          {1, 0, 0},
        {-1, 0, 0},          {0, 1, 0},            {0, -1, 0},        {0, 3, 0},           {1, 2, 3},
        {-4, 0.5f, -2},      {1e-9f, 0, 0},        {1.0001e-9f, 0, 0}, {6e-10f, 6e-10f, 0}, {7.1e-10f, 0, 7.1e-10f},
        {SMALLEST, 0, 0},    {1e-20f, 1e-20f, 1},  {1e-30f, 0, 0},    {2e19f, 0, 0},       {1e20f, 1e20f, 1e20f},
        {LARGEST, 0, 0},     {LARGEST, LARGEST, 1}, {1e19f, 1, 1e19f}, {INF, 0, 0},         {INF, 1, 0},
        {-INF, INF, 0},      {INF, INF, INF},      {NOT_A_NUMBER, 0, 1}, {0, NOT_A_NUMBER, 0}, {1, 1, NOT_A_NUMBER},
        {INF, NOT_A_NUMBER, 0}, {0, 1e-5f, 1e-30f}, {3, 1e19f, 0},    {0, 1, 1e-8f},       {1e-8f, -1, 0},
    };
    const std::vector<Vec3> ups = {{0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {1, 2, 3}, {1e-30f, 0, 0}, {1e20f, 1e20f, 0},
                                   {INF, 0, 0}, {LARGEST, 0, LARGEST}, {NOT_A_NUMBER, 1, 0}, {0, 1e-9f, 0}};
    for (const Vec3& up : ups) {
        for (const Vec3& forward : directions) {
            ExpectSameBits(forward, up);
            // The swapped call also runs the unusual up vectors as forward directions.
            ExpectSameBits(up, forward);
        }
    }
}

// Vectors across the whole float range, signs and mixed magnitudes included: no length sits so close to a
// cut-off, and no division rounds so far, that measuring again could change the outcome.
TEST(QuatLookRotation, DirectionsOfEveryScaleGiveTheBitsOfNormalisingAndMeasuringAgain) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> mantissa(-2.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-70, 70);
    std::uniform_int_distribution<int> shared(-70, 70);
    // The division is by an integer, so a component strays at most 8 powers of two from the
    // vector's shared scale.
    const auto component = [&](int around) { return std::ldexp(mantissa(random), around + exponent(random) / 8); };
    for (int i = 0; i < 200000; ++i) {
        const int scale = shared(random);
        const Vec3 forward{component(scale), component(scale), component(scale)};
        const Vec3 up = i % 2 == 0 ? Vec3::Up() : Vec3{component(scale), component(scale), component(scale)};
        ExpectSameBits(forward, up);
        // Stops at the first mismatch instead of printing up to 200000 of them.
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
