// Cost of a store flush of one changed key, against the cheapest SQLite commit of one row on the same kind of
// file: WAL, synchronous NORMAL, the store's table, a few hundred keys, statements prepared once. Then the cost
// of opening such a store, and of the full and the quick check that opening runs on it.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Log.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int KEY_COUNT = 300;  // about the size of a player's store late in the game

// A folder of its own under the temporary folder (TMPDIR picks the disk), removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "bench-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    bool Ok() const { return !_path.empty(); }
    std::string PathOf(const char* name) const { return (_path / name).string(); }

private:
    fs::path _path;
};

void BM_StoreFlushOneChangedKey(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BenchFolder folder;
    auto store = engine::PreferenceStore::Open(folder.PathOf("preferences.db"));
    if (!folder.Ok() || !store->IsPersistent()) {
        state.SkipWithError("no store file");
        return;
    }
    for (int i = 0; i < KEY_COUNT; ++i) {
        store->SetInt(fmt::format("KEY_{}", i), i);
    }
    store->Flush();
    int32_t money = 0;
    for (auto _ : state) {
        store->SetInt("KEY_150", ++money);
        if (!store->Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
}
BENCHMARK(BM_StoreFlushOneChangedKey);

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

void BM_BareSqliteCommitOneRow(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* raw = nullptr;
    sqlite3_open(folder.PathOf("bare.db").c_str(), &raw);
    std::unique_ptr<sqlite3, Closer> db(raw);
    const bool ready = folder.Ok() && sqlite3_exec(db.get(),
                                                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                                   "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL,"
                                                   " kind TEXT NOT NULL, value) WITHOUT ROWID",
                                                   nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db.get(), "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, 'int', ?2)", -1,
                       &prepared, nullptr);
    std::unique_ptr<sqlite3_stmt, Finalizer> insert(prepared);
    if (!ready || !insert) {
        state.SkipWithError("no bare file");
        return;
    }
    auto put = [&insert](const std::string& key, int32_t value) {
        sqlite3_bind_text(insert.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert.get(), 2, value);
        const int code = sqlite3_step(insert.get());
        sqlite3_reset(insert.get());
        return code == SQLITE_DONE;
    };
    sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < KEY_COUNT; ++i) {
        put(fmt::format("KEY_{}", i), i);
    }
    sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    const std::string key = "KEY_150";
    int32_t money = 0;
    for (auto _ : state) {
        if (!put(key, ++money)) {  // autocommit: the statement is its own transaction
            state.SkipWithError("insert failed");
            break;
        }
    }
}
BENCHMARK(BM_BareSqliteCommitOneRow);

// A closed store of KEY_COUNT keys, strings among them as long as a late game's money and heart list.
bool MakeRealisticStore(const BenchFolder& folder, const std::string& path, benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto store = engine::PreferenceStore::Open(path);
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (i % 3 == 0) {
            store->SetString(fmt::format("KEY_{}", i), std::string(60, static_cast<char>('0' + i % 10)));
        } else {
            store->SetInt(fmt::format("KEY_{}", i), i);
        }
    }
    if (!folder.Ok() || !store->IsPersistent() || !store->Flush()) {
        state.SkipWithError("no store file");
        return false;
    }
    return true;
}

void BM_StoreOpen(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = folder.PathOf("preferences.db");
    if (!MakeRealisticStore(folder, path, state)) {
        return;
    }
    for (auto _ : state) {
        auto store = engine::PreferenceStore::Open(path);
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_StoreOpen);

// The check alone, on an open connection: arg 1 is the full check the store runs, arg 0 the quick one.
void BM_StoreCheck(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = folder.PathOf("preferences.db");
    if (!MakeRealisticStore(folder, path, state)) {
        return;
    }
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    std::unique_ptr<sqlite3, Closer> db(raw);
    const char* sql = state.range(0) == 1 ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)";
    for (auto _ : state) {
        if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("check failed");
            break;
        }
    }
}
BENCHMARK(BM_StoreCheck)->Arg(0)->Arg(1);

}  // namespace
