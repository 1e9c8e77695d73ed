/*
 * Checks the log's limits on file size and line length, with stderr output off during a test; a
 * file test closes its file in TearDown, before the folder member is destroyed.
 */
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Log;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override {
        Log::CloseFile();
        Log::SetStderrEnabled(true);
    }
    std::string PathOf(const char* name) const { return (fs::path(_folder.Path()) / name).string(); }

    TempFolder _folder;
};

TEST_F(LogFileTest, FullFileRotatesKeepingOneGenerationAtOpenAndWhileRunning) {
    const std::string path = PathOf("heartlaps.log");
    std::ofstream(path) << std::string(Log::MAX_FILE_BYTES + 10, 'x') << '\n';
    ASSERT_TRUE(Log::OpenFile(path));  // a full file from an earlier run
    // The old file held the limit plus 11 bytes, newline included, so this size shows that it was
    // moved whole.
    EXPECT_GT(fs::file_size(path + ".1"), Log::MAX_FILE_BYTES);
    EXPECT_EQ(fs::file_size(path), 0u);

    const std::string line(1000, 'y');
    for (size_t written = 0; written < 3 * Log::MAX_FILE_BYTES; written += line.size()) {
        Log::Info("{}", line);
    }
    // The slack of 1100 leaves room for one 1000-character line and its prefix past the limit.
    EXPECT_LE(fs::file_size(path), Log::MAX_FILE_BYTES + 1100);
    EXPECT_LE(fs::file_size(path + ".1"), Log::MAX_FILE_BYTES + 1100);
    EXPECT_FALSE(fs::exists(path + ".2"));
}

TEST_F(LogFileTest, OverlongLineIsCutWithItsLength) {
    Log::StartCapture();
    Log::Warning("value {}", std::string(1 << 20, 'z'));
    const std::vector<std::string> lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), Log::MAX_LINE_CHARACTERS + 64);
    // The count is of the uncut text: 6 characters of "value " plus 1048576 give 1048582.
    EXPECT_NE(lines[0].find("(1048582 characters)"), std::string::npos);
}

}  // namespace
