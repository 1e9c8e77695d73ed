/*
 * Takes a server program from its command line to its exit code. SetUpServer reads the flags, then
 * makes or finds the certificates in the folder they name; the caller goes on to Serve only when
 * the setup's exitCode is 0. Serve starts the server, sleeps until OnSignal sets g_stop, and stops
 * it.
 */
#include "services/studio-server/ServerProgram.hpp"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "services/studio-server/Certificates.hpp"

namespace studio_server {
namespace {

// The one thing the handler touches, in a type the language lets a signal handler write. Nothing
// sets it back to 0, so a process can serve only once.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

}  // namespace

std::string Usage(const ServerProgram& program) {
    return fmt::format(
        "usage: {0} [--data DIR] [--host HOST] [--port N]\n"
        "  --data DIR   the database ({1}) and the test certificates (default: {2})\n"
        "  --host HOST  the address to listen on (default: 127.0.0.1)\n"
        "  --port N     the port (default: {3}{4}; 0 for any free one)\n",
        program.name, program.databaseFile, program.dataFolder, program.port, program.portNote);
}

// Flags are read in pairs: the index moves once more inside the loop to take the value. A known
// flag that comes last without a value therefore ends with the usage, just as an unknown one does.
ServerSetup ReadServerFlags(const ServerProgram& program, const std::vector<std::string_view>& flags) {
    ServerSetup setup;
    setup.options.dataFolder = std::string(program.dataFolder);
    setup.options.port = program.port;
    for (size_t i = 0; i < flags.size(); ++i) {
        const std::string_view flag = flags[i];
        if (i + 1 >= flags.size() || (flag != "--data" && flag != "--host" && flag != "--port")) {
            std::fputs(Usage(program).c_str(), stderr);
            setup.exitCode = 2;
            return setup;
        }
        const std::string value(flags[++i]);
        if (flag == "--data") {
            setup.options.dataFolder = value;
        } else if (flag == "--host") {
            setup.options.host = value;
        } else {
            setup.options.port = std::atoi(value.c_str());
        }
    }
    return setup;
}

ServerSetup SetUpServer(const ServerProgram& program, int argc, char** argv) {
    ServerSetup setup = ReadServerFlags(program, std::vector<std::string_view>(argv + 1, argv + argc));
    if (setup.exitCode != 0) {
        return setup;
    }
    // This has to follow the flags, since --data decides the folder.
    const auto certificates = EnsureCertificates(setup.options.dataFolder);
    if (!certificates) {
        fmt::print(stderr, "{}: {}\n", program.name, certificates.Error());
        setup.exitCode = 1;
        return setup;
    }
    setup.options.certificateFile = certificates->certificateFile;
    setup.options.keyFile = certificates->keyFile;
    setup.caFile = certificates->caFile;
    return setup;
}

int Serve(const ServerProgram& program, StudioServer& server, const ServerSetup& setup,
          const std::function<std::string()>& listeningNote) {
    if (!server.Start()) {
        fmt::print(stderr, "{}: {}\n", program.name, server.LastError());
        return 1;
    }
    // The handlers are in place before the listening line is printed, so a parent process that
    // waits for that line can send SIGTERM straight away and still get a clean stop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The note is asked for only after a successful start, so it may report what is known only by
    // then.
    fmt::print("{}: listening on {}{}, trust {}\n", program.name, server.BaseUrl(),
               listeningNote ? listeningNote() : std::string(), setup.caFile);
    // Output to a pipe is buffered in full, and without the flush the line could stay unseen while
    // the process sleeps in pause.
    std::fflush(stdout);
    while (g_stop == 0) {
        pause();
    }
    server.Stop();
    fmt::print("{}: stopped\n", program.name);
    return 0;
}

}  // namespace studio_server
