/*
 * Checks session reports posted to the server and keeps the accepted ones in SQLite. A request
 * passes through Validate first and reaches Store only when that returns an empty text; All reads
 * the rows back. Validation walks the JSON members by position against fixed tables, so order
 * counts as well as name and kind. Store and All share one connection under the mutex, while
 * Validate touches no shared state and runs outside it.
 */
#include "services/publisher-server/PublisherReports.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "services/studio-server/StudioDatabase.hpp"
#include "services/studio-server/StudioServer.hpp"

namespace publisher_server {
namespace {

// Run at every start: IF NOT EXISTS leaves an existing table and its rows in place. The growing id
// gives All its order.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS session_reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL, game_key TEXT, session_key TEXT,
  body TEXT NOT NULL);
)sql";

enum class Kind { Text, Int, Bool, Object, Array };

// Null passes only where the table marks the member nullable; otherwise it has to match the kind
// like any other value.
bool Is(const engine::JsonValue& value, Kind kind, bool nullable) {
    if (nullable && value.IsNull()) {
        return true;
    }
    switch (kind) {
        case Kind::Text: return value.IsString();
        case Kind::Int: return value.IsNumber();
        case Kind::Bool: return value.IsBool();
        case Kind::Object: return value.IsObject();
        case Kind::Array: return value.IsArray();
    }
    return false;
}

// One row of the tables below: the exact name, the kind of value, and whether null may stand in
// for it.
struct Member {
    const char* name;
    Kind kind;
    bool nullable;
};

// The members a report must carry, in their order.
constexpr Member APP_MEMBERS[] = {
    {"device_key", Kind::Text, true},         {"device_platform", Kind::Int, false},
    {"device_advertising_id", Kind::Text, true}, {"device_model", Kind::Text, true},
    {"device_os_version", Kind::Text, true},  {"device_memory_size", Kind::Int, false},
    {"device_processor_count", Kind::Int, false}, {"device_processor_frequency", Kind::Int, false},
    {"device_processor_type", Kind::Text, true}, {"game_key", Kind::Text, true},
    {"game_version", Kind::Text, true},       {"game_ab_testing", Kind::Text, true},
    {"sdk_version", Kind::Text, true},        {"session", Kind::Object, false},
};
// These 16 members fill positions 0 to 15 of the session, the vendor's record is at 16, and the
// tail takes 17 to 27.
constexpr Member SESSION_HEAD[] = {
    {"key", Kind::Text, false},         {"is_first", Kind::Bool, false},
    {"is_consent_flow_shown", Kind::Bool, false}, {"consent_flow_status", Kind::Int, false},
    {"nb_start", Kind::Int, false},     {"nb_win", Kind::Int, false},
    {"nb_lose", Kind::Int, false},      {"playtime", Kind::Int, false},
    {"time_load", Kind::Int, false},    {"time_no_ads", Kind::Int, false},
    {"time_ads", Kind::Int, false},     {"fps", Kind::Int, false},
    {"fps_no_ads", Kind::Int, false},   {"fps_ads", Kind::Int, false},
    {"app_tracking_status", Kind::Text, true}, {"push_notif_status", Kind::Text, true},
};
// after the vendor's member, whose name is the vendor's
constexpr Member SESSION_TAIL[] = {
    {"bundleID", Kind::Text, true},     {"mmp", Kind::Text, true},
    {"mediation", Kind::Text, true},    {"installerName", Kind::Text, true},
    {"subplatform", Kind::Text, true},  {"events", Kind::Object, false},
    {"games", Kind::Array, false},      {"ads_interstitial", Kind::Array, false},
    {"ads_rewarded", Kind::Array, false}, {"ads_banner", Kind::Array, false},
    {"ads_inapp", Kind::Array, false},
};

// Compares count members starting at position at, and returns an empty text or the first mismatch.
// The position is advanced in the caller, so one list can be checked in several stages and the
// caller can spot members left over. For example, a report without "device_platform" has
// "device_advertising_id" at position 1, and the answer is: report: "device_platform" expected at
// member 1.
std::string CheckMembers(const std::vector<std::pair<std::string, engine::JsonValue>>& members, size_t& at,
                         const Member* expected, size_t count, std::string_view where) {
    for (size_t i = 0; i < count; ++i, ++at) {
        // The size test has to come first: a list that ends early would otherwise be read past its
        // end.
        if (at >= members.size() || members[at].first != expected[i].name) {
            return fmt::format("{}: \"{}\" expected at member {}", where, expected[i].name, at);
        }
        if (!Is(members[at].second, expected[i].kind, expected[i].nullable)) {
            return fmt::format("{}: \"{}\" is of the wrong kind", where, expected[i].name);
        }
    }
    return {};
}

}  // namespace

