/*
 * Exercises the preference store on real SQLite files in a temporary folder made for each test and
 * removed after it. The usual path is to write, flush, close, reopen and read back, because a
 * reopened store knows only what reached the file. Trouble comes from faults injected through
 * FaultyVfs, from child processes killed with SIGKILL, and from bytes or rows changed behind the
 * store's back. The log is captured so that tests can check the message that goes with an outcome.
 * A store must be closed before its file is opened again, since it holds the lock while open.
 */
#include "engine/store/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "tests/support/FaultyVfs.hpp"

namespace {

using engine::Log;
using engine::PreferenceStore;
namespace fs = std::filesystem;

// Reads the file as it is on disk, past SQLite. A file that cannot be opened gives an empty
// string, so callers that need content check for it.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the store's file through a second connection, as a hand edit or another process would.
class RawConnection {
public:
    // SQLite does not read the file on opening, so a lock held by the store shows only when
    // Execute runs its first statement.
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &_db); }
    // A copy would close the same handle a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { sqlite3_close(_db); }
    // No busy timeout is set, so a locked file makes this return false at once instead of waiting.
    bool Execute(const std::string& sql) {
        return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* _db = nullptr;
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, hence the writable string, which afterwards holds
        // the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "prefstore-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        Log::SetStderrEnabled(false);
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetStderrEnabled(true);
        std::error_code ignored;
        // The overload with an error code keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(_folder, ignored);
    }

    std::string PathOf(const std::string& name) const { return (_folder / name).string(); }

    // Finds the databases that were set aside for the given file. A -wal or -shm companion moved
    // along with one is passed over, so one damaged store counts once: "a.db.corrupt-1" is listed,
    // "a.db.corrupt-1-wal" is not.
    std::vector<fs::path> MovedAside(const std::string& name) const {
        std::vector<fs::path> moved;
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
            const std::string file = entry.path().filename().string();
            if (file.starts_with(name + ".corrupt-") && !file.ends_with("-wal") && !file.ends_with("-shm")) {
                moved.push_back(entry.path());
            }
        }
        return moved;
    }

    fs::path _folder;
};

// A forked child never returns into the test runner: it ends here, by the kill, or through _exit.
[[noreturn]] void WaitForKill() {
    // pause returns after a handled signal, so it has to be called again.
    for (;;) {
        pause();
    }
}

// The open store holds the file's lock until it closes, as a running game does: a reopen closes it first.
void Reopen(std::unique_ptr<PreferenceStore>& store, const std::string& path) {
    // Without this line the assignment below would run Open first and destroy the old store after
    // it, and the new one would meet the old one's lock.
    store.reset();
    store = PreferenceStore::Open(path);
}

// Kills the child and collects it, so that no process outlives the test. The status must name
// SIGKILL: a child that left through _exit(1) had a failure of its own. A failing ASSERT returns
// only from this helper, and the caller runs on.
void KillAndReap(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(PreferenceStoreTest, KindsAreKeptApartPerKey) {
    const std::string path = PathOf("kinds.db");
    auto store = PreferenceStore::Open(path);
    store->SetInt("I", 7);
    store->SetFloat("F", 2.5f);
    store->SetString("S", "text");
    struct Read {
        const char* key;
        int32_t asInt;
        float asFloat;
        const char* asString;
    };
    // A getter of another kind must return the default passed in, here -1, -1.0 or "def", and not
    // a converted value: "I" holds 7 yet reads as -1.0 through GetFloat.
    const std::vector<Read> reads = {{"I", 7, -1.0f, "def"}, {"F", -1, 2.5f, "def"}, {"S", -1, -1.0f, "text"}};
    // The first pass reads what the setters left in memory, the second what the reopened store
    // loaded from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        for (const Read& r : reads) {
            SCOPED_TRACE(r.key);
            EXPECT_TRUE(store->HasKey(r.key));
            EXPECT_EQ(store->GetInt(r.key, -1), r.asInt);
            EXPECT_EQ(store->GetFloat(r.key, -1.0f), r.asFloat);
            EXPECT_EQ(store->GetString(r.key, "def"), r.asString);
        }
        ASSERT_TRUE(store->Flush());
        Reopen(store, path);
    }

    // Writing another kind under a key replaces the old value: afterwards "I" has no int and "S"
    // has no string.
    store->SetString("I", "now text");
    store->SetInt("S", 3);
    ASSERT_TRUE(store->Flush());
    Reopen(store, path);
    EXPECT_EQ(store->GetInt("I", -1), -1);
    EXPECT_EQ(store->GetString("I", ""), "now text");
    EXPECT_EQ(store->GetString("S", "def"), "def");
    EXPECT_EQ(store->GetInt("S", -1), 3);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetInt("absent", 42), 42);
}

