#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "engine/net/WebRequest.hpp"

namespace engine::net {

// The curl side of one request, seen only by the engine's net sources.
struct WebRequest::Transfer {
    Transfer() : easy(curl_easy_init()) {}
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy;
    curl_slist* headers = nullptr;
    std::string* reply = nullptr;
    size_t maximumReplyBytes = 0;
    bool replyTooBig = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace engine::net
