#include "engine/store/PreferenceStore.hpp"

#include <atomic>
#include <bit>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/store/JoinedLogVfs.hpp"

namespace engine {
namespace {

constexpr std::string_view KIND_INT = "int";
constexpr std::string_view KIND_FLOAT = "float";
constexpr std::string_view KIND_STRING = "string";

// The value column has no declared type, so SQLite keeps each value exactly as bound (no affinity).
constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
    "WITHOUT ROWID";


// Layouts are numbered across the process, so a key found in one store never reads an entry of another, nor
// of an earlier store that lived at the same address.
std::atomic<uint64_t> lastLayout{0};

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct SqliteError {
    int code = SQLITE_OK;  // primary result code, tells a busy file from a broken one
    std::string text;
};

SqliteError ErrorOf(sqlite3* db, int code) {
    return SqliteError{code & 0xff, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "integer";
        case SQLITE_FLOAT:
            return "real";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "blob";
        default:
            return "null";
    }
}

constexpr int BUSY_TIMEOUT_MS = 250;  // long enough for another reader's moment, short enough for a frame

// Only SQLite's own word that the file is damaged or is no database moves it aside. A full disk, a read-only
// file, no free handle, a busy lock, a dangling link: the file is probably fine and must stay where it is.
bool IsDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                           : std::string_view{};
}

using StoredValue = std::variant<int32_t, float, std::string>;  // the store's value, seen from these helpers

bool SameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* f = std::get_if<float>(&a)) {
        // bitwise, so that -0 replaces 0 and a NaN is not written again and again
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

std::string_view KindOf(const StoredValue& value) {
    if (std::holds_alternative<int32_t>(value)) {
        return KIND_INT;
    }
    return std::holds_alternative<float>(value) ? KIND_FLOAT : KIND_STRING;
}

// The text is bound without a copy: it must outlive the statement's next step.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        // SQLite would turn a NaN into NULL anyway; every other float is exact as a double
        return std::isnan(*f) ? sqlite3_bind_null(statement, index) : sqlite3_bind_double(statement, index, *f);
    }
    return BindText(statement, index, std::get<std::string>(value));
}

std::string TimestampSuffix() {
    const std::time_t now = std::time(nullptr);  // wall clock on purpose: the name tells a person when it broke
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool PathExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// A name no earlier move used, so that two breaks within one second keep both files.
std::string FreeAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + TimestampSuffix();
    std::string name = base;
    for (int n = 2; PathExists(name) || PathExists(name + "-wal"); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// Moves the file with its journal side files: a fresh store at the path must never replay the broken one's log.
// `movedTo` stays empty when there was no main file to move.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& failure) {
    const std::string target = FreeAsideName(path);
    for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
        if (!PathExists(path + suffix)) {
            continue;
        }
        std::error_code error;
        std::filesystem::rename(path + suffix, target + suffix, error);
        if (error) {
            failure = path + suffix + ": " + error.message();
            return false;
        }
        if (suffix.empty()) {
            movedTo = target;
        }
    }
    return true;
}

void MoveAsideUnreadable(const std::string& path, const std::string& why) {
    std::string movedTo;
    std::string failure;
    if (!MoveAside(path, movedTo, failure)) {
        Log::Error("PreferenceStore: '{}' is unreadable ({}) and cannot be moved aside ({})", path, why, failure);
    } else if (!movedTo.empty()) {
        Log::Error("PreferenceStore: '{}' is unreadable ({}); moved it aside to '{}', starting a fresh store", path,
                   why, movedTo);
    }
}

}  // namespace

