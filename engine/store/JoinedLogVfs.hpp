#pragma once

struct sqlite3_vfs;

namespace engine {

// A SQLite file layer for the store's write-ahead log. SQLite writes each log frame as a 24-byte header and then
// its page, two system calls; this layer holds a short write and, when the next one starts where it ends, sends
// both down as one. Every other call on the log first writes what is held, and a page is never held, so a
// commit's last write (its page) has reached the layer below when the commit returns. Other files pass through.
class JoinedLogVfs {
public:
    // The layer over `below`, made and registered (never as the default) the first time it is asked for; it
    // lives as long as the process, as SQLite keeps pointing at it.
    static sqlite3_vfs* Over(sqlite3_vfs* below);
};

}  // namespace engine