TEST_F(PreferenceStoreTest, ExtremeValuesSurviveReopenExactly) {
    const std::string path = PathOf("extremes.db");
    const std::vector<int32_t> ints = {0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    const std::vector<float> floats = {-0.0f, std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                                       0.1f};
    // The explicit length of 10 keeps the text after the embedded zero, which a plain C string
    // would drop.
    const std::vector<std::string> strings = {"", std::string("nul\0inside", 10), "caf\xc3\xa9 \xe2\x9d\xa4",
                                              std::string(100000, 'x'), "'); DROP TABLE preferences; --"};
    {
        auto store = PreferenceStore::Open(path);
        for (size_t i = 0; i < ints.size(); ++i) {
            store->SetInt(fmt::format("I{}", i), ints[i]);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            store->SetFloat(fmt::format("F{}", i), floats[i]);
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            store->SetString(fmt::format("S{}", i), strings[i]);
        }
        // NaN stays out of the list above because SQLite stores a bound NaN as NULL, and because
        // its check needs isnan rather than a comparison of values.
        store->SetFloat("NAN", std::numeric_limits<float>::quiet_NaN());
        store->SetString(std::string("key\0with nul", 12), "k");
        ASSERT_TRUE(store->Flush());
    }
    auto store = PreferenceStore::Open(path);
    for (size_t i = 0; i < ints.size(); ++i) {
        // The defaults used in these loops, 1, 1.0 and "def", are not among the stored values, so
        // a lost key cannot pass for a kept one.
        EXPECT_EQ(store->GetInt(fmt::format("I{}", i), 1), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        // Bits are compared because -0.0 equals 0.0 as a float, and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(fmt::format("F{}", i), 1.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store->GetString(fmt::format("S{}", i), "def"), strings[i]);
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("NAN", 1.0f)));
    EXPECT_EQ(store->GetString(std::string("key\0with nul", 12), ""), "k");
    // The stored key is 12 bytes long with a zero after "key"; finding "key" here would mean it
    // had been cut at that zero.
    EXPECT_FALSE(store->HasKey("key"));
}

TEST_F(PreferenceStoreTest, DeletesAndDeleteAllReachTheFile) {
    const std::string path = PathOf("delete.db");
    auto store = PreferenceStore::Open(path);
    store->SetInt("A", 1);
    store->SetInt("B", 2);
    store->SetString("C", "3");
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("B");
    // Deleting a key that does not exist is allowed and must not make the flush fail.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("B"));
    ASSERT_TRUE(store->Flush());
    Reopen(store, path);
    EXPECT_EQ(store->GetInt("A", 0), 1);
    EXPECT_FALSE(store->HasKey("B"));
    EXPECT_EQ(store->GetString("C", ""), "3");

    // a delete-all followed by writes in the same flush: only the later writes remain
    store->SetInt("B", 20);
    store->DeleteAll();
    store->SetInt("D", 4);
    EXPECT_FALSE(store->HasKey("A"));
    ASSERT_TRUE(store->Flush());
    Reopen(store, path);
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_FALSE(store->HasKey("B"));
    EXPECT_FALSE(store->HasKey("C"));
    EXPECT_EQ(store->GetInt("D", 0), 4);

    store->DeleteAll();
    ASSERT_TRUE(store->Flush());
    Reopen(store, path);
    EXPECT_FALSE(store->HasKey("D"));
}

TEST_F(PreferenceStoreTest, FlushWithNothingToDoLeavesTheFilesUntouched) {
    const std::string path = PathOf("idle.db");
    auto store = PreferenceStore::Open(path);
    EXPECT_FALSE(store->HasUnflushedChanges());
    store->SetInt("A", 1);
    store->SetFloat("F", 0.0f);
    EXPECT_TRUE(store->HasUnflushedChanges());
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasUnflushedChanges());
    const std::string database = ReadBytes(path);
    // In write-ahead mode a commit goes to the -wal file first, so both files have to be compared
    // to show that nothing was written.
    const std::string log = ReadBytes(path + "-wal");
    ASSERT_FALSE(log.empty());

    store->SetInt("A", 1);  // the value it already holds
    store->DeleteKey("absent");
    EXPECT_FALSE(store->HasUnflushedChanges());
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(ReadBytes(path), database);
    EXPECT_EQ(ReadBytes(path + "-wal"), log);

    // With == the store would take -0.0 for the 0.0 it already holds and drop the change; it has
    // to be seen as a new value and reach the log.
    store->SetFloat("F", -0.0f);  // equal to 0 yet another value
    EXPECT_TRUE(store->HasUnflushedChanges());
    ASSERT_TRUE(store->Flush());
    EXPECT_NE(ReadBytes(path + "-wal"), log);
}