// The SQLite connection of a store and the statements its flushes reuse.
class PreferenceFile {
public:
    // Opens, checks and loads every row into `values`; on failure `error` says why and nothing stays open.
    static std::unique_ptr<PreferenceFile> Open(const std::string& path, PreferenceStore::Values& values,
                                                SqliteError& error);
    static void KeepInMemory(const std::string& path, const SqliteError& failure, PreferenceStore::Values& values);
    bool Write(const PreferenceStore::Values& values, const PreferenceStore::KeySet& dirtyKeys, bool deleteAllFirst,
               SqliteError& error);

private:
    // Loads what a file that cannot be written still holds, so a session in memory starts from it.
    static bool ReadOnly(const std::string& path, PreferenceStore::Values& values, SqliteError& error);
    bool Execute(const char* sql, SqliteError& error);
    bool Configure(const std::string& path, SqliteError& error);
    bool IsEmpty();
    bool Check(SqliteError& error);
    bool CheckTable(SqliteError& error);
    bool Prepare(const char* sql, Statement& statement, SqliteError& error);
    bool PrepareAll(SqliteError& error);
    bool Load(const std::string& path, PreferenceStore::Values& values, SqliteError& error);
    static std::optional<PreferenceStore::Value> ReadValue(sqlite3_stmt* select, int type);
    bool Step(sqlite3_stmt* statement, SqliteError& error);
    bool Upsert(const std::string& key, const PreferenceStore::Value& value, SqliteError& error);
    bool Delete(const std::string& key, SqliteError& error);

    Connection _connection;  // declared first, so it closes after every statement is finalized
    Statement _begin;
    Statement _commit;
    Statement _rollback;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
};

std::unique_ptr<PreferenceFile> PreferenceFile::Open(const std::string& path, PreferenceStore::Values& values,
                                                     SqliteError& error) {
    auto file = std::make_unique<PreferenceFile>();
    sqlite3* db = nullptr;
    // over whatever layer is SQLite's default now: a frame's header and page reach the log in one write
    const sqlite3_vfs* layer = JoinedLogVfs::Over(sqlite3_vfs_find(nullptr));
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                     layer != nullptr ? layer->zName : nullptr);
    file->_connection.reset(db);  // SQLite hands back a handle to close even when the open fails
    if (code != SQLITE_OK) {
        error = ErrorOf(db, code);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = SqliteError{SQLITE_READONLY, "the file is read-only"};
        return nullptr;
    }
    // Held from the first read to the close: a commit takes no file locks and the log's index stays in memory
    // (set before the log is first opened), about half of a flush's cost. Nobody else opens a player's store.
    if (!file->Execute("PRAGMA locking_mode=EXCLUSIVE", error) || !file->Configure(path, error) ||
        !file->Check(error) || !file->Execute(CREATE_TABLE_SQL, error) ||
        !file->Execute("PRAGMA synchronous=NORMAL", error) || !file->CheckTable(error) || !file->PrepareAll(error) || !file->Load(path, values, error)) {
        values.clear();
        return nullptr;
    }
    return file;
}

