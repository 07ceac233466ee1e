/*
 * Exercises Store, a typed key-value store kept in an SQLite file: values, commits, crash
 * recovery, broken files and the JSON dump. Saves change the in-memory state at once, while the
 * file changes on commit or when the store is destroyed. One writer may have the file open at a
 * time, so tests close a store before opening it again and use a read-only one to look at the disk
 * meanwhile. Warnings are collected in the fixture, and many tests count them exactly.
 */
#include "engine/store/Store.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using eng::Store;
using ::testing::HasSubstr;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The files "<name>.broken-*" next to `file`.
std::vector<fs::path> brokenFiles(const fs::path& file) {
  std::vector<fs::path> out;
  // "store.db" gives the prefix "store.db.broken-"; the text after it differs with each move, so
  // the folder is searched instead of one name being tested.
  const std::string prefix = file.filename().string() + ".broken-";
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    std::string name = entry.path().filename().string();
    // rfind with position 0 is a starts-with test. SQLite's -wal and -shm side files are skipped
    // so that each store moved aside counts once.
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      out.push_back(entry.path());
  }
  return out;
}

// Kills and reaps a child process when a test leaves early.
struct ChildGuard {
  // Set to -1 once the test has reaped the child itself; its number could by then belong to
  // another process.
  pid_t pid;
  ~ChildGuard() {
    // The test for a positive value matters: kill(-1, ...) would signal every process this user
    // may signal.
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// A plain SQLite connection, to look at or lock the file behind the store's back.
struct RawDb {
  sqlite3* db = nullptr;
  explicit RawDb(const fs::path& p) {
    // SQLite normally hands back a connection even when opening fails, so the error text can be
    // read from it and the destructor still has to close it.
    if (sqlite3_open(p.c_str(), &db) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db);
  }
  ~RawDb() { sqlite3_close(db); }
  void exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << sql << ": " << err;
    // The message is allocated by SQLite and must be released by it; freeing null does nothing.
    sqlite3_free(err);
  }
};

class StoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Initialised from `dir`, which therefore has to be declared first.
  fs::path file = dir.path() / "save" / "store.db";  // the parent folder does not exist yet
  std::vector<std::string> warnings;
  // Captures the fixture, so a store using it must not outlive the test; the tests hold their
  // stores in locals.
  Store::WarnFn warn = [this](const std::string& msg) { warnings.push_back(msg); };

  std::unique_ptr<Store> open() { return Store::open(file, warn); }
  // A look at the file while the store is open (a second writer is refused).
  std::unique_ptr<Store> peek() { return Store::openReadOnly(file, warn); }
};

// --- values, types, defaults --------------------------------------------------------------------

TEST_F(StoreTest, SavesAndLoadsEveryType) {
  auto s = Store::openInMemory(warn);
  s->saveInt("int", -42);
  s->saveInt("min", std::numeric_limits<int32_t>::min());
  s->saveInt("max", std::numeric_limits<int32_t>::max());
  s->saveBool("yes", true);
  s->saveBool("no", false);
  s->saveString("text", "hello");
  s->saveString("empty", "");
  // Built with an explicit length of 3; from a bare literal the string would end at the NUL and
  // hold just "a".
  s->saveString("nul", std::string("a\0b", 3));

  EXPECT_EQ(s->loadInt("int"), -42);
  EXPECT_EQ(s->loadInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s->loadInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(s->loadBool("yes"));
  // The default is the opposite of the stored value, so a load that wrongly fell back to it would
  // show.
  EXPECT_FALSE(s->loadBool("no", true));
  EXPECT_EQ(s->loadString("text"), "hello");
  EXPECT_EQ(s->loadString("empty", "default"), "");
  EXPECT_EQ(s->loadString("nul"), std::string("a\0b", 3));
  EXPECT_EQ(s->typeOf("int"), Store::Type::Int);
  EXPECT_EQ(s->typeOf("yes"), Store::Type::Bool);
  EXPECT_EQ(s->typeOf("text"), Store::Type::String);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, MissingKeysGiveTheDefault) {
  auto s = Store::openInMemory(warn);
  EXPECT_EQ(s->loadInt("missing"), 0);
  EXPECT_EQ(s->loadInt("missing", 7), 7);
  EXPECT_FALSE(s->loadBool("missing"));
  EXPECT_TRUE(s->loadBool("missing", true));
  EXPECT_EQ(s->loadString("missing"), "");
  EXPECT_EQ(s->loadString("missing", "dflt"), "dflt");
  EXPECT_FALSE(s->exists("missing"));
  EXPECT_EQ(s->typeOf("missing"), std::nullopt);
  EXPECT_TRUE(warnings.empty()) << "a missing key is not worth a warning";
}

TEST_F(StoreTest, ExistsAndSortedKeys) {
  auto s = Store::openInMemory(warn);
  s->saveInt("b", 1);
  s->saveBool("a", true);
  s->saveString("c", "x");
  s->saveInt("B", 2);
  EXPECT_TRUE(s->exists("a"));
  EXPECT_FALSE(s->exists("A"));
  // Keys sort by byte value and case counts: 'B' is 0x42 and 'a' is 0x61, so "B" comes before "a".
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"B", "a", "b", "c"}));
}

