#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace eng {

// A store that cannot be used as it is, for a reason outside the file's contents (I/O error, full
// disk, read-only file or folder, permissions, in use by another process, a newer schema). The
// file is left exactly where and as it is; the message says what to do.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Persistent key -> typed value store (int32, bool or string; one type per key), kept in one SQLite file.
//
// Reads are served from an in-memory map, so a save is visible to every later load at once. Saves and
// clearAll() stay pending until commit() (the engine calls it at the end of every frame and at quit),
// which writes all of them in ONE transaction: on disk a frame is either fully applied or not at all.
// If a commit fails (disk full, file locked...), it is reported through the warning callback and the
// changes stay pending, so the next commit retries them; the in-memory state is never lost.
//
// Not thread-safe: use one Store from one thread.
class Store {
 public:
  enum class Type { Int, Bool, String };
  using WarnFn = std::function<void(const std::string&)>;

  // Opens (or creates) the store in `file`, creating its parent folders, and holds "<file>.lock" for
  // as long as the store lives, so one store file has one writer. Only a file whose contents are
  // broken (SQLite reads it as no database or a corrupt one, it fails its integrity check, or it is
  // another application's database) is moved aside to "<file>.broken-<YYYYMMDD-HHMMSS>[-N]", never
  // deleted; `warn` gets one line naming both files and a fresh store is created. A row with an
  // invalid value is dropped with a warning naming its key (the key reads as missing) and the rest
  // is kept. `warn` defaults to printing on stderr.
  // Throws StoreError, touching nothing, for everything else: I/O errors, a full disk, read-only or
  // unreadable file or folder, the store in use by another process, a schema newer than this code.
  static std::unique_ptr<Store> open(const std::filesystem::path& file, WarnFn warn = {});
  // Reads the store without locking, creating, repairing or moving anything (a store in use by a
  // running game can be read): it reads a private copy of the file and its journal, so nothing is
  // made next to the file (no -wal or -shm), a read-only folder is fine and a stale journal is
  // replayed into the copy only. A missing file reads as empty. Commits write nothing.
  // Throws StoreError, also for a broken or unreadable file.
  static std::unique_ptr<Store> openReadOnly(const std::filesystem::path& file, WarnFn warn = {});
  // A store that lives in memory only (for tests); it behaves like a file store otherwise.
  static std::unique_ptr<Store> openInMemory(WarnFn warn = {});

  ~Store();  // commits what is pending
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Saving a key under another type replaces both its value and its type.
  void saveInt(const std::string& key, int32_t v);
  void saveBool(const std::string& key, bool v);
  void saveString(const std::string& key, std::string v);

  // A missing key gives `def`; a key of another type gives `def` and a warning.
  int32_t loadInt(const std::string& key, int32_t def = 0) const;
  bool loadBool(const std::string& key, bool def = false) const;
  std::string loadString(const std::string& key, std::string def = "") const;

  bool exists(const std::string& key) const;
  // Changes whenever a held value may have changed, and differs between stores: a reader that
  // keeps a value while this stays the same reads the store only after a change.
  uint64_t revision() const { return revision_; }
  std::optional<Type> typeOf(const std::string& key) const;
  std::vector<std::string> keys() const;  // sorted (byte order)

  // What a key must hold: its type and, for an int, the least value that can occur.
  struct KeyRule {
    std::string key;
    Type type;
    std::optional<int32_t> min;
  };
  // Brings the held values in line with the rules (keys without one are left alone): a key of
  // another type is dropped with a warning naming it, so it reads as missing and its owner gives
  // it its first value again, as for a row with an invalid value; an int below its least value is
  // raised to it, with a warning. Both are saved like any change.
  void conform(const std::vector<KeyRule>& rules);

  void clearAll();  // pending like any save: committed atomically with the rest of the frame

  // Writes the pending changes in one transaction; does nothing (no disk I/O) when none are pending.
  // On failure the first failed commit of a streak is reported through the warning callback (not
  // every frame), and a later successful commit is reported too.
  void commit();
  bool hasPendingChanges() const { return clearPending_ || !dirty_.empty(); }
  // Saved keys (plus one for a clear) not yet on disk.
  size_t pendingCount() const { return dirty_.size() + (clearPending_ ? 1 : 0); }

  // The whole store as one JSON object, keys sorted: ints as numbers, bools as true/false, strings as
  // JSON strings (invalid UTF-8 replaced by U+FFFD).
  std::string toJson() const;

 private:
  using Value = std::variant<int32_t, bool, std::string>;  // alternative index == int(Type)
  struct DbClose {
    void operator()(sqlite3* db) const;
  };
  using DbPtr = std::unique_ptr<sqlite3, DbClose>;

  enum class Mode { Write, Snapshot };  // Snapshot: a private copy, read (its journal may be replayed)
  Store(std::string name, DbPtr db, std::map<std::string, Value> values, WarnFn warn);
  static DbPtr connect(const std::string& file, const std::string& name, Mode mode,
                       std::map<std::string, Value>& values, std::set<std::string>& dropped,
                       const WarnFn& warn);
  void save(const std::string& key, Value v);
  template <class T>
  T load(const std::string& key, T def, Type want) const;
  bool writePending();

  std::string name_;  // file name, for messages
  DbPtr db_;
  std::map<std::string, Value> values_;  // the truth for reads
  std::set<std::string> dirty_;          // keys saved (or dropped: absent from values_) since the last commit
  bool clearPending_ = false;            // clearAll() since the last commit (applied before dirty_)
  int failedCommits_ = 0;                // consecutive failed commits
  WarnFn warn_;
  int lockFd_ = -1;  // holds "<file>.lock" (flock) while this store is open for writing
  bool readOnly_ = false;
  uint64_t revision_;
};

}  // namespace eng
