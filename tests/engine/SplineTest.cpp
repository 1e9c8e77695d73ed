/*
 * Checks a closed curve that is addressed by percent of its length, and a follower that travels
 * along it and fires the triggers it passes. The path tests measure the curve itself: even
 * spacing, projection, orientation, wrapping and broken input. The follower tests wire a path, a
 * set of trigger groups and a follower together, move it by speed and time, and compare the ids
 * recorded by trigger listeners with the expected order. The follower is given the addresses of
 * path and groups, so both must outlive its use of them. The last tests compare a follower that
 * has been moved about or rewired with what its current percent alone should give.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/spline/SplineFollower.hpp"
#include "engine/spline/SplinePath.hpp"
#include "engine/spline/SplineTriggerGroups.hpp"

namespace {

using engine::Vec3;
using engine::spline::SplineCrossing;
using engine::spline::SplineFollower;
using engine::spline::SplinePath;
using engine::spline::SplineSample;
using engine::spline::SplineTrigger;
using engine::spline::SplineTriggerGroups;

// An uneven loop: long straights, a tight corner and a hill, so curve parameter and distance differ a lot.
std::vector<Vec3> RoadPoints() {
    // The first point is not repeated at the end; the path closes the loop from the last point by
    // itself.
    return {{0, 0, 0}, {10, 0, 0}, {12, 0, 1}, {12, 1, 6}, {8, 2, 9}, {2, 0, 9}, {-3, 0, 5}, {-3, 0, 1}};
}

// The true length between two percents, measured along the drawn curve by fine chords.
double ChordLength(const SplinePath& path, double from, double to, int chords) {
    double sum = 0.0;
    Vec3 previous = path.EvaluatePosition(from);
    for (int i = 1; i <= chords; ++i) {
        // The last chord may ask for percent 1, which wraps to the start. That is the right place,
        // because the loop ends where it begins.
        const Vec3 next = path.EvaluatePosition(from + (to - from) * i / chords);
        sum += (next - previous).Length();
        previous = next;
    }
    return sum;
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A tolerance of 0 asks for equal values, and a NaN fails whatever the tolerance is.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(SplinePath, EqualPercentStepsAreEqualDistancesAlongTheCurve) {
    const std::vector<Vec3> points = RoadPoints();
    const SplinePath path(points);
    constexpr int STEPS = 100;
    const double expected = path.Length() / STEPS;
    double total = 0.0;
    for (int i = 0; i < STEPS; ++i) {
        const double measured =
            ChordLength(path, static_cast<double>(i) / STEPS, static_cast<double>(i + 1) / STEPS, 40);
        // Spacing by curve parameter would fail clearly here: the first two segments are 10 and
        // about 2.2 units long, so equal shares of parameter would cover very unequal distances.
        EXPECT_NEAR(measured / expected, 1.0, 1e-4) << "step " << i;
        total += measured;
    }
    // The sum is held to a tighter bound than the single steps, since it tests the reported length
    // as a whole.
    EXPECT_NEAR(total / path.Length(), 1.0, 1e-5);
    ExpectNear(path.EvaluatePosition(0.0), points.front(), 1e-5f);
}

TEST(SplinePath, PassesThroughItsPointsAndProjectsBackToTheirPercents) {
    const std::vector<Vec3> points = RoadPoints();
    const SplinePath path(points);
    for (const Vec3& p : points) {
        ExpectNear(path.EvaluatePosition(path.ProjectPercent(p)), p, 1e-3f);
    }
    for (const double percent : {0.03, 0.21, 0.5, 0.77, 0.96}) {
        SCOPED_TRACE(percent);
        const SplineSample s = path.Sample(percent);
        // Up is at right angles to the curve, so a point lifted 0.3 along it still has the sampled
        // point as its nearest and must project back to the same percent.
        EXPECT_NEAR(path.ProjectPercent(s.position + s.up * 0.3f), percent, 1e-5);
    }
}

TEST(SplinePath, SampleFrameIsOrthonormalAlongTravelAndWraps) {
    const SplinePath path(RoadPoints());
    for (int i = 0; i < 50; ++i) {
        const double percent = i / 50.0;
        SCOPED_TRACE(percent);
        const SplineSample s = path.Sample(percent);
        // Direction of travel, taken from two positions just before and just after. At percent 0
        // the first of them is negative and relies on wrapping.
        const Vec3 travel =
            (path.EvaluatePosition(percent + 1e-4) - path.EvaluatePosition(percent - 1e-4)).Normalized();
        EXPECT_GT(Vec3::Dot(s.forward, travel), 0.999f);
        EXPECT_NEAR(s.forward.Length(), 1.0f, 1e-5f);
        EXPECT_NEAR(s.up.Length(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vec3::Dot(s.forward, s.up), 0.0f, 1e-5f);
        EXPECT_GT(s.up.y, 0.0f);
        // This fixes the handedness: up (0,1,0) and forward (0,0,1) give right (1,0,0).
        ExpectNear(s.right, Vec3::Cross(s.up, s.forward), 1e-5f);
        ExpectNear(s.position, path.EvaluatePosition(percent), 0.0f);
    }
    const Vec3 quarter = path.EvaluatePosition(0.25);
    // 0.25 and 0.75 are exact in binary, so adding or removing a lap loses nothing and the
    // positions can be compared with tolerance 0.
    ExpectNear(path.EvaluatePosition(1.25), quarter, 0.0f);
    ExpectNear(path.EvaluatePosition(-0.75), quarter, 0.0f);
    EXPECT_EQ(path.Sample(-0.75).percent, 0.25);
    // Adding 1 to -1e-20 rounds to exactly 1, which lies outside the range and has to come back as
    // 0.
    EXPECT_EQ(SplinePath::WrapPercent(-1e-20), 0.0);
    EXPECT_EQ(SplinePath::WrapPercent(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(SplinePath, WrapPercentKeepsWhatIsPastTheLastWholeLapAndNeverReadsMinusZero) {
    const double belowOne = std::nextafter(1.0, 0.0);
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    // The result lies from 0 up to but not including 1. The largest double below 1 stays as it is,
    // and so does the smallest positive one, which adding and then subtracting 1 would lose. A
    // tiny negative value would round up to 1 and so becomes 0; infinities and NaN give 0 as well.
    const struct {
        double percent;
        double wrapped;
    } cases[] = {{0.0, 0.0},     {-0.0, 0.0},          {tiny, tiny},     {0.3, 0.3},         {belowOne, belowOne},
                 {1.0, 0.0},     {1.25, 0.25},         {3.0, 0.0},       {-0.25, 0.75},      {-1.0, 0.0},
                 {-tiny, 0.0},   {-1e-20, 0.0},        {1e300, 0.0},     {inf, 0.0},         {-inf, 0.0},
                 {std::numeric_limits<double>::quiet_NaN(), 0.0},      {2.75, 0.75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // The bits are compared because == takes -0.0 and 0.0 as equal, and the sign of zero is
        // part of what is tested.
        EXPECT_EQ(std::bit_cast<uint64_t>(SplinePath::WrapPercent(c.percent)), std::bit_cast<uint64_t>(c.wrapped));
    }
}

TEST(SplinePath, DegenerateInputIsAStillPoint) {
    const Vec3 p{2, 3, 4};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        Vec3 expected;
    };
    // With no two distinct usable points there is no direction and no length. The path then stands
    // at its first point, or at a default Vec3 when it has none, and still gives a usable forward.
    for (const Case& c :
         {Case{"no points", {}, {}}, Case{"one point", {p}, p}, Case{"one point repeated", {p, p, p}, p},
          Case{"a broken second point", {p, {nan, 0, 0}}, p}}) {
        SCOPED_TRACE(c.name);
        const SplinePath path(c.points);
        EXPECT_TRUE(path.IsDegenerate());
        EXPECT_EQ(path.Length(), 0.0);
        ExpectNear(path.EvaluatePosition(0.7), c.expected, 0.0f);
        const SplineSample s = path.Sample(0.3);
        ExpectNear(s.position, c.expected, 0.0f);
        EXPECT_EQ(s.forward, Vec3::Forward());
        EXPECT_EQ(path.ProjectPercent({9, 9, 9}), 0.0);

        SplineFollower follower;
        follower.SetPath(&path);
        follower.SetSpeed(10.0);
        follower.SetPercent(0.4);
        // Ten units on a path of length 0 can't be turned into a share of a lap, so the percent
        // must stay exactly where it was set.
        follower.Move(1.0);
        EXPECT_EQ(follower.GetPercent(), 0.4);
    }
}

TEST(SplinePath, TwoPointsMakeAnOutAndBackLoop) {
    const Vec3 a{0, 0, 0};
    const Vec3 b{4, 0, 3};
    const std::vector<Vec3> points{a, b, a};  // the closing repeat is dropped
    const SplinePath path(points);
    // From a to b is 5 units, as 4 and 3 are the sides of a right triangle, so out and back is 10
    // and b lies at percent 0.5.
    EXPECT_NEAR(path.Length(), 10.0, 1e-9);
    ExpectNear(path.EvaluatePosition(0.5), b, 1e-5f);
    // The curve turns straight back at both points, where a direction could vanish or become NaN;
    // the frame has to stay finite there, and forward has to keep length 1.
    for (int i = 0; i <= 100; ++i) {
        const SplineSample s = path.Sample(i / 100.0);
        EXPECT_TRUE(IsFinite(s.position) && IsFinite(s.forward) && IsFinite(s.up) && IsFinite(s.right));
        EXPECT_NEAR(s.forward.Length(), 1.0f, 1e-5f);
    }
}

TEST(SplineTriggerGroups, IndexesAreCheckedAndTriggersKeepCrossingOrder) {
    SplineTriggerGroups groups;
    // A negative count leaves no groups at all, so even index 0 finds nothing.
    groups.Reset(-3);
    EXPECT_EQ(groups.GetCount(), 0);
    EXPECT_EQ(groups.FindGroup(0), nullptr);

    groups.Reset(35);
    EXPECT_NE(groups.FindGroup(34), nullptr);
    EXPECT_EQ(groups.FindGroup(35), nullptr);
    EXPECT_EQ(groups.FindGroup(-1), nullptr);
    EXPECT_FALSE(groups.AddTrigger(35, SplineTrigger{}));
    for (const auto& [percent, id] : {std::pair{0.5, 1}, {1.25, 2}, {0.5, 3}, {0.0, 4}}) {
        SplineTrigger t;
        t.percent = percent;
        t.id = id;
        EXPECT_TRUE(groups.AddTrigger(2, std::move(t)));
    }
    std::vector<int32_t> ids;
    for (const SplineTrigger& t : groups.FindGroup(2)->GetTriggers()) {
        ids.push_back(t.id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 2, 1, 3}));  // 1.25 wrapped to 0.25; equal percents as added
    EXPECT_EQ(groups.FindGroup(2)->GetTriggers()[1].percent, 0.25);

    // Resetting to the same count still empties the groups.
    groups.Reset(35);
    EXPECT_EQ(groups.FindGroup(2)->GetTriggerCount(), 0);
}

// A follower of group 3 on the uneven road; each trigger's id is its percent in thousandths.
class SplineFollowerTest : public ::testing::Test {
protected:
    static constexpr int32_t GROUP = 3;

    SplineFollowerTest() : path(RoadPoints()) {
        groups.Reset(35);
        follower.SetPath(&path);
        follower.SetTriggerGroups(&groups);
        follower.SetTriggerGroup(GROUP);
    }

    void AddTrigger(int32_t group, double percent, bool enabled = true) {
        SplineTrigger t;
        t.percent = percent;
        // Rounded, since the product can fall just below the whole number and a plain cast would
        // then give an id one too low.
        t.id = static_cast<int32_t>(std::lround(percent * 1000));
        t.enabled = enabled;
        // The listener is handed the follower that crossed. It records through `this`, so the
        // fixture must outlive the trigger.
        t.onCross.Add(engine::MakeHandler<SplineFollower&, const SplineCrossing&>(
            [this](SplineFollower& who, const SplineCrossing& c) {
                EXPECT_EQ(&who, &follower);
                crossings.push_back(c);
            }));
        groups.AddTrigger(group, std::move(t));
    }

    // One step that travels exactly `laps` of the loop's length.
    void MoveLaps(double laps) {
        // The step lasts one second, so speed and distance are the same number. The speed stays
        // set for later moves.
        follower.SetSpeed(laps * path.Length());
        follower.Move(1.0);
    }

    std::vector<int32_t> FiredIds() const {
        std::vector<int32_t> ids;
        for (const SplineCrossing& c : crossings) {
            ids.push_back(c.triggerId);
        }
        return ids;
    }

    // Path and groups are declared before the follower, which is given their addresses, so they
    // are destroyed after it.
    SplinePath path;
    SplineTriggerGroups groups;
    SplineFollower follower;
    std::vector<SplineCrossing> crossings;
};

TEST_F(SplineFollowerTest, StepFiresEveryPassedTriggerOfItsGroupOnceInOrder) {
    for (const double p : {0.0, 0.1, 0.4, 0.7, 0.95}) {
        AddTrigger(GROUP, p);
    }
    AddTrigger(GROUP, 0.55, false);
    AddTrigger(GROUP + 1, 0.2);  // another level's triggers never reach this follower
    AddTrigger(GROUP + 1, 0.5);
    struct Case {
        const char* name;
        double start;
        double laps;
        std::vector<int32_t> expected;
    };
    // A step covers what lies after its start up to and including its end. From 0.9 a quarter lap
    // ends at 0.15, so 0.95 fires first, then 0 and 0.1. From 0.5, 1.3 laps end at 1.8, so 0.7
    // fires twice, and the disabled trigger at 0.55 is passed twice in silence.
    for (const Case& c : {Case{"several inside one lap", 0.05, 0.7, {100, 400, 700}},
                          Case{"only a disabled trigger passed", 0.45, 0.2, {}},
                          Case{"starting on a trigger leaves it unfired", 0.4, 0.35, {700}},
                          Case{"wrapping fires the end, then the start", 0.9, 0.25, {950, 0, 100}},
                          Case{"more than a lap fires once per lap passed", 0.5, 1.3, {700, 950, 0, 100, 400, 700}}}) {
        SCOPED_TRACE(c.name);
        // The cases share one follower and one list, so the crossings of the case before have to
        // go first.
        crossings.clear();
        follower.SetPercent(c.start);
        MoveLaps(c.laps);
        EXPECT_EQ(FiredIds(), c.expected);
        EXPECT_NEAR(follower.GetPercent(), SplinePath::WrapPercent(c.start + c.laps), 1e-12);
        for (const SplineCrossing& crossing : crossings) {
            EXPECT_EQ(crossing.groupIndex, GROUP);
            EXPECT_NEAR(crossing.percent, crossing.triggerId / 1000.0, 1e-12);
        }
    }
}

TEST_F(SplineFollowerTest, FastFollowerOnAShortLoopFiresEveryTriggerItPasses) {
    const std::vector<Vec3> square{{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {0, 0, 3}};
    const SplinePath shortLoop(square);
    follower.SetPath(&shortLoop);
    for (int i = 0; i < 10; ++i) {
        // Triggers at 0.05, 0.15 and so on to 0.95, so their ids run from 50 to 950 in steps of
        // 100.
        AddTrigger(GROUP, 0.05 + 0.1 * i);
    }
    follower.SetPercent(0.0);
    follower.SetSpeed(80.0);
    follower.Move(0.1);
    EXPECT_GE(crossings.size(), 3u) << "a loop of " << shortLoop.Length() << " units";
    for (int frame = 1; frame < 10; ++frame) {
        follower.Move(0.1);
    }
    // one second at 80 units/s: every trigger in loop order, none skipped or repeated
    const double lapsInOneSecond = 80.0 / shortLoop.Length();
    // Trigger k lies 0.05 + 0.1k laps from the start, counting on over the laps, so the last one
    // passed is floor(10 * laps - 0.5), and counting from zero adds one. For 6.5 laps that is 64 +
    // 1 = 65: sixty in six laps and five in the half.
    const size_t passes = static_cast<size_t>(std::floor(lapsInOneSecond * 10 - 0.5)) + 1;
    const std::vector<int32_t> fired = FiredIds();
    ASSERT_EQ(fired.size(), passes);
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_EQ(fired[i], 50 + 100 * static_cast<int32_t>(i % 10)) << "crossing " << i;
    }
}

TEST_F(SplineFollowerTest, TriggerAtTheEndOfAStepDoesNotFireAgainAtTheStartOfTheNext) {
    for (const double p : {0.0, 0.125, 0.25, 0.5}) {
        AddTrigger(GROUP, p);
    }
    follower.SetPercent(0.0);
    follower.SetSpeed(path.Length() * 0.125);  // exactly an eighth of a lap per second, in binary too
    // Positions run 0.125, 0.25, 0.375, 0.5 and on to 1, which wraps to 0. A trigger fires in the
    // step that ends on it and not in the one that starts there, so the trigger at 0 stays quiet
    // in the first step and fires in the eighth.
    const std::vector<std::vector<int32_t>> expected{{125}, {250}, {}, {500}, {}, {}, {}, {0}, {125}};
    for (size_t step = 0; step < expected.size(); ++step) {
        SCOPED_TRACE(step);
        crossings.clear();
        follower.Move(1.0);
        EXPECT_EQ(FiredIds(), expected[step]);
        // Compared exactly: with eighths there is no rounding to allow for, and a drift would move
        // the follower off the triggers it should land on.
        EXPECT_EQ(follower.GetPercent(), SplinePath::WrapPercent(0.125 * static_cast<double>(step + 1)));
    }
}

TEST_F(SplineFollowerTest, SettingThePercentFiresNothing) {
    for (int i = 1; i < 10; ++i) {
        AddTrigger(GROUP, 0.1 * i);
    }
    follower.SetPercent(0.05);
    follower.SetPercent(0.95);
    EXPECT_EQ(follower.GetPercent(), 0.95);
    follower.SetPercent(2.3);
    EXPECT_NEAR(follower.GetPercent(), 0.3, 1e-12);
    follower.SetPercent(-0.2);
    EXPECT_NEAR(follower.GetPercent(), 0.8, 1e-12);
    // Goes from 0.8 to 0.85, short of the trigger at 0.9, so a crossing saved up from the jumps
    // before would show here.
    MoveLaps(0.05);
    EXPECT_TRUE(crossings.empty());
}

TEST_F(SplineFollowerTest, StillOrUnwiredFollowersFireNothing) {
    AddTrigger(GROUP, 0.5);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SplinePath point(std::vector<Vec3>{{1, 2, 3}});
    struct Case {
        const char* name;
        double speed;
        double deltaSeconds;
        const SplinePath* path;
        int32_t group;
        bool moves;
    };
    // At speed 50 for 0.1 s a wired follower would go 5 units, on a loop of at least 42 units
    // between its points, and so pass 0.5 from 0.45. Bad speeds, bad times and missing paths must
    // stop the movement; a group index out of range must only stop the firing.
    for (const Case& c :
         {Case{"zero speed", 0.0, 0.1, &path, GROUP, false}, Case{"backward speed", -50.0, 0.1, &path, GROUP, false},
          Case{"speed not a number", nan, 0.1, &path, GROUP, false},
          Case{"backward delta", 50.0, -0.1, &path, GROUP, false},
          Case{"delta not a number", 50.0, nan, &path, GROUP, false}, Case{"no path", 50.0, 0.1, nullptr, GROUP, false},
          Case{"a path of one point", 50.0, 0.1, &point, GROUP, false},
          Case{"group below range", 50.0, 0.1, &path, -1, true},
          Case{"group above range", 50.0, 0.1, &path, 35, true}}) {
        SCOPED_TRACE(c.name);
        follower.SetPath(c.path);
        follower.SetTriggerGroup(c.group);
        follower.SetPercent(0.45);
        follower.SetSpeed(c.speed);
        follower.Move(c.deltaSeconds);
        EXPECT_TRUE(crossings.empty());
        // An exact comparison, so a follower that stands still may not even rewrite its percent
        // with a rounded value.
        EXPECT_EQ(follower.GetPercent() != 0.45, c.moves);
    }
    follower.SetPath(&path);
    follower.SetTriggerGroup(GROUP);
    // Without any groups the follower still travels, here from 0.45 to 0.55, right past the
    // trigger.
    follower.SetTriggerGroups(nullptr);
    follower.SetPercent(0.45);
    MoveLaps(0.1);
    EXPECT_TRUE(crossings.empty());
    EXPECT_NEAR(follower.GetPercent(), 0.55, 1e-12);
}

TEST_F(SplineFollowerTest, ManyLapsOfSmallStepsFireEachTriggerOncePerLap) {
    // Two triggers share 0.25 and each must be counted, so the counts go by index and not by an id
    // made from the percent.
    const std::vector<double> percents{0.0, 0.013, 0.25, 0.25, 0.5, 0.731, 0.999};
    // Sized before the listeners are added, because they hold a reference to it.
    std::vector<int> counts(percents.size(), 0);
    for (size_t i = 0; i < percents.size(); ++i) {
        SplineTrigger t;
        t.percent = percents[i];
        t.onCross.Add(engine::MakeHandler<SplineFollower&, const SplineCrossing&>(
            [&counts, i](SplineFollower&, const SplineCrossing&) { ++counts[i]; }));
        groups.AddTrigger(GROUP, std::move(t));
    }
    follower.SetPercent(0.0);
    follower.SetSpeed(2.5);
    // Uneven frame times, so the steps fall differently against the triggers from lap to lap.
    const double deltas[] = {1.0 / 60, 1.0 / 30, 0.007, 0.05, 1.0 / 60, 0.0333};
    int laps = 0;
    for (size_t frame = 0; laps < 100; ++frame) {
        const double before = follower.GetPercent();
        follower.Move(deltas[frame % std::size(deltas)]);
        // A smaller percent after a move means one wrap. That works because a step is at most 2.5
        // * 0.05 = 0.125 units, far less than a lap.
        laps += follower.GetPercent() < before ? 1 : 0;
    }
    // This makes the expected counts equal. The trigger at 0 fires on each of the 100 wraps but
    // not at the start, and the others are passed once in each of the 100 finished laps. Had the
    // last step reached 0.013, that trigger would stand at 101.
    ASSERT_LT(follower.GetPercent(), 0.013);  // the last step wrapped, and stopped before the second trigger
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i], 100) << "trigger at " << percents[i];
    }
}

TEST_F(SplineFollowerTest, ABrokenHugeStepIsCutToAFewLaps) {
    AddTrigger(GROUP, 0.3);
    AddTrigger(GROUP, 0.6);
    follower.SetPercent(0.1);
    engine::Log::StartCapture();
    follower.SetSpeed(1e12);
    follower.Move(1.0);
    // Capture ends before the first assertion, since a failed ASSERT leaves the test at once.
    const std::vector<std::string> lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("SplineFollower: a step of"), std::string::npos);
    // Two triggers per lap, over the number of laps a step is cut to.
    EXPECT_EQ(crossings.size(), 2 * static_cast<size_t>(SplineFollower::MAX_LAPS_PER_STEP));
    // The cut leaves whole laps, so the follower ends where it began.
    EXPECT_NEAR(follower.GetPercent(), 0.1, 1e-12);
}

TEST_F(SplineFollowerTest, ListenerMayChangeTheFollowerAndReplaceTheGroups) {
    for (const double p : {0.2, 0.3, 0.4}) {
        AddTrigger(GROUP, p);
    }
    SplineTrigger changer;
    changer.percent = 0.2;
    // The listener goes on using its captured `this` after the groups are reset, so the follower
    // must keep the handlers of a running step alive by itself and not through the groups.
    changer.onCross.Add(
        engine::MakeHandler<SplineFollower&, const SplineCrossing&>([this](SplineFollower& who, const SplineCrossing&) {
            who.SetPercent(0.55);
            who.SetTriggerGroup(5);
            who.SetSpeed(0.1 * path.Length());
            groups.Reset(35);  // destroys every trigger of this step, this one included
            AddTrigger(5, 0.6);
        }));
    groups.AddTrigger(GROUP, std::move(changer));  // after the recorder at 0.2: it runs second
    follower.SetPercent(0.1);
    // Planned from 0.1 to 0.5, past 0.2, 0.3 and 0.4. The listener at 0.2 sets 0.55 in the middle
    // of the step, and the end of the step must not write 0.5 over it.
    MoveLaps(0.4);
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{200, 300, 400}));  // the rest of the step still fires
    EXPECT_EQ(follower.GetPercent(), 0.55);                        // the listener's percent stands
    follower.Move(1.0);                                            // the new speed, group and groups
    // From 0.55 the new speed covers a tenth of a lap, to 0.65, and passes the one trigger of
    // group 5 at 0.6.
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{200, 300, 400, 600}));
    EXPECT_NEAR(follower.GetPercent(), 0.65, 1e-12);
}

// A follower starts each lookup where its last one ended; whatever moved it in between, what it samples and
// where it places must be exactly what the path gives for its percent.
TEST_F(SplineFollowerTest, SamplesWhatThePathGivesWhateverMovedItBetweenFrames) {
    const SplinePath shortLoop(std::vector<Vec3>{{0, 0, 0}, {3, 0, 0}, {3, 0, 2}});  // fewer table steps
    struct Change {
        const char* name;
        const SplinePath* path;
        double percent;  // set before the frames, or below 0 to keep going
        double lapsPerFrame;
    };
    // The order matters: the cases share one follower, so each begins with whatever lookup
    // position the one before left behind. The first runs from 0.93 over 40 * 0.004 = 0.16 laps
    // and so ends past the wrap, near 0.09.
    for (const Change& c :
         {Change{"small steps across a wrap", &path, 0.93, 0.004},
          Change{"set back behind the last sample", &path, 0.2, 0.003}, Change{"set far ahead", &path, 0.9, 0.002},
          Change{"steps of many table steps", &path, -1.0, 0.037},
          Change{"a shorter path than the last one", &shortLoop, -1.0, 0.01},
          Change{"a longer path again", &path, -1.0, 0.01}}) {
        SCOPED_TRACE(c.name);
        follower.SetPath(c.path);
        if (c.percent >= 0.0) {
            follower.SetPercent(c.percent);
        }
        follower.SetSpeed(c.lapsPerFrame * c.path->Length());
        for (int frame = 0; frame < 40; ++frame) {
            follower.Move(1.0);
            // Asked from the path directly by percent, with nothing from the follower's earlier
            // lookups passed in.
            const SplineSample expected = c.path->Sample(follower.GetPercent());
            const SplineSample sample = follower.Sample();
            const engine::spline::SplinePlacement placement = follower.Place();
            // Equal to the last bit, not just near: starting a lookup from a remembered place may
            // save work but must not change the answer. ASSERT stops at the first frame that
            // differs.
            ASSERT_EQ(sample.position, expected.position) << "frame " << frame;
            ASSERT_EQ(sample.forward, expected.forward) << "frame " << frame;
            ASSERT_EQ(sample.up, expected.up) << "frame " << frame;
            ASSERT_EQ(sample.right, expected.right) << "frame " << frame;
            ASSERT_EQ(placement.position, expected.position) << "frame " << frame;
            ASSERT_EQ(placement.forward, expected.forward) << "frame " << frame;
            ASSERT_EQ(placement.up, expected.up) << "frame " << frame;
        }
    }
}

// A follower remembers which trigger comes next; when its groups are rebuilt, its group changes or it is set
// elsewhere, it fires exactly the triggers of its group that lie ahead of where it stands.
TEST_F(SplineFollowerTest, FiresTheTriggersAheadOfItAfterItsGroupOrPercentChanges) {
    // Marks "leave the percent alone". It is only assigned and compared, never computed, so the
    // exact test against it holds.
    constexpr double NONE = -1.0;
    struct Case {
        const char* name;
        bool rebuild;                  // the groups are reset and filled with `triggers` after the first steps
        std::vector<double> triggers;  // of `group`; added at the start when not rebuilt
        int32_t group;                 // the follower's group after the first steps
        double setTo;                  // where the follower is set after them, or NONE
        std::vector<int32_t> fired;    // ids: thousandths of the percent
    };
    // The first two cases rebuild the group with as many triggers as it had before, so a follower
    // that noticed only a changed count would go on with a stale place in the list. After a
    // rebuild the follower runs 70 steps from 0.35 to about 1.05, so a trigger at 0.04 fires after
    // the wrap while one at 0.1 is not reached again.
    for (const Case& c :
         {Case{"as many triggers, moved", true, {0.04, 0.36, 0.38, 0.7}, GROUP, NONE, {360, 380, 700, 40}},
          Case{"only the one ahead moved", true, {0.1, 0.2, 0.3, 0.36}, GROUP, NONE, {360}},
          Case{"fewer triggers", true, {0.37}, GROUP, NONE, {370}},
          Case{"more triggers", true, {0.1, 0.2, 0.36, 0.365, 0.37, 0.39, 0.8}, GROUP, NONE, {360, 365, 370, 390, 800}},
          Case{"an emptied group", true, {}, GROUP, NONE, {}},
          Case{"another group, rebuilt", true, {0.36, 0.38}, GROUP + 2, NONE, {360, 380}},
          Case{"another group as it stands", false, {0.36, 0.38}, GROUP + 2, NONE, {360, 380}},
          Case{"set back behind what it passed", false, {}, GROUP, 0.15, {200, 300, 400}}}) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left in the groups.
        groups.Reset(35);
        for (const double p : {0.1, 0.2, 0.3, 0.4}) {
            AddTrigger(GROUP, p);
        }
        // Added up front here, so the other group already exists unchanged while the follower
        // travels along its first one.
        if (!c.rebuild) {
            for (const double p : c.triggers) {
                AddTrigger(c.group, p);
            }
        }
        follower.SetTriggerGroup(GROUP);
        follower.SetPercent(0.0);
        follower.SetSpeed(0.01 * path.Length());
        // By now 0.1, 0.2 and 0.3 have fired and 0.4 is next, which is the place the changes below
        // have to make it forget.
        for (int frame = 0; frame < 35; ++frame) {  // to about 0.35, between the third and fourth trigger
            follower.Move(1.0);
        }
        if (c.rebuild) {
            groups.Reset(35);
            for (const double p : c.triggers) {
                AddTrigger(c.group, p);
            }
        }
        follower.SetTriggerGroup(c.group);
        if (c.setTo != NONE) {
            follower.SetPercent(c.setTo);
        }
        // Drops the three crossings of the first steps, so only what fires after the change is
        // compared.
        crossings.clear();
        // When set back to 0.15, 30 steps end near 0.45, which passes 0.2, 0.3 and 0.4 and stops
        // well clear of any trigger.
        for (int frame = 0; frame < (c.setTo != NONE ? 30 : 70); ++frame) {  // on to about 0.05, or 0.45
            follower.Move(1.0);
        }
        EXPECT_EQ(FiredIds(), c.fired);
    }
}

}  // namespace