TEST_F(StoreTest, SavingAnotherTypeReplacesValueAndType) {
  auto s = Store::openInMemory(warn);
  s->saveInt("k", 5);
  s->saveString("k", "five");
  EXPECT_EQ(s->typeOf("k"), Store::Type::String);
  EXPECT_EQ(s->loadString("k"), "five");
  s->saveBool("k", true);
  EXPECT_EQ(s->typeOf("k"), Store::Type::Bool);
  EXPECT_TRUE(s->loadBool("k"));
  EXPECT_EQ(s->keys().size(), 1u);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, WrongTypeReadGivesDefaultAndWarns) {
  auto s = Store::openInMemory(warn);
  s->saveString("name", "Ada");
  EXPECT_EQ(s->loadInt("name", 3), 3);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("'name'"));
  EXPECT_THAT(warnings[0], HasSubstr("string"));
  // Reads of the wrong type are not converted, and each one warns: this is the second, and reading
  // "n" as a string below is the third.
  EXPECT_TRUE(s->loadBool("name", true));
  s->saveInt("n", 1);
  EXPECT_EQ(s->loadString("n", "d"), "d");
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_EQ(s->loadString("name"), "Ada") << "a wrong-type read leaves the value alone";
}

TEST_F(StoreTest, ClearAllRemovesEverything) {
  auto s = Store::openInMemory(warn);
  s->saveInt("a", 1);
  s->saveString("b", "x");
  s->commit();
  s->clearAll();
  EXPECT_FALSE(s->exists("a"));
  EXPECT_TRUE(s->keys().empty());
  s->saveInt("c", 3);
  EXPECT_EQ(s->keys(), std::vector<std::string>{"c"});
}

// --- persistence --------------------------------------------------------------------------------

TEST_F(StoreTest, CommittedValuesSurviveReopen) {
  // The NUL is added as a char, because inside the literal it would cut the text short. \xC3\xA9
  // is a two-byte UTF-8 character.
  const std::string kTricky = std::string("line\nwith \"quotes\", ' and ") + '\0' + " \xC3\xA9";
  {
    auto s = open();
    EXPECT_TRUE(fs::exists(file)) << "open creates the parent folders and the file";
    s->saveInt("int", std::numeric_limits<int32_t>::min());
    s->saveBool("flag", true);
    s->saveString("text", kTricky);
    // Saved twice under different types before the commit; only the last save counts, which is why
    // four keys are expected after reopening.
    s->saveInt("retyped", 1);
    s->saveString("retyped", "now a string");
    s->commit();
  }
  auto s = open();
  EXPECT_EQ(s->loadInt("int"), std::numeric_limits<int32_t>::min());
  EXPECT_TRUE(s->loadBool("flag"));
  EXPECT_EQ(s->loadString("text"), kTricky);
  EXPECT_EQ(s->typeOf("retyped"), Store::Type::String);
  EXPECT_EQ(s->loadString("retyped"), "now a string");
  EXPECT_EQ(s->keys().size(), 4u);
  EXPECT_TRUE(warnings.empty()) << "a valid store is not moved aside";
  EXPECT_TRUE(brokenFiles(file).empty());
}

