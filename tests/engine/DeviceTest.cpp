/*
 * Checks how the device identifier is kept in the file "device-id" of the data folder. One test
 * has a child process attempt the write with no room for a single byte and then compares the file
 * with what it held before. The other starts two engines in turn on one folder, and the second
 * must read back what the first wrote.
 */
#include "engine/Device.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A child whose writes fail at the first byte, as a full disk or a kill after the file was opened would leave it.
void MakeIdentifierWithoutRoomToWrite(const std::string& folder) {
    // Forked because the file size limit and the ignored signal last for the life of a process and
    // must not reach the other tests.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the size limit raises SIGXFSZ, which kills the process by default; ignored,
        // it lets the write return an error that the code under test can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        engine::Log::SetStderrEnabled(false);
        const engine::Engine run(std::make_unique<engine::ManualClock>());  // the device facts are the run's
        engine::Device::Get().persistentDataPath = folder;
        engine::Device::UniqueIdentifier();
        // Leaves at once, so the child neither returns into the test runner nor flushes output
        // buffers copied from the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
}

TEST(Device, AnIdentifierWriteThatFailsLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        const char* before;
    };
    // Neither content is a full identifier of 32 characters, so a new one is wanted in both cases.
    for (const Case c : {Case{"damaged identifier", "0123456789abcdef\n"}, Case{"empty file", ""}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = fs::path(folder.Path()) / "device-id";
        std::ofstream(file, std::ios::binary) << c.before;
        MakeIdentifierWithoutRoomToWrite(folder.Path());
        EXPECT_EQ(ReadBytes(file), c.before);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.path().filename(), "device-id") << "a temporary file was left behind";
        }
    }
}

TEST(Device, IdentifierIsWrittenWholeAndReadBackNextRun) {
    TempFolder folder;
    std::string id;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const engine::Engine engine(std::make_unique<engine::ManualClock>());  // each run reads the file anew
        engine::Device::Get().persistentDataPath = folder.Path();
        const std::string read = engine::Device::UniqueIdentifier();
        EXPECT_EQ(read.size(), 32u);
        EXPECT_EQ(ReadBytes(fs::path(folder.Path()) / "device-id"), read + "\n");
        if (run == 0) {
            id = read;
        }
        EXPECT_EQ(read, id);
    }
}

}  // namespace
