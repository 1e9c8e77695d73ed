#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A SQLite file layer over the real one that answers chosen calls with chosen errors, so tests can give the
// store a full disk, a read-only file or a busy lock even when they run as root, whom file modes do not stop.
// While one exists it is SQLite's default layer; the faults touch only files whose name ends in `suffix`.
class FaultyVfs {
public:
    struct Faults {
        int openError = 0;        // answer to opening the main file, 0 for none
        bool openReadOnly = false;  // the main file opens as though its mode forbade writing
        int readError = 0;        // answer to every read of the main file
        int writeError = 0;       // answer to every write of any matching file, the log included
        int busyLocks = 0;        // so many attempts at the main file's lock are answered busy first
    };

    struct WriteCall {  // one write that reached a matching file, failed or not
        bool log = false;  // the write-ahead log rather than the main file
        int64_t offset = 0;
        int amount = 0;
        bool operator==(const WriteCall&) const = default;
    };

    explicit FaultyVfs(std::string suffix);
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;
    ~FaultyVfs();

    void Set(const Faults& faults);
    int BusyAnswers() const;       // how many busy answers were given
    int MicrosecondsSlept() const;  // what SQLite asked to sleep; nobody really sleeps
    int Syncs() const;              // how many times a matching file waited for the disk
    const std::vector<WriteCall>& Writes() const;  // in the order they came
};