TEST_F(StoreTest, DestructorCommits) {
  // The temporary store is destroyed at the end of this statement, which both commits the value
  // and frees the file for the open on the next line.
  open()->saveInt("a", 9);
  EXPECT_EQ(open()->loadInt("a"), 9);
}

TEST_F(StoreTest, UncommittedChangesAreNotOnDisk) {
  auto a = open();
  a->saveInt("x", 1);
  a->commit();
  a->saveInt("x", 2);
  a->saveBool("y", true);
  EXPECT_EQ(a->loadInt("x"), 2) << "saves are visible to loads at once";
  EXPECT_TRUE(a->hasPendingChanges());

  auto before = peek();  // sees the file as it is on disk
  EXPECT_EQ(before->loadInt("x"), 1);
  EXPECT_FALSE(before->exists("y"));

  a->commit();
  EXPECT_FALSE(a->hasPendingChanges());
  auto after = peek();
  EXPECT_EQ(after->loadInt("x"), 2);
  EXPECT_TRUE(after->loadBool("y"));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, ClearAllIsCommittedAtomicallyWithItsFrame) {
  {
    auto s = open();
    s->saveInt("a", 1);
    s->saveInt("b", 2);
    s->commit();
    s->clearAll();
    s->saveInt("c", 3);
    EXPECT_EQ(peek()->keys(), (std::vector<std::string>{"a", "b"})) << "nothing of the frame before commit";
    s->commit();
    EXPECT_EQ(peek()->keys(), std::vector<std::string>{"c"}) << "the clear and the save together";
    // Left uncommitted on purpose: the destructor at the end of the block has to write a pending
    // clear just as it writes pending saves.
    s->clearAll();
  }
  EXPECT_TRUE(open()->keys().empty());
}

TEST_F(StoreTest, KilledProcessLosesOnlyUncommittedChanges) {
  // The store is opened only in the child, after the fork, since an SQLite connection must not be
  // carried across one.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto s = Store::open(file, [](const std::string&) {});
    s->saveInt("x", 1);
    s->commit();
    s->saveInt("x", 2);
    s->saveBool("y", true);
    kill(getpid(), SIGKILL);  // a crash: no destructor, no commit
    // Reached only if the signal could not be sent. _exit keeps the child from running on into the
    // parent's test code.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  auto s = open();
  EXPECT_EQ(s->loadInt("x"), 1);
  EXPECT_FALSE(s->exists("y"));
  EXPECT_TRUE(warnings.empty());
}

// A child runs frames (each saves several related keys, then commits, then reports the frame number
// through a pipe) and is killed with SIGKILL at some moment; the store must then hold a whole frame
// at least as recent as the last one reported. Several rounds, killed after more and more frames
// (so also during WAL checkpoints), each going on from where the last one was killed.
TEST_F(StoreTest, SigkillDuringFramesLeavesOnlyWholeFrames) {
  constexpr int kKeys = 20;
  // Carried from round to round: the frame the next child is expected to report first is always
  // last + 1.
  int32_t last = 0;  // last frame reported as committed, over all rounds
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      try {
        auto s = Store::open(file, [](const std::string&) {});
        // Goes on from the frame found in the file, so each round also tests that a store left by
        // a killed process can be written again.
        for (int32_t frame = s->loadInt("frame") + 1;; ++frame) {
          for (int i = 0; i < kKeys; ++i) s->saveInt("k" + std::to_string(i), frame);
          // Both the letter and the number come from the frame: frame 27 gives 27 % 26 = 1, so
          // 3000 times 'b' and then "27". The length adds bulk to every commit.
          s->saveString("text", std::string(3000, char('a' + frame % 26)) + std::to_string(frame));
          s->saveInt("frame", frame);
          s->commit();
          if (s->hasPendingChanges()) _exit(2);  // not committed: must not be reported
          // Reported strictly after the commit, so a number in the pipe proves that its frame is
          // stored. A write this small to a pipe is atomic, so the parent never gets half a
          // number.
          if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(3);
        }
      } catch (...) {
        // An exception must not escape into the test framework, which would go on running as a
        // second copy of the test program.
        _exit(4);
      }
    }
    ChildGuard guard{pid};
    // The parent's copy of the write end has to be closed, or read() would never report the end
    // after the child dies and the loop would hang.
    close(fds[1]);
    // Round 0 is killed after 20 more frames, round 1 after 170 and round 7 after 1070, so the
    // kills fall at different stages of the log file.
    const int32_t target = last + 20 + round * 150;
    int32_t frame = 0;
    bool killed = false;
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
      ASSERT_EQ(frame, last + 1) << "frames are committed in order, none skipped";
      last = frame;
      if (!killed && frame >= target) {
        // The delays in microseconds run 0, 97, 194, 291, 388, 485, 82, 179 over the eight rounds.
        usleep(static_cast<useconds_t>(round * 97 % 500));  // land anywhere in the next frame
        kill(pid, SIGKILL);
        killed = true;  // keep reading: frames reported before the kill are still in the pipe
      }
    }
    close(fds[0]);
    int status = 0;
    // Waits until the child is gone, because its lock on the file would make the open below fail.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    guard.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited with " << status;

    auto s = open();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    const int32_t stored = s->loadInt("frame");
    // The child may die between a commit and its report, so the store can be one frame ahead of
    // the pipe but never behind it.
    EXPECT_GE(stored, last) << "every reported frame is committed";
    EXPECT_LE(stored, last + 1) << "at most the frame being reported when killed";
    // Every key was saved with its frame's number, so one differing value would mean that a commit
    // had been applied in part.
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(s->loadInt("k" + std::to_string(i)), stored) << "half a frame";
    ASSERT_EQ(s->loadString("text"), std::string(3000, char('a' + stored % 26)) + std::to_string(stored));
    // Uses the stored frame and not the last reported one: if the store was one ahead, the next
    // child starts after the stored frame.
    last = stored;
  }
}

