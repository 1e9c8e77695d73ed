#pragma once

#include <string>

#include "services/studio-server/Certificates.hpp"
#include "services/studio-server/StudioServer.hpp"
#include "tests/support/TempFolder.hpp"

// The stand-in studio server for one test: in-process, on an ephemeral port of 127.0.0.1, its certificate
// signed by a test authority that the test's web client trusts through CaFile().
class LoopbackStudioServer {
public:
    LoopbackStudioServer();  // started; a failure to start fails the test
    explicit LoopbackStudioServer(const studio_server::CertificateFiles& certificates);

    studio_server::StudioServer* operator->() { return &_server; }
    studio_server::StudioServer& Server() { return _server; }
    std::string BaseUrl() const { return _server.BaseUrl(); }

    // Made once per test program and shared by its servers.
    static const studio_server::CertificateFiles& Certificates();      // for 127.0.0.1 and localhost
    static const studio_server::CertificateFiles& OtherAuthority();    // another authority, same names
    static const studio_server::CertificateFiles& OtherName();         // the right authority, another name
    static const std::string& CaFile() { return Certificates().caFile; }

private:
    TempFolder _data;
    studio_server::StudioServer _server;
};
