#pragma once

// What the ratio benchmarks share: the store's floor (the cheapest one-row SQLite commit on the same kind of
// file), a steady stopwatch, and the min statistic next to the median of repeated runs.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.hpp"

namespace bench {

constexpr double FRAME_60_FPS_SECONDS = 1.0 / 60.0;
constexpr int FLOOR_KEY_COUNT = 300;  // about the size of a player's store late in the game

// One row upserted in autocommit on a WAL file with synchronous NORMAL, the store's table and a few hundred
// keys, the statement prepared once: no store can commit a changed value for less. Exclusive locking keeps
// the file locked between commits, which spares the lock calls of each one but shuts out every other reader.
class BareCommit {
public:
    enum class Locking { Normal, Exclusive };

    explicit BareCommit(Locking locking = Locking::Normal) {
        sqlite3* raw = nullptr;
        sqlite3_open((_folder.Path() + "/bare.db").c_str(), &raw);
        _db.reset(raw);
        if (locking == Locking::Exclusive) {
            sqlite3_exec(_db.get(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        const bool ready = sqlite3_exec(_db.get(),
                                        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL,"
                                        " kind TEXT NOT NULL, value) WITHOUT ROWID",
                                        nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(_db.get(), "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, 'int', ?2)",
                           -1, &prepared, nullptr);
        _insert.reset(prepared);
        _ok = ready && _insert != nullptr;
        sqlite3_exec(_db.get(), "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; _ok && i < FLOOR_KEY_COUNT; ++i) {
            _ok = Put("KEY_" + std::to_string(i), i);
        }
        sqlite3_exec(_db.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

    bool Ok() const { return _ok; }
    bool Commit() { return Put(_key, ++_value); }  // autocommit: the statement is its own transaction

    // Processor seconds that `count` commits take, one after another.
    double TimeCommits(int64_t count);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    bool Put(const std::string& key, int32_t value) {
        sqlite3_bind_text(_insert.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(_insert.get(), 2, value);
        const int code = sqlite3_step(_insert.get());
        sqlite3_reset(_insert.get());
        return code == SQLITE_DONE;
    }

    TempFolder _folder;
    std::unique_ptr<sqlite3, Closer> _db;
    std::unique_ptr<sqlite3_stmt, Finalizer> _insert;
    std::string _key = "KEY_150";
    int32_t _value = 0;
    bool _ok = false;
};

// Seconds of this thread's processor time (user and kernel), so other work on a shared machine does not
// blur a ratio; a commit's system calls count, as nothing here waits for the disk.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <class Work>
double TimeOf(Work&& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

// Seconds on the steady clock, for work done by other processes.
template <class Work>
double WallTimeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double BareCommit::TimeCommits(int64_t count) {
    return TimeOf([this, count] {
        for (int64_t i = 0; i < count; ++i) {
            Commit();
        }
    });
}

// Repeated runs report their min beside the median: the min is the cost with the least interference.
inline void WithMin(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}

}  // namespace bench