// --- commit ---------------------------------------------------------------------------------------

TEST_F(StoreTest, CommitWithNothingPendingTouchesNothing) {
  auto s = open();
  s->saveInt("a", 1);
  s->commit();
  // A second connection beside the store's own. The store's lock against a second writer does not
  // keep plain SQLite out, which lets the test block its writes.
  RawDb other(file);
  other.exec("BEGIN IMMEDIATE");  // holds the write lock: any write by the store would fail
  s->commit();
  s->commit();
  EXPECT_TRUE(warnings.empty());
  other.exec("ROLLBACK");
}

TEST_F(StoreTest, SavingAnUnchangedValueTouchesNothing) {
  auto s = open();
  s->saveInt("a", 1);
  s->saveBool("b", true);
  s->saveString("c", "x");
  s->commit();
  RawDb other(file);
  other.exec("BEGIN IMMEDIATE");  // any write by the store would fail and warn
  s->saveInt("a", 1);
  s->saveBool("b", true);
  s->saveString("c", "x");
  EXPECT_FALSE(s->hasPendingChanges());
  s->commit();
  EXPECT_TRUE(warnings.empty());
  other.exec("ROLLBACK");

  // Same number under another type, or a real change, is still written.
  s->saveBool("a", true);
  s->saveInt("b", 2);
  EXPECT_TRUE(s->hasPendingChanges());
  s->commit();
  // The comma operator closes the first store before open() runs; with both alive, the second
  // would be refused as another writer.
  auto again = (s.reset(), open());
  EXPECT_TRUE(again->loadBool("a"));
  EXPECT_EQ(again->loadInt("b"), 2);
}

