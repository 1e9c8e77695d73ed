/*
 * Puts a layer between SQLite and its default file system that can make chosen calls fail and
 * keeps count of what SQLite asked for. The constructor registers the layer as the default, so
 * connections opened afterwards go through it, and Open wraps each file and marks whether its name
 * belongs to the database under test. The file callbacks then consult those marks and the current
 * faults, and otherwise pass the call to the real file. All of them share one State through the
 * active pointer, which is set by the constructor and stays set after the destructor.
 */
#include "tests/support/FaultyVfs.hpp"

#include <cstring>

#include <sqlite3.h>

namespace {

struct State {
    std::string suffix;
    FaultyVfs::Faults faults;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    int busyAnswers = 0;
    int microsecondsSlept = 0;
    int syncs = 0;
    std::vector<FaultyVfs::WriteCall> writes;
};

State* active = nullptr;  // SQLite's callbacks carry no user pointer per file; one layer at a time

// Laid out by SQLite in one block: this header, then the real layer's own file right behind it.
struct FaultyFile {
    // Must stay the first member: SQLite knows the file only as a sqlite3_file pointer, and Of
    // casts that same address back to the whole header.
    sqlite3_file base;
    bool isMain;
    bool isMatching;
    bool isLog;
    // One header further on begins the real file. The memory for it exists because szOsFile asks
    // SQLite for both sizes together.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* Of(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file); }
sqlite3_file* RealOf(sqlite3_file* file) { return Of(file)->Real(); }

int Close(sqlite3_file* file) { return RealOf(file)->pMethods->xClose(RealOf(file)); }

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Read errors hit the main database file only; reads of the log go through.
    if (Of(file)->isMain && active->faults.readError != 0) {
        return active->faults.readError;
    }
    return RealOf(file)->pMethods->xRead(RealOf(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (Of(file)->isMatching) {
        // Recorded before the fault is looked at, so a write that is made to fail is in the list
        // as well.
        active->writes.push_back({.log = Of(file)->isLog, .offset = offset, .amount = amount});
    }
    // Unlike the read error, this one strikes the log as well as the database file.
    if (Of(file)->isMatching && active->faults.writeError != 0) {
        return active->faults.writeError;
    }
    return RealOf(file)->pMethods->xWrite(RealOf(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) { return RealOf(file)->pMethods->xTruncate(RealOf(file), size); }
int Sync(sqlite3_file* file, int flags) {
    // Counts syncs of the database and of its log together.
    if (Of(file)->isMatching) {
        ++active->syncs;
    }
    return RealOf(file)->pMethods->xSync(RealOf(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
}
int Lock(sqlite3_file* file, int level) {
    // Each refused lock uses up one of the set number. With busyLocks at 2, the first two calls
    // answer SQLITE_BUSY and the third goes to the real file.
    if (Of(file)->isMain && active->faults.busyLocks > 0) {
        --active->faults.busyLocks;
        ++active->busyAnswers;
        return SQLITE_BUSY;
    }
    return RealOf(file)->pMethods->xLock(RealOf(file), level);
}
int Unlock(sqlite3_file* file, int level) { return RealOf(file)->pMethods->xUnlock(RealOf(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return RealOf(file)->pMethods->xFileControl(RealOf(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
    return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return RealOf(file)->pMethods->xShmUnmap(RealOf(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return RealOf(file)->pMethods->xFetch(RealOf(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return RealOf(file)->pMethods->xUnfetch(RealOf(file), offset, page);
}

// The entries are matched by position, so their order must follow the struct in sqlite3.h. Version
// 3 tells SQLite that the shared memory calls, which the write-ahead log needs, and the Fetch pair
// are present.
const sqlite3_io_methods FAULTY_METHODS = {
    3,        Close,       Read,       Write,      Truncate, Sync,    FileSize,
    Lock,     Unlock,      CheckReservedLock,      FileControl,       SectorSize,
    DeviceCharacteristics, ShmMap,     ShmLock,    ShmBarrier,        ShmUnmap,
    Fetch,    Unfetch,
};

bool Matches(const char* name) {
    // SQLite opens temporary files without a name, and those never match.
    if (name == nullptr) {
        return false;
    }
    const size_t length = std::strlen(name);
    // Compares the end of the path, so the directory does not matter. With the suffix "game.db"
    // both "/tmp/game.db" and "/tmp/game.db-wal" match, while "/tmp/game.db-journal" does not.
    for (const char* ending : {"", "-wal"}) {
        const std::string wanted = active->suffix + ending;
        if (length >= wanted.size() && std::strcmp(name + length - wanted.size(), wanted.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile* faulty = Of(file);
    faulty->base.pMethods = nullptr;  // SQLite closes only a file whose methods are set
    faulty->isMatching = Matches(name);
    faulty->isMain = faulty->isMatching && (flags & SQLITE_OPEN_MAIN_DB) != 0;
    faulty->isLog = faulty->isMatching && (flags & SQLITE_OPEN_WAL) != 0;
    if (faulty->isMain && active->faults.openError != 0) {
        // Returns before the real layer is asked, so nothing has been opened that would need
        // closing.
        return active->faults.openError;
    }
    if (faulty->isMain && active->faults.openReadOnly) {
        // Create has to go together with read-write, as SQLite allows it only in combination with
        // that flag.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int code = active->real->xOpen(active->real, name, faulty->Real(), flags, outFlags);
    // Tests the real file's methods and not the return code: if the real layer sets them, SQLite
    // has to call xClose even after a failed open, and that call must reach the real file.
    if (faulty->Real()->pMethods != nullptr) {
        faulty->base.pMethods = &FAULTY_METHODS;
    }
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return active->real->xDelete(active->real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return active->real->xAccess(active->real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return active->real->xFullPathname(active->real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return active->real->xRandomness(active->real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) {
    // Adds up the time and returns at once, so a test can check how long SQLite would have waited
    // without waiting itself.
    active->microsecondsSlept += microseconds;
    return microseconds;
}
int CurrentTime(sqlite3_vfs*, double* out) { return active->real->xCurrentTime(active->real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return active->real->xGetLastError(active->real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return active->real->xCurrentTimeInt64(active->real, out); }

}  // namespace

FaultyVfs::FaultyVfs(std::string suffix) {
    static State state;  // lives for the test program, so a late callback never finds it gone
    // Clears the counters, writes and faults of an earlier layer, so each new one starts from
    // zero.
    state = State{};
    state.suffix = std::move(suffix);
    // Has to come before the registration below. Afterwards the default would be this layer
    // itself, and its calls would run in a circle.
    state.real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& vfs = state.vfs;
    // Version 2 is what makes SQLite use xCurrentTimeInt64.
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per open file: the header plus whatever the real layer
    // needs behind it.
    vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + state.real->szOsFile;
    vfs.mxPathname = state.real->mxPathname;
    vfs.zName = "faulty";
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = nullptr;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    active = &state;
    // The 1 makes the layer the default, so code that opens a database without naming a file
    // system uses it unchanged.
    sqlite3_vfs_register(&vfs, 1);
}

// A connection opened through the layer keeps using it after this: it then passes every call through. The layer
// below is made the default again, whatever was registered behind this one meanwhile.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&active->vfs);
    sqlite3_vfs_register(active->real, 1);
    // Switches all faults off, which turns the callbacks of a connection that is still open into
    // plain pass-through. The state itself stays in place for them.
    active->faults = Faults{};
}

// Replaces the whole set, so a fault left out of the new one is switched off. The counters and the
// recorded writes run on.
void FaultyVfs::Set(const Faults& faults) { active->faults = faults; }

int FaultyVfs::BusyAnswers() const { return active->busyAnswers; }

int FaultyVfs::MicrosecondsSlept() const { return active->microsecondsSlept; }
int FaultyVfs::Syncs() const { return active->syncs; }
// Refers to the live list: it grows with further writes and is emptied when another layer is
// constructed, so a caller that wants to compare two moments needs a copy.
const std::vector<FaultyVfs::WriteCall>& FaultyVfs::Writes() const { return active->writes; }
