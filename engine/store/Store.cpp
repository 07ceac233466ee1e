#include "engine/store/Store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr int32_t kApplicationId = 0x44524D47;  // "DRMG": marks the file as a dreamguard store
constexpr int kSchemaVersion = 1;               // PRAGMA user_version
// Waiting for a lock held by another process: patient when opening, short when committing so a
// frame never stalls (a busy commit fails, keeps its changes pending and the next frame retries).
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kCommitBusyTimeoutMs = 10;

constexpr const char* kSchema =
    "CREATE TABLE kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"  // Store::Type
    " value NOT NULL"                                    // integer for Int/Bool, text for String
    ") WITHOUT ROWID";

// The file's contents are not a usable store: it gets moved aside. Everything else that goes wrong
// is a StoreError and leaves the file alone.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Only these say something about the bytes in the file; I/O errors, a full disk, permissions, locks
// and read-only files say something about the machine, and the progress in the file must stay.
bool isBrokenContents(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (int err = db ? sqlite3_system_errno(db) : 0;
      err != 0 && (rc & 0xff) != SQLITE_CORRUPT && (rc & 0xff) != SQLITE_NOTADB)
    msg += std::string(" (") + std::strerror(err) + ")";
  if ((rc & 0xff) == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC))
    return msg + "; free some disk space and start again";
  switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      return msg + "; the file and its folder must be readable and writable by this user";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return msg + "; another program holds the store: close it and start again";
    default:
      return msg;
  }
}

[[noreturn]] void fail(sqlite3* db, int rc, const std::string& what) {
  std::string msg = what + ": " + describe(db, rc);
  if (isBrokenContents(rc)) throw Broken(msg);
  throw StoreError(msg);
}

struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql) {
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, std::string("cannot prepare \"") + sql + "\"");
  }
  ~Stmt() { sqlite3_finalize(s); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
};

// Runs SQL that returns no rows; false (with the message in `err`) on failure.
bool exec(sqlite3* db, const char* sql, std::string* err = nullptr) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && err) *err = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

// The first column of the first row of a query (a pragma), as text; throws on failure.
std::string queryText(sqlite3* db, const char* sql) {
  Stmt st(db, sql);
  int rc = sqlite3_step(st.s);
  if (rc == SQLITE_DONE) return "";
  if (rc != SQLITE_ROW) fail(db, rc, std::string("\"") + sql + "\" failed");
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
  return text ? text : "";
}

int64_t queryInt(sqlite3* db, const char* sql) {
  Stmt st(db, sql);
  int rc = sqlite3_step(st.s);
  if (rc != SQLITE_ROW) fail(db, rc, std::string("\"") + sql + "\" failed");
  return sqlite3_column_int64(st.s, 0);
}

