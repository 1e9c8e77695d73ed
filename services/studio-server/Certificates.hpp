#pragma once

#include <string>

#include "engine/Result.hpp"

namespace studio_server {

struct CertificateFiles {
    std::string caFile;  // what a client adds to its trusted bundle
    std::string certificateFile;
    std::string keyFile;
};

// A test authority and a server certificate it signed, made with the openssl program in `folder` the first
// time and reused after. `subjectAltNames` is openssl's list, "IP:127.0.0.1,DNS:localhost" by default.
[[nodiscard]] engine::Result<CertificateFiles> EnsureCertificates(
    const std::string& folder, const std::string& subjectAltNames = "IP:127.0.0.1,DNS:localhost");

}  // namespace studio_server
