// The executable as a user (or CI) runs it: headless runs, reports, saves and bad input.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <set>

#include "engine/render/Image.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {
using Result = RunResult;
Result run(const std::string& args, const fs::path& saveDir) { return runGame(args, saveDir); }

// Each test gets its own save folder, so no test starts from progress another one left. gtest
// calls TearDown even when an ASSERT ends the test body early, so the folder goes on failure too.
struct Cli : testing::Test {
  fs::path dir;
  void SetUp() override {
    // The process id keeps test processes running at the same time apart, and the test name
    // separates tests within one process.
    dir = fs::temp_directory_path() / ("dreamguard-e2e-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and process ids come round again: an old save
    // in the folder would change what the test sees.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};
}  // namespace

TEST_F(Cli, HeadlessRunReportsJson) {
  Result r = run("--headless --scene smoke --frames 120 --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["scene"], "smoke");
  EXPECT_EQ(j["frames"], 120);
  EXPECT_NEAR(j["simulated_seconds"].get<double>(), 2.0, 1e-6);
  EXPECT_TRUE(j["wall_seconds"].is_number());
  EXPECT_TRUE(j["nights"].is_array());
  // The frame budget: mean, 99th percentile and worst of the frame work, and peak memory.
  const double mean = j["frame_work_ms"], p99 = j["frame_work_p99_ms"], worst = j["frame_work_worst_ms"];
  EXPECT_GT(mean, 0);
  EXPECT_GT(p99, 0);
  EXPECT_LE(mean, worst);
  EXPECT_LE(p99, worst);
  EXPECT_GE(j["frame_p99_ms"].get<double>(), p99);
  EXPECT_GT(j["peak_resident_mb"].get<double>(), 1);
}

TEST_F(Cli, UsageErrorsAreOneLineAndExitTwo) {
  struct Case {
    const char* args;
    const char* names;
  };
  for (Case c :
       {Case{"--frobnicate", "--frobnicate"}, Case{"--headless --frames ten", "--frames"},
        Case{"--headless --scene no_such_scene", "no_such_scene"}, Case{"--window-size 12", "--window-size"},
        Case{"--report xml", "--report"}, Case{"--headless --frames", "--frames"},
        Case{"--headless --scene smoke --frames 2 --screenshot shot.jpg", "--screenshot"},
        // Found before the run: the run asked for would take minutes.
        Case{"--headless --scene smoke --seconds 100000 --screenshot no-such-folder/shot.png",
             "no-such-folder"}}) {
    Result r = run(c.args, dir);
    EXPECT_EQ(r.status, 2) << c.args << ": " << r.out;
    EXPECT_NE(r.out.find(c.names), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST_F(Cli, BadInputScriptNamesTheLine) {
  // The first line is valid and the second has an unknown verb, so the expected "bad.txt:2:" also
  // shows that lines are counted from 1.
  std::ofstream(dir / "bad.txt") << "0.5 down 10 10\n0.6 jump 3 4\n";
  Result r = run("--headless --scene smoke --frames 5 --input '" + (dir / "bad.txt").string() + "'", dir);
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("bad.txt:2:"), std::string::npos) << r.out;
}

TEST_F(Cli, PrintSaveOfAFolderWithoutAStoreSaysSoAndCreatesNothing) {
  const fs::path none = dir / "never-played";
  // SetUp makes only the parent folder, so this one does not exist yet. The status is 1 and not
  // the 2 of usage errors: the arguments are fine, there is just nothing to print.
  Result r = runGame("--print-save", none);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("no save store"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(none));
}

namespace {
// The folder's files with their sizes: what a read must leave exactly as it was.
std::map<std::string, uintmax_t> listing(const fs::path& d) {
  std::map<std::string, uintmax_t> out;
  for (auto& e : fs::directory_iterator(d))
    out[e.path().filename().string()] = e.is_regular_file() ? e.file_size() : 0;
  return out;
}
}  // namespace

// --print-save only reads: it makes no -wal or -shm next to the save, and a journal a killed game
// left behind is read (its last commit shown) without being folded in or given a -shm.
TEST_F(Cli, PrintSaveMakesNothingAndReadsALeftoverJournal) {
  ASSERT_EQ(run("--headless --frames 2", dir).status, 0);  // the title scene makes every key
  const auto clean = listing(dir);
  Result r = run("--print-save", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(listing(dir), clean);

  // A writer killed after its commit: the commit lives only in save.db-wal.
  pid_t pid = fork();
  if (pid == 0) {
    sqlite3* db = nullptr;
    sqlite3_open((dir / "save.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; UPDATE kv SET value = 777 WHERE key = 'coinCount'", nullptr,
                 nullptr, nullptr);
    _exit(0);  // no close: no checkpoint
  }
  int st = 0;
  waitpid(pid, &st, 0);
  fs::remove(dir / "save.db-shm");
  ASSERT_TRUE(fs::exists(dir / "save.db-wal"));
  const auto leftover = listing(dir);
  r = run("--print-save", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(nlohmann::json::parse(r.out.substr(r.out.find('{'))).value("coinCount", -1), 777) << r.out;
  EXPECT_EQ(listing(dir), leftover) << "nothing made, nothing folded in";
}

// What the command line names is checked before the save folder is touched: a bad scene and a
// missing content folder leave no save behind, and the latter says where it looked.
TEST_F(Cli, BadSceneOrMissingContentIsFoundBeforeTheSaveIsOpened) {
  const fs::path fresh = dir / "fresh";
  Result r = run("--headless --scene no_such_scene --frames 2", fresh);
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_FALSE(fs::exists(fresh)) << r.out;

  setenv("DREAMGUARD_CONTENT", (dir / "nowhere").c_str(), 1);
  r = run("--headless --frames 2", fresh);
  unsetenv("DREAMGUARD_CONTENT");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("no content folder at \"" + (dir / "nowhere").string() + "\""), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("no scene named"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(fresh)) << r.out;
}

// A script longer than the run: the run still ends where asked, and says what is cut off.
TEST_F(Cli, InputScriptPastTheRunsEndIsWarnedAbout) {
  std::ofstream(dir / "long.txt") << "0.5 tap 10 10\n12.0 tap 20 20\n";
  const std::string script = " --input '" + (dir / "long.txt").string() + "'";
  Result r = run("--headless --scene smoke" + script, dir);  // the default 600 frames: 10 s
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("warning: --input"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("10.00 s"), std::string::npos) << r.out;
  // The same script fits now: its last tap at 12.0 s comes before the end at 12.5 s, so the
  // warning has to go.
  r = run("--headless --scene smoke --seconds 12.5" + script, dir);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
}

TEST_F(Cli, HelpNamesTheHeadlessDefault) {
  Result r = run("--help", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("600 frames"), std::string::npos) << r.out;
}

TEST_F(Cli, PrintSaveDumpsTheStoreAsJson) {
  // This short run creates the store; on a folder without one, --print-save exits with 1.
  ASSERT_EQ(run("--headless --scene smoke --frames 2", dir).status, 0);
  Result r = run("--print-save", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(nlohmann::json::parse(r.out).is_object()) << r.out;
}

TEST_F(Cli, HeadlessScreenshotOfTheDemo) {
  auto png = dir / "demo.png";
  Result r = run(
      "--headless --scene engine_demo --frames 60 --window-size 640x360 --screenshot '" + png.string() + "'",
      dir);
  ASSERT_EQ(r.status, 0) << r.out;
  eng::PixelImage img = eng::loadImageFile(png.string());
  EXPECT_EQ(img.width, 640);
  EXPECT_EQ(img.height, 360);
  std::set<uint32_t> colours;
  for (int y = 0; y < img.height; y += 7)
    for (int x = 0; x < img.width; x += 7) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 20u) << "not one flat colour";
}

// A night driven by a script to its end: start, hold fire above the bed, let the floaters through.
TEST_F(Cli, ScriptedNightEndsAndIsBooked) {
  // The touch at 4.0 s has no matching release, which is what keeps the gun firing until the night
  // ends.
  std::ofstream(dir / "night.txt") << "0.5 call /Canvas/startHolder/startButton Press\n4.0 down 640 430\n";
  Result r = run("--headless --scene test_night --seed 1 --seconds 60 --report json --input '" +
                     (dir / "night.txt").string() + "'",
                 dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto nights = reportOf(r)["nights"];
  ASSERT_EQ(nights.size(), 1u) << r.out;
  EXPECT_EQ(nights[0]["level"], 0);
  EXPECT_EQ(nights[0]["outcome"], "lost") << "floaters come without end in the test night";
  EXPECT_GT(nights[0]["kills"].get<int>(), 0);
  EXPECT_GT(nights[0]["points"].get<double>(), 0);

  // A second process reads the save, so these values must have reached the disk and not just the
  // first game's memory.
  Result save = run("--print-save", dir);
  auto s = nlohmann::json::parse(save.out);
  EXPECT_EQ(s["level_0"], -1);
  EXPECT_EQ(s["moral"], 3);
  // A lost night does not move the campaign on.
  EXPECT_EQ(s["currentLevel"], 0);
  // The folder began empty, so the saved total is this one night's kills.
  EXPECT_EQ(s["kills"], nights[0]["kills"]);
}