// Readers keep a value while the revision stays put, so every change must move it, and a
// replaced store must not look like the one read before.
TEST_F(StoreTest, RevisionMovesOnEveryChangeAndOnlyThen) {
  auto s = open();
  s->saveInt("a", 1);
  s->saveBool("b", true);
  // Runs one action and compares the revision before and after it. Only whether it moved is
  // checked, not by how much or in which direction.
  auto changes = [&](const char* what, const std::function<void()>& act, bool want) {
    const uint64_t before = s->revision();
    act();
    EXPECT_EQ(s->revision() != before, want) << what;
  };
  changes(
      "the same int again", [&] { s->saveInt("a", 1); }, false);
  changes(
      "a read", [&] { (void)s->loadInt("a"); }, false);
  changes(
      "a commit", [&] { s->commit(); }, false);
  changes(
      "another int", [&] { s->saveInt("a", 2); }, true);
  changes(
      "the same number as a bool", [&] { s->saveBool("a", true); }, true);
  changes(
      "a new key", [&] { s->saveString("c", "x"); }, true);
  changes(
      "a value raised to its least",
      [&] {
        // This save alone moves the revision, so the outer check would pass even if conform did
        // nothing. The inner comparison looks at the step from -3 to 0 by itself.
        s->saveInt("n", -3);
        const uint64_t saved = s->revision();
        s->conform({{"n", Store::Type::Int, 0}});
        EXPECT_NE(s->revision(), saved);
      },
      true);
  changes(
      "a key of the wrong type dropped",
      [&] {
        // "c" was saved as a string further up, so a rule asking for an int drops it.
        s->conform({{"c", Store::Type::Int, std::nullopt}});
      },
      true);
  changes(
      "a rule already met",
      [&] {
        // "n" is 0 by now, exactly its least value. Equal is enough, so nothing is changed.
        s->conform({{"n", Store::Type::Int, 0}});
      },
      false);
  changes(
      "a clear", [&] { s->clearAll(); }, true);

  // A revision that simply counted from zero in each store could repeat here, and a reader would
  // keep a value from the store it read before.
  auto other = Store::openInMemory();
  EXPECT_NE(other->revision(), s->revision());
}

TEST_F(StoreTest, FailedCommitKeepsChangesAndRetries) {
  auto s = open();
  s->saveInt("a", 1);
  s->commit();

  // Held by pointer so that the foreign connection can be closed in the middle of the test, once
  // its lock is released.
  auto other = std::make_unique<RawDb>(file);
  other->exec("BEGIN IMMEDIATE");  // another process holds the write lock: commits fail
  s->saveInt("a", 2);
  s->saveString("b", "frame");
  s->commit();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr(file.string()));
  EXPECT_TRUE(s->hasPendingChanges());
  EXPECT_EQ(s->loadInt("a"), 2) << "the in-memory state is kept";
  // Saving goes on during the failures; this change joins the two already waiting, and all three
  // are written by the first commit that gets through.
  s->saveBool("c", true);
  s->commit();
  EXPECT_EQ(warnings.size(), 1u) << "a streak of failures is reported once, not every frame";
  other->exec("ROLLBACK");
  other.reset();

  // No new save is needed for the retry: the changes kept from the failed commits are enough to
  // make this commit write.
  s->commit();
  EXPECT_FALSE(s->hasPendingChanges());
  EXPECT_EQ(warnings.size(), 2u) << "the recovery is reported";
  auto again = peek();
  EXPECT_EQ(again->loadInt("a"), 2);
  EXPECT_EQ(again->loadString("b"), "frame");
  EXPECT_TRUE(again->loadBool("c"));
}

// --- broken files -----------------------------------------------------------------------------

TEST_F(StoreTest, GarbageFileIsMovedAsideAndReported) {
  fs::create_directories(file.parent_path());
  std::string garbage = "this is not a database\n";
  // Adds 5000 bytes of a repeating pattern that covers every byte value, so the later comparison
  // would notice any change made to the file while moving it.
  for (int i = 0; i < 5000; ++i) garbage += char(i * 7);
  writeFile(file, garbage);

  auto s = open();
  ASSERT_EQ(warnings.size(), 1u);
  auto moved = brokenFiles(file);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readFile(moved[0]), garbage) << "the broken file is kept as it was";
  EXPECT_THAT(moved[0].filename().string(), ::testing::StartsWith("store.db.broken-2"));
  EXPECT_THAT(warnings[0], HasSubstr("'" + file.string() + "'"));
  EXPECT_THAT(warnings[0], HasSubstr("'" + moved[0].string() + "'"));

  EXPECT_TRUE(s->keys().empty());
  s->saveInt("a", 1);
  s->commit();
  // Closes the store, which frees the file for the next open and commits whatever is pending.
  s.reset();
  EXPECT_EQ(open()->loadInt("a"), 1) << "the fresh store works";
  EXPECT_EQ(warnings.size(), 1u);

  // Broken again (maybe within the same second): a second name, the first file untouched.
  writeFile(file, "garbage 2");
  // The returned store is dropped at once; opening it is what moves the broken file aside.
  open();
  auto movedTwice = brokenFiles(file);
  ASSERT_EQ(movedTwice.size(), 2u);
  EXPECT_EQ(readFile(moved[0]), garbage);
  // A directory is listed in no fixed order, so the new file is found by being the one that is not
  // the first.
  fs::path second = movedTwice[0] == moved[0] ? movedTwice[1] : movedTwice[0];
  EXPECT_EQ(readFile(second), "garbage 2");
}

