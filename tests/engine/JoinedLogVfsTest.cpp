#include "engine/store/JoinedLogVfs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "tests/support/FaultyVfs.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A log file opened straight through the layer, as SQLite opens a store's -wal.
class LayeredLog {
public:
    LayeredLog(sqlite3_vfs* layer, std::string path)
        : _path(std::move(path)), _block((static_cast<size_t>(layer->szOsFile) + 7) / 8) {
        int flags = 0;
        _opened = layer->xOpen(layer, _path.c_str(), File(),
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL, &flags) == SQLITE_OK;
    }
    LayeredLog(const LayeredLog&) = delete;
    LayeredLog& operator=(const LayeredLog&) = delete;
    ~LayeredLog() {
        if (_opened) {
            Close();
        }
    }

    bool Opened() const { return _opened; }
    sqlite3_file* File() { return reinterpret_cast<sqlite3_file*>(_block.data()); }
    const sqlite3_io_methods& Methods() { return *File()->pMethods; }
    int Close() {
        _opened = false;
        return Methods().xClose(File());
    }

private:
    std::string _path;             // SQLite's layers keep the name until the close
    std::vector<uint64_t> _block;  // the layer's file record, aligned as SQLite aligns it
    bool _opened = false;
};

enum class Op { Write, Read, Sync, Size, Truncate, Lock, Control, Close };

struct Step {
    Op op;
    int64_t offset = 0;  // where a write or a read starts, or the size a truncate leaves or a size answers
    int amount = 0;
    bool diskFull = false;  // every write that reaches the layer below fails during this step
    int answer = SQLITE_OK;
    size_t writesBelow = 0;  // writes that reached the layer below once the step returns
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<FaultyVfs::WriteCall> below;
    std::vector<size_t> kept;  // the steps whose bytes the file holds at the end
};

std::string BytesOf(size_t step, int amount) {
    return std::string(static_cast<size_t>(amount), static_cast<char>('a' + step));
}

// What the file holds after the given steps' writes (and any truncate among them), each in its own bytes.
std::string Expected(const std::vector<Step>& steps, const std::vector<size_t>& kept, size_t upTo) {
    std::string bytes;
    for (size_t i = 0; i < upTo; ++i) {
        const Step& step = steps[i];
        if (step.op == Op::Truncate) {
            bytes.resize(std::min(bytes.size(), static_cast<size_t>(step.offset)));
        }
        if (step.op != Op::Write || std::find(kept.begin(), kept.end(), i) == kept.end()) {
            continue;
        }
        const auto end = static_cast<size_t>(step.offset + step.amount);
        bytes.resize(std::max(bytes.size(), end), '\0');
        bytes.replace(static_cast<size_t>(step.offset), static_cast<size_t>(step.amount), BytesOf(i, step.amount));
    }
    return bytes;
}

int RunStep(LayeredLog& log, const std::vector<Step>& steps, size_t index, const std::vector<size_t>& kept) {
    const Step& step = steps[index];
    sqlite3_file* file = log.File();
    const sqlite3_io_methods& methods = log.Methods();
    switch (step.op) {
        case Op::Write: {
            const std::string bytes = BytesOf(index, step.amount);
            return methods.xWrite(file, bytes.data(), step.amount, step.offset);
        }
        case Op::Read: {
            std::string bytes(static_cast<size_t>(step.amount), '\0');
            const int code = methods.xRead(file, bytes.data(), step.amount, step.offset);
            EXPECT_EQ(bytes, Expected(steps, kept, index).substr(static_cast<size_t>(step.offset)));
            return code;
        }
        case Op::Sync:
            return methods.xSync(file, SQLITE_SYNC_NORMAL);
        case Op::Size: {
            sqlite3_int64 size = -1;
            const int code = methods.xFileSize(file, &size);
            EXPECT_EQ(size, step.offset);
            return code;
        }
        case Op::Truncate:
            return methods.xTruncate(file, step.offset);
        case Op::Lock:
            return methods.xLock(file, SQLITE_LOCK_SHARED);
        case Op::Control: {
            int moved = -1;
            return methods.xFileControl(file, SQLITE_FCNTL_HAS_MOVED, &moved);
        }
        case Op::Close:
            return log.Close();
    }
    return SQLITE_MISUSE;
}

