/*
 * Logs events into a file in a temporary folder, then reads the file back line by line and parses
 * each line as JSON. The log file and the app version are static state of Analytics that outlives
 * a test, so the tests have to put both back. The last two tests cover a path that cannot be
 * written and the version field that joins later lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

using namespace eng;
using json = nlohmann::json;

namespace {
std::vector<std::string> lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}
struct AnalyticsFile : ::testing::Test {
  TempDir dir;
  // Runs before `dir` is destroyed, so the static file path never outlives the folder it points
  // into.
  void TearDown() override { Analytics::setFile({}); }
};
}  // namespace

TEST_F(AnalyticsFile, EventsAreAppendedAsJsonLinesWithATimestamp) {
  // Nothing here creates "sub", so the three lines can only appear if logging makes the parent
  // folder itself.
  auto file = dir.path() / "sub" / "analytics.jsonl";
  Analytics::setFile(file);
  Analytics::logEvent("level_start", {{"levelName", std::string("Night \"one\"\n")}, {"levelNumber", 1}});
  Analytics::logEvent("level_end",
                      {{"stars", 3}, {"coins", 12.5f}, {"ratio", 0.1f}, {"won", true}, {"none", {}}});
  // 0xFF and 0xFE never occur in UTF-8 and 0xC3 lacks its second byte; json::parse rejects such
  // bytes, so they must be replaced before writing.
  Analytics::logEvent("bad \xff text", {{"k\xfe", std::string("v\xc3")}});  // not UTF-8
  auto got = lines(file);
  ASSERT_EQ(got.size(), 3u);
  std::vector<json> events;
  for (auto& l : got) {
    ASSERT_NO_THROW(events.push_back(json::parse(l))) << l;
    EXPECT_TRUE(std::regex_match(events.back()["time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << l;
  }
  EXPECT_EQ(events[0]["event"], "level_start");
  EXPECT_EQ(events[0]["params"]["levelName"], "Night \"one\"\n");
  EXPECT_EQ(events[0]["params"]["levelNumber"], 1);
  EXPECT_EQ(events[1]["params"]["coins"], 12.5);
  EXPECT_EQ(got[1].find("0.100000"), std::string::npos)
      << "floats are written in their short form: " << got[1];
  EXPECT_EQ(events[1]["params"]["won"], true);
  EXPECT_TRUE(events[1]["params"]["none"].is_null());
  EXPECT_EQ(Analytics::checkDependencies(), Analytics::Status::Available);
}

TEST_F(AnalyticsFile, UnwritableFileIsReportedOnceAndNeverThrows) {
  std::ofstream(dir.path() / "plain") << "x";
  Analytics::setFile(dir.path() / "plain" / "analytics.jsonl");  // below a file: cannot exist
  LogCapture log;
  EXPECT_NO_THROW(Analytics::logEvent("a"));
  EXPECT_NO_THROW(Analytics::logEvent("b"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("analytics"));
  std::string why;
  EXPECT_EQ(Analytics::checkDependencies(&why), Analytics::Status::Unavailable);
  EXPECT_FALSE(why.empty());

  Analytics::setFile({});
  EXPECT_EQ(Analytics::checkDependencies(), Analytics::Status::Unavailable);
}

TEST_F(AnalyticsFile, LinesCarryTheAppVersionOnceItIsSet) {
  auto file = dir.path() / "analytics.jsonl";
  Analytics::setFile(file);
  Analytics::logEvent("before");
  Analytics::setAppVersion("1.2.3 (abc1234)");
  Analytics::logEvent("after", {{"levelNumber", 4}});
  // Cleared before the first ASSERT, which could leave the test early and leave the version set
  // for later tests.
  Analytics::setAppVersion("");
  auto got = lines(file);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(json::parse(got[0]).contains("version")) << got[0];
  EXPECT_EQ(json::parse(got[1])["version"], "1.2.3 (abc1234)");
  EXPECT_EQ(json::parse(got[1])["params"]["levelNumber"], 4);
}