bool PreferenceFile::ReadOnly(const std::string& path, PreferenceStore::Values& values, SqliteError& error) {
    PreferenceFile file;
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    file._connection.reset(db);
    if (code != SQLITE_OK) {
        error = ErrorOf(db, code);
        return false;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if (!file.Check(error) || !file.CheckTable(error) || !file.Load(path, values, error)) {
        values.clear();
        return false;
    }
    return true;
}

bool PreferenceFile::Write(const PreferenceStore::Values& values, const PreferenceStore::KeySet& dirtyKeys,
                           bool deleteAllFirst, SqliteError& error) {
    // A lone change is its own transaction: SQLite commits one statement atomically, without two more steps.
    const bool alone = !deleteAllFirst && dirtyKeys.size() == 1;
    bool ok = alone || Step(_begin.get(), error);
    if (ok && deleteAllFirst) {
        ok = Step(_deleteAll.get(), error);
    }
    for (auto key = dirtyKeys.begin(); ok && key != dirtyKeys.end(); ++key) {
        const auto found = values.find(*key);
        ok = found != values.end() ? Upsert(found->first, found->second, error) : Delete(*key, error);
    }
    ok = ok && (alone || Step(_commit.get(), error));
    if (!ok && sqlite3_get_autocommit(_connection.get()) == 0) {
        SqliteError ignored;  // the first error is the one worth reporting
        Step(_rollback.get(), ignored);
    }
    return ok;
}

bool PreferenceFile::Execute(const char* sql, SqliteError& error) {
    const int code = sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    return true;
}

// WAL with synchronous NORMAL (set once the table is there): a commit is a write into the log without a disk
// sync, which survives a killed process (not a power cut), and a crash mid-commit leaves the previous state.
// A file made just now holds nothing to lose: it turns to WAL and gets its table without waiting for the disk
// (six syncs, most of a first start's store), as a power cut then costs only what the next start makes again.
// It gets pages of 1 KiB, as a commit writes whole pages into the log and the store's rows are small: a flush
// then costs about two thirds of one on SQLite's default 4 KiB. A file from an earlier run keeps its pages.
bool PreferenceFile::Configure(const std::string& path, SqliteError& error) {
    if (IsEmpty() && (!Execute("PRAGMA synchronous=OFF", error) || !Execute("PRAGMA page_size=1024", error))) {
        return false;
    }
    Statement journalMode;
    if (!Prepare("PRAGMA journal_mode=WAL", journalMode, error)) {
        return false;
    }
    const int code = sqlite3_step(journalMode.get());
    if (code != SQLITE_ROW) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    const std::string_view mode = ColumnText(journalMode.get(), 0);
    if (mode != "wal") {
        Log::Warning("PreferenceStore: '{}' runs in journal mode '{}', not WAL; flushes stay atomic but are slower",
                     path, mode);
    }
    return true;
}

bool PreferenceFile::IsEmpty() {
    Statement pages;
    SqliteError ignored;  // a file that cannot say is treated as one with something in it
    return Prepare("PRAGMA page_count", pages, ignored) && sqlite3_step(pages.get()) == SQLITE_ROW &&
           sqlite3_column_int64(pages.get(), 0) == 0;
}

// A damaged page found now moves the file aside at start, instead of failing every flush of the session. The
// full check, unlike the quick one, sees keys out of order and twice over; on a store this small it is cheap.
bool PreferenceFile::Check(SqliteError& error) {
    Statement check;
    if (!Prepare("PRAGMA integrity_check(1)", check, error)) {
        return false;
    }
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    const std::string_view verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") {
        error = SqliteError{SQLITE_CORRUPT, "integrity check: " + std::string(verdict)};
        return false;
    }
    return true;
}

// A table made by hand or by another build without the key as its primary key would gain a row at every flush.
bool PreferenceFile::CheckTable(SqliteError& error) {
    Statement columns;
    if (!Prepare("SELECT name, pk FROM pragma_table_info('preferences')", columns, error)) {
        return false;
    }
    bool keyIsPrimary = false;
    int primaryColumns = 0;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        if (sqlite3_column_int(columns.get(), 1) != 0) {
            ++primaryColumns;
            keyIsPrimary = keyIsPrimary || ColumnText(columns.get(), 0) == "key";
        }
    }
    if (code != SQLITE_DONE) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    if (!keyIsPrimary || primaryColumns != 1) {
        error = SqliteError{SQLITE_CORRUPT, "table 'preferences' does not have 'key' as its primary key"};
        return false;
    }
    return true;
}

bool PreferenceFile::Prepare(const char* sql, Statement& statement, SqliteError& error) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement.reset(prepared);
    if (code != SQLITE_OK) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    return true;
}

bool PreferenceFile::PrepareAll(SqliteError& error) {
    // BEGIN IMMEDIATE takes the write lock at once: a busy file fails the flush before any row is written.
    return Prepare("BEGIN IMMEDIATE", _begin, error) && Prepare("COMMIT", _commit, error) &&
           Prepare("ROLLBACK", _rollback, error) &&
           Prepare("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)", _upsert, error) &&
           Prepare("DELETE FROM preferences WHERE key = ?1", _delete, error) &&
           Prepare("DELETE FROM preferences", _deleteAll, error);
}

bool PreferenceFile::Load(const std::string& path, PreferenceStore::Values& values, SqliteError& error) {
    Statement select;
    if (!Prepare("SELECT key, kind, value FROM preferences", select, error)) {
        return false;
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        // a missing or repeated key would load as whichever row comes last: the file is damaged
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            error = SqliteError{SQLITE_CORRUPT, "a row has no text key"};
            return false;
        }
        if (values.find(ColumnText(select.get(), 0)) != values.end()) {
            error = SqliteError{SQLITE_CORRUPT,
                                fmt::format("key {} appears twice", LogExcerpt(ColumnText(select.get(), 0)))};
            return false;
        }
        const int type = sqlite3_column_type(select.get(), 2);  // read before any conversion of the column
        std::optional<PreferenceStore::Value> value = ReadValue(select.get(), type);
        if (!value) {
            Log::Warning(
                "PreferenceStore: key {} in '{}' holds kind {} with a value of type {} that this build "
                "cannot read; skipping it",
                LogExcerpt(ColumnText(select.get(), 0)), path, LogExcerpt(ColumnText(select.get(), 1)), TypeName(type));
            continue;
        }
        values.insert_or_assign(std::string(ColumnText(select.get(), 0)), std::move(*value));
    }
    if (code != SQLITE_DONE) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    return true;
}

