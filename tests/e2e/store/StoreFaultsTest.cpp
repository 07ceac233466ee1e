// What the game does with a save folder that is broken, unwritable, full or in use: one line that
// says what is wrong, progress never reset, and only a file whose contents are broken set aside.
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>
#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Child.h"
#include "engine/store/Store.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

constexpr uid_t kNobody = 65534;

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

void sql(const fs::path& file, const char* statement) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* err = nullptr;
  if (sqlite3_exec(db, statement, nullptr, nullptr, &err) != SQLITE_OK)
    ADD_FAILURE() << statement << ": " << err;
  sqlite3_free(err);
  sqlite3_close(db);
}

// A store with some progress in it, closed (its WAL folded back into the file).
void writeProgress(const fs::path& dir) {
  auto s = eng::Store::open(dir / "save.db", [](const std::string&) {});
  s->saveInt("currentLevel", 5);
  s->saveInt("coinCount", 480);
  s->saveInt("kills", 33);
}

std::vector<fs::path> setAside(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("save.db.broken-") && e.path().extension() != ".db-wal")
      out.push_back(e.path());
  return out;
}

size_t linesWith(const std::string& text, const std::string& fragment) {
  size_t n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) n += line.find(fragment) != std::string::npos;
  return n;
}

std::vector<std::string> playArgs(const fs::path& dir) {
  return {"--headless", "--scene", "01_home", "--frames", "5", "--save-dir", dir.string()};
}

nlohmann::json printSave(const fs::path& dir) {
  ChildRun r = runChild({"--save-dir", dir.string(), "--print-save"});
  EXPECT_EQ(r.status, 0) << r.out;
  auto at = r.out.find('{');
  return at == std::string::npos ? nlohmann::json() : nlohmann::json::parse(r.out.substr(at));
}

// Whether a process holds the save lock in `dir`. Read from the kernel's lock table: probing with
// flock would take the lock itself for a moment, and a game starting in that moment would be told
// its save is in use.
bool saveHeld(const fs::path& dir) {
  struct stat st {};
  if (stat((dir / "save.db.lock").c_str(), &st) != 0) return false;
  char id[64];
  std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string n, kind, mode, access, pid, file;
    fields >> n >> kind >> mode >> access >> pid >> file;
    if (kind == "FLOCK" && file == id) return true;
  }
  return false;
}

// Until a running game holds the save in `dir`, or `gaveUp` says it never will.
void waitUntilHeld(const fs::path& dir, const std::function<bool()>& gaveUp) {
  while (!saveHeld(dir) && !gaveUp()) usleep(10000);
}

// A small file system of its own, to fill up. Needs root (mount); otherwise says why not.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at) : at_(at) {
    fs::create_directories(at);
    if (geteuid() != 0) {
      why_ = "mounting a small file system needs root";
    } else if (mount("tmpfs", at.c_str(), "tmpfs", 0, "size=1m") != 0) {
      why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    } else {
      mounted_ = true;
    }
  }
  ~SmallDisk() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool ok() const { return mounted_; }
  const std::string& whyNot() const { return why_; }
  // Leaves `bytes` free (0: full), with one filler file that free() removes.
  void fill(uint64_t bytes) {
    struct statvfs v {};
    statvfs(at_.c_str(), &v);
    uint64_t avail = uint64_t(v.f_bavail) * v.f_frsize;
    std::ofstream out(at_ / "filler", std::ios::binary);
    std::string block(4096, 'x');
    for (uint64_t written = 0; written + bytes < avail && out; written += block.size()) out << block;
    out.close();
  }
  void free() { fs::remove(at_ / "filler"); }

 private:
  fs::path at_;
  bool mounted_ = false;
  std::string why_;
};

struct Fixture {
  fs::path dir;    // the save folder
  uid_t user = 0;  // the game runs as this user (0: as the test)
  std::optional<SmallDisk> disk;
  std::function<void()> undo;  // puts permissions back before the store is inspected
};

