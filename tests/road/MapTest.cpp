/*
 * Checks the map templates and the maps built from them. Packaged templates are read in turn and
 * measured against the flirt limits, while templates written by a test take the place of the
 * content folder for the length of a scope. Those tests share an order: start a game on packaged
 * content, swap the folder, reset the system so that the map is built anew, then look at the
 * captured log and the resulting map. The others cover the camera's framing and the change to the
 * next map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "framework/DataManager.hpp"
#include "scene/System.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverManager.hpp"
#include "road/FlirtLimits.hpp"
#include "road/Map.hpp"
#include "road/MapData.hpp"
#include "road/RoadSpline.hpp"
#include "tests/road/SpotGame.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Counts up from Map0 until a text is missing, so a gap in the numbering would hide the maps after
// it. A template that does not parse fails the test but still takes its place as an empty MapData,
// which keeps each position in the list equal to the file's number.
std::vector<MapData> PackagedMaps() {
    std::vector<MapData> maps;
    for (int32_t i = 0;; ++i) {
        const std::optional<std::string> text = engine::Resources::LoadText("Maps/Map" + std::to_string(i));
        if (!text) {
            break;
        }
        engine::Result<MapData> data = engine::JsonUtility::FromJson<MapData>(*text);
        EXPECT_TRUE(data) << "Map" << i;
        maps.push_back(data ? data.Value() : MapData{});
    }
    return maps;
}

// Map templates read from a folder of the test's own, for the time of one scope.
class ContentOverride {
public:
    explicit ContentOverride(const std::string& map0) : _previous(engine::Resources::GetContentRoot()) {
        std::filesystem::create_directories(std::filesystem::path(_folder.Path()) / "Maps");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the content root points to it.
        std::ofstream(std::filesystem::path(_folder.Path()) / "Maps" / "Map0.json") << map0;
        engine::Resources::SetContentRoot(_folder.Path());
    }
    // Restores the root even when a failed ASSERT leaves the scope early. Members are destroyed
    // after this body, so the root no longer points at the folder when the TempFolder goes.
    // Copying is off because a copy's destructor would put the old root back too early.
    ~ContentOverride() { engine::Resources::SetContentRoot(_previous); }
    ContentOverride(const ContentOverride&) = delete;
    ContentOverride& operator=(const ContentOverride&) = delete;

private:
    TempFolder _folder;
    std::string _previous;
};

}  // namespace

TEST(Map, EveryPackagedMapHasARoadOfItsOwnAndASlotForEverySpotItAllows) {
    const std::vector<MapData> maps = PackagedMaps();
    ASSERT_GE(maps.size(), 4u);
    // An ASSERT, because the loop uses the map's number as an index into the limits.
    ASSERT_LE(maps.size(), FlirtLimits::FLIRT_LIMITS.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        const MapData& map = maps[i];
        SCOPED_TRACE("Map" + std::to_string(i));
        EXPECT_EQ(map.index, static_cast<int32_t>(i));
        EXPECT_GE(static_cast<int32_t>(map.percentages.size()), FlirtLimits::FLIRT_LIMITS[i]);
        for (size_t s = 0; s < map.percentages.size(); ++s) {
            EXPECT_GE(map.percentages[s], 0.0f);
            EXPECT_LT(map.percentages[s], 1.0f);
            if (s > 0) {
                EXPECT_GT(map.percentages[s], map.percentages[s - 1]);  // slots in road order, never shared
            }
        }
        ASSERT_GE(map.road.size(), 8u);
        std::vector<engine::Vec3> points;
        for (const std::vector<float>& p : map.road) {
            // Has to stop the test on failure, since the next line reads three numbers.
            ASSERT_EQ(p.size(), 3u);
            points.push_back({p[0], p[1], p[2]});
        }
        const engine::spline::SplinePath path(points);
        // the spots are a model size or more apart on the road, so their effects do not pile up
        EXPECT_GT(path.Length() / static_cast<double>(map.percentages.size()), 1.0);
        EXPECT_EQ(map.cameraOffset.size(), 3u);
        EXPECT_EQ(map.cameraBounds.extents.size(), 3u);
        EXPECT_EQ(map.mapCenter.size(), 3u);
        // Looking back at earlier maps alone compares each pair once.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(map.road, maps[j].road) << "Map" << j << " has the same road";
        }
    }
}

TEST(Map, ATemplateWithAWrongKindOfFieldOrARoadThatCannotPayIsRefusedNamingTheFileAndField) {
    struct Case {
        const char* name;
        std::string text;
        const char* field;
    };
    // A sound road for the cases that spoil another field, so that the named field is the one
    // cause of the refusal.
    const std::string square = "[[4, 0, 0], [0, 0, 4], [-4, 0, 0], [0, 0, -4]]";
    // The last two cases have the right kinds of values but no usable length. Four equal points
    // add up to zero, and coordinates of 3e38 leave the float range as soon as they are
    // subtracted: 3e38 - (-3e38) = 6e38, above the limit of about 3.4e38.
    const Case cases[] = {
        {"road as text", R"({"road": "round", "percentages": [0.5]})", "'road'"},
        {"slots as an object", R"({"road": )" + square + R"(, "percentages": {"a": 0.5}})", "'percentages'"},
        {"slot as text", R"({"road": )" + square + R"(, "percentages": [0.2, "0.5"]})", "'percentages'"},
        {"index as text", R"({"index": "0", "road": )" + square + "}", "'index'"},
        {"bounds as a list", R"({"road": )" + square + R"(, "cameraBounds": [1, 2, 3]})", "'cameraBounds'"},
        {"all points equal", R"({"road": [[1, 1, 1], [1, 1, 1], [1, 1, 1], [1, 1, 1]], "percentages": [0.5]})",
         "'road'"},
        {"near the float range", R"({"road": [[3e38, 0, 0], [0, 0, 3e38], [-3e38, 0, 0]], "percentages": [0.5]})",
         "'road'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The game first starts on packaged content with a spot and a heart stored, so the reset
        // has to deal with both when the road turns out empty.
        SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"SAVED_DRIVERS", "3"}});
        engine::Log::StartCapture();
        {
            // The override has to last just through the reset, which reads the template; the
            // packaged folder is back before the checks.
            ContentOverride content(c.text);
            spots.game.GetSystem().Reset();
        }
        const std::vector<std::string> lines = engine::Log::StopCapture();
        // One single line must name both the file and the field; finding them on two different
        // lines does not count.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
            return line.find("'Maps/Map0'") != std::string::npos && line.find(c.field) != std::string::npos;
        }));
        EXPECT_TRUE(spots.CurrentMap().road->path.IsDegenerate());
        EXPECT_TRUE(spots.Spots().checkpoints.empty());
        // Nothing is checked afterwards: the point is that frames still run with a stored heart
        // and an empty road.
        spots.game.StepFrames(10);
    }
}

TEST(Map, InitFramesTheCameraAndGivesItTheMapBounds) {
    SpotGame spots;
    Map& map = spots.CurrentMap();
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    EXPECT_EQ(camera.mapBounds, map.cameraBounds);
    EXPECT_EQ(camera.offset, map.cameraOffset);
    // the first map frames its centre, from above and behind
    EXPECT_EQ(camera.followCam->follow.Get(), map.mapCenter.Get());
    const engine::Vec3 eye = camera.GetEyePosition();
    // The eye stands at the centre plus the map's offset, and the centre lands in the middle of
    // the screen within a pixel, so the camera looks straight at it.
    EXPECT_NEAR((eye - (map.mapCenter->GetPosition() + map.cameraOffset)).Length(), 0.0f, 1e-3f);
    const engine::Vec3 centre = camera.WorldToScreenPoint(map.mapCenter->GetPosition());
    EXPECT_NEAR(centre.x, engine::Screen::width() * 0.5f, 1.0f);
    EXPECT_NEAR(centre.y, engine::Screen::height() * 0.5f, 1.0f);
}

TEST(Map, NextMapParksSpotsAndHeartsAndTheNextMapShowsAsManyAsItsSlotsAllow) {
    // Five spots are stored but the first map has three slots, so three show. The next map has six
    // slots and shows all five, which means the stored count was not cut down to what fitted.
    SpotGame spots({{"CHECKPOINT_COUNT", 5}, {"SAVED_DRIVERS", "2,0,0"}});
    Map& first = spots.CurrentMap();
    ASSERT_EQ(first.percentages.size(), 3u);
    ASSERT_EQ(spots.Spots().checkpoints.size(), 3u);
    std::vector<engine::Ref<engine::GameObject>> oldSpots;
    for (const auto& spot : spots.Spots().checkpoints) {
        oldSpots.emplace_back(&spot->GetGameObject());
    }
    // A Ref turns empty once its object is destroyed. After the frame below, the old map's must be
    // empty while those of the pooled spots still hold.
    const engine::Ref<Map> oldMap(&first);

    first.NextMap();
    EXPECT_EQ(spots.game.StoredInt("MAP"), 1);
    ASSERT_NE(&spots.CurrentMap(), oldMap.Get());
    EXPECT_EQ(spots.CurrentMap().percentages.size(), 6u);
    EXPECT_EQ(spots.Spots().checkpoints.size(), 5u);
    EXPECT_EQ(spots.CurrentMap().driverManager->GetDriverLevel(), (std::vector<int32_t>{2, 0, 0}));
    EXPECT_TRUE(BrisqBehaviour::cam()->IsPaused() == false);
    spots.game.StepFrames(1);  // the old copy goes at the end of the frame; its pooled objects stay
    EXPECT_FALSE(oldMap);
    for (const auto& spot : oldSpots) {
        EXPECT_TRUE(spot);
    }
}

TEST(Map, ATemplateWithFewerSlotsThanItsLimitLogsAndShowsTheSpotsThatFit) {
    SpotGame spots({{"CHECKPOINT_COUNT", 5}});
    engine::Log::StartCapture();
    {
        // One template with several flaws, each handled by itself. The points with two and four
        // numbers are dropped, which leaves four of six. The slots 1.5 and -0.1 lie outside the
        // range, which leaves two. The short camera offset gives way to a default, while the
        // complete bounds are taken as written.
        ContentOverride content(R"({"index": 0,
            "road": [[4, 0, 0], [0, 0, 4], [-4, 0, 0], [0, 0, -4], [1, 2], [3, 0, 1, 5]],
            "percentages": [0.2, 0.6, 1.5, -0.1],
            "cameraOffset": [0, 8], "cameraBounds": {"center": [0, 0, 0], "extents": [2, 0, 2]}})");
        spots.game.GetSystem().Reset();
    }
    const std::vector<std::string> lines = engine::Log::StopCapture();
    const auto logged = [&lines](const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(),
                           [&fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(logged("has 2 slots for a limit of 3 flirt spots"));
    EXPECT_TRUE(logged("a road point is not three numbers"));
    EXPECT_TRUE(logged("slot 1.5 is outside 0..1"));
    Map& map = spots.CurrentMap();
    EXPECT_EQ(map.percentages, (std::vector<float>{0.2f, 0.6f}));
    EXPECT_EQ(map.cameraOffset, (engine::Vec3{0.0f, 7.0f, -12.0f}));  // two numbers are no offset
    EXPECT_EQ(map.cameraBounds.extents, (engine::Vec3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(spots.Spots().checkpoints.size(), 2u);
    // Showing two spots must not overwrite the stored five, or a later map with more slots could
    // not bring the others back.
    EXPECT_EQ(spots.game.StoredInt("CHECKPOINT_COUNT"), 5);
    EXPECT_EQ(map.road->path.GetControlPoints().size(), 4u);

    // asked past its slots, the map answers 0 and says so, never reading past its table
    engine::Log::StartCapture();
    EXPECT_EQ(map.GetCheckpointPercentages(7), 0.0f);
    EXPECT_TRUE(engine::Log::CapturedContains("no slot 7"));
    engine::Log::StopCapture();
}

// Text that is not JSON at all ends in the same state as a refused field: a degenerate road
// without spots, although two are stored.
TEST(Map, AnUnreadableTemplateGivesAnEmptyRoadWithoutSpots) {
    SpotGame spots({{"CHECKPOINT_COUNT", 2}, {"SAVED_DRIVERS", "0"}});
    engine::Log::StartCapture();
    {
        ContentOverride content("{ not json");
        spots.game.GetSystem().Reset();
    }
    EXPECT_TRUE(engine::Log::CapturedContains("is unreadable"));
    engine::Log::StopCapture();
    EXPECT_TRUE(spots.CurrentMap().road->path.IsDegenerate());
    EXPECT_TRUE(spots.Spots().checkpoints.empty());
    spots.game.StepFrames(30);  // the heart stands on a road of no length; nothing fires, nothing breaks
}