TEST_F(PreferenceStoreTest, FailedFlushKeepsChangesForTheNextOne) {
    const std::string path = PathOf("full.db");
    // Set up before the store opens, under the same file name, so that the store's file calls pass
    // through it.
    FaultyVfs vfs("full.db");
    auto store = PreferenceStore::Open(path);
    store->SetInt("A", 1);
    ASSERT_TRUE(store->Flush());
    // Set only after a good flush, so the file already holds A = 1 when the next flush fails.
    vfs.Set({.writeError = SQLITE_FULL});  // the disk fills up

    store->SetInt("A", 2);
    // The pending changes mix a write, a delete-all and a later write. The retried flush must give
    // the same result as one that worked first time: A gone and B = 3.
    store->DeleteAll();
    store->SetInt("B", 3);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasUnflushedChanges());
    EXPECT_TRUE(Log::CapturedContains("stay pending"));

    vfs.Set({});
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasUnflushedChanges());
    Reopen(store, path);
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_EQ(store->GetInt("B", 0), 3);
}

TEST_F(PreferenceStoreTest, FlushedWriteSurvivesKilledProcessUnflushedIsGone) {
    const std::string path = PathOf("killed.db");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The fork comes before any store is opened, because an SQLite connection must not be carried
    // across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = PreferenceStore::Open(path);
        store->SetInt("FLUSHED", 7);
        store->SetString("TEXT", "kept");
        const bool flushed = store->Flush();
        // This later value is never flushed, so after the kill the key must read 7 and not 9.
        store->SetInt("FLUSHED", 9);
        store->SetInt("UNFLUSHED", 8);
        const char done = flushed ? 1 : 0;
        // The byte tells the parent that the flush is over, and whether it worked. The parent
        // kills only after reading it, so the kill cannot come too early.
        if (write(ready[1], &done, 1) != 1) {
            _exit(1);
        }
        // Waiting here keeps the store open, so its destructor never runs and cannot write
        // anything on the way out.
        WaitForKill();
    }
    // The parent drops its own write end, or the read below would block for good if the child died
    // without reporting.
    close(ready[1]);
    char done = 0;
    const bool reported = read(ready[0], &done, 1) == 1;
    close(ready[0]);
    // The child is killed before the results are asserted, so a failed assertion does not leave it
    // waiting.
    KillAndReap(child);
    ASSERT_TRUE(reported);
    ASSERT_EQ(done, 1) << "the child's flush failed";

    auto store = PreferenceStore::Open(path);
    EXPECT_EQ(store->GetInt("FLUSHED", 0), 7);
    EXPECT_EQ(store->GetString("TEXT", ""), "kept");
    EXPECT_FALSE(store->HasKey("UNFLUSHED"));
}

// The header that opens SQLite's write-ahead log. Frames follow it back to back, so a log of two
// frames is 32 + 2 * 1048 = 2128 bytes long.
constexpr size_t LOG_HEADER_BYTES = 32;
constexpr size_t LOG_FRAME_BYTES = 24 + 1024;  // a frame's header and one page of a file the store made

