#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/store/StoreKey.hpp"

namespace engine {

class PreferenceFile;  // the SQLite file behind a store; only the store's source knows it

// The player's key-value preferences: values live in memory, and Flush writes the changes to one SQLite file.
class PreferenceStore {
    struct OpenKey {  // only Open constructs a store
        explicit OpenKey() = default;
    };
    using Value = StoreValue;
    using Values = std::map<std::string, Value, std::less<>>;  // ordered, so flushes write in a stable order
    using KeySet = std::set<std::string, std::less<>>;
    struct KeyHash {
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Every crossing reads a handful of keys that share long prefixes: one hash beats a walk of string compares.
    // The views point into _values' own keys, which stay put while their entries live.
    using Index = std::unordered_map<std::string_view, Values::iterator, KeyHash>;

public:
    enum class Kind { Int, Float, String };

    static constexpr std::string_view FILE_NAME = "preferences.db";  // inside the persistent data folder

    // Always gives a store, so the game always starts. Only a file SQLite finds damaged or not a database is
    // moved aside for a fresh one; on any other failure (full disk, read-only, no handle, busy) the file is left
    // untouched and the store lives in memory for the session, starting from what the file still lets it read.
    static std::unique_ptr<PreferenceStore> Open(const std::string& filePath);

    // The current engine's store, which the game reads through; not owned, and cleared when that store is
    // destroyed. Without an engine there is none.
    static PreferenceStore* Current();
    static void SetCurrent(PreferenceStore* store);

    PreferenceStore(OpenKey, std::string filePath, std::unique_ptr<PreferenceFile> file, Values values);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();  // unflushed changes are dropped, exactly as when the process is killed

    // A key holds one value of one kind: reading it as another kind gives the default, writing another kind
    // replaces it. Reads never touch the disk; writes wait in memory for Flush.
    bool HasKey(std::string_view key) const;
    std::optional<Kind> GetKind(std::string_view key) const;  // empty when the key is absent
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    void SetInt(std::string_view key, int32_t value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    bool HoldsString(std::string_view key, std::string_view text) const;  // a string equal to text, no copy
    bool HasKey(const StoreKey& key) const;
    int32_t GetInt(const StoreKey& key, int32_t defaultValue) const;
    bool HoldsString(const StoreKey& key, std::string_view text) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last flush in one transaction; on failure they stay pending for the next
    // flush. With nothing to write it does not touch the disk and succeeds; a store in memory only fails.
    bool Flush();
    bool HasUnflushedChanges() const;
    bool IsPersistent() const;  // false when no file could be opened: nothing is kept past the process

private:
    friend class PreferenceFile;  // reads the value types

    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    const Value* Find(const StoreKey& key) const;
    void ChangeLayout();  // the set of keys changed: every StoreKey looks its name up again
    void MarkDirty(std::string_view key);

    std::string _filePath;
    std::unique_ptr<PreferenceFile> _file;  // null when the store lives in memory only
    Values _values;
    Index _index;
    KeySet _dirtyKeys;               // written or deleted since the last flush; their state is in _values
    bool _deleteAllPending = false;  // the next flush empties the table before writing _dirtyKeys
    uint64_t _layout;                // unique to this store and its current set of keys, in the whole process
};

}  // namespace engine