// A row becomes a value only when its kind and its stored type agree; anything else was edited by hand or written
// by a broken build, and is skipped.
std::optional<PreferenceStore::Value> PreferenceFile::ReadValue(sqlite3_stmt* select, int type) {
    const std::string_view kind = ColumnText(select, 1);
    if (kind == KIND_INT && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select, 2);
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
            return PreferenceStore::Value{static_cast<int32_t>(value)};
        }
    } else if (kind == KIND_FLOAT && type == SQLITE_NULL) {
        return PreferenceStore::Value{std::numeric_limits<float>::quiet_NaN()};  // SQLite keeps a NaN as NULL
    } else if (kind == KIND_FLOAT && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double value = sqlite3_column_double(select, 2);
        if (!std::isfinite(value) || std::fabs(value) <= FLT_MAX) {
            return PreferenceStore::Value{static_cast<float>(value)};
        }
    } else if (kind == KIND_STRING && type == SQLITE_TEXT) {
        return PreferenceStore::Value{std::string(ColumnText(select, 2))};
    }
    return std::nullopt;
}

bool PreferenceFile::Step(sqlite3_stmt* statement, SqliteError& error) {
    const int code = sqlite3_step(statement);
    const bool ok = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!ok) {
        error = ErrorOf(_connection.get(), code);  // read before the reset below
    }
    sqlite3_reset(statement);
    return ok;
}

// A failed bind leaves the previous binding in place, so it must stop the write rather than store that one.
bool PreferenceFile::Upsert(const std::string& key, const PreferenceStore::Value& value, SqliteError& error) {
    sqlite3_stmt* upsert = _upsert.get();
    int code = BindText(upsert, 1, key);
    if (code == SQLITE_OK) {
        code = BindText(upsert, 2, KindOf(value));
    }
    if (code == SQLITE_OK) {
        code = BindValue(upsert, 3, value);
    }
    if (code != SQLITE_OK) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    return Step(upsert, error);
}

bool PreferenceFile::Delete(const std::string& key, SqliteError& error) {
    const int code = BindText(_delete.get(), 1, key);
    if (code != SQLITE_OK) {
        error = ErrorOf(_connection.get(), code);
        return false;
    }
    return Step(_delete.get(), error);
}

// The file stays untouched for the next start; whatever can still be read from it carries this session.
void PreferenceFile::KeepInMemory(const std::string& path, const SqliteError& failure,
                                  PreferenceStore::Values& values) {
    SqliteError readFailure;
    const bool read = PathExists(path) && ReadOnly(path, values, readFailure);
    Log::Error(
        "PreferenceStore: cannot open '{}' for writing ({}); keeping preferences in memory only for this session, "
        "started from {}; the file is left as it is and tried again at the next start",
        path, failure.text, read ? fmt::format("the {} keys it holds", values.size()) : std::string("no keys"));
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath) {
    Values values;
    SqliteError error;
    std::unique_ptr<PreferenceFile> file = PreferenceFile::Open(filePath, values, error);
    if (!file && IsDamage(error.code)) {
        MoveAsideUnreadable(filePath, error.text);
        file = PreferenceFile::Open(filePath, values, error);
    }
    if (file) {
        Log::Info("PreferenceStore: opened '{}' with {} keys", filePath, values.size());
    } else {
        PreferenceFile::KeepInMemory(filePath, error, values);
    }
    return std::make_unique<PreferenceStore>(OpenKey{}, filePath, std::move(file), std::move(values));
}

PreferenceStore* PreferenceStore::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetStore() : nullptr;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->SetStore(store);
    }
}