// Nothing of a commit waits in the process once its flush returns: the log, read through another handle right
// then, ends on the commit's frame, and the two files copied elsewhere open with every value flushed so far.
TEST_F(PreferenceStoreTest, AFlushedCommitHasReachedTheFilesWhenTheFlushReturns) {
    const std::string path = PathOf("read-back.db");
    auto store = PreferenceStore::Open(path);
    struct Change {
        const char* key;
        std::optional<std::string> text;  // none: the key is deleted
    };
    // The steps cover a new key, a text of 5000 characters that needs several 1024-byte pages, a
    // key that is added and then deleted, and values replaced by others of the same or a shorter
    // length.
    const std::vector<Change> changes = {{"MONEY", "123"},          {"HEARTS", std::string(5000, '9')},
                                         {"LEVEL", "7"},            {"LEVEL", std::nullopt},
                                         {"MONEY", "124"},          {"HEARTS", "9,8"}};
    std::map<std::string, std::string> flushed;
    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        SCOPED_TRACE(i);
        if (change.text) {
            store->SetString(change.key, *change.text);
            flushed[change.key] = *change.text;
        } else {
            store->DeleteKey(change.key);
            flushed.erase(change.key);
        }
        ASSERT_TRUE(store->Flush());
        const std::string log = ReadBytes(path + "-wal");
        const std::string database = ReadBytes(path);
        ASSERT_GT(log.size(), LOG_HEADER_BYTES);
        EXPECT_EQ((log.size() - LOG_HEADER_BYTES) % LOG_FRAME_BYTES, 0u) << "the log ends on a whole frame";
        // Takes the 24-byte header of the last frame. Its bytes 4 to 7 hold the database size in
        // pages if the frame ends a commit, and zero otherwise.
        const std::string lastFrame = log.substr(log.size() - LOG_FRAME_BYTES, 24);
        EXPECT_NE(lastFrame.substr(4, 4), std::string(4, '\0')) << "the last frame ends a commit";

        // The copies sit in a folder of their own under matching names, since SQLite looks for the
        // log beside the database, under its name plus "-wal". They can be opened while the first
        // store still holds its own file.
        const fs::path copy = _folder / fmt::format("copy-{}", i);
        fs::create_directory(copy);
        WriteBytes(copy / "preferences.db", database);
        WriteBytes(copy / "preferences.db-wal", log);
        auto copied = PreferenceStore::Open((copy / "preferences.db").string());
        for (const auto& [key, text] : flushed) {
            EXPECT_EQ(copied->GetString(key, "absent"), text) << key;
        }
        // A deleted key is no longer in the map, so the loop above cannot notice if it came back.
        EXPECT_EQ(copied->HasKey("LEVEL"), flushed.contains("LEVEL"));
    }
}

