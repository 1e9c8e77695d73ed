/*
 * Runs a studio server on a system-chosen port and makes the certificates that tests present to
 * their web client. Each certificate set is created on first use, kept in a static and stored
 * under one temporary folder that lasts for the whole test program. A test that needs a refused
 * connection passes one of the other sets to the second constructor.
 */
#include "tests/support/LoopbackStudioServer.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

studio_server::StudioServer::Options LoopbackOptions(const std::string& dataFolder,
                                                     const studio_server::CertificateFiles& certificates) {
    studio_server::StudioServer::Options options;
    options.port = 0;
    options.dataFolder = dataFolder;
    options.certificateFile = certificates.certificateFile;
    options.keyFile = certificates.keyFile;
    return options;
}

const TempFolder& CertificateFolder() {
    static const TempFolder folder;
    return folder;
}

// Each `name` gets a folder of its own, which keeps the authorities separate. A failure marks the
// current test as failed and returns empty paths; callers keep the result in a static, so it is
// not tried again.
studio_server::CertificateFiles Make(const std::string& name, const std::string& names) {
    const auto files = studio_server::EnsureCertificates((std::filesystem::path(CertificateFolder().Path()) / name).string(), names);
    if (!files) {
        ADD_FAILURE() << files.Error();
        return {};
    }
    return *files;
}

}  // namespace

LoopbackStudioServer::LoopbackStudioServer() : LoopbackStudioServer(Certificates()) {}

LoopbackStudioServer::LoopbackStudioServer(const studio_server::CertificateFiles& certificates)
    : _server(LoopbackOptions(_data.Path(), certificates)) {
    if (!_server.Start()) {
        ADD_FAILURE() << "the studio server did not start: " << _server.LastError();
    }
}

const studio_server::CertificateFiles& LoopbackStudioServer::Certificates() {
    static const studio_server::CertificateFiles files = Make("studio", "IP:127.0.0.1,DNS:localhost");
    return files;
}

const studio_server::CertificateFiles& LoopbackStudioServer::OtherAuthority() {
    static const studio_server::CertificateFiles files = Make("other-authority", "IP:127.0.0.1,DNS:localhost");
    return files;
}

const studio_server::CertificateFiles& LoopbackStudioServer::OtherName() {
    // signed by the usual authority: its files sit beside the usual ones but under another server name
    static const studio_server::CertificateFiles files = [] {
        const studio_server::CertificateFiles& usual = Certificates();
        // The new key, request and certificate get their own folder, so the usual server's files
        // stay untouched.
        const std::filesystem::path folder = std::filesystem::path(CertificateFolder().Path()) / "other-name";
        std::filesystem::create_directories(folder);
        const std::string request = (folder / "server.csr").string();
        const studio_server::CertificateFiles files{usual.caFile, (folder / "server.pem").string(),
                                                    (folder / "server.key").string()};
        const std::string caKey = (std::filesystem::path(usual.caFile).parent_path() / "studio-ca.key").string();
        // The first command makes a key and a request for elsewhere.invalid, and the second signs
        // it with the usual authority, running only if the first succeeded. Without
        // -copy_extensions the alternative name would stay behind in the request. A client that
        // trusts the authority then has only the name to object to.
        const std::string make =
            "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '" + files.keyFile +
            "' -out '" + request + "' -subj '/CN=elsewhere' -addext 'subjectAltName=DNS:elsewhere.invalid' "
            ">/dev/null 2>&1 && openssl x509 -req -in '" + request + "' -CA '" + usual.caFile + "' -CAkey '" + caKey +
            "' -CAcreateserial -out '" + files.certificateFile + "' -days 30 -copy_extensions copy >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            ADD_FAILURE() << "openssl could not make the certificate for another name";
        }
        return files;
    }();
    return files;
}
