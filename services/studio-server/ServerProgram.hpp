#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/studio-server/StudioServer.hpp"

namespace studio_server {

// What tells the two stand-in servers' programs apart: the name in their lines, their database file and
// their default folder and port.
struct ServerProgram {
    std::string_view name;          // "studio-server"
    std::string_view databaseFile;  // "studio-server.db", for the usage
    std::string_view dataFolder;    // the default of --data
    int port = 3001;                // the default of --port
    std::string_view portNote;      // said after the default port in the usage, ", the kit's ..." or ""
};

// A program's options from its flags, with the test certificates made or found in the data folder; or the
// exit code it ends with: 2 after a flag it does not know (the usage has gone to stderr), 1 when the
// certificates could not be made (the reason has).
struct ServerSetup {
    StudioServer::Options options;
    std::string caFile;  // what the game trusts
    int exitCode = 0;    // 0: serve
};

std::string Usage(const ServerProgram& program);
// The options from --data DIR, --host HOST and --port N (a repeated flag: the last one counts).
[[nodiscard]] ServerSetup ReadServerFlags(const ServerProgram& program, const std::vector<std::string_view>& flags);
[[nodiscard]] ServerSetup SetUpServer(const ServerProgram& program, int argc, char** argv);

// Starts `server` and serves until SIGINT or SIGTERM; says "<name>: listening on <url><note>, trust <ca>" when
// it listens. The exit code: 0, or 1 when the server did not start.
int Serve(const ServerProgram& program, StudioServer& server, const ServerSetup& setup,
          const std::function<std::string()>& listeningNote = {});

}  // namespace studio_server