// A frame SQLite writes into the log as a header and then its page reaches the disk in one write.
TEST_F(PreferenceStoreTest, EachLogFrameOfAFlushGoesDownInOneWrite) {
    const std::string path = PathOf("frames.db");
    FaultyVfs vfs("frames.db");
    auto store = PreferenceStore::Open(path);
    for (int i = 0; i < 300; ++i) {
        store->SetInt(fmt::format("KEY_{}", i), i);
    }
    // This first flush also writes the log's own header, which is no frame, and so keeps it out of
    // the writes examined below.
    ASSERT_TRUE(store->Flush());
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
    };
    const std::vector<Case> cases = {
        {"one int", [](PreferenceStore& s) { s.SetInt("KEY_150", -1); }},
        {"a text over several pages", [](PreferenceStore& s) { s.SetString("KEY_7", std::string(3000, 'x')); }},
        {"keys all over the table",
         [](PreferenceStore& s) {
             for (int i = 0; i < 300; i += 15) {
                 // The extra -1 makes each value differ from the stored one. Plain -i would give 0
                 // for KEY_0, which it already holds, and so no change.
                 s.SetInt(fmt::format("KEY_{}", i), -i - 1);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks where this case's writes begin in the list, which grows across cases.
        const size_t before = vfs.Writes().size();
        c.change(*store);
        ASSERT_TRUE(store->Flush());
        ASSERT_GT(vfs.Writes().size(), before);
        for (size_t i = before; i < vfs.Writes().size(); ++i) {
            const FaultyVfs::WriteCall& write = vfs.Writes()[i];
            EXPECT_TRUE(write.log);
            EXPECT_EQ(write.amount, static_cast<int>(LOG_FRAME_BYTES));
            // A frame may start only at 32 + n * 1048, so offset 1080 passes with n = 1 and a page
            // written apart from its header does not.
            EXPECT_EQ((static_cast<size_t>(write.offset) - LOG_HEADER_BYTES) % LOG_FRAME_BYTES, 0u) << write.offset;
        }
    }
}

// Long enough to spill over several pages of the file.
std::string GenerationText(int32_t generation) {
    std::string text;
    for (int i = 0; i < 600; ++i) {
        text += fmt::format("{:09}", generation);
    }
    return text;
}

// One flush writes one generation into every key; generation 0 reads as the defaults of an empty store.
void WriteGeneration(PreferenceStore& store, int32_t generation) {
    for (int i = 0; i < 8; ++i) {
        store.SetInt(fmt::format("GEN_{}", i), generation);
    }
    store.SetFloat("GEN_FLOAT", static_cast<float>(generation));
    store.SetString("GEN_TEXT", GenerationText(generation));
    // Odd generations set this key and even ones delete it, so a kill can also land in a flush
    // that carries a deletion.
    if (generation % 2 == 1) {
        store.SetInt("GEN_ODD", generation);
    } else {
        store.DeleteKey("GEN_ODD");
    }
}

// Runs in the child until it is killed. If the pipe is full, a report is dropped rather than
// waited for, so the parent may miss numbers but those it gets still rise.
[[noreturn]] void FlushGenerationsForever(const std::string& path, int reportFd) {
    fcntl(reportFd, F_SETFL, O_NONBLOCK);  // a slow reader must not hold the loop outside a flush
    auto store = PreferenceStore::Open(path);
    for (int32_t generation = 1;; ++generation) {
        WriteGeneration(*store, generation);
        // told before the flush, so that the kill lands inside it rather than in the writes above
        const ssize_t ignored = write(reportFd, &generation, sizeof generation);
        (void)ignored;
        // Leaving on a failed flush lets KillAndReap see an ordinary exit and fail the test.
        if (!store->Flush()) {
            _exit(1);
        }
    }
}

TEST_F(PreferenceStoreTest, ProcessKilledWhileFlushingLeavesOneWholeGeneration) {
    // The kill points range from the very first flush to one after many commits.
    for (const int32_t killAfter : {1, 30, 300, 1500}) {
        SCOPED_TRACE(killAfter);
        const std::string path = PathOf(fmt::format("generations-{}.db", killAfter));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            FlushGenerationsForever(path, report[1]);
        }
        close(report[1]);
        int32_t seen = 0;
        // The child writes four bytes at a time, which a pipe passes on whole, so a read gives one
        // complete number. The loop ends at the wanted generation, or when the child dies and the
        // pipe runs dry.
        while (seen < killAfter && read(report[0], &seen, sizeof seen) == sizeof seen) {
        }
        close(report[0]);
        KillAndReap(child);
        ASSERT_GE(seen, killAfter) << "the child stopped reporting";

        Log::StartCapture();
        auto store = PreferenceStore::Open(path);
        EXPECT_FALSE(Log::CapturedContains("unreadable"));
        // This key sets the generation the others must match. After a kill in the first flush, 0
        // is a valid answer, and the missing keys then read as their defaults.
        const int32_t generation = store->GetInt("GEN_0", 0);
        // Generation n is reported before its flush, so a seen 30 proves that 29 was committed.
        // There is no upper bound, as the child runs on until the signal arrives.
        EXPECT_GE(generation, seen - 1);  // the one being flushed when killed, or the one before
        for (int i = 1; i < 8; ++i) {
            EXPECT_EQ(store->GetInt(fmt::format("GEN_{}", i), 0), generation) << i;
        }
        EXPECT_EQ(store->GetFloat("GEN_FLOAT", 0.0f), static_cast<float>(generation));
        EXPECT_EQ(store->GetString("GEN_TEXT", GenerationText(0)), GenerationText(generation));
        EXPECT_EQ(store->GetInt("GEN_ODD", 0), generation % 2 == 1 ? generation : 0);
    }
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndAFreshStoreOpens) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> breakFile;
    };
    const std::vector<Case> cases = {
        {"random bytes",
         [](const std::string& path) {
             // The fixed seed gives the same bytes in every run.
             std::mt19937 random(12345);
             std::string bytes(8192, '\0');
             for (char& c : bytes) {
                 c = static_cast<char>(random() & 0xff);
             }
             WriteBytes(path, bytes);
         }},
        {"truncated store",
         [](const std::string& path) {
             {
                 auto store = PreferenceStore::Open(path);
                 for (int i = 0; i < 300; ++i) {
                     store->SetString(fmt::format("KEY_{}", i), std::string(100, static_cast<char>('a' + i % 26)));
                 }
                 ASSERT_TRUE(store->Flush());
             }
             // A log left beside the file could give SQLite back the pages cut off below, and the
             // store might then open undamaged.
             ASSERT_FALSE(fs::exists(path + "-wal")) << "closing should fold the log into the file";
             // The file is a whole number of 1024-byte pages, so half of it plus 1000 always ends
             // inside a page.
             fs::resize_file(path, fs::file_size(path) / 2 + 1000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = fmt::format("{}.db", c.name);
        const std::string path = PathOf(name);
        c.breakFile(path);
        const std::string broken = ReadBytes(path);
        Log::StartCapture();

        auto store = PreferenceStore::Open(path);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("KEY_0"));
        EXPECT_TRUE(Log::CapturedContains("moved it aside"));
        const std::vector<fs::path> moved = MovedAside(name);
        ASSERT_EQ(moved.size(), 1u);
        // The damaged file must be kept byte for byte, since it is the only copy of the old
        // values.
        EXPECT_EQ(ReadBytes(moved[0]), broken);

        // The new store has to be a working one at the old path, not merely an empty one.
        store->SetInt("AFTER", 1);
        ASSERT_TRUE(store->Flush());
        Reopen(store, path);
        EXPECT_EQ(store->GetInt("AFTER", 0), 1);
    }
}

// A small healthy store as a player leaves it: closed, its log folded into the file.
void MakeHealthyStore(const std::string& path) {
    auto store = PreferenceStore::Open(path);
    for (const char* key : {"KEY_A", "KEY_B", "KEY_C"}) {
        store->SetString(key, "x");
    }
    store->SetString("MONEY", "1234");
    ASSERT_TRUE(store->Flush());
}

TEST_F(PreferenceStoreTest, OnlyADamagedFileIsMovedAsideEveryOtherOpenFailureKeepsIt) {
    // MovedAside means the file was renamed and a new store begun; KeptInMemory means the file
    // stays where it is and the session does not write to it.
    enum class Outcome { MovedAside, KeptInMemory };
    struct Case {
        const char* name;
        FaultyVfs::Faults faults;
        Outcome outcome;
        bool readsOldValues;  // the session in memory starts from the file's values
    };
    // Only the last two errors speak of the file's content. A full disk, a missing permission or a
    // lock says nothing about it, and moving the file aside for one of those would cost the player
    // a healthy store.
    const std::vector<Case> cases = {
        {"disk full", {.openError = SQLITE_FULL}, Outcome::KeptInMemory, false},
        {"no free file handle", {.openError = SQLITE_CANTOPEN}, Outcome::KeptInMemory, false},
        {"permission denied", {.openError = SQLITE_PERM}, Outcome::KeptInMemory, false},
        {"input error", {.readError = SQLITE_IOERR_READ}, Outcome::KeptInMemory, false},
        {"no memory", {.openError = SQLITE_NOMEM}, Outcome::KeptInMemory, false},
        {"busy", {.openError = SQLITE_BUSY}, Outcome::KeptInMemory, false},
        {"locked", {.openError = SQLITE_LOCKED}, Outcome::KeptInMemory, false},
        {"read-only file", {.openReadOnly = true}, Outcome::KeptInMemory, true},
        {"damaged page", {.readError = SQLITE_CORRUPT}, Outcome::MovedAside, false},
        {"not a database", {.readError = SQLITE_NOTADB}, Outcome::MovedAside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = fmt::format("{}.db", c.name);
        const std::string path = PathOf(name);
        MakeHealthyStore(path);
        fs::remove(path + "-shm");
        const std::string healthy = ReadBytes(path);
        Log::StartCapture();
        {
            // Declared before the store, so it is destroyed after it and is still there when the
            // store closes.
            FaultyVfs vfs(name);
            vfs.Set(c.faults);
            auto store = PreferenceStore::Open(path);
            // The faults end as soon as Open returns, so the outcome rests on the opening alone.
            vfs.Set({});
            if (c.outcome == Outcome::KeptInMemory) {
                EXPECT_FALSE(store->IsPersistent());
                EXPECT_TRUE(Log::CapturedContains("in memory only for this session"));
                EXPECT_TRUE(Log::CapturedContains("tried again at the next start"));
                EXPECT_EQ(store->GetString("MONEY", "none"), c.readsOldValues ? "1234" : "none");
            }
        }
        const std::vector<fs::path> moved = MovedAside(name);
        if (c.outcome == Outcome::MovedAside) {
            ASSERT_EQ(moved.size(), 1u);
            // The damage was only reported by the injected fault, so the file set aside still
            // equals the healthy one.
            EXPECT_EQ(ReadBytes(moved[0]), healthy);
            continue;
        }
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(ReadBytes(path), healthy);
        auto reopened = PreferenceStore::Open(path);  // the next start finds the player's store again
        EXPECT_TRUE(reopened->IsPersistent());
        EXPECT_EQ(reopened->GetString("MONEY", ""), "1234");
    }
}

TEST_F(PreferenceStoreTest, DanglingLinkIsLeftInPlace) {
    const std::string path = PathOf("link.db");
    // The link's target lies in a folder that does not exist, so SQLite can neither open nor
    // create the file.
    fs::create_symlink(PathOf("gone/preferences.db"), path);
    auto store = PreferenceStore::Open(path);
    EXPECT_FALSE(store->IsPersistent());
    // is_symlink looks at the link itself; fs::exists would follow it and report false even with
    // the link in place.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(MovedAside("link.db").empty());
}

// Another program's moment on the file (a reader with sqlite3) is waited out at the start. From then on the
// store holds the file: nobody else reads or writes it while the game runs, so no flush meets a lock.
TEST_F(PreferenceStoreTest, OpenWaitsOutAMomentaryLockThenHoldsTheFile) {
    const std::string path = PathOf("busy.db");
    MakeHealthyStore(path);
    FaultyVfs vfs("busy.db");
    // Three lock attempts are answered as busy before one succeeds. The checks below want exactly
    // three such answers and some time slept between the tries.
    vfs.Set({.busyLocks = 3});
    auto store = PreferenceStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("MONEY", ""), "1234");
    EXPECT_EQ(vfs.BusyAnswers(), 3);
    EXPECT_GT(vfs.MicrosecondsSlept(), 0);

    RawConnection other(path);
    // Even a plain read is refused while the store is open. The same connection and statement
    // succeed once the store is gone, so the refusal came from its lock.
    EXPECT_FALSE(other.Execute("SELECT count(*) FROM preferences"));
    store->SetString("MONEY", "5");
    EXPECT_TRUE(store->Flush());
    store.reset();
    EXPECT_TRUE(other.Execute("SELECT count(*) FROM preferences"));
}

// A new file has nothing to lose and opens without waiting for the disk; once it holds flushes, closing folds
// the log into the file and waits for the disk, for a new file as for one from an earlier run.
TEST_F(PreferenceStoreTest, OnlyANewFileOpensWithoutWaitingForTheDisk) {
    const std::string path = PathOf("synced.db");
    // The order matters: the second pass opens the file the first one left, which is why "SECOND"
    // reads 0 in the first pass and 7 in the second.
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "new file" : "file of an earlier run");
        // Made anew in each pass, so the count of syncs belongs to this pass alone.
        FaultyVfs vfs("synced.db");
        {
            auto store = PreferenceStore::Open(path);
            ASSERT_TRUE(store->IsPersistent());
            if (fresh) {
                EXPECT_EQ(vfs.Syncs(), 0);
            }
            store->SetInt(fresh ? "FIRST" : "SECOND", 7);
            ASSERT_TRUE(store->Flush());
            // Counted after the flush, so that only the waits of the close are measured: at least
            // one for the log and one for the file it is folded into.
            const int beforeClose = vfs.Syncs();
            store.reset();
            EXPECT_GE(vfs.Syncs(), beforeClose + 2) << "the log and the file wait for the disk as they fold";
        }
        EXPECT_FALSE(fs::exists(path + "-wal"));
        auto reopened = PreferenceStore::Open(path);
        EXPECT_EQ(reopened->GetInt("FIRST", 0), 7);
        EXPECT_EQ(reopened->GetInt("SECOND", 0), fresh ? 0 : 7);
    }
}

