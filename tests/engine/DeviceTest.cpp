#include "engine/Device.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        engine::Log::SetStderrEnabled(false);
        engine::Device::Get().persistentDataPath = folder;
        engine::Device::Get().uniqueIdentifier.clear();
        engine::Device::UniqueIdentifier();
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
    const std::string before = engine::Device::Get().persistentDataPath;
    engine::Device::Get().persistentDataPath = folder.Path();
    engine::Device::Get().uniqueIdentifier.clear();
    const std::string id = engine::Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(ReadBytes(fs::path(folder.Path()) / "device-id"), id + "\n");
    engine::Device::Get().uniqueIdentifier.clear();
    EXPECT_EQ(engine::Device::UniqueIdentifier(), id);
    engine::Device::Get().uniqueIdentifier.clear();
    engine::Device::Get().persistentDataPath = before;
}

}  // namespace