PublisherReports::PublisherReports(const std::string& dataFolder) {
    std::error_code error;
    // The error_code overload reports failure without throwing. The code is not examined, since a
    // folder that cannot be used shows up when the database is opened just below.
    std::filesystem::create_directories(dataFolder, error);
    const std::string path = dataFolder + "/" + FILE_NAME;
    if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK || sqlite3_exec(_db, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is read before the close. SQLite usually
        // hands out a handle even when opening fails, and that handle must be closed too; setting
        // it to null is what makes IsOpen false.
        engine::Log::Error("publisher-server: cannot open '{}': {}", path, _db ? sqlite3_errmsg(_db) : "no memory");
        sqlite3_close(_db);
        _db = nullptr;
    }
}

// Closing a null handle does nothing, so this also holds after a failed open.
PublisherReports::~PublisherReports() { sqlite3_close(_db); }

std::string PublisherReports::Validate(const std::string& body) {
    engine::Result<engine::JsonValue> parsed = engine::JsonValue::Parse(body);
    if (!parsed) {
        return "not JSON: " + parsed.Error();
    }
    if (!parsed->IsObject()) {
        return "not a JSON object";
    }
    const auto app = parsed->Members();
    size_t at = 0;
    if (std::string wrong = CheckMembers(app, at, APP_MEMBERS, std::size(APP_MEMBERS), "report"); !wrong.empty()) {
        return wrong;
    }
    // All 14 expected members matched, so at is 14 here; a larger list has an extra member, and
    // the first one is named in the answer.
    if (at != app.size()) {
        return fmt::format("report: unexpected member \"{}\"", app[at].first);
    }
    // Get is reached only after the table check has proved that "session" is present and is an
    // object.
    const auto session = parsed->Get("session").Members();
    at = 0;
    if (std::string wrong = CheckMembers(session, at, SESSION_HEAD, std::size(SESSION_HEAD), "session"); !wrong.empty()) {
        return wrong;
    }
    // Only position and kind are checked, because the name is the vendor's own. An object or null
    // is accepted.
    if (at >= session.size() || !Is(session[at].second, Kind::Object, true)) {
        return "session: the attribution vendor's record is missing";
    }
    ++at;
    if (std::string wrong = CheckMembers(session, at, SESSION_TAIL, std::size(SESSION_TAIL), "session"); !wrong.empty()) {
        return wrong;
    }
    return at == session.size() ? std::string() : fmt::format("session: unexpected member \"{}\"", session[at].first);
}

// Expects a body that Validate has accepted and does not check it again. Parsing and the clock
// reading happen before the lock, which keeps the time other threads wait short.
void PublisherReports::Store(const std::string& body) {
    const engine::JsonValue json = engine::JsonValue::Parse(body).ValueOr(engine::JsonValue());
    const std::string gameKey = json.Get("game_key").AsString();
    const std::string sessionKey = json.Get("session").Get("key").AsString();
    const std::string at = studio_server::NowUtc();
    const std::lock_guard lock(_mutex);
    if (_db == nullptr) {
        return;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_db, "INSERT INTO session_reports (received_at, game_key, session_key, body) VALUES (?, ?, ?, ?)",
                       -1, &statement, nullptr);
    // SQLite numbers bound parameters from 1, and the order of the loop must match the column list
    // of the INSERT. SQLITE_TRANSIENT makes SQLite take its own copy of each text.
    int index = 1;
    for (const std::string* text : {&at, &gameKey, &sessionKey, &body}) {
        sqlite3_bind_text(statement, index++, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    // An INSERT returns no rows, so one step completes it with SQLITE_DONE. The error text is read
    // while the lock is held, before another thread's statement can replace it.
    if (sqlite3_step(statement) != SQLITE_DONE) {
        engine::Log::Error("publisher-server: a report was not stored: {}", sqlite3_errmsg(_db));
    }
    sqlite3_finalize(statement);
}

// Returns the reports in the order they were stored, or an empty list when the database is not
// open.
std::vector<PublisherReports::Report> PublisherReports::All() const {
    std::vector<Report> reports;
    const std::lock_guard lock(_mutex);
    if (_db == nullptr) {
        return reports;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_db, "SELECT received_at, game_key, session_key, body FROM session_reports ORDER BY id", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Result columns count from 0, unlike the bound parameters. The text pointer is valid only
        // until the next step, so it is copied into a string; a NULL column becomes an empty one.
        const auto column = [statement](int i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
        };
        reports.push_back({column(0), column(1), column(2), column(3)});
    }
    sqlite3_finalize(statement);
    return reports;
}

void PublisherReports::AddRoutes(studio_server::StudioServer& server) {
    // The handler keeps a pointer to this object, so the reports must outlive the server that
    // calls it.
    server.AddRoute("POST", SESSION_PATH, [this](const studio_server::RecordedRequest& request) {
        const std::string wrong = Validate(request.body);
        if (!wrong.empty()) {
            // The reason goes out as a JSON string, so the quotes around member names in it are
            // escaped.
            return studio_server::Reply{400, engine::JsonValue::MakeString(wrong).Dump()};
        }
        Store(request.body);
        return studio_server::Reply{200, "{}"};
    });
}

}  // namespace publisher_server
