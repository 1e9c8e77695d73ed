/*
 * Drives HTTP transfers through one curl multi handle on the thread that runs the engine's phases.
 * Start configures a request's easy handle and lists the request in _running; Poll, called each
 * network phase, lets curl work, collects finished transfers and reports each through
 * WebRequest::Finish. The client does not own requests, so _running and each request's _client
 * pointer must change together: whichever side goes first detaches the other. Cancel does this for
 * a request, the destructor for the client.
 */
#include "engine/net/WebClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/net/WebRequest.hpp"
#include "engine/net/WebTransfer.hpp"

namespace engine::net {
namespace {

// The global setup of curl is per process, while a client belongs to an engine, so later clients
// must skip it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The certificate folder the system's curl trusts; added beside a bundle of our own, so both are trusted.
std::string SystemCaFolder() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (info != nullptr && info->capath != nullptr) {
        return info->capath;
    }
    // The error_code overload reports a failed lookup as false instead of throwing. An empty
    // result tells Start to leave the folder option unset.
    std::error_code error;
    return std::filesystem::is_directory("/etc/ssl/certs", error) ? "/etc/ssl/certs" : "";
}

// Called by curl with each piece of the body. The limit itself is allowed: with a maximum of 100
// and 90 bytes held, 10 more fit and 11 stop the transfer. Pieces stored before that stay in the
// reply.
size_t WriteReply(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<WebRequest::Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->reply->size() + bytes > transfer->maximumReplyBytes) {
        transfer->replyTooBig = true;
        return 0;  // curl stops the transfer with a write error
    }
    transfer->reply->append(data, bytes);
    return bytes;
}

ResultKind KindOf(CURLcode code, long responseCode) {
    switch (code) {
        case CURLE_OK:
            // Start does not turn on redirect following, so a 302 arrives here as it is and counts
            // as Success; 400 is the first failing status.
            return responseCode >= 400 ? ResultKind::ProtocolError : ResultKind::Success;
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_OUT_OF_MEMORY:
        case CURLE_FILESIZE_EXCEEDED:
            return ResultKind::DataProcessingError;
        default:
            return ResultKind::ConnectionError;
    }
}

// Called only for failures, so CURLE_OK here means an HTTP error status. The size check precedes
// curl's own text, which would only speak of a failed write.
std::string ErrorText(CURLcode code, long responseCode, const WebRequest::Transfer& transfer) {
    if (code == CURLE_OK) {
        return fmt::format("HTTP/1.1 {} error", responseCode);
    }
    if (transfer.replyTooBig) {
        return fmt::format("reply larger than {} bytes", transfer.maximumReplyBytes);
    }
    if (transfer.errorBuffer[0] != '\0') {
        return transfer.errorBuffer;
    }
    return curl_easy_strerror(code);
}

}  // namespace

WebClient::WebClient(Engine& engine) {
    InitCurlOnce();
    _multi = curl_multi_init();
    _registration = engine.Join(Module::Network, *this);
}

// Requests outlive the client, so each is detached and finished here. Clearing _client keeps a
// request's destructor from calling Cancel on a client that is gone.
WebClient::~WebClient() {
    for (WebRequest* request : _running) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), request->_transfer->easy);
        request->_client = nullptr;
        request->Finish(ResultKind::ConnectionError, 0, "web client closed");
    }
    _running.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

WebClient& WebClient::Current() {
    Engine& engine = Engine::Current();
    std::unique_ptr<WebClient>& client = engine.GetState().webClient;
    if (!client) {
        client = std::make_unique<WebClient>(engine);
    }
    return *client;
}

void WebClient::RunPhase(Phase phase) {
    if (phase == Phase::Network) {
        RestoreReachability();
        Poll();
    } else if (phase == Phase::AfterQuit) {
        FinishRunning();
    }
}

// Blocks, unlike the frame's poll, but returns as soon as nothing is running. Each wait lasts at
// most 50 ms and wakes early on socket activity. Transfers still running at the deadline stay in
// _running.
void WebClient::FinishRunning() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(_settings.quitWaitMilliseconds);
    while (!_running.empty() && std::chrono::steady_clock::now() < end) {
        curl_multi_poll(static_cast<CURLM*>(_multi), nullptr, 0, 50, nullptr);
        Poll();
    }
}

