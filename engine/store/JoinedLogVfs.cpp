#include "engine/store/JoinedLogVfs.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

// SQLite's smallest page is 512 bytes: a shorter write is a header, never a page, so never a commit's last write.
constexpr int SHORTEST_PAGE = 512;

struct Layer {
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer() { sqlite3_vfs_unregister(&vfs); }

    sqlite3_vfs vfs{};
    sqlite3_vfs* below = nullptr;
    std::string name;
};

sqlite3_vfs* BelowOf(sqlite3_vfs* vfs) {
    return static_cast<Layer*>(vfs->pAppData)->below;
}

// Laid out by SQLite in one block of the layer's file size: this record, then the log as the layer below opened it.
struct LogFile {
    sqlite3_file base{};
    std::vector<unsigned char> held;  // a short write not sent down yet, with the write that joins it appended
    sqlite3_int64 heldOffset = 0;

    sqlite3_file* Below();
};

constexpr size_t BELOW_AT = (sizeof(LogFile) + 7) / 8 * 8;  // SQLite hands out blocks aligned to 8 bytes

sqlite3_file* LogFile::Below() {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<unsigned char*>(this) + BELOW_AT);
}

LogFile& Of(sqlite3_file* file) {
    return *reinterpret_cast<LogFile*>(file);
}

// The held write goes down now; its failure is the answer of the call that needed it out, and drops it.
int WriteHeld(LogFile& log) {
    if (log.held.empty()) {
        return SQLITE_OK;
    }
    sqlite3_file* below = log.Below();
    const int code = below->pMethods->xWrite(below, log.held.data(), static_cast<int>(log.held.size()), log.heldOffset);
    log.held.clear();
    return code;
}

// Every call below that reads, syncs, sizes, locks or closes the log sees what SQLite wrote so far: the held
// write goes down first, and its failure is the call's answer.
template <auto Method>
struct AfterHeld;

template <class... Args, int (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...)>
struct AfterHeld<Method> {
    static int Call(sqlite3_file* file, Args... args) {
        LogFile& log = Of(file);
        const int code = WriteHeld(log);
        return code != SQLITE_OK ? code : (log.Below()->pMethods->*Method)(log.Below(), args...);
    }
};

int Close(sqlite3_file* file) {
    LogFile& log = Of(file);
    const int written = WriteHeld(log);
    const int closed = log.Below()->pMethods->xClose(log.Below());
    log.~LogFile();
    return written != SQLITE_OK ? written : closed;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    LogFile& log = Of(file);
    const bool joins = !log.held.empty() && offset == log.heldOffset + static_cast<sqlite3_int64>(log.held.size());
    if (!joins) {
        if (const int code = WriteHeld(log); code != SQLITE_OK) {
            return code;
        }
        if (amount >= SHORTEST_PAGE) {
            return log.Below()->pMethods->xWrite(log.Below(), buffer, amount, offset);
        }
        log.heldOffset = offset;
    }
    try {
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        log.held.insert(log.held.end(), bytes, bytes + amount);
    } catch (const std::bad_alloc&) {
        log.held.clear();  // the held write is lost with this one: SQLite fails the commit
        return SQLITE_IOERR_NOMEM;
    }
    return joins ? WriteHeld(log) : SQLITE_OK;
}

int SectorSize(sqlite3_file* file) {
    return Of(file).Below()->pMethods->xSectorSize(Of(file).Below());
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file).Below()->pMethods->xDeviceCharacteristics(Of(file).Below());
}

void ShmBarrier(sqlite3_file* file) {  // a memory fence, nothing of the file's bytes
    Of(file).Below()->pMethods->xShmBarrier(Of(file).Below());
}

using IoMethods = sqlite3_io_methods;

constexpr sqlite3_io_methods MethodsOfVersion(int version) {
    return {version,
            Close,
            AfterHeld<&IoMethods::xRead>::Call,
            Write,
            AfterHeld<&IoMethods::xTruncate>::Call,
            AfterHeld<&IoMethods::xSync>::Call,
            AfterHeld<&IoMethods::xFileSize>::Call,
            AfterHeld<&IoMethods::xLock>::Call,
            AfterHeld<&IoMethods::xUnlock>::Call,
            AfterHeld<&IoMethods::xCheckReservedLock>::Call,
            AfterHeld<&IoMethods::xFileControl>::Call,
            SectorSize,
            DeviceCharacteristics,
            AfterHeld<&IoMethods::xShmMap>::Call,
            AfterHeld<&IoMethods::xShmLock>::Call,
            ShmBarrier,
            AfterHeld<&IoMethods::xShmUnmap>::Call,
            AfterHeld<&IoMethods::xFetch>::Call,
            AfterHeld<&IoMethods::xUnfetch>::Call};
}

// The log offers what the layer below offers for it: a call SQLite finds missing it does not make.
constexpr sqlite3_io_methods METHODS[] = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* below = BelowOf(vfs);
    if ((flags & SQLITE_OPEN_WAL) == 0) {
        // the block is larger than the layer below needs, and the file is that layer's own
        return below->xOpen(below, name, file, flags, outFlags);
    }
    LogFile* log = new (file) LogFile{};
    const int code = below->xOpen(below, name, log->Below(), flags, outFlags);
    const sqlite3_io_methods* belowMethods = log->Below()->pMethods;
    if (belowMethods == nullptr) {
        log->~LogFile();
        file->pMethods = nullptr;  // SQLite closes only a file whose methods are set
        return code;
    }
    log->base.pMethods = &METHODS[std::clamp(belowMethods->iVersion, 1, 3) - 1];
    return code;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return BelowOf(vfs)->xDelete(BelowOf(vfs), name, syncDir);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return BelowOf(vfs)->xAccess(BelowOf(vfs), name, flags, out);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return BelowOf(vfs)->xFullPathname(BelowOf(vfs), name, size, out);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return BelowOf(vfs)->xRandomness(BelowOf(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return BelowOf(vfs)->xSleep(BelowOf(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return BelowOf(vfs)->xCurrentTime(BelowOf(vfs), out);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return BelowOf(vfs)->xGetLastError(BelowOf(vfs), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return BelowOf(vfs)->xCurrentTimeInt64(BelowOf(vfs), out);
}

}  // namespace

sqlite3_vfs* JoinedLogVfs::Over(sqlite3_vfs* below) {
    if (below == nullptr) {
        return nullptr;
    }
    // SQLite's list of layers is process-wide, and so is this one: one layer per layer below, made once.
    static std::mutex mutex;
    static std::vector<std::unique_ptr<Layer>> layers;
    const std::lock_guard lock(mutex);
    for (const std::unique_ptr<Layer>& layer : layers) {
        if (layer->below == below || &layer->vfs == below) {  // never a layer over this layer
            return &layer->vfs;
        }
    }
    auto layer = std::make_unique<Layer>();
    layer->below = below;
    layer->name = fmt::format("joined-log-{}-{}", below->zName, layers.size());
    sqlite3_vfs& vfs = layer->vfs;
    // version 2 at most: the store loads no extensions and swaps no system calls
    vfs.iVersion = std::min(below->iVersion, 2);
    vfs.szOsFile = static_cast<int>(BELOW_AT) + below->szOsFile;
    vfs.mxPathname = below->mxPathname;
    vfs.zName = layer->name.c_str();
    vfs.pAppData = layer.get();
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = below->iVersion >= 2 ? CurrentTimeInt64 : nullptr;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) {
        return below;  // the log's writes then go down as SQLite makes them
    }
    layers.push_back(std::move(layer));
    return &layers.back()->vfs;
}

}  // namespace engine
