// The save store's rows: the input is a list of rows written straight into a valid store file
// (any key bytes, any type number, a value of any SQLite type). Opening it must keep the good rows,
// drop the bad ones by name, and give a store whose every value reads back as its own type.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "StoreFuzzDir.h"
#include "engine/store/Store.h"

namespace {

class Reader {
 public:
  Reader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  bool more() const { return i_ < n_; }
  uint8_t byte() { return i_ < n_ ? d_[i_++] : 0; }
  std::string bytes(size_t want) {
    size_t take = std::min(want, n_ - i_);
    std::string s(reinterpret_cast<const char*>(d_ + i_), take);
    i_ += take;
    return s;
  }
  int64_t int64() {
    int64_t v = 0;
    std::string b = bytes(8);
    std::memcpy(&v, b.data(), b.size());
    return v;
  }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t i_ = 0;
};

// A key every store holds in the game, so that the schema check meets each type of row.
const std::vector<eng::Store::KeyRule> kRules = {{"n", eng::Store::Type::Int, 0},
                                                 {"b", eng::Store::Type::Bool, std::nullopt},
                                                 {"s", eng::Store::Type::String, std::nullopt},
                                                 {"m", eng::Store::Type::Int, -1}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto quiet = [](const std::string&) {};
  static const std::filesystem::path empty = [&] {  // an empty, valid store, made once
    const std::filesystem::path f = fuzz::storeFolder("store_rows_empty") / "save.db";
    eng::Store::open(f, quiet).reset();
    return f;
  }();
  const std::filesystem::path dir = fuzz::storeFolder("store_rows");
  const std::filesystem::path file = dir / "save.db";
  std::filesystem::copy_file(empty, file);

  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) __builtin_trap();
  sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &st,
                     nullptr);
  Reader in(data, size);
  for (int rows = 0; in.more() && rows < 64; ++rows) {
    std::string key = in.bytes(in.byte() % 16);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, static_cast<int8_t>(in.byte()) % 5);
    switch (in.byte() % 5) {
      case 0:
        sqlite3_bind_int64(st, 3, in.int64());
        break;
      case 1: {
        std::string t = in.bytes(in.byte() % 32);
        sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        break;
      }
      case 2: {
        std::string b = in.bytes(in.byte() % 32);
        sqlite3_bind_blob(st, 3, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
      }
      case 3:
        sqlite3_bind_null(st, 3);
        break;
      default: {
        double v = 0;
        std::string b = in.bytes(8);
        std::memcpy(&v, b.data(), b.size());
        sqlite3_bind_double(st, 3, v);
      }
    }
    sqlite3_step(st);  // NOT NULL and CHECK may refuse a row: that is the file's own guard
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);

  try {
    (void)eng::Store::openReadOnly(file, quiet)->toJson();
    auto store = eng::Store::open(file, quiet);
    store->conform(kRules);
    for (const std::string& key : store->keys()) {
      switch (*store->typeOf(key)) {
        case eng::Store::Type::Int:
          (void)store->loadInt(key);
          break;
        case eng::Store::Type::Bool:
          (void)store->loadBool(key);
          break;
        case eng::Store::Type::String:
          (void)store->loadString(key);
          break;
      }
    }
    for (const auto& rule : kRules) {
      auto type = store->typeOf(rule.key);
      if (type && *type != rule.type) __builtin_trap();
      if (type == eng::Store::Type::Int && rule.min && store->loadInt(rule.key) < *rule.min) __builtin_trap();
    }
    (void)store->toJson();
    store->commit();
  } catch (const eng::StoreError&) {
  }
  return 0;
}