TEST_F(StoreTest, OtherSqliteDatabaseIsMovedAside) {
  fs::create_directories(file.parent_path());
  {
    // A healthy SQLite file with a foreign table: it must be turned down for what it holds, not
    // for being damaged. The block closes the connection before the bytes are read.
    RawDb other(file);
    other.exec("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1)");
  }
  const std::string bytes = readFile(file);
  auto s = open();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("not a dreamguard store"));
  auto moved = brokenFiles(file);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readFile(moved[0]), bytes);
  EXPECT_TRUE(s->keys().empty());
}

TEST_F(StoreTest, CorruptStoreIsMovedAside) {
  {
    auto s = open();
    // 300 values of 50 bytes are 15000 bytes even without their keys, more than the three pages of
    // 4096 (12288) that the size check asks for.
    for (int i = 0; i < 300; ++i) s->saveString("key" + std::to_string(i), std::string(50, 'v'));
  }  // closed: everything checkpointed into the main file
  std::string bytes = readFile(file);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Page 1, with the SQLite header, stays intact. The file still looks like a database, and the
  // damage shows only when the table is read.
  std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xA5');  // page 2: the table's root
  writeFile(file, bytes);

  auto s = open();
  ASSERT_EQ(warnings.size(), 1u) << "corruption is noticed";
  auto moved = brokenFiles(file);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readFile(moved[0]), bytes);
  EXPECT_TRUE(s->keys().empty());
}

TEST_F(StoreTest, EmptyFileBecomesAStore) {
  fs::create_directories(file.parent_path());
  writeFile(file, "");
  auto s = open();
  EXPECT_TRUE(warnings.empty()) << "an empty file holds nothing to keep";
  s->saveInt("a", 1);
  s->commit();
  EXPECT_EQ(peek()->loadInt("a"), 1);
}

// A file that is fine but cannot be used now is left alone: the progress in it must survive.
TEST_F(StoreTest, SecondWriterIsRefusedAndTheFileLeftAlone) {
  auto s = open();
  s->saveInt("coins", 480);
  s->commit();
  // EXPECT_THROW checks just the type, so the message is examined in an inner catch and the
  // exception is thrown on for the outer check.
  EXPECT_THROW(
      try { open(); } catch (const eng::StoreError& e) {
        EXPECT_THAT(e.what(), HasSubstr("is in use by another running game"));
        throw;
      },
      eng::StoreError);
  EXPECT_TRUE(brokenFiles(file).empty());
  EXPECT_EQ(peek()->loadInt("coins"), 480) << "readers still read it";
  s.reset();
  EXPECT_EQ(open()->loadInt("coins"), 480) << "free again once the first store closes";
}

TEST_F(StoreTest, InvalidRowIsDroppedByNameAndTheRestKept) {
  {
    auto s = open();
    s->saveInt("coins", 480);
    s->saveInt("kills", 33);
  }
  // Done after the block has closed the store. The row still says it is an int while its value is
  // now text; the temporary connection closes at the end of the statement.
  RawDb(file).exec("UPDATE kv SET value = 'lots' WHERE key = 'kills'");
  auto s = open();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("key 'kills'"));
  EXPECT_THAT(warnings[0], HasSubstr("'lots' for an int"));
  EXPECT_FALSE(s->exists("kills"));
  EXPECT_EQ(s->loadInt("coins"), 480);
  EXPECT_TRUE(brokenFiles(file).empty());
  // Closing commits the dropped row. The warnings are cleared as well, so the second open has to
  // be silent on its own.
  s.reset();
  warnings.clear();
  EXPECT_FALSE(open()->exists("kills")) << "the bad row is gone from the file too";
  EXPECT_TRUE(warnings.empty());
}

