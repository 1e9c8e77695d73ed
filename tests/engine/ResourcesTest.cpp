/*
 * Checks how text files and folder listings are looked up by a path relative to a content root. A
 * fixture builds a small tree on disk, points the process-wide root at it and captures the log.
 * The tests then compare both the answer and what was logged: a missing file gives an empty result
 * in silence, while a path that could lead out gives an empty result and a log line. Root and log
 * settings outlive a test, so teardown has to undo them.
 */
#include "engine/Resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// A content root of our own under the test's temporary folder, with a file just outside it.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Resources::GetContentRoot();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        _base = fs::path(testing::TempDir()) / (std::string("resources_") + test->name());
        // Leftovers of a run that was cut short would show up in the folder listings.
        fs::remove_all(_base);
        _root = _base / "content";
        fs::create_directories(_root / "Maps");
        Write("outside.txt", "secret");
        Write("content/Maps/Map0.json", "{\"map\":0}");
        Write("content/Maps/Map1", "bare");
        Write("content/Maps/Map1.json", "json");
        Write("content/Maps/Map2.json", "json");
        Write("content/Maps/Map2.txt", "txt");
        Write("content/Notes.txt", "notes");
        // Bait for the path "Maps/": adding ".json" to it names this very file, yet the lookup
        // must find nothing.
        Write("content/Maps/.json", "hidden");
        Write("content/..dots.txt", "dots");
        fs::create_directories(_root / "Folder.json");  // a folder never reads as a file
        Resources::SetContentRoot(_root.string());
        engine::Log::SetStderrEnabled(false);
        engine::Log::StartCapture();
    }

    void TearDown() override {
        engine::Log::StopCapture();
        engine::Log::SetStderrEnabled(true);
        Resources::SetContentRoot(_previousRoot);
        fs::remove_all(_base);
    }

    // `relative` counts from _base, not from the content root, and its folder must already exist.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(_base / relative, std::ios::binary) << text;
    }

    std::string _previousRoot;
    fs::path _base;
    fs::path _root;
};

TEST_F(ResourcesTest, LoadTextTriesTheBareNameThenJsonThenTxt) {
    struct Case {
        const char* path;
        const char* text;  // nullptr: no resource
    };
    for (const Case& c : {Case{"Maps/Map0", "{\"map\":0}"}, Case{"Maps/Map1", "bare"}, Case{"Maps/Map2", "json"},
                          Case{"Maps/Map2.txt", "txt"}, Case{"Notes", "notes"}, Case{"./Maps//Map0", "{\"map\":0}"},
                          Case{"Maps/Map9", nullptr}, Case{"Folder", nullptr}, Case{"Maps", nullptr},
                          Case{"Maps/", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.path);
        const std::optional<std::string> text = Resources::LoadText(c.path);
        EXPECT_EQ(Resources::Exists(c.path), c.text != nullptr);
        if (c.text == nullptr) {
            EXPECT_FALSE(text.has_value());
        } else {
            EXPECT_EQ(text.value_or("<none>"), c.text);
        }
    }
    EXPECT_TRUE(engine::Log::Captured().empty()) << "a missing resource is the caller's to report";
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefusedAndLogged) {
    const std::string absolute = (_base / "outside.txt").string();
    // "../outside" would reach outside.txt once ".txt" is added, so a missing file can't explain
    // the refusal. "Maps/../Maps/Map0" stays inside and is refused too. The last path needs its
    // length, 14, or the string would end at the zero byte and name Map0.
    for (const std::string& path :
         {std::string("../outside"), std::string("Maps/../../outside"), std::string(".."), std::string("Maps/.."),
          std::string("Maps/../Maps/Map0"), std::string("..\\outside"), absolute, std::string("/etc/hostname"),
          std::string("\\outside"), std::string("C:outside"), std::string("Maps/Map0\0.txt", 14)}) {
        SCOPED_TRACE(path);
        engine::Log::StartCapture();
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        // Checked before Exists is called, so the line comes from LoadText.
        EXPECT_TRUE(engine::Log::CapturedContains("Resources: refused"));
        EXPECT_FALSE(Resources::Exists(path));
    }
    engine::Log::StartCapture();
    EXPECT_TRUE(Resources::ListFolder("..").empty());
    EXPECT_TRUE(engine::Log::CapturedContains("Resources: refused"));
    EXPECT_EQ(Resources::LoadText("..dots").value_or("<none>"), "dots") << "a name that starts with dots is a name";
}

TEST_F(ResourcesTest, ListFolderGivesSortedNames) {
    // Plain byte order: '.' sorts before the letters, and "Map1" before the longer "Map1.json".
    EXPECT_EQ(Resources::ListFolder("Maps"),
              (std::vector<std::string>{".json", "Map0.json", "Map1", "Map1.json", "Map2.json", "Map2.txt"}));
    EXPECT_EQ(Resources::ListFolder(""), (std::vector<std::string>{"..dots.txt", "Folder.json", "Maps", "Notes.txt"}));
    EXPECT_TRUE(Resources::ListFolder("Missing").empty());
    EXPECT_TRUE(Resources::ListFolder("Notes.txt").empty());
}

// Runs without the fixture, so it sees the default root only because TearDown restores it.
TEST(Resources, DefaultsToTheRepositoryContent) {
    EXPECT_EQ(Resources::GetContentRoot(), HEARTLAPS_CONTENT_DIR);
}

}  // namespace
