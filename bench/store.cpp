// Cost of a store flush of one changed key, against the cheapest SQLite commit of one row on the same kind of
// file (WAL, synchronous NORMAL, the store's table, a few hundred keys, statements prepared once), and what
// SQLite's exclusive locking mode, which the store holds its file in, takes off that floor. Then what the store's
// own file layer saves on one log frame, the cost of opening such a store, and of the full and the quick check
// that opening runs on it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "bench/Ratio.hpp"
#include "engine/Log.hpp"
#include "engine/store/JoinedLogVfs.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

void BM_StoreFlushOneChangedKey(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    TempFolder folder;
    auto store = engine::PreferenceStore::Open(folder.Path() + "/preferences.db");
    bench::BareCommit floor;
    if (!store->IsPersistent() || !floor.Ok()) {
        state.SkipWithError("no store file");
        return;
    }
    for (int i = 0; i < bench::FLOOR_KEY_COUNT; ++i) {
        store->SetInt("KEY_" + std::to_string(i), i);
    }
    store->Flush();
    int32_t money = 0;
    double flushes = 0.0;
    for (auto _ : state) {
        bool flushed = false;
        const double seconds = bench::TimeOf([&] {
            store->SetInt("KEY_150", ++money);
            flushed = store->Flush();
        });
        if (!flushed) {
            state.SkipWithError("flush failed");
            break;
        }
        flushes += seconds;
        state.SetIterationTime(seconds);
    }
    const double commits = floor.TimeCommits(state.iterations());
    state.counters["x bare commit"] = commits > 0.0 ? flushes / commits : 0.0;
}
BENCHMARK(BM_StoreFlushOneChangedKey)->Apply(bench::WithMin)->UseManualTime();

void BM_BareSqliteCommitOneRow(benchmark::State& state) {
    bench::BareCommit floor;
    bench::BareCommit exclusive(bench::BareCommit::Locking::Exclusive);
    if (!floor.Ok() || !exclusive.Ok()) {
        state.SkipWithError("no bare file");
        return;
    }
    double normal = 0.0;
    for (auto _ : state) {
        const double seconds = bench::TimeOf([&floor] { floor.Commit(); });
        normal += seconds;
        state.SetIterationTime(seconds);
    }
    const double locked = exclusive.TimeCommits(state.iterations());
    state.counters["exclusive locking x"] = normal > 0.0 ? locked / normal : 0.0;
}
BENCHMARK(BM_BareSqliteCommitOneRow)->Apply(bench::WithMin)->UseManualTime();

// One log frame as SQLite writes it (a 24-byte header, then its 1 KiB page) into a log of a thousand frames
// that starts over, as between checkpoints: arg 0 straight into SQLite's default layer, two writes; arg 1
// through the store's own layer, which sends the two down as one.
void BM_LogFrameWrite(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.Path() + "/frames.db";
    std::ofstream(path).put('\0');  // the default layer gives a log the file mode of its main file
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    sqlite3_vfs* vfs = state.range(0) == 1 ? engine::JoinedLogVfs::Over(below) : below;
    const std::string logPath = path + "-wal";  // SQLite's layers keep the name until the close
    std::vector<uint64_t> block((static_cast<size_t>(vfs->szOsFile) + 7) / 8);
    auto* log = reinterpret_cast<sqlite3_file*>(block.data());
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL;
    if (vfs->xOpen(vfs, logPath.c_str(), log, flags, &flags) != SQLITE_OK) {
        state.SkipWithError("no log file");
        return;
    }
    constexpr int HEADER_BYTES = 24;
    constexpr int PAGE_BYTES = 1024;
    constexpr int64_t FRAMES = 1000;
    const std::vector<char> header(HEADER_BYTES, 'h');
    const std::vector<char> page(PAGE_BYTES, 'p');
    int64_t frame = 0;
    for (auto _ : state) {
        const int64_t offset = 32 + (frame++ % FRAMES) * (HEADER_BYTES + PAGE_BYTES);
        if (log->pMethods->xWrite(log, header.data(), HEADER_BYTES, offset) != SQLITE_OK ||
            log->pMethods->xWrite(log, page.data(), PAGE_BYTES, offset + HEADER_BYTES) != SQLITE_OK) {
            state.SkipWithError("write failed");
            break;
        }
    }
    log->pMethods->xClose(log);
}
BENCHMARK(BM_LogFrameWrite)->Arg(0)->Arg(1)->Apply(bench::WithMin);

// A closed store of FLOOR_KEY_COUNT keys, strings among them as long as a late game's money and heart list.
bool MakeRealisticStore(const std::string& path, benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto store = engine::PreferenceStore::Open(path);
    for (int i = 0; i < bench::FLOOR_KEY_COUNT; ++i) {
        if (i % 3 == 0) {
            store->SetString("KEY_" + std::to_string(i), std::string(60, static_cast<char>('0' + i % 10)));
        } else {
            store->SetInt("KEY_" + std::to_string(i), i);
        }
    }
    if (!store->IsPersistent() || !store->Flush()) {
        state.SkipWithError("no store file");
        return false;
    }
    return true;
}

void BM_StoreOpen(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.Path() + "/preferences.db";
    if (!MakeRealisticStore(path, state)) {
        return;
    }
    for (auto _ : state) {
        auto store = engine::PreferenceStore::Open(path);
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_StoreOpen);

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// The check alone, on an open connection: arg 1 is the full check the store runs, arg 0 the quick one.
void BM_StoreCheck(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.Path() + "/preferences.db";
    if (!MakeRealisticStore(path, state)) {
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
