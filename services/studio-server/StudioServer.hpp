#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace studio_server {

// One request as it reached the server, kept for tests to read.
struct RecordedRequest {
    int64_t order = 0;  // arrival order, from 1
    std::string method;
    std::string path;    // without the query
    std::string target;  // path and query as sent
    std::multimap<std::string, std::string> headers;  // names as sent
    std::string body;

    bool HasHeader(const std::string& name) const;
    std::string Header(const std::string& name) const;  // the first value, "" when absent
};

// What a path answers in place of its own handler.
struct ScriptedAnswer {
    enum class Fault {
        None,
        CloseBeforeBody,  // the status line and headers go out, then the connection closes
        ResetMidBody,     // half of the body goes out, then the connection closes
        Hang,             // no answer until the server stops
    };
    int status = 200;
    std::string body;
    int delayMilliseconds = 0;
    Fault fault = Fault::None;
};

// The reply of a path handler.
struct Reply {
    int status = 200;
    std::string body;
};

class StudioDatabase;

// The stand-in of the studio's game server: HTTPS, the paths of the game's studio client, data in SQLite.
// It runs on its own threads, so tests start it in-process; the program in main.cpp runs it alone.
class StudioServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 3001;  // 0 for an ephemeral port
        std::string dataFolder;  // the database, and the certificates unless given below
        std::string certificateFile;
        std::string keyFile;
    };
    using Handler = std::function<Reply(const RecordedRequest& request)>;

    explicit StudioServer(Options options);
    ~StudioServer();  // stops
    StudioServer(const StudioServer&) = delete;
    StudioServer& operator=(const StudioServer&) = delete;

    // Binds and serves; false with the reason in LastError(). A stopped server starts again on the same port.
    bool Start();
    void Stop();  // releases hanging answers, closes the port (later connections are refused)
    bool IsRunning() const;
    int Port() const { return _port; }
    std::string BaseUrl() const;  // "https://127.0.0.1:<port>"
    const std::string& LastError() const { return _lastError; }

    // Another path (a publisher's, say) beside the studio's own; set before Start.
    void AddRoute(const std::string& method, const std::string& path, Handler handler);

    void Script(const std::string& path, ScriptedAnswer answer);
    void ClearScripts();
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
    void ClearRequests();

    StudioDatabase& Database() { return *_database; }

private:
    struct Impl;
    void AddStudioRoutes();

    Options _options;
    int _port = 0;
    std::string _lastError;
    std::unique_ptr<StudioDatabase> _database;
    std::unique_ptr<Impl> _impl;
};

}  // namespace studio_server
