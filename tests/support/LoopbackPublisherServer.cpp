/*
 * Starts the publisher server on a port the system picks, with its reports and the server sharing
 * one temporary folder.
 */
#include "tests/support/LoopbackPublisherServer.hpp"

#include <gtest/gtest.h>

#include "tests/support/LoopbackStudioServer.hpp"

namespace {

studio_server::StudioServer::Options LoopbackOptions(const std::string& dataFolder) {
    studio_server::StudioServer::Options options;
    options.port = 0;
    options.dataFolder = dataFolder;
    options.certificateFile = LoopbackStudioServer::Certificates().certificateFile;
    options.keyFile = LoopbackStudioServer::Certificates().keyFile;
    return options;
}

}  // namespace

LoopbackPublisherServer::LoopbackPublisherServer() : _reports(_data.Path()), _server(LoopbackOptions(_data.Path())) {
    // Routes are registered before Start(), so the first request already finds them.
    _reports.AddRoutes(_server);
    if (!_server.Start()) {
        ADD_FAILURE() << "the publisher server did not start: " << _server.LastError();
    }
}
