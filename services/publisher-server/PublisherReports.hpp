#pragma once

#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace studio_server {
class StudioServer;
}

namespace publisher_server {

// The publisher's session reports in one SQLite file, one row a report with its whole body, so a developer
// can read what the game sent: sqlite3 publisher-server.db 'SELECT body FROM session_reports'.
// The server answers on several threads: every call is one statement under a lock.
class PublisherReports {
public:
    static constexpr const char* FILE_NAME = "publisher-server.db";
    static constexpr const char* SESSION_PATH = "/v6/analytics/session";

    struct Report {
        std::string receivedAt;  // "YYYY-MM-DD HH:MM:SS", UTC
        std::string gameKey;
        std::string sessionKey;
        std::string body;
    };

    explicit PublisherReports(const std::string& dataFolder);
    ~PublisherReports();
    PublisherReports(const PublisherReports&) = delete;
    PublisherReports& operator=(const PublisherReports&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    // An empty text when the body is a session report; otherwise what is wrong with it.
    static std::string Validate(const std::string& body);
    void Store(const std::string& body);
    std::vector<Report> All() const;

    // Serves the report path on the server: 200 for a report, stored; 400 for anything else.
    void AddRoutes(studio_server::StudioServer& server);

private:
    mutable std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace publisher_server
