/*
 * Checks how a server program turns its command line into options and what it prints when it
 * cannot. Flags are read over the defaults held in a ServerProgram; a bad flag gives exit code 2
 * and the usage text on standard error. The usage is built from the same ServerProgram, so its
 * defaults are compared as exact text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "services/studio-server/ServerProgram.hpp"

namespace {

// The last text is placed directly after the default port in the usage, hence its leading comma.
constexpr studio_server::ServerProgram PROGRAM{"publisher-server", "publisher-server.db", "publisher-data", 3000,
                                               ", the kit's development base"};

TEST(ServerProgram, FlagsSetTheOptionsOverTheProgramsDefaultsAndAnUnknownOneShowsTheUsage) {
    struct Case {
        std::vector<std::string_view> flags;
        int exitCode;
        const char* dataFolder;
        const char* host;
        int port;
    };
    // A repeated flag keeps its last value, so 4100 followed by 4200 gives 4200. Port 0 is a valid
    // value, not a missing one.
    const Case cases[] = {
        {{}, 0, "publisher-data", "127.0.0.1", 3000},
        {{"--data", "d", "--host", "0.0.0.0", "--port", "0"}, 0, "d", "0.0.0.0", 0},
        {{"--port", "4100", "--port", "4200"}, 0, "publisher-data", "127.0.0.1", 4200},
        {{"--port"}, 2, "", "", 0},                         // a flag without its value
        {{"--data", "d", "--verbose", "1"}, 2, "", "", 0},  // a flag it does not know
        {{"d"}, 2, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags.size() << " flags, first "
                                        << (c.flags.empty() ? std::string_view("none") : c.flags.front()));
        // The capture surrounds only the call under test and ends before the checks, so their own
        // output cannot mix with the program's.
        testing::internal::CaptureStderr();
        const studio_server::ServerSetup setup = studio_server::ReadServerFlags(PROGRAM, c.flags);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(setup.exitCode, c.exitCode);
        // After a refusal only the exit code and the printed usage count; the options in those
        // rows are not compared.
        if (c.exitCode != 0) {
            EXPECT_EQ(said, studio_server::Usage(PROGRAM));
            continue;
        }
        EXPECT_EQ(said, "");
        EXPECT_EQ(setup.options.dataFolder, c.dataFolder);
        EXPECT_EQ(setup.options.host, c.host);
        EXPECT_EQ(setup.options.port, c.port);
    }
}

TEST(ServerProgram, TheUsageNamesTheProgramItsDatabaseAndItsDefaults) {
    EXPECT_EQ(studio_server::Usage(PROGRAM),
              "usage: publisher-server [--data DIR] [--host HOST] [--port N]\n"
              "  --data DIR   the database (publisher-server.db) and the test certificates (default: publisher-data)\n"
              "  --host HOST  the address to listen on (default: 127.0.0.1)\n"
              "  --port N     the port (default: 3000, the kit's development base; 0 for any free one)\n");
}

}  // namespace