void WebClient::Poll() {
    if (_running.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(_multi);
    long dueMilliseconds = -1;
    curl_multi_timeout(multi, &dueMilliseconds);
    // Zero means a curl timer is due now, as for a newly added transfer or an expired time-out,
    // and that work must run even when no socket is ready. Otherwise a zero-time wait checks
    // whether there is anything to do.
    if (dueMilliseconds != 0) {
        // one poll of every socket is far cheaper than moving each waiting transfer on
        int ready = 0;
        curl_multi_wait(multi, nullptr, 0, 0, &ready);
        if (ready == 0) {
            return;
        }
    }
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Handle and result are copied first because removing the handle invalidates the message.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        WebRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        curl_multi_remove_handle(multi, easy);
        const auto it = std::find(_running.begin(), _running.end(), request);
        if (request == nullptr || it == _running.end()) {
            continue;
        }
        _running.erase(it);
        long responseCode = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
        request->_client = nullptr;
        const ResultKind kind = KindOf(code, responseCode);
        // Runs before Finish, so the reachability is already up to date when the request reads as
        // done.
        FollowReachability(code);
        request->Finish(kind, responseCode,
                        kind == ResultKind::Success ? std::string{} : ErrorText(code, responseCode, *request->_transfer));
    }
}

// A failure at 10.0 s marks the device unreachable until 12.0 s, and another at 11.0 s extends
// that to 13.0 s. Any other code, even a failed certificate check, ends it at once. While
// _reachableAgainAt is below 0, a finished transfer leaves the device's value alone.
void WebClient::FollowReachability(int code) {
    if (!_settings.reachabilityFollowsTransfers) {
        return;
    }
    NetworkReachability& reachability = Device::Get().reachability;
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_OPERATION_TIMEDOUT) {
        reachability = NetworkReachability::NotReachable;
        _reachableAgainAt = Time::realtimeSinceStartup() + UNREACHABLE_SECONDS;
    } else if (_reachableAgainAt >= 0.0) {
        reachability = NetworkReachability::ViaLocalAreaNetwork;
        _reachableAgainAt = -1.0;
    }
}

// Ends the outage by time alone; without it, a game that stops sending while unreachable would
// never see the network return.
void WebClient::RestoreReachability() {
    if (_reachableAgainAt >= 0.0 && Time::realtimeSinceStartup() >= _reachableAgainAt) {
        Device::Get().reachability = NetworkReachability::ViaLocalAreaNetwork;
        _reachableAgainAt = -1.0;
    }
}

// Curl copies most strings given here, but keeps plain pointers to the request, its transfer, the
// error buffer, the header list and the body. These must stay in place and unchanged until the
// transfer ends.
void WebClient::Start(WebRequest& request) {
    WebRequest::Transfer& transfer = *request._transfer;
    CURL* easy = transfer.easy;
    transfer.maximumReplyBytes = _settings.maximumReplyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, request._url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    // Keeps curl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Other schemes, such as file, fail in curl and end as a ConnectionError.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (!_settings.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _settings.caFile.c_str());
        const std::string folder = SystemCaFolder();
        if (!folder.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAPATH, folder.c_str());
        }
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _settings.connectTimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _settings.totalTimeoutMilliseconds);
    // Sets only the word on the request line; the branches below choose how curl behaves. HEAD
    // needs NOBODY, or curl would wait for a body that never comes.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request._method.c_str());
    if (request._method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request._method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (!request._body.empty() || request._method != "DELETE") {
        // an empty body still goes out as "Content-Length: 0", so servers never wait for one
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request._body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request._body.size()));
    }
    // no "Expect: 100-continue" pause before a body; no implied content type either
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    if (!request._headerName.empty()) {
        const std::string line = request._headerName + ": " + request._headerValue;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    } else {
        transfer.headers = curl_slist_append(transfer.headers, "Content-Type:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    transfer.reply = &request._text;
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        // The request is then done before Send returns, and it never enters _running.
        request.Finish(ResultKind::ConnectionError, 0, "the web client refused the transfer");
        return;
    }
    request._client = this;
    _running.push_back(&request);
}

// Does nothing for a request that is not running. It leaves the request's state alone, and a
// removed handle brings no completion message, so Finish is not called later.
void WebClient::Cancel(WebRequest& request) {
    const auto it = std::find(_running.begin(), _running.end(), &request);
    if (it == _running.end()) {
        return;
    }
    _running.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), request._transfer->easy);
    request._client = nullptr;
}

}  // namespace engine::net