TEST_F(PreferenceStoreTest, OneByteDamagesAreCaughtAtOpen) {
    struct Case {
        const char* name;
        std::string_view find;
        std::function<void(std::string& bytes, size_t at)> damage;
    };
    // Offset 4 of "KEY_B" is the letter B. Writing D leaves the keys in the order A, D, C, and
    // writing A gives KEY_A twice. Neither changes a length, so the page still parses and only the
    // order or uniqueness of the keys is wrong.
    const std::vector<Case> cases = {
        {"key out of order", "KEY_B", [](std::string& bytes, size_t at) { bytes[at + 4] = 'D'; }},
        {"duplicate key", "KEY_B", [](std::string& bytes, size_t at) { bytes[at + 4] = 'A'; }},
        // the record header's type of the key column, three bytes before the key: NULL
        {"NULL key", "KEY_B", [](std::string& bytes, size_t at) { bytes[at - 3] = '\0'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = fmt::format("{}.db", c.name);
        const std::string path = PathOf(name);
        MakeHealthyStore(path);
        std::string bytes = ReadBytes(path);
        const size_t at = bytes.find(c.find);
        ASSERT_NE(at, std::string::npos);
        // The key's text must occur once in the file, or the changed byte might belong to some
        // other copy of it.
        ASSERT_EQ(bytes.find(c.find, at + 1), std::string::npos);
        c.damage(bytes, at);
        WriteBytes(path, bytes);
        Log::StartCapture();

        auto store = PreferenceStore::Open(path);
        EXPECT_TRUE(Log::CapturedContains("moved it aside"));
        ASSERT_EQ(MovedAside(name).size(), 1u);
        EXPECT_EQ(ReadBytes(MovedAside(name)[0]), bytes);
        EXPECT_FALSE(store->HasKey("KEY_A"));
    }
}

TEST_F(PreferenceStoreTest, TableWithoutTheKeyAsPrimaryKeyIsRefused) {
    const std::string path = PathOf("nokey.db");
    {
        // The inner scope closes this connection before the store opens the file.
        RawConnection raw(path);
        ASSERT_TRUE(raw.Execute(
            "CREATE TABLE preferences (key TEXT NOT NULL, kind TEXT NOT NULL, value);"
            "INSERT INTO preferences VALUES ('MONEY', 'string', '10'), ('MONEY', 'string', '99')"));
    }
    // Without a primary key the table can hold MONEY twice, as 10 and as 99, and nothing says
    // which one counts. The file is set aside and the new store knows neither.
    auto store = PreferenceStore::Open(path);
    EXPECT_TRUE(Log::CapturedContains("primary key"));
    EXPECT_EQ(MovedAside("nokey.db").size(), 1u);
    EXPECT_FALSE(store->HasKey("MONEY"));
}

TEST_F(PreferenceStoreTest, RowsThisBuildCannotReadAreSkipped) {
    const std::string path = PathOf("rows.db");
    {
        // The store must be closed again before the raw connection can write, since it holds the
        // file's lock.
        auto store = PreferenceStore::Open(path);
        store->SetInt("GOOD", 5);
        ASSERT_TRUE(store->Flush());
    }
    {
        RawConnection raw(path);
        // Each row breaks its kind in its own way: 4294967296 is 2^32 and too wide for an int32_t,
        // 1.5 is no integer, 1e300 exceeds the largest float of about 3.4e38, 'x' is no number, a
        // blob is no text, and 'bool' is not one of the kinds the setters here write.
        ASSERT_TRUE(
            raw.Execute("INSERT INTO preferences VALUES ('WIDE', 'int', 4294967296),"
                        "('HALF', 'int', 1.5), ('HUGE', 'float', 1e300), ('WORD', 'float', 'x'),"
                        "('BYTES', 'string', x'00ff'), ('FLAG', 'bool', 1)"));
    }
    auto store = PreferenceStore::Open(path);
    EXPECT_EQ(store->GetInt("GOOD", 0), 5);
    for (const char* key : {"WIDE", "HALF", "HUGE", "WORD", "BYTES", "FLAG"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->HasKey(key));
        // The message has to name the key, so that a skipped row can be traced.
        EXPECT_TRUE(Log::CapturedContains(fmt::format("key '{}'", key)));
    }
    // A bad row is passed over alone; the file as a whole still counts as readable.
    EXPECT_FALSE(Log::CapturedContains("unreadable"));
}

TEST_F(PreferenceStoreTest, FolderThatCannotHoldAFileGivesAStoreInMemory) {
    // Neither folder in this path exists, and Open does not create them.
    auto store = PreferenceStore::Open(PathOf("missing/folder/preferences.db"));
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Log::CapturedContains("in memory only"));
    store->SetInt("A", 1);
    EXPECT_EQ(store->GetInt("A", 0), 1);
    // With no file behind it the flush reports failure and the change stays pending, though the
    // value can still be read for the rest of the session.
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasUnflushedChanges());
}

TEST_F(PreferenceStoreTest, CurrentStoreIsClearedWhenItIsDestroyed) {
    const engine::Engine engine(std::make_unique<engine::ManualClock>());  // the current store is the engine's
    auto store = PreferenceStore::Open(PathOf("current.db"));
    auto other = PreferenceStore::Open(PathOf("other.db"));
    // Only a raw pointer is handed over, and the unique_ptr here remains the owner. Destroying a
    // store that is not the current one must leave the pointer alone, and destroying the current
    // one must reset it, or it would dangle.
    PreferenceStore::SetCurrent(store.get());
    EXPECT_EQ(PreferenceStore::Current(), store.get());
    other.reset();
    EXPECT_EQ(PreferenceStore::Current(), store.get());
    store.reset();
    EXPECT_EQ(PreferenceStore::Current(), nullptr);
}

}  // namespace
