#pragma once

#include <string>

#include "services/publisher-server/PublisherReports.hpp"
#include "services/studio-server/StudioServer.hpp"
#include "tests/support/TempFolder.hpp"

// The stand-in publisher server for one test: in-process on an ephemeral port of 127.0.0.1, trusted through
// the loopback studio server's test authority, its reports in a temporary database.
class LoopbackPublisherServer {
public:
    LoopbackPublisherServer();  // started; a failure to start fails the test

    studio_server::StudioServer* operator->() { return &_server; }
    publisher_server::PublisherReports& Reports() { return _reports; }
    std::string BaseUrl() const { return _server.BaseUrl(); }
    std::string PublisherBase() const { return _server.BaseUrl() + "/v"; }  // what the kit's base looks like

private:
    TempFolder _data;
    publisher_server::PublisherReports _reports;
    studio_server::StudioServer _server;
};
