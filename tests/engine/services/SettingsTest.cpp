#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"

using namespace eng;

namespace {
Settings defaults() {
  Settings d;
  d.adGameIds = {{"default", "100"}, {"android", "200"}};
  d.storePage = "https://store.example.org/app/1";
  d.makerSite = "https://maker.example.org";
  return d;
}
void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
bool operator==(const Settings& a, const Settings& b) {
  return a.adGameIds == b.adGameIds && a.adTestMode == b.adTestMode && a.storePage == b.storePage &&
         a.makerSite == b.makerSite;
}
}  // namespace

TEST(Settings, MissingFileGivesTheDefaultsQuietly) {
  TempDir dir;
  LogCapture log;
  Settings s = loadSettings(dir.path() / "settings.json", defaults());
  EXPECT_TRUE(s == defaults());
  EXPECT_TRUE(Settings{}.adTestMode) << "test mode is on unless a file turns it off";
  for (auto& l : log.lines()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

TEST(Settings, FileOverridesTheKeysItNames) {
  TempDir dir;
  write(dir.path() / "settings.json", R"({"adGameIds": {"ios": "300"}, "adTestMode": false,
                                          "makerSite": "https://other.example.org/games"})");
  Settings s = loadSettings(dir.path() / "settings.json", defaults());
  EXPECT_FALSE(s.adTestMode);
  EXPECT_EQ(s.adGameId("ios"), "300");
  EXPECT_EQ(s.adGameId("android"), "200");
  EXPECT_EQ(s.adGameId("linux"), "100") << "other platforms take the default id";
  EXPECT_EQ(s.storePage, defaults().storePage);
  EXPECT_EQ(s.makerSite, "https://other.example.org/games");
}

TEST(Settings, BadFileGivesOneLineNamingFileAndProblemAndTheDefaults) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {R"({"adTestMode": )", "not valid JSON"},
      {R"([1, 2])", "expected an object"},
      {R"({"adTestMode": "yes"})", "\"adTestMode\" must be true or false"},
      {R"({"adGameIds": ["1"]})", "\"adGameIds\" must be an object"},
      {R"({"adGameIds": {"ios": 3}})", "\"adGameIds\"/\"ios\" must be a string"},
      {R"({"storePage": "http://store.example.org/app/1"})", "\"storePage\": not an https address"},
      {R"({"makerSite": "https://maker.example.org/a b"})", "\"makerSite\": space in the address"},
      {R"({"adTestmode": false})", "unknown key \"adTestmode\""},
  };
  TempDir dir;
  auto file = dir.path() / "settings.json";
  for (const Case& c : cases) {
    write(file, c.text);
    LogCapture log;
    Settings s = loadSettings(file, defaults());
    EXPECT_TRUE(s == defaults()) << c.text;
    ASSERT_EQ(log.lines().size(), 1u) << c.text;
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
  }
}