// A text or blob column as bytes (may hold NULs; an empty value may come back as a null pointer).
std::string columnString(sqlite3_stmt* st, int col) {
  auto data = static_cast<const char*>(sqlite3_column_blob(st, col));
  return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool taken(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Renames `file` (and any SQLite side files, so a stale journal is never replayed into the fresh
// store) to "<file>.broken-<timestamp>[-N]"; returns the new name. Never deletes anything.
fs::path moveAside(const fs::path& file) {
  static constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
  const std::string base = file.string() + ".broken-" + timestamp();
  std::string target = base;
  for (int n = 2;; ++n) {
    bool free = !taken(target);
    for (const char* side : kSideFiles) free = free && !taken(target + side);
    if (free) break;
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    throw StoreError("cannot move broken store '" + file.string() + "' aside to '" + target +
                     "': " + ec.message());
  }
  for (const char* side : kSideFiles) {
    fs::path from = file.string() + side;
    if (!taken(from)) continue;
    fs::rename(from, target + side, ec);
    if (ec) {
      throw StoreError("cannot move '" + from.string() + "' aside to '" + target + side +
                       "': " + ec.message());
    }
  }
  return target;
}

// A private copy of a store file and its journal, in a folder of its own that goes with it.
struct Snapshot {
  fs::path dir;
  fs::path file;
  Snapshot() = default;
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  ~Snapshot() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

// Copies `file` with its "-wal" and "-journal" as they are at one moment: a copy during which the
// file changed (a running game folded its journal back in) is taken again.
void snapshot(const fs::path& file, Snapshot& s) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "dreamguard-save-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    throw StoreError("cannot read '" + file.string() + "': no private folder to copy it to (" +
                     std::strerror(errno) + ")");
  }
  auto stamp = [&](std::error_code& e) {
    auto size = fs::file_size(file, e);
    auto time = e ? fs::file_time_type() : fs::last_write_time(file, e);
    return std::make_pair(size, time);
  };
  s.dir = pattern;
  s.file = s.dir / file.filename();
  for (int attempt = 0;; ++attempt) {
    auto before = stamp(ec);
    if (!ec) fs::copy_file(file, s.file, fs::copy_options::overwrite_existing, ec);
    for (const char* side : {"-wal", "-journal"}) {
      const fs::path from = file.string() + side;
      const fs::path to = s.file.string() + side;
      std::error_code gone;
      fs::remove(to, gone);
      if (!ec && taken(from)) fs::copy_file(from, to, ec);
    }
    if (ec) throw StoreError("cannot read '" + file.string() + "': " + ec.message());
    auto after = stamp(ec);
    if (ec) throw StoreError("cannot read '" + file.string() + "': " + ec.message());
    if (after == before || attempt == 4) break;
  }
}

}  // namespace

void Store::DbClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

namespace {

// One writer per store file: an exclusive flock on "<file>.lock", held until the store closes. The
// kernel drops it when the process ends in any way (a killed game never leaves a stale lock), and
// readers such as openReadOnly() need no lock at all (WAL lets them read while the game writes).
int lockStore(const fs::path& file) {
  const std::string lockName = file.string() + ".lock";
  int fd = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    int err = errno;
    throw StoreError("cannot create the lock file '" + lockName + "': " + std::strerror(err) +
                     (err == ENOSPC ? "; free some disk space and start again"
                                    : "; the folder must be writable by this user"));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      throw StoreError("the save '" + file.string() +
                       "' is in use by another running game; close that one first");
    throw StoreError("cannot lock '" + lockName + "': " + std::strerror(err));
  }
  return fd;
}

}  // namespace