// Whether an unprivileged user can run the game from where it was built (a checkout under a
// private folder cannot).
bool nobodyCanRun() {
  pid_t pid = fork();
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
    _exit(access(DREAMGUARD_EXE, X_OK) == 0 && access(DREAMGUARD_CONTENT_DIR "/scenes", R_OK | X_OK) == 0
              ? 0
              : 1);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// Runs as another user where a file mode must bite (root ignores modes); "" or why it cannot.
std::string asOrdinaryUser(Fixture& f) {
  if (geteuid() != 0) return "";
  if (!nobodyCanRun()) return "the build is not reachable by an unprivileged user, which root needs here";
  f.user = kNobody;
  for (auto& e : fs::recursive_directory_iterator(f.dir)) chown(e.path().c_str(), kNobody, kNobody);
  chown(f.dir.c_str(), kNobody, kNobody);
  return "";
}

struct Case {
  const char* name;
  std::function<std::string(Fixture&)> prepare;  // "" or why the case cannot be made here
  int status;
  const char* says;  // the line that must appear once ("" for none)
  bool setAside;     // the file is moved to save.db.broken-*
  bool keepsProgress;
};

}  // namespace

TEST(StoreFaults, EachBadSaveGetsOneLineAndOnlyABrokenFileIsSetAside) {
  const Case cases[] = {
      {"empty file",
       [](Fixture& f) {
         writeBytes(f.dir / "save.db", "");
         return "";
       },
       0, "", false, false},
      {"random bytes",
       [](Fixture& f) {
         std::string junk;
         for (int i = 0; i < 9000; ++i) junk += char((i * 131) ^ (i >> 3));
         writeBytes(f.dir / "save.db", junk);
         return "";
       },
       0, "is not a valid store", true, false},
      {"truncated",
       [](Fixture& f) {
         writeProgress(f.dir);
         fs::resize_file(f.dir / "save.db", 4096 + 100);
         return "";
       },
       0, "is not a valid store", true, false},
      {"another database",
       [](Fixture& f) {
         sql(f.dir / "save.db", "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('x')");
         return "";
       },
       0, "not a dreamguard store", true, false},
      {"newer schema",
       [](Fixture& f) {
         writeProgress(f.dir);
         sql(f.dir / "save.db", "PRAGMA user_version=2");
         return "";
       },
       1, "newer version", false, false},  // kept byte for byte; this version cannot read it
      {"wrong-typed value",
       [](Fixture& f) {
         writeProgress(f.dir);
         sql(f.dir / "save.db", "UPDATE kv SET value='lots' WHERE key='kills'");
         return "";
       },
       0, "key 'kills'", false, true},
      {"read-only file",
       [](Fixture& f) -> std::string {
         writeProgress(f.dir);
         if (std::string why = asOrdinaryUser(f); !why.empty()) return why;
         fs::permissions(f.dir / "save.db",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return "";
       },
       1, "read-only", false, true},
      {"read-only folder",
       [](Fixture& f) -> std::string {
         writeProgress(f.dir);
         if (std::string why = asOrdinaryUser(f); !why.empty()) return why;
         fs::permissions(f.dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
         f.undo = [d = f.dir] {
           fs::permissions(d, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
         };
         return "";
       },
       1, "save store:", false, true},
      {"another user's file",
       [](Fixture& f) -> std::string {
         if (geteuid() != 0) return "needs root to make a file of another user";
         if (!nobodyCanRun()) return "the build is not reachable by an unprivileged user";
         writeProgress(f.dir);
         chown(f.dir.c_str(), kNobody, kNobody);
         fs::permissions(f.dir / "save.db", fs::perms::owner_read | fs::perms::owner_write);  // root's, 0600
         f.user = kNobody;
         return "";
       },
       1, "save store:", false, true},
      {"full disk",
       [](Fixture& f) -> std::string {
         f.disk.emplace(f.dir);
         if (!f.disk->ok()) return f.disk->whyNot();
         writeProgress(f.dir);
         f.disk->fill(0);
         f.undo = [&f] { f.disk->free(); };
         return "";
       },
       1, "No space left on device", false, true},
      {"in use",
       [](Fixture& f) {
         writeProgress(f.dir);
         int fd = open((f.dir / "save.db.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
         flock(fd, LOCK_EX);  // as a running game holds it
         f.undo = [fd] { close(fd); };
         return "";
       },
       1, "is in use by another running game", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    fs::permissions(tmp.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    Fixture f;
    f.dir = tmp.path() / "save";
    fs::create_directories(f.dir);
    if (std::string why = c.prepare(f); !why.empty()) {
      std::printf("[ SKIPPED  ] case \"%s\": %s\n", c.name, why.c_str());
      continue;
    }
    const std::string before = fs::exists(f.dir / "save.db") ? readBytes(f.dir / "save.db") : "";

    ChildOptions as;
    as.uid = f.user;
    ChildRun print = runChild({"--save-dir", f.dir.string(), "--print-save"}, as);
    EXPECT_TRUE(setAside(f.dir).empty()) << "--print-save never moves anything\n" << print.out;

    ChildRun r = runChild(playArgs(f.dir), as);
    EXPECT_EQ(r.status, c.status) << r.out;
    if (*c.says) EXPECT_EQ(linesWith(r.out, c.says), 1u) << r.out;
    if (c.status != 0) EXPECT_EQ(linesWith(r.out, "dreamguard:"), 1u) << "one line, nothing more\n" << r.out;
    if (f.undo) f.undo();

    auto aside = setAside(f.dir);
    if (c.setAside) {
      ASSERT_EQ(aside.size(), 1u) << r.out;
      EXPECT_EQ(readBytes(aside[0]), before) << "set aside exactly as it was";
    } else {
      EXPECT_TRUE(aside.empty()) << r.out;
      if (c.status != 0)
        EXPECT_EQ(readBytes(f.dir / "save.db"), before) << "an unusable store is not touched";
    }
    if (c.keepsProgress) {
      nlohmann::json save = printSave(f.dir);
      EXPECT_EQ(save.value("coinCount", -1), 480) << save.dump();
      EXPECT_EQ(save.value("currentLevel", -1), 5);
      if (c.status == 0)
        EXPECT_EQ(save.value("kills", -1), 0) << "the bad key starts again from its first value";
    }
  }
}

TEST(StoreFaults, PrintSaveOfABrokenFileSaysSoAndMovesNothing) {
  TempDir tmp;
  writeBytes(tmp.path() / "save.db", "not a database at all, just some text that is long enough to matter");
  ChildRun r = runChild({"--save-dir", tmp.path().string(), "--print-save"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("is not a valid store"));
  std::vector<std::string> files;
  for (auto& e : fs::directory_iterator(tmp.path())) files.push_back(e.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"save.db"}) << "nothing moved, nothing made";
}

// A save folder this user may not enter: one line naming it, never an abort (it was an uncaught
// filesystem_error).
TEST(StoreFaults, PrintSaveOfAFolderThatCannotBeEnteredIsOneLine) {
  TempDir tmp;
  fs::permissions(tmp.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  Fixture f;
  f.dir = tmp.path() / "save";
  fs::create_directories(f.dir);
  writeProgress(f.dir);
  if (std::string why = asOrdinaryUser(f); !why.empty()) GTEST_SKIP() << why;
  fs::permissions(f.dir, fs::perms::none);
  ChildOptions as;
  as.uid = f.user;
  ChildRun r = runChild({"--save-dir", f.dir.string(), "--print-save"}, as);
  fs::permissions(f.dir, fs::perms::owner_all);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_EQ(linesWith(r.out, "dreamguard:"), 1u) << r.out;
  EXPECT_THAT(r.out, HasSubstr("Permission denied"));
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("terminate called")));
}

// The disk fills up while the game runs: commits fail and are retried, one warning, and a run
// that ends with changes unwritten says how many and exits non-zero. What was saved stays.
TEST(StoreFaults, FullDiskDuringPlayWarnsOnceAndEndsNonZero) {
  TempDir tmp;
  fs::path dir = tmp.path() / "small";
  SmallDisk disk(dir);
  if (!disk.ok()) GTEST_SKIP() << disk.whyNot();
  ChildRun first = runChild(playArgs(dir));
  ASSERT_EQ(first.status, 0) << first.out;
  const int coins = printSave(dir).value("coinCount", -1);

  // Room for the game to open its save (its journal index and lock), not for what a night writes:
  // the disk fills during play however fast or slow the machine is (24 KiB is too little to open,
  // 64 KiB lets the night's win through; the middle is chosen).
  disk.fill(40 * 1024);
  ChildRun r =
      runChild({"--headless", "--autoplay", "--nights", "1", "--seed", "3", "--save-dir", dir.string()});
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_EQ(linesWith(r.out, "cannot commit"), 1u) << r.out;
  EXPECT_EQ(linesWith(r.out, "could not be written"), 1u) << r.out;
  disk.free();
  EXPECT_EQ(printSave(dir).value("coinCount", -2), coins) << "the store is intact";
}

// A second game on the same save refuses to start; the first, stopped by SIGTERM, ends cleanly.
TEST(StoreFaults, SecondGameIsRefusedAndSigtermEndsTheFirstCleanly) {
  TempDir tmp;
  ChildRun second;
  std::atomic<bool> firstEnded{false};
  std::thread late([&] {
    waitUntilHeld(tmp.path(), [&] { return firstEnded.load(); });
    second = runChild(playArgs(tmp.path()));
  });
  // Stopped once a won night shows in the save (read while the game runs), whatever the load.
  ChildOptions o;
  auto lastLook = std::chrono::steady_clock::now();
  o.signalWhen = [&] {
    if (std::chrono::steady_clock::now() - lastLook < std::chrono::milliseconds(200)) return false;
    lastLook = std::chrono::steady_clock::now();
    ChildRun look = runChild({"--save-dir", tmp.path().string(), "--print-save"});
    auto at = look.out.find('{');
    return look.status == 0 && at != std::string::npos &&
           nlohmann::json::parse(look.out.substr(at)).value("currentLevel", 0) >= 1;
  };
  ChildRun first =
      runChild({"--headless", "--autoplay", "--seed", "1", "--save-dir", tmp.path().string()}, o);
  firstEnded = true;
  late.join();
  EXPECT_EQ(second.status, 1) << second.out;
  EXPECT_THAT(second.out, HasSubstr("is in use by another running game"));
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_THAT(first.out, HasSubstr("stopped by SIGTERM; progress saved"));
  EXPECT_GE(printSave(tmp.path()).value("currentLevel", -1), 1) << "the nights it played are saved";
}

// Games started at the same moment on a fresh folder: one makes the store, the others are told it
// is in use; none takes the new file for a broken one.
TEST(StoreFaults, SimultaneousFirstStartsNeverSetTheStoreAside) {
  TempDir tmp;
  std::vector<ChildRun> runs(8);
  std::vector<std::thread> starts;
  for (auto& r : runs) starts.emplace_back([&r, &tmp] { r = runChild(playArgs(tmp.path())); });
  for (auto& t : starts) t.join();
  int played = 0;
  for (auto& r : runs) {
    if (r.status == 0)
      ++played;
    else
      EXPECT_THAT(r.out, HasSubstr("is in use by another running game")) << r.out;
  }
  EXPECT_GE(played, 1);
  EXPECT_TRUE(setAside(tmp.path()).empty());
  EXPECT_EQ(printSave(tmp.path()).value("coinCount", -1), 0) << "a complete fresh store";
}

// A level out of range in the save (edited or damaged) is brought into range where it names the
// night to load: -5 used to leave the loading screen waiting for good, 2147483647 to overflow.
TEST(StoreFaults, LevelOutOfRangeInTheSaveIsClampedAndTheNightLoads) {
  struct Case {
    const char* stored;
    const char* scene;
    const char* says;  // once
  };
  // Below what the key can hold, the value is raised as the save opens; above, where it is used.
  for (Case c : {Case{"-5", "level_1", "key 'currentLevel'"},
                 Case{"2147483647", "level_50", "currentLevel 2147483647 is out of range"}}) {
    SCOPED_TRACE(c.stored);
    TempDir tmp;
    writeProgress(tmp.path());
    sql(tmp.path() / "save.db",
        (std::string("UPDATE kv SET value = ") + c.stored + " WHERE key = 'currentLevel'").c_str());
    ChildRun r = runChild({"--headless", "--autoplay", "--nights", "1", "--frames", "1500", "--report",
                           "json", "--save-dir", tmp.path().string()});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(linesWith(r.out, c.says), 1u) << r.out;
    auto at = r.out.find('{');
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(nlohmann::json::parse(r.out.substr(at)).value("scene", ""), c.scene);
  }
}

// Counts at the top of the int range: a won night adds to them without overflowing (it used to be
// undefined behaviour, exit 1 and the win unsaved; coins wrapped negative in Release).
TEST(StoreFaults, CountsAtTheTopOfTheirRangeStayThereAfterAWonNight) {
  TempDir tmp;
  {
    auto s = eng::Store::open(tmp.path() / "save.db", [](const std::string&) {});
    s->saveInt("kills", 2147483647);
    s->saveInt("coinCount", 2147483600);
  }
  ChildRun r = runChild(
      {"--headless", "--autoplay", "--nights", "1", "--report", "json", "--save-dir", tmp.path().string()});
  ASSERT_EQ(r.status, 0) << r.out;
  auto at = r.out.find('{');
  ASSERT_NE(at, std::string::npos) << r.out;
  nlohmann::json report = nlohmann::json::parse(r.out.substr(at));
  ASSERT_EQ(report["nights"].size(), 1u) << report.dump();
  ASSERT_EQ(report["nights"][0].value("outcome", ""), "won") << report.dump();
  ASSERT_GT(report["nights"][0].value("points", 0), 47) << "enough points to pass the top";
  nlohmann::json save = printSave(tmp.path());
  EXPECT_EQ(save.value("kills", 0), 2147483647);
  EXPECT_EQ(save.value("coinCount", 0), 2147483647);
  EXPECT_EQ(save.value("level_0", 0), report["nights"][0].value("stars", -1)) << "the win is saved";
}

// A value of a valid type that is not its key's, or below what its key can hold, is dropped by
// name (or raised) and starts again, as an invalid row does: once, and the rest of the save stays.
TEST(StoreFaults, MistypedAndNegativeValuesStartAgainWithOneLineEach) {
  TempDir tmp;
  writeProgress(tmp.path());
  sql(tmp.path() / "save.db",
      "UPDATE kv SET type = 2, value = '10' WHERE key = 'currentLevel';"
      "UPDATE kv SET value = -480 WHERE key = 'coinCount';"
      "INSERT INTO kv VALUES ('level_3', 0, -7);"
      "INSERT INTO kv VALUES ('pu_infy', 0, 5);");
  ChildRun r = runChild(playArgs(tmp.path()));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(linesWith(r.out, "key 'currentLevel'"), 1u) << r.out;
  EXPECT_EQ(linesWith(r.out, "key 'coinCount'"), 1u) << r.out;
  EXPECT_EQ(linesWith(r.out, "key 'level_3'"), 1u) << r.out;
  EXPECT_EQ(linesWith(r.out, "key 'pu_infy'"), 1u) << r.out;
  nlohmann::json save = printSave(tmp.path());
  EXPECT_EQ(save["currentLevel"], 0) << "its first value, as a number";
  EXPECT_EQ(save["coinCount"], 0);
  EXPECT_EQ(save["level_3"], -1) << "the least a level can hold";
  EXPECT_EQ(save["pu_infy"], true) << "the first value of the bool";
  EXPECT_EQ(save["kills"], 33) << "the rest is kept";
}

TEST(StoreFaults, SigintEndsAWindowlessRunCleanly) {
  TempDir tmp;
  ChildOptions o;
  o.signalAfterSeconds = 1;
  o.signal = SIGINT;
  ChildRun r =
      runChild({"--headless", "--autoplay", "--report", "json", "--save-dir", tmp.path().string()}, o);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_THAT(r.out, HasSubstr("stopped by SIGINT"));
  EXPECT_THAT(r.out, HasSubstr("\"frames\"")) << "the report is printed";
}