PreferenceStore::PreferenceStore(OpenKey, std::string filePath, std::unique_ptr<PreferenceFile> file, Values values)
    : _filePath(std::move(filePath)), _file(std::move(file)), _values(std::move(values)), _layout(++lastLayout) {
    _index.reserve(_values.size());
    for (auto it = _values.begin(); it != _values.end(); ++it) {
        _index.emplace(it->first, it);
    }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = _index.find(key);
    return found != _index.end() ? &found->second->second : nullptr;
}

const PreferenceStore::Value* PreferenceStore::Find(const StoreKey& key) const {
    if (key._layout != _layout) {
        key._value = Find(key._name);
        key._layout = _layout;
    }
    return key._value;
}

void PreferenceStore::ChangeLayout() {
    _layout = ++lastLayout;
}

PreferenceStore::~PreferenceStore() {
    if (Current() == this) {
        SetCurrent(nullptr);
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool PreferenceStore::HasKey(const StoreKey& key) const {
    return Find(key) != nullptr;
}

std::optional<PreferenceStore::Kind> PreferenceStore::GetKind(std::string_view key) const {
    const Value* found = Find(key);
    if (found == nullptr) {
        return std::nullopt;
    }
    if (std::holds_alternative<int32_t>(*found)) {
        return Kind::Int;
    }
    return std::holds_alternative<float>(*found) ? Kind::Float : Kind::String;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* found = Find(key);
    const int32_t* value = found != nullptr ? std::get_if<int32_t>(found) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

int32_t PreferenceStore::GetInt(const StoreKey& key, int32_t defaultValue) const {
    const Value* found = Find(key);
    const int32_t* value = found != nullptr ? std::get_if<int32_t>(found) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Set(key, Value{value});
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* found = Find(key);
    const float* value = found != nullptr ? std::get_if<float>(found) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, Value{value});
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* found = Find(key);
    const std::string* value = found != nullptr ? std::get_if<std::string>(found) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HoldsString(std::string_view key, std::string_view text) const {
    const Value* found = Find(key);
    const std::string* value = found != nullptr ? std::get_if<std::string>(found) : nullptr;
    return value != nullptr && *value == text;
}

bool PreferenceStore::HoldsString(const StoreKey& key, std::string_view text) const {
    const Value* found = Find(key);
    const std::string* value = found != nullptr ? std::get_if<std::string>(found) : nullptr;
    return value != nullptr && *value == text;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value{std::string(value)});
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _index.find(key);
    if (found == _index.end()) {
        return;
    }
    const Values::iterator entry = found->second;
    _index.erase(found);
    _values.erase(entry);
    ChangeLayout();
    MarkDirty(key);
}

// Always empties the file too, rows this build skipped at load included.
void PreferenceStore::DeleteAll() {
    _index.clear();
    _values.clear();
    ChangeLayout();
    _dirtyKeys.clear();
    _deleteAllPending = true;
}

bool PreferenceStore::Flush() {
    if (!HasUnflushedChanges()) {
        return true;
    }
    if (!_file) {
        return false;
    }
    SqliteError error;
    if (!_file->Write(_values, _dirtyKeys, _deleteAllPending, error)) {
        Log::Warning("PreferenceStore: flush of {} changed keys{} to '{}' failed ({}); they stay pending",
                     _dirtyKeys.size(), _deleteAllPending ? " and a delete-all" : "", _filePath, error.text);
        return false;
    }
    _dirtyKeys.clear();
    _deleteAllPending = false;
    return true;
}

bool PreferenceStore::HasUnflushedChanges() const {
    return _deleteAllPending || !_dirtyKeys.empty();
}

bool PreferenceStore::IsPersistent() const {
    return _file != nullptr;
}

// A write of the value already held changes nothing, so it leaves nothing to flush.
void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = _index.find(key);
    if (found != _index.end()) {
        Value& held = found->second->second;
        if (SameValue(held, value)) {
            return;
        }
        held = std::move(value);
    } else {
        const Values::iterator entry = _values.emplace(std::string(key), std::move(value)).first;
        _index.emplace(entry->first, entry);
        ChangeLayout();
    }
    MarkDirty(key);
}

void PreferenceStore::MarkDirty(std::string_view key) {
    if (_dirtyKeys.find(key) == _dirtyKeys.end()) {
        _dirtyKeys.emplace(key);
    }
}

}  // namespace engine
