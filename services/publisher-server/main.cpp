// publisher-server: the stand-in of the publisher's game API, alone, until it is interrupted.
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

#include "services/publisher-server/PublisherReports.hpp"
#include "services/studio-server/Certificates.hpp"
#include "services/studio-server/StudioServer.hpp"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

constexpr std::string_view USAGE =
    "usage: publisher-server [--data DIR] [--host HOST] [--port N]\n"
    "  --data DIR   the database (publisher-server.db) and the test certificates (default: publisher-data)\n"
    "  --host HOST  the address to listen on (default: 127.0.0.1)\n"
    "  --port N     the port (default: 3000, the kit's development base; 0 for any free one)\n";

}  // namespace

int main(int argc, char** argv) {
    studio_server::StudioServer::Options options;
    options.dataFolder = "publisher-data";
    options.port = 3000;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc || (flag != "--data" && flag != "--host" && flag != "--port")) {
            std::fputs(USAGE.data(), stderr);
            return 2;
        }
        const std::string value = argv[++i];
        if (flag == "--data") {
            options.dataFolder = value;
        } else if (flag == "--host") {
            options.host = value;
        } else {
            options.port = std::atoi(value.c_str());
        }
    }
    const auto certificates = studio_server::EnsureCertificates(options.dataFolder);
    if (!certificates) {
        fmt::print(stderr, "publisher-server: {}\n", certificates.Error());
        return 1;
    }
    options.certificateFile = certificates->certificateFile;
    options.keyFile = certificates->keyFile;
    publisher_server::PublisherReports reports(options.dataFolder);
    if (!reports.IsOpen()) {
        return 1;
    }
    studio_server::StudioServer server(options);
    reports.AddRoutes(server);
    if (!server.Start()) {
        fmt::print(stderr, "publisher-server: {}\n", server.LastError());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    fmt::print("publisher-server: listening on {}, reports at {}{}, trust {}\n", server.BaseUrl(), server.BaseUrl(),
               publisher_server::PublisherReports::SESSION_PATH, certificates->caFile);
    std::fflush(stdout);
    while (g_stop == 0) {
        pause();
    }
    server.Stop();
    fmt::print("publisher-server: stopped\n");
    return 0;
}