// Opens the database `name` (a file or ":memory:"), creates the schema if it is empty, checks it and
// reads every row into `values`; rows with invalid values are left out and named in `dropped`.
// Throws Broken if the file's contents are not a valid store, StoreError for anything else.
Store::DbPtr Store::connect(const std::string& file, const std::string& name, Mode mode,
                            std::map<std::string, Value>& values, std::set<std::string>& dropped,
                            const WarnFn& warn) {
  const bool write = mode == Mode::Write;
  sqlite3* raw = nullptr;
  // A snapshot is a private copy: opened writable so that SQLite may replay its journal, never
  // written otherwise.
  int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE;
  int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  DbPtr db(raw);  // sqlite3_open_v2 allocates a handle even when it fails
  if (!db) throw StoreError("out of memory opening '" + name + "'");
  if (rc != SQLITE_OK) fail(db.get(), rc, "cannot open '" + name + "'");
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
  if (write && sqlite3_db_readonly(db.get(), "main") == 1)
    throw StoreError("'" + name + "' is read-only; make the file and its folder writable by this user");

  // What the file is, before anything is written to it: a file that is no database, or another
  // application's, must be set aside exactly as it was found.
  auto isEmpty = [&] {
    int64_t appId = queryInt(db.get(), "PRAGMA application_id");
    int64_t version = queryInt(db.get(), "PRAGMA user_version");
    if (appId == 0 && version == 0 && queryInt(db.get(), "SELECT count(*) FROM sqlite_master") == 0)
      return true;
    if (appId != kApplicationId) throw Broken("not a dreamguard store (another SQLite database)");
    if (version > kSchemaVersion)
      throw StoreError("'" + name + "' was written by a newer version of the game (schema " +
                       std::to_string(version) + ", this one reads " + std::to_string(kSchemaVersion) +
                       "); it is kept as it is");
    if (version != kSchemaVersion) throw Broken("unknown schema version " + std::to_string(version));
    return false;
  };
  if (isEmpty() && !write) return db;  // nothing in it yet

  // Durability: WAL with synchronous=NORMAL. A transaction is appended to the WAL and is complete or
  // ignored at recovery, so a killed process (kill -9, crash) never leaves a corrupt file or half a
  // frame, and every commit that returned stays: the data is in the OS page cache. Only a power loss
  // or OS crash can drop the last few commits (still never corrupting), which is the right trade for
  // a store committed every frame: FULL would fsync on every commit. Should WAL be unavailable (a
  // file system without shared memory), the rollback journal needs synchronous=FULL to be as safe.
  if (write) {
    std::string journal = queryText(db.get(), "PRAGMA journal_mode=WAL");
    const char* sync = journal == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (!exec(db.get(), sync))
      fail(db.get(), sqlite3_extended_errcode(db.get()), "cannot set synchronous mode");
  }

  // Checking for emptiness and creating the schema happen in one immediate transaction, so no other
  // connection can see the file half made or make it at the same time.
  if (!exec(db.get(), write ? "BEGIN IMMEDIATE" : "BEGIN"))
    fail(db.get(), sqlite3_extended_errcode(db.get()), "cannot read '" + name + "'");
  struct Rollback {
    sqlite3* db;
    ~Rollback() {
      if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    }
  } rollback{db.get()};
  if (isEmpty()) {
    const std::string init = std::string(kSchema) +
                             "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                             "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
    if (!exec(db.get(), init.c_str()))
      fail(db.get(), sqlite3_extended_errcode(db.get()), "cannot create the store schema in '" + name + "'");
    sqlite3_busy_timeout(db.get(), kCommitBusyTimeoutMs);
    return db;
  }
  std::string check = queryText(db.get(), "PRAGMA integrity_check");
  if (check != "ok") throw Broken("integrity check failed: " + check);

  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db.get(), "SELECT key, type, value FROM kv", -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    if ((rc & 0xff) == SQLITE_ERROR) throw Broken(std::string("no key table: ") + sqlite3_errmsg(db.get()));
    fail(db.get(), rc, "cannot read '" + name + "'");
  }
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rows(st, sqlite3_finalize);
  static constexpr const char* kTypeNames[] = {"an int", "a bool", "a string"};
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key = columnString(st, 0);
    int64_t type = sqlite3_column_int64(st, 1);
    int valueType = sqlite3_column_type(st, 2);
    int64_t n = sqlite3_column_int64(st, 2);
    if (type == int(Type::Int) && valueType == SQLITE_INTEGER && n >= std::numeric_limits<int32_t>::min() &&
        n <= std::numeric_limits<int32_t>::max()) {
      values[key] = static_cast<int32_t>(n);
    } else if (type == int(Type::Bool) && valueType == SQLITE_INTEGER && (n == 0 || n == 1)) {
      values[key] = n == 1;
    } else if (type == int(Type::String) && valueType == SQLITE_TEXT) {
      values[key] = columnString(st, 2);
    } else {
      std::string stored = valueType == SQLITE_TEXT || valueType == SQLITE_BLOB
                               ? "'" + columnString(st, 2).substr(0, 40) + "'"
                           : valueType == SQLITE_NULL ? std::string("null")
                                                      : std::to_string(n);
      std::string wanted =
          type >= 0 && type <= 2 ? kTypeNames[type] : "of unknown type " + std::to_string(type);
      warn("store: key '" + key + "' in '" + name + "' holds an invalid value (" + stored + " for " + wanted +
           "); " + (write ? "dropped it, the rest of the store is kept" : "left out"));
      dropped.insert(key);
    }
  }
  if (rc != SQLITE_DONE) fail(db.get(), rc, "cannot read '" + name + "'");
  rows.reset();
  if (!exec(db.get(), "COMMIT"))
    fail(db.get(), sqlite3_extended_errcode(db.get()), "cannot read '" + name + "'");
  sqlite3_busy_timeout(db.get(), kCommitBusyTimeoutMs);
  return db;
}

