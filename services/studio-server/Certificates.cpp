/*
 * Makes a certificate authority and a server certificate by running openssl through the shell, and
 * returns the paths of the three files a server and its clients need. EnsureCertificates builds
 * the command lines, Quoted protects the paths in them and Run reduces each to success or failure.
 */
#include "services/studio-server/Certificates.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace studio_server {
namespace {

// Single quotes keep the shell from reading anything inside. A quote in the text closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
    std::string text = "'";
    for (const char c : path.string()) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace

engine::Result<CertificateFiles> EnsureCertificates(const std::string& folder, const std::string& subjectAltNames) {
    namespace fs = std::filesystem;
    const fs::path root(folder);
    const CertificateFiles files{(root / "studio-ca.pem").string(), (root / "studio-server.pem").string(),
                                 (root / "studio-server.key").string()};
    std::error_code error;
    // All three must exist, or the authority is made anew too and clients need the new caFile.
    // Files found here are returned without comparing subjectAltNames, so a changed list takes
    // effect only once they are removed.
    if (fs::exists(files.caFile, error) && fs::exists(files.certificateFile, error) &&
        fs::exists(files.keyFile, error)) {
        return files;
    }
    fs::create_directories(root, error);
    if (error) {
        return engine::Result<CertificateFiles>::Failure(
            fmt::format("cannot create '{}': {}", folder, error.message()));
    }
    const std::string caKey = Quoted(root / "studio-ca.key");
    const std::string request = Quoted(root / "studio-server.csr");
    // -nodes leaves the keys without a passphrase, which openssl would otherwise stop to ask for.
    const std::string curve = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // The order matters: the last command signs the request from the second with the authority
    // from the first, and && stops at the first failure. -copy_extensions carries subjectAltName
    // from the request into the certificate, which would lack it otherwise.
    const bool made =
        Run(fmt::format("openssl req -x509 {} -keyout {} -out {} -days 3650 -subj '/CN=Heart Laps studio test CA'",
                        curve, caKey, Quoted(files.caFile))) &&
        Run(fmt::format("openssl req {} -keyout {} -out {} -subj '/CN=studio server' -addext {}", curve,
                        Quoted(files.keyFile), request, Quoted("subjectAltName=" + subjectAltNames))) &&
        Run(fmt::format("openssl x509 -req -in {} -CA {} -CAkey {} -CAcreateserial -out {} -days 825 "
                        "-copy_extensions copy",
                        request, Quoted(files.caFile), caKey, Quoted(files.certificateFile)));
    if (!made) {
        return engine::Result<CertificateFiles>::Failure(
            fmt::format("the openssl program could not make the certificates in '{}'", folder));
    }
    return files;
}

}  // namespace studio_server
