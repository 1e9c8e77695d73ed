#include "services/studio-server/StudioServer.hpp"

#include <httplib.h>

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "services/studio-server/StudioDatabase.hpp"

namespace studio_server {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

bool RecordedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&name](const auto& h) { return SameName(h.first, name); });
}

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) {
            return value;
        }
    }
    return {};
}

struct StudioServer::Impl {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::map<std::string, Handler> routes;  // "POST /start"
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, ScriptedAnswer> scripts;
    std::vector<RecordedRequest> requests;
    int64_t arrivals = 0;

    RecordedRequest Record(const httplib::Request& request) {
        RecordedRequest recorded;
        recorded.method = request.method;
        recorded.path = request.path;
        recorded.target = request.target;
        recorded.body = request.body;
        for (const auto& [name, value] : request.headers) {
            // cpp-httplib adds these itself; they never came over the wire
            if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT") {
                recorded.headers.emplace(name, value);
            }
        }
        const std::lock_guard lock(mutex);
        recorded.order = ++arrivals;
        requests.push_back(recorded);
        return recorded;
    }

    // Sleeps, unless the server stops meanwhile; false when it stopped.
    bool Wait(int milliseconds) {
        std::unique_lock lock(mutex);
        if (milliseconds < 0) {
            released.wait(lock, [this] { return stopping; });
            return false;
        }
        return !released.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
    }

    void Answer(const ScriptedAnswer& answer, httplib::Response& response) {
        if (answer.delayMilliseconds > 0 && !Wait(answer.delayMilliseconds)) {
            return;
        }
        response.status = answer.status;
        switch (answer.fault) {
            case ScriptedAnswer::Fault::Hang:
                Wait(-1);
                return;
            case ScriptedAnswer::Fault::CloseBeforeBody:
            case ScriptedAnswer::Fault::ResetMidBody: {
                const std::string body = answer.body.empty() ? std::string(64, 'x') : answer.body;
                const size_t sent = answer.fault == ScriptedAnswer::Fault::ResetMidBody ? body.size() / 2 : 0;
                response.set_content_provider(body.size(), "application/json",
                                              [body, sent](size_t, size_t, httplib::DataSink& sink) {
                                                  if (sent > 0) {
                                                      sink.write(body.data(), sent);
                                                  }
                                                  return false;
                                              });
                return;
            }
            case ScriptedAnswer::Fault::None:
                response.set_content(answer.body, "application/json");
                return;
        }
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const RecordedRequest recorded = Record(request);
        std::optional<ScriptedAnswer> scripted;
        {
            const std::lock_guard lock(mutex);
            if (const auto it = scripts.find(request.path); it != scripts.end()) {
                scripted = it->second;
            }
        }
        if (scripted) {
            Answer(*scripted, response);
            return;
        }
        const auto route = routes.find(request.method + " " + request.path);
        if (route == routes.end()) {
            response.status = 404;
            response.set_content(R"({"message":"no such path"})", "application/json");
            return;
        }
        const Reply reply = route->second(recorded);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }
};

StudioServer::StudioServer(Options options) : _options(std::move(options)), _impl(std::make_unique<Impl>()) {
    _port = _options.port;
    const std::string path = _options.dataFolder.empty()
                                 ? std::string{}
                                 : (std::filesystem::path(_options.dataFolder) / "studio-server.db").string();
    _database = std::make_unique<StudioDatabase>(path);
    AddStudioRoutes();
}

StudioServer::~StudioServer() { Stop(); }

bool StudioServer::Start() {
    if (IsRunning()) {
        return true;
    }
    if (!_database->IsOpen()) {
        _lastError = "the database did not open: " + _database->OpenError();
        return false;
    }
    auto server = std::make_unique<httplib::SSLServer>(_options.certificateFile.c_str(), _options.keyFile.c_str());
    if (!server->is_valid()) {
        _lastError = "the certificate or key did not load: " + _options.certificateFile;
        return false;
    }
    server->set_keep_alive_timeout(1);  // so a stop never waits long for an idle connection
    server->set_tcp_nodelay(true);      // small replies go out at once, not after a delayed acknowledgement
    Impl* impl = _impl.get();
    const auto serve = [impl](const httplib::Request& request, httplib::Response& response) {
        impl->Serve(request, response);
    };
    server->Get(".*", serve);
    server->Post(".*", serve);
    server->Put(".*", serve);
    server->Patch(".*", serve);
    server->Delete(".*", serve);
    if (_port == 0) {
        _port = server->bind_to_any_port(_options.host.c_str());
        if (_port <= 0) {
            _port = 0;
            _lastError = "no free port on " + _options.host;
            return false;
        }
    } else if (!server->bind_to_port(_options.host.c_str(), _port)) {
        _lastError = "cannot bind " + _options.host + ":" + std::to_string(_port);
        return false;
    }
    {
        const std::lock_guard lock(_impl->mutex);
        _impl->stopping = false;
    }
    _impl->server = std::move(server);
    _impl->thread = std::thread([impl] { impl->server->listen_after_bind(); });
    // a stop that comes before the loop runs would be lost, and the loop would never end
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_impl->server->is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void StudioServer::Stop() {
    if (!_impl->server) {
        return;
    }
    {
        const std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->released.notify_all();
    _impl->server->stop();
    if (_impl->thread.joinable()) {
        _impl->thread.join();
    }
    _impl->server.reset();
}

bool StudioServer::IsRunning() const { return _impl->server != nullptr; }

std::string StudioServer::BaseUrl() const { return "https://" + _options.host + ":" + std::to_string(_port); }

void StudioServer::AddRoute(const std::string& method, const std::string& path, Handler handler) {
    _impl->routes[method + " " + path] = std::move(handler);
}

void StudioServer::Script(const std::string& path, ScriptedAnswer answer) {
    const std::lock_guard lock(_impl->mutex);
    _impl->scripts[path] = std::move(answer);
}

void StudioServer::ClearScripts() {
    const std::lock_guard lock(_impl->mutex);
    _impl->scripts.clear();
}

std::vector<RecordedRequest> StudioServer::Requests() const {
    const std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

std::vector<RecordedRequest> StudioServer::RequestsTo(const std::string& path) const {
    const std::lock_guard lock(_impl->mutex);
    std::vector<RecordedRequest> matching;
    std::copy_if(_impl->requests.begin(), _impl->requests.end(), std::back_inserter(matching),
                 [&path](const RecordedRequest& r) { return r.path == path; });
    return matching;
}

void StudioServer::ClearRequests() {
    const std::lock_guard lock(_impl->mutex);
    _impl->requests.clear();
}

}  // namespace studio_server