// A frame's 24-byte header waits for its page and goes down with it; anything else on the log sends the held
// header down first, and a failure of that write is the answer of the call that made it.
TEST(JoinedLogVfs, AShortWriteWaitsForTheWriteRightBehindItAndEveryOtherCallSendsItFirst) {
    constexpr bool LOG = true;
    const std::vector<Case> cases = {
        {"frames join their pages",
         {{Op::Write, 32, 24},
          {Op::Write, 56, 1024, false, SQLITE_OK, 1},
          {Op::Write, 1080, 24, false, SQLITE_OK, 1},
          {Op::Write, 1104, 1024, false, SQLITE_OK, 2}},
         {{LOG, 32, 1048}, {LOG, 1080, 1048}},
         {0, 1, 2, 3}},
        {"a write elsewhere sends the held one first",
         {{Op::Write, 32, 24}, {Op::Write, 4096, 1024, false, SQLITE_OK, 2}},
         {{LOG, 32, 24}, {LOG, 4096, 1024}},
         {0, 1}},
        {"a page is never held", {{Op::Write, 32, 1024, false, SQLITE_OK, 1}}, {{LOG, 32, 1024}}, {0}},
        {"a read", {{Op::Write, 0, 24}, {Op::Read, 0, 24, false, SQLITE_OK, 1}}, {{LOG, 0, 24}}, {0}},
        {"a sync", {{Op::Write, 0, 32}, {Op::Sync, 0, 0, false, SQLITE_OK, 1}}, {{LOG, 0, 32}}, {0}},
        {"a size", {{Op::Write, 100, 24}, {Op::Size, 124, 0, false, SQLITE_OK, 1}}, {{LOG, 100, 24}}, {0}},
        {"a truncate", {{Op::Write, 0, 24}, {Op::Truncate, 10, 0, false, SQLITE_OK, 1}}, {{LOG, 0, 24}}, {0}},
        {"a lock", {{Op::Write, 0, 24}, {Op::Lock, 0, 0, false, SQLITE_OK, 1}}, {{LOG, 0, 24}}, {0}},
        {"a file control", {{Op::Write, 0, 24}, {Op::Control, 0, 0, false, SQLITE_OK, 1}}, {{LOG, 0, 24}}, {0}},
        {"a close", {{Op::Write, 0, 24}, {Op::Close, 0, 0, false, SQLITE_OK, 1}}, {{LOG, 0, 24}}, {0}},
        {"the joined write fails",
         {{Op::Write, 0, 24}, {Op::Write, 24, 1024, true, SQLITE_FULL, 1}, {Op::Sync, 0, 0, false, SQLITE_OK, 1}},
         {{LOG, 0, 1048}},
         {}},
        {"the held write fails at a sync",
         {{Op::Write, 0, 24}, {Op::Sync, 0, 0, true, SQLITE_FULL, 1}, {Op::Sync, 0, 0, false, SQLITE_OK, 1}},
         {{LOG, 0, 24}},
         {}},
        {"the held write fails at a write elsewhere",
         {{Op::Write, 0, 24}, {Op::Write, 4096, 1024, true, SQLITE_FULL, 1}, {Op::Close, 0, 0, false, SQLITE_OK, 1}},
         {{LOG, 0, 24}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.Path() + "/rules.db";
        std::ofstream(path).put('\0');  // the layer below gives a log the file mode of its main file
        FaultyVfs faulty("rules.db");
        sqlite3_vfs* layer = engine::JoinedLogVfs::Over(sqlite3_vfs_find(nullptr));
        ASSERT_NE(layer, nullptr);
        LayeredLog log(layer, path + "-wal");
        ASSERT_TRUE(log.Opened());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            faulty.Set({.writeError = c.steps[i].diskFull ? SQLITE_FULL : 0});
            EXPECT_EQ(RunStep(log, c.steps, i, c.kept), c.steps[i].answer);
            EXPECT_EQ(faulty.Writes().size(), c.steps[i].writesBelow);
        }
        faulty.Set({});
        if (log.Opened()) {
            EXPECT_EQ(log.Close(), SQLITE_OK);
        }
        EXPECT_EQ(faulty.Writes(), c.below);
        EXPECT_EQ(ReadBytes(path + "-wal"), Expected(c.steps, c.kept, c.steps.size()));
    }
}

}  // namespace