std::unique_ptr<Store> Store::open(const fs::path& file, WarnFn warn) {
  if (!warn) warn = [](const std::string& msg) { std::cerr << msg << '\n'; };
  const fs::path path = fs::absolute(file);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    throw StoreError("cannot create the folder of store '" + path.string() + "': " + ec.message());
  }
  struct Lock {
    int fd;
    ~Lock() {
      if (fd >= 0) ::close(fd);
    }
  } lock{lockStore(path)};
  auto make = [&](DbPtr db, std::map<std::string, Value> values, const std::set<std::string>& dropped) {
    auto store = std::unique_ptr<Store>(new Store(path.string(), std::move(db), std::move(values), warn));
    store->dirty_ = dropped;  // deleted from the file at the first commit
    store->lockFd_ = std::exchange(lock.fd, -1);
    return store;
  };
  std::map<std::string, Value> values;
  std::set<std::string> dropped;
  try {
    DbPtr db = connect(path.string(), path.string(), Mode::Write, values, dropped, warn);
    return make(std::move(db), std::move(values), dropped);
  } catch (const Broken& e) {
    fs::path aside = moveAside(path);  // the failed connection is closed by now
    warn("store: '" + path.string() + "' is not a valid store (" + e.what() + "); moved it to '" +
         aside.string() + "' and started a new store");
  }
  values.clear();
  dropped.clear();
  try {
    DbPtr db = connect(path.string(), path.string(), Mode::Write, values, dropped, warn);
    return make(std::move(db), std::move(values), dropped);
  } catch (const Broken& e) {
    throw StoreError("cannot create a new store '" + path.string() + "': " + e.what());
  }
}

std::unique_ptr<Store> Store::openReadOnly(const fs::path& file, WarnFn warn) {
  if (!warn) warn = [](const std::string& msg) { std::cerr << msg << '\n'; };
  const fs::path path = fs::absolute(file);
  std::map<std::string, Value> values;
  std::set<std::string> dropped;
  DbPtr db;
  if (taken(path)) {
    Snapshot copy;
    snapshot(path, copy);
    try {
      db = connect(copy.file.string(), path.string(), Mode::Snapshot, values, dropped, warn);
    } catch (const Broken& e) {
      throw StoreError("'" + path.string() + "' is not a valid store (" + e.what() +
                       "); it is left as it is until the game starts and sets it aside");
    }
    db.reset();  // everything is read; the copy goes
  }
  auto store = std::unique_ptr<Store>(new Store(path.string(), std::move(db), std::move(values), warn));
  store->readOnly_ = true;
  return store;
}

std::unique_ptr<Store> Store::openInMemory(WarnFn warn) {
  if (!warn) warn = [](const std::string& msg) { std::cerr << msg << '\n'; };
  std::map<std::string, Value> values;
  std::set<std::string> dropped;
  DbPtr db = connect(":memory:", ":memory:", Mode::Write, values, dropped, warn);
  return std::unique_ptr<Store>(new Store("(in memory)", std::move(db), std::move(values), warn));
}

namespace {
uint64_t g_storeClock = 0;  // one clock for every store, so two stores never share a revision
}  // namespace

Store::Store(std::string name, DbPtr db, std::map<std::string, Value> values, WarnFn warn)
    : name_(std::move(name)),
      db_(std::move(db)),
      values_(std::move(values)),
      warn_(std::move(warn)),
      revision_(++g_storeClock) {}

Store::~Store() {
  try {
    commit();
    if (hasPendingChanges() && !readOnly_) {
      warn_("store: " + std::to_string(pendingCount()) + " change(s) could not be written to '" + name_ +
            "' and are lost");
    }
  } catch (...) {
    // a destructor must not throw (the warning callback might)
  }
  db_.reset();  // closed before the lock is given up
  if (lockFd_ >= 0) ::close(lockFd_);
}

void Store::save(const std::string& key, Value v) {
  // Saving what is already held (same type, same value) changes nothing on disk: no commit for it.
  auto [it, added] = values_.try_emplace(key, v);
  if (!added) {
    if (it->second == v) return;
    it->second = std::move(v);
  }
  dirty_.insert(key);
  revision_ = ++g_storeClock;
}

void Store::saveInt(const std::string& key, int32_t v) { save(key, Value(std::in_place_index<0>, v)); }
void Store::saveBool(const std::string& key, bool v) { save(key, Value(std::in_place_index<1>, v)); }
void Store::saveString(const std::string& key, std::string v) {
  save(key, Value(std::in_place_index<2>, std::move(v)));
}

template <class T>
T Store::load(const std::string& key, T def, Type want) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  static constexpr const char* kNames[] = {"an int", "a bool", "a string"};
  warn_("store: key '" + key + "' holds " + kNames[it->second.index()] + ", not " + kNames[int(want)] +
        "; using the default");
  return def;
}

