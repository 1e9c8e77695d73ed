// Cost of a store flush of one changed key, against the cheapest SQLite commit of one row on the same kind of
// file (WAL, synchronous NORMAL, the store's table, a few hundred keys, statements prepared once), and what
// SQLite's exclusive locking mode, which the store holds its file in, takes off that floor. Then the cost of opening such a store, and of the
// full and the quick check that opening runs on it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "bench/Ratio.hpp"
#include "engine/Log.hpp"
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
