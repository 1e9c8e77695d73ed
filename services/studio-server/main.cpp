// studio-server: the stand-in studio server, alone, until it is interrupted.
#include "services/studio-server/ServerProgram.hpp"
#include "services/studio-server/StudioServer.hpp"

namespace {

constexpr studio_server::ServerProgram PROGRAM{"studio-server", "studio-server.db", "studio-data", 3001, ""};

}  // namespace

int main(int argc, char** argv) {
    const studio_server::ServerSetup setup = studio_server::SetUpServer(PROGRAM, argc, argv);
    if (setup.exitCode != 0) {
        return setup.exitCode;
    }
    studio_server::StudioServer server(setup.options);
    return studio_server::Serve(PROGRAM, server, setup);
}