int32_t Store::loadInt(const std::string& key, int32_t def) const {
  return load<int32_t>(key, def, Type::Int);
}
bool Store::loadBool(const std::string& key, bool def) const { return load<bool>(key, def, Type::Bool); }
std::string Store::loadString(const std::string& key, std::string def) const {
  return load<std::string>(key, std::move(def), Type::String);
}

bool Store::exists(const std::string& key) const { return values_.count(key) != 0; }

std::optional<Store::Type> Store::typeOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return static_cast<Type>(it->second.index());
}

std::vector<std::string> Store::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

void Store::conform(const std::vector<KeyRule>& rules) {
  static constexpr const char* kNames[] = {"an int", "a bool", "a string"};
  for (const KeyRule& rule : rules) {
    auto it = values_.find(rule.key);
    if (it == values_.end()) continue;
    if (static_cast<int>(it->second.index()) != static_cast<int>(rule.type)) {
      std::string held;
      if (auto* s = std::get_if<std::string>(&it->second))
        held = " ('" + s->substr(0, 40) + "')";
      else if (auto* i = std::get_if<int32_t>(&it->second))
        held = " (" + std::to_string(*i) + ")";
      else
        held = std::get<bool>(it->second) ? " (true)" : " (false)";
      warn_("store: key '" + rule.key + "' in '" + name_ + "' holds " + kNames[it->second.index()] + held +
            " where " + kNames[int(rule.type)] +
            " belongs; dropped it, it starts again from its first value");
      values_.erase(it);
      dirty_.insert(rule.key);
      revision_ = ++g_storeClock;
      continue;
    }
    if (auto* v = std::get_if<int32_t>(&it->second); v && rule.min && *v < *rule.min) {
      warn_("store: key '" + rule.key + "' in '" + name_ + "' holds " + std::to_string(*v) +
            ", below the least value it can take; raised it to " + std::to_string(*rule.min));
      *v = *rule.min;
      dirty_.insert(rule.key);
      revision_ = ++g_storeClock;
    }
  }
}

void Store::clearAll() {
  values_.clear();
  dirty_.clear();
  clearPending_ = true;
  revision_ = ++g_storeClock;
}

void Store::commit() {
  if (!hasPendingChanges() || readOnly_) return;
  if (writePending()) {
    dirty_.clear();
    clearPending_ = false;
    if (failedCommits_ > 0) {
      warn_("store: commit to '" + name_ + "' succeeded again after " + std::to_string(failedCommits_) +
            " failed attempt(s)");
    }
    failedCommits_ = 0;
  }
}

// One transaction: the clear (if any), then every dirty key with its current value. Keys and values
// are bound as parameters, never spliced into SQL.
bool Store::writePending() {
  sqlite3* db = db_.get();
  std::string err;
  bool ok = exec(db, "BEGIN IMMEDIATE", &err);
  if (ok && clearPending_) ok = exec(db, "DELETE FROM kv", &err);
  if (ok && !dirty_.empty()) {
    sqlite3_stmt* st = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &st,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      auto found = values_.find(*it);
      if (found == values_.end()) {  // a dropped row
        sqlite3_bind_text(del, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        ok = sqlite3_step(del) == SQLITE_DONE;
        sqlite3_reset(del);
        continue;
      }
      const Value& v = found->second;
      sqlite3_bind_text(st, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
      sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
      if (auto* s = std::get_if<std::string>(&v)) {
        sqlite3_bind_text64(st, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
      } else {
        sqlite3_bind_int(st, 3, std::holds_alternative<bool>(v) ? std::get<bool>(v) : std::get<int32_t>(v));
      }
      ok = sqlite3_step(st) == SQLITE_DONE;
      sqlite3_reset(st);
    }
    if (!ok) err = describe(db, sqlite3_extended_errcode(db));
    sqlite3_finalize(st);
    sqlite3_finalize(del);
  }
  if (ok) ok = exec(db, "COMMIT", &err);
  if (ok) return true;

  if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
  if (++failedCommits_ == 1) {
    warn_("store: cannot commit to '" + name_ + "' (" + err + "); keeping the changes in memory and " +
          "retrying at every commit");
  }
  return false;
}

std::string Store::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&j, &k = key](const auto& v) { j[k] = v; }, value);
  }
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