// A row whose type is valid but not the key's (an edited save: the level as the text '10') is
// dropped by name like an invalid row; an int below the least value its key can take is raised to it.
TEST_F(StoreTest, ConformDropsMistypedKeysAndRaisesValuesBelowTheirLeast) {
  {
    auto s = open();
    s->saveString("currentLevel", "10");
    s->saveInt("coins", -50);
    s->saveInt("stars", -1);
    s->saveInt("kills", 7);
    s->saveBool("other", true);
  }
  auto s = open();
  // Each rule names a key, its type and the least value it may have, with nullopt for no limit.
  // "stars" at -1 equals its least and stays, "coins" goes from -50 to 0, and a rule for an absent
  // key does not create it.
  s->conform({{"currentLevel", Store::Type::Int, 0},
              {"coins", Store::Type::Int, 0},
              {"stars", Store::Type::Int, -1},
              {"kills", Store::Type::Int, 0},
              {"missing", Store::Type::Bool, std::nullopt}});
  // Just two warnings, in the order of the rules; keys that already fit, and the absent one, are
  // passed over in silence.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], HasSubstr("key 'currentLevel'"));
  EXPECT_THAT(warnings[0], HasSubstr("a string ('10') where an int belongs"));
  EXPECT_THAT(warnings[1], HasSubstr("key 'coins'"));
  EXPECT_THAT(warnings[1], HasSubstr("raised it to 0"));
  EXPECT_FALSE(s->exists("currentLevel"));
  EXPECT_EQ(s->loadInt("coins"), 0);
  EXPECT_EQ(s->loadInt("stars"), -1);
  EXPECT_EQ(s->loadInt("kills"), 7);
  EXPECT_TRUE(s->loadBool("other")) << "keys without a rule are left alone";
  EXPECT_FALSE(s->exists("missing"));
  s.reset();
  warnings.clear();
  auto again = open();
  EXPECT_FALSE(again->exists("currentLevel")) << "the drop and the raise are saved";
  EXPECT_EQ(again->loadInt("coins"), 0);
}

TEST_F(StoreTest, ReadOnlyOpenCreatesNothingAndWritesNothing) {
  // A missing file is not an error for a reader: it gets an empty store.
  auto missing = peek();
  EXPECT_TRUE(missing->keys().empty());
  EXPECT_FALSE(fs::exists(file.parent_path())) << "not even the folder";
  open()->saveInt("a", 1);
  auto r = peek();
  // Saving and committing on a read-only store raise no exception; the change simply never reaches
  // the file, as the last line shows.
  r->saveInt("a", 2);
  r->commit();
  r.reset();
  EXPECT_EQ(peek()->loadInt("a"), 1);
}

// --- JSON ---------------------------------------------------------------------------------------

TEST_F(StoreTest, JsonDumpEscapesAndSortsKeys) {
  auto s = Store::openInMemory(warn);
  EXPECT_EQ(s->toJson(), "{}");
  // Mixes characters that JSON must escape with UTF-8 sequences of two, three and four bytes,
  // which are expected to come through unescaped.
  s->saveString("text", "say \"hi\"\nback\\slash\ttab\x01 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  s->saveBool("on", true);
  s->saveBool("off", false);
  s->saveInt("n", -5);
  s->saveInt("a\"key", 2147483647);
  EXPECT_EQ(s->toJson(), R"({"a\"key":2147483647,"n":-5,"off":false,"on":true,)"
                         R"("text":"say \"hi\"\nback\\slash\ttab\u0001 é€😀"})");

  // Parsed back by an independent library, so the dump is checked as real JSON and not only
  // against the text above.
  auto parsed = nlohmann::json::parse(s->toJson());
  EXPECT_EQ(parsed["text"], s->loadString("text"));
  EXPECT_EQ(parsed["a\"key"], 2147483647);
  EXPECT_EQ(parsed["off"], false);
}

TEST_F(StoreTest, JsonDumpOfInvalidUtf8IsStillValidJson) {
  auto s = Store::openInMemory(warn);
  // The literal is split because a hex escape takes every hex digit that follows: "\xFFb" would be
  // read as one escape that is too large for a char.
  s->saveString("bad",
                "a\xFF"
                "b");
  // The parser throws on invalid UTF-8, so a raw 0xFF in the dump would fail here already. The bad
  // byte becomes the three bytes of U+FFFD, and its neighbours are kept.
  auto parsed = nlohmann::json::parse(s->toJson());
  EXPECT_EQ(parsed["bad"],
            "a\xEF\xBF\xBD"
            "b");  // U+FFFD
}

}  // namespace
