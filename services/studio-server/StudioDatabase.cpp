/*
 * Stores the server's data through one SQLite connection shared by all threads. A method takes
 * _mutex, prepares a Statement, binds, steps and copies the columns into plain structs; the
 * statement is declared after the lock and so is finalised before the lock is released. The
 * constructor opens the file and creates the tables, and on failure leaves _db null with the
 * reason in _openError, so callers check IsOpen first. Only StartVisit creates player rows;
 * EndVisit, ChangeName and ChangeInfos update existing ones and report false when there is none.
 */
#include "services/studio-server/StudioDatabase.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string_view>

namespace studio_server {
namespace {

// Runs at every opening, so each statement must tolerate a database that is already filled:
// existing tables stay as they are and a games row edited by hand is not overwritten. The primary
// keys carry rules the methods lean on: one reaction per player and selfie, and one comment per
// player, selfie and language.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY, name TEXT NOT NULL, infos TEXT NOT NULL, playtime REAL NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS visits (
  visit INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL, path TEXT NOT NULL, playtime REAL,
  average_fps REAL, ab_testing TEXT, game_name TEXT, at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reactions (
  player_id TEXT NOT NULL, girl_id INTEGER NOT NULL, selfie_id INTEGER NOT NULL, liked INTEGER NOT NULL,
  PRIMARY KEY (player_id, girl_id, selfie_id));
CREATE TABLE IF NOT EXISTS comments (
  player_id TEXT NOT NULL, girl_id INTEGER NOT NULL, selfie_id INTEGER NOT NULL, language_id INTEGER NOT NULL,
  comment TEXT NOT NULL, status INTEGER NOT NULL DEFAULT 0, updated_at TEXT NOT NULL,
  PRIMARY KEY (player_id, girl_id, selfie_id, language_id));
CREATE TABLE IF NOT EXISTS games (
  game_id TEXT PRIMARY KEY, game_name TEXT NOT NULL, android_key TEXT NOT NULL, ios_key TEXT NOT NULL);
INSERT OR IGNORE INTO games VALUES ('heartlaps', 'Heart Laps', '', '');
)sql";

// A name for a player the server has not seen: the same id always gets the same name.
std::string GeneratedName(const std::string& id) {
    // This is the 32-bit FNV-1a hash; unsigned arithmetic wraps on overflow. The cast keeps bytes
    // above 127 from being sign-extended, which would make the name depend on the platform's char.
    uint32_t hash = 2166136261u;
    for (const char c : id) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // The remainder is 0 to 89999, so the number always has five digits. The id "a" hashes to
    // 3826002220, which leaves 12220 and gives "Lover22220". Two ids can share a name, so it does
    // not identify a player.
    return "Lover" + std::to_string(10000 + hash % 90000);
}

// One prepared statement, finalised when it goes.
class Statement {
public:
    // A failed prepare leaves _statement null, which Step and Run turn into false.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the result columns read below count from 0. SQLITE_TRANSIENT
    // makes SQLite copy the text at once, so a temporary such as NowUtc() may be bound.
    Statement& Bind(int index, std::string_view text) {
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    // Without this overload an int argument would be ambiguous between the int64_t and double
    // versions.
    Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    Statement& Bind(int index, double value) {
        sqlite3_bind_double(_statement, index, value);
        return *this;
    }
    // True while there is a row to read. False means either the end of the rows or an error;
    // callers treat both as no more rows.
    bool Step() { return _statement != nullptr && sqlite3_step(_statement) == SQLITE_ROW; }
    // For statements that return no rows: true only when the statement ran to its end.
    bool Run() { return _statement != nullptr && sqlite3_step(_statement) == SQLITE_DONE; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(_statement, column);
        // SQLite gives a null pointer for a NULL column, and a std::string must not be built from
        // one.
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    int Int(int column) const { return sqlite3_column_int(_statement, column); }
    double Double(int column) const { return sqlite3_column_double(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

std::string NowUtc() {
    const std::time_t now = std::time(nullptr);
    // The server's threads may call this together, so it uses gmtime_r with its own buffer rather
    // than gmtime's shared one.
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // Largest unit first and zero-padded, so comparing the texts compares the times;
    // SelfieComments sorts on that.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

StudioDatabase::StudioDatabase(const std::string& path) {
    // SQLite would take an empty name as a temporary database on disk, so memory is asked for by
    // its special name.
    const std::string file = path.empty() ? ":memory:" : path;
    if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied first because it goes with the connection.
        _openError = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        return;
    }
    sqlite3_busy_timeout(_db, 2000);  // another process (sqlite3 in a shell) may read it meanwhile
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") || !Exec(SCHEMA)) {
        _openError = sqlite3_errmsg(_db);
        sqlite3_close(_db);
        _db = nullptr;
    }
}

StudioDatabase::~StudioDatabase() { sqlite3_close(_db); }

bool StudioDatabase::Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Registers the player if the id is new, records the visit and returns the stored player. INSERT
// OR IGNORE leaves a known player's name, avatar and play time untouched.
StudioDatabase::Player StudioDatabase::StartVisit(const std::string& id, const std::string& abTesting,
                                                  const std::string& gameName) {
    const std::lock_guard lock(_mutex);
    Statement insert(_db, "INSERT OR IGNORE INTO players (id, name, infos, playtime) VALUES (?, ?, '0', 0)");
    insert.Bind(1, id).Bind(2, GeneratedName(id)).Run();
    Statement visit(_db, "INSERT INTO visits (id, path, ab_testing, game_name, at) VALUES (?, '/start', ?, ?, ?)");
    visit.Bind(1, id).Bind(2, abTesting).Bind(3, gameName).Bind(4, NowUtc()).Run();
    Statement read(_db, "SELECT name, infos, playtime FROM players WHERE id = ?");
    read.Bind(1, id);
    // These are the values a new player starts with, and they are what the caller gets if the row
    // cannot be read back.
    Player player{id, GeneratedName(id), "0", 0.0};
    if (read.Step()) {
        player.name = read.Text(0);
        player.infos = read.Text(1);
        player.playtimeSeconds = read.Double(2);
    }
    return player;
}

// The play time sent is a total that replaces the stored one: after 100, a report of 120 stores
// 120, not 220.
bool StudioDatabase::EndVisit(const std::string& id, double playtimeSeconds, double averageFps,
                              const std::string& abTesting, const std::string& gameName) {
    const std::lock_guard lock(_mutex);
    Statement update(_db, "UPDATE players SET playtime = ? WHERE id = ?");
    update.Bind(1, playtimeSeconds).Bind(2, id).Run();
    // Read before the next INSERT, which would overwrite the count. An unknown id ends here, so no
    // visit is recorded for it.
    if (sqlite3_changes(_db) == 0) {
        return false;
    }
    Statement visit(_db,
                    "INSERT INTO visits (id, path, playtime, average_fps, ab_testing, game_name, at) "
                    "VALUES (?, '/end', ?, ?, ?, ?, ?)");
    return visit.Bind(1, id).Bind(2, playtimeSeconds).Bind(3, averageFps).Bind(4, abTesting).Bind(5, gameName)
        .Bind(6, NowUtc()).Run();
}

std::optional<StudioDatabase::Player> StudioDatabase::FindPlayer(const std::string& id) {
    const std::lock_guard lock(_mutex);
    Statement read(_db, "SELECT name, infos, playtime FROM players WHERE id = ?");
    read.Bind(1, id);
    if (!read.Step()) {
        return std::nullopt;
    }
    return Player{id, read.Text(0), read.Text(1), read.Double(2)};
}

int StudioDatabase::VisitCount(const std::string& id, const std::string& path) {
    const std::lock_guard lock(_mutex);
    Statement read(_db, "SELECT COUNT(*) FROM visits WHERE id = ? AND path = ?");
    read.Bind(1, id).Bind(2, path);
    return read.Step() ? read.Int(0) : 0;
}

bool StudioDatabase::ChangeName(const std::string& id, const std::string& name) {
    const std::lock_guard lock(_mutex);
    Statement update(_db, "UPDATE players SET name = ? WHERE id = ?");
    // SQLite counts the rows matched, not the values that differ, so setting the name a player
    // already has still returns true.
    return update.Bind(1, name).Bind(2, id).Run() && sqlite3_changes(_db) > 0;
}

bool StudioDatabase::ChangeInfos(const std::string& id, const std::string& infos) {
    const std::lock_guard lock(_mutex);
    Statement update(_db, "UPDATE players SET infos = ? WHERE id = ?");
    return update.Bind(1, infos).Bind(2, id).Run() && sqlite3_changes(_db) > 0;
}

std::optional<StudioDatabase::GameInfos> StudioDatabase::FindGame(const std::string& gameId) {
    const std::lock_guard lock(_mutex);
    Statement read(_db, "SELECT game_name, android_key, ios_key FROM games WHERE game_id = ?");
    read.Bind(1, gameId);
    if (!read.Step()) {
        return std::nullopt;
    }
    return GameInfos{gameId, read.Text(0), read.Text(1), read.Text(2)};
}

// The index is the selfie id, and 0 stands for no reaction. A player who liked selfie 1 and
// disliked selfie 3 gets 0, 1, 0, -1, 0.
std::vector<int> StudioDatabase::PlayerReactions(const std::string& playerId, int girlId) {
    const std::lock_guard lock(_mutex);
    std::vector<int> reactions(SELFIES_COUNT, 0);
    Statement read(_db, "SELECT selfie_id, liked FROM reactions WHERE player_id = ? AND girl_id = ?");
    read.Bind(1, playerId).Bind(2, girlId);
    while (read.Step()) {
        const int selfie = read.Int(0);
        // The table itself does not limit selfie ids, so a row outside the vector is skipped
        // rather than written past its end.
        if (selfie >= 0 && selfie < SELFIES_COUNT) {
            reactions[static_cast<size_t>(selfie)] = read.Int(1);
        }
    }
    return reactions;
}

std::vector<StudioDatabase::Counts> StudioDatabase::SelfieCounts(int girlId) {
    const std::lock_guard lock(_mutex);
    std::vector<Counts> counts(SELFIES_COUNT);
    // A comparison in SQLite is 1 or 0, so each SUM counts the rows where it holds: reactions 1, 1
    // and -1 give 2 likes and 1 dislike. A selfie without rows is missing from the result and
    // keeps its zero counts.
    Statement read(_db,
                   "SELECT selfie_id, SUM(liked = 1), SUM(liked = -1) FROM reactions WHERE girl_id = ? "
                   "GROUP BY selfie_id");
    read.Bind(1, girlId);
    while (read.Step()) {
        const int selfie = read.Int(0);
        if (selfie >= 0 && selfie < SELFIES_COUNT) {
            counts[static_cast<size_t>(selfie)] = Counts{read.Int(1), read.Int(2)};
        }
    }
    return counts;
}

// A second reaction to the same selfie hits the primary key and replaces the first, so changing
// one's mind never counts twice.
void StudioDatabase::SetReaction(const std::string& playerId, int girlId, int selfieId, int liked) {
    const std::lock_guard lock(_mutex);
    Statement write(_db, "INSERT OR REPLACE INTO reactions VALUES (?, ?, ?, ?)");
    write.Bind(1, playerId).Bind(2, girlId).Bind(3, selfieId).Bind(4, liked).Run();
}

namespace {

// The shared start of both comment queries; it ends in a space so that a WHERE can follow. The
// LEFT JOIN keeps comments whose player has no row, with an empty name and avatar '0'.
constexpr const char* COMMENT_COLUMNS =
    "SELECT c.player_id, COALESCE(p.name, ''), COALESCE(p.infos, '0'), c.updated_at, c.comment, c.girl_id, "
    "c.selfie_id, c.language_id, c.status FROM comments c LEFT JOIN players p ON p.id = c.player_id ";

// Fills Comment by position, so the columns of COMMENT_COLUMNS, these indices and the struct's
// fields must keep one order. Swapping two of the same type would still compile and mix up the
// data.
template <class S>
StudioDatabase::Comment ReadComment(const S& row) {
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4),
            row.Int(5),  row.Int(6),  row.Int(7),  row.Int(8)};
}

}  // namespace

// Returns the player's own comments whatever their status, unlike SelfieComments, which hides
// negative ones. The primary key allows at most one per selfie here.
std::vector<StudioDatabase::Comment> StudioDatabase::PlayerComments(const std::string& playerId, int girlId,
                                                                    int languageId) {
    const std::lock_guard lock(_mutex);
    const std::string sql = std::string(COMMENT_COLUMNS) +
                            "WHERE c.player_id = ? AND c.girl_id = ? AND c.language_id = ? ORDER BY c.selfie_id";
    Statement read(_db, sql.c_str());
    read.Bind(1, playerId).Bind(2, girlId).Bind(3, languageId);
    std::vector<Comment> comments;
    while (read.Step()) {
        comments.push_back(ReadComment(read));
    }
    return comments;
}

std::vector<StudioDatabase::Comment> StudioDatabase::SelfieComments(int girlId, int selfieId, int languageId,
                                                                    int quantity, int page) {
    const std::lock_guard lock(_mutex);
    // Times are whole seconds, so rowid settles ties and puts the later write first; without it
    // the order within one second, and so the page borders, would not be fixed.
    const std::string sql = std::string(COMMENT_COLUMNS) +
                            "WHERE c.girl_id = ? AND c.selfie_id = ? AND c.language_id = ? AND c.status >= 0 "
                            "ORDER BY c.updated_at DESC, c.rowid DESC LIMIT ? OFFSET ?";
    Statement read(_db, sql.c_str());
    // Pages count from 0: with quantity 20, page 2 skips 40 rows. The 64-bit type keeps that
    // product from overflowing an int.
    const int64_t limit = quantity > 0 ? quantity : 20;
    read.Bind(1, girlId).Bind(2, selfieId).Bind(3, languageId).Bind(4, limit).Bind(5, limit * (page > 0 ? page : 0));
    std::vector<Comment> comments;
    while (read.Step()) {
        comments.push_back(ReadComment(read));
    }
    return comments;
}

void StudioDatabase::PostComment(const std::string& playerId, int girlId, int selfieId, int languageId,
                                 const std::string& text) {
    const std::lock_guard lock(_mutex);
    // Posting again in the same language replaces the old comment, sets its status back to 0 and
    // gives it a new time, which moves it to the front of SelfieComments.
    Statement write(_db, "INSERT OR REPLACE INTO comments VALUES (?, ?, ?, ?, ?, 0, ?)");
    write.Bind(1, playerId).Bind(2, girlId).Bind(3, selfieId).Bind(4, languageId).Bind(5, text).Bind(6, NowUtc())
        .Run();
}

}  // namespace studio_server
