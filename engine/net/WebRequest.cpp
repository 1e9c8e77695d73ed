/*
 * Takes a request through its single run, from Created through Sending to Done or Cancelled,
 * leaving the transfer itself to the web client.
 */
#include "engine/net/WebRequest.hpp"

#include <utility>

#include "engine/Log.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/net/WebTransfer.hpp"

namespace engine::net {

WebRequest::WebRequest(std::string method, std::string url)
    : _method(std::move(method)), _url(std::move(url)), _transfer(std::make_unique<Transfer>()) {}

WebRequest::~WebRequest() {
    // Runs before _transfer is destroyed, so curl lets go of the easy handle before it is freed.
    if (_client != nullptr) {
        _client->Cancel(*this);
    }
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    _headerName = std::move(name);
    _headerValue = std::move(value);
}

void WebRequest::Send() {
    if (_state != RequestState::Created) {
        Log::Warning("WebRequest: {} {} was sent already", _method, _url);
        return;
    }
    _state = RequestState::Sending;
    if (_transfer->easy == nullptr) {
        Finish(ResultKind::ConnectionError, 0, "no transfer could be made");
        return;
    }
    WebClient::Current().Start(*this);
}

// A finished request keeps its result. Aborting before Send also counts: the state leaves Created,
// so a later Send only warns.
void WebRequest::Abort() {
    if (IsDone()) {
        return;
    }
    if (_client != nullptr) {
        _client->Cancel(*this);
    }
    _result = ResultKind::ConnectionError;
    _error = "Request aborted";
    _state = RequestState::Cancelled;
}

void WebRequest::Finish(ResultKind result, long responseCode, std::string error) {
    _result = result;
    _responseCode = responseCode;
    _error = std::move(error);
    _state = RequestState::Done;
}

}  // namespace engine::net
