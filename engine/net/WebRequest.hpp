#pragma once

#include <memory>
#include <string>

namespace engine::net {

class WebClient;

// How a transfer ended. A protocol error is an HTTP error status; a data-processing error is a reply the
// client could not take in (bad encoding, too big); everything else that stops a transfer, time-outs and
// failed certificate checks included, is a connection error.
enum class ResultKind { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// Where a request is in its life; moved only by the request and its client.
enum class RequestState { Created, Sending, Done, Cancelled };

// One HTTP(S) request with a buffered reply. Send never blocks: the transfer runs in the web client's
// poll of each frame's network phase, so the earliest finish is the next frame. The owner holds the request;
// destroying it cancels a transfer still running, so a request never outlives the object that asked for it.
class WebRequest {
public:
    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetBody(std::string bytes) { _body = std::move(bytes); }
    void SetRequestHeader(std::string name, std::string value);  // one header; a second call replaces it
    void Send();   // on the current engine's web client
    void Abort();  // cancelled: finished, as a connection error with the text "Request aborted"

    bool IsDone() const { return _state == RequestState::Done || _state == RequestState::Cancelled; }
    ResultKind TakeResult() const { return _result; }  // what `co_await request` gives
    RequestState GetState() const { return _state; }
    ResultKind GetResult() const { return _result; }
    long GetResponseCode() const { return _responseCode; }  // 0 when no reply came
    const std::string& GetError() const { return _error; }  // never empty after a failure
    const std::string& GetText() const { return _text; }    // the reply body, also after an HTTP error
    const std::string& GetMethod() const { return _method; }
    const std::string& GetUrl() const { return _url; }
    const std::string& GetBody() const { return _body; }

    struct Transfer;  // the transport's side, defined in the engine's net sources

private:
    friend class WebClient;

    void Finish(ResultKind result, long responseCode, std::string error);

    std::string _method;
    std::string _url;
    std::string _body;
    std::string _headerName;
    std::string _headerValue;
    std::string _text;
    std::string _error;
    long _responseCode = 0;
    ResultKind _result = ResultKind::InProgress;
    RequestState _state = RequestState::Created;
    WebClient* _client = nullptr;  // while the transfer runs; the client clears it when it goes first
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace engine::net
