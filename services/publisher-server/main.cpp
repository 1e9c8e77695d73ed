// publisher-server: the stand-in of the publisher's game API, alone, until it is interrupted.
#include <fmt/format.h>

#include "services/publisher-server/PublisherReports.hpp"
#include "services/studio-server/ServerProgram.hpp"
#include "services/studio-server/StudioServer.hpp"

namespace {

// The second text repeats PublisherReports::FILE_NAME, the file the reports really open, so change
// the two together.
constexpr studio_server::ServerProgram PROGRAM{"publisher-server", "publisher-server.db", "publisher-data", 3000,
                                               ", the kit's development base"};

}  // namespace

int main(int argc, char** argv) {
    const studio_server::ServerSetup setup = studio_server::SetUpServer(PROGRAM, argc, argv);
    if (setup.exitCode != 0) {
        return setup.exitCode;
    }
    // Declared before the server so that it is destroyed after it: the route added below points
    // into this object.
    publisher_server::PublisherReports reports(setup.options.dataFolder);
    if (!reports.IsOpen()) {
        return 1;
    }
    studio_server::StudioServer server(setup.options);
    reports.AddRoutes(server);
    // The address is asked for when the lambda runs, not when it is passed.
    return studio_server::Serve(PROGRAM, server, setup, [&server] {
        return fmt::format(", reports at {}{}", server.BaseUrl(), publisher_server::PublisherReports::SESSION_PATH);
    });
}
