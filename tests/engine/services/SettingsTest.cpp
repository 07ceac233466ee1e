/*
 * Writes small settings files, loads them over a set of defaults and compares the result and the
 * log lines. Loading takes the defaults as an argument and returns a full Settings even when the
 * file is missing or refused, so each test can state exactly which values should remain. Saving is
 * checked by a round trip through the same file. The last tests place symbolic links at the
 * settings path and at the temporary name used while saving.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"

using namespace eng;

namespace {
// The "default" and "android" ids differ, so a lookup that falls back can be told from one that
// finds its own platform.
Settings defaults() {
  Settings d;
  d.adGameIds = {{"default", "100"}, {"android", "200"}};
  d.storePage = "https://store.example.org/app/1";
  d.makerSite = "https://maker.example.org";
  return d;
}
void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
// Compares only the ad ids, test mode and the two addresses. Volumes, full screen and mute are
// left out, so tests that care about them check them separately.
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
  // Log lines as such are allowed here; only the word "error" is not, since a missing file is
  // normal on a first start.
  for (auto& l : log.lines()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

TEST(Settings, FileOverridesTheKeysItNames) {
  TempDir dir;
  // The ids are merged per platform, not replaced as a whole: naming "ios" keeps "android" at 200,
  // and "linux" still falls back to 100.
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

// Every bad file or bad value gives one line naming the file and the problem; a bad key keeps its
// default while the good keys next to it still apply, so a typo never costs the other settings.
// The player's choices go back into the same file, next to the other settings, and read back.
TEST(Settings, PlayerChoicesAreSavedAndReadBack) {
  TempDir dir;
  const auto file = dir.path() / "settings.json";
  Settings s = defaults();
  s.musicVolume = 0.25f;
  s.soundVolume = 0.75f;
  s.fullScreen = true;
  s.muted = true;
  ASSERT_EQ(saveSettings(file, s), "");
  // Loaded over a plain Settings{} instead of defaults(), so the ids and addresses can match only
  // if they were really in the file.
  Settings back = loadSettings(file, Settings{});
  EXPECT_TRUE(back == s);
  EXPECT_FLOAT_EQ(back.musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(back.soundVolume, 0.75f);
  EXPECT_TRUE(back.fullScreen);
  EXPECT_TRUE(back.muted);
  // Each of the four values is wrong in range or type, which gives one log line apiece. Both
  // volumes come back as 1, and the numeric 1 is not taken for true.
  write(file, R"({"musicVolume": 1.5, "soundVolume": "loud", "fullScreen": 1, "muted": "yes"})");
  LogCapture log;
  back = loadSettings(file, Settings{});
  EXPECT_FLOAT_EQ(back.musicVolume, 1);
  EXPECT_FLOAT_EQ(back.soundVolume, 1);
  EXPECT_FALSE(back.fullScreen);
  EXPECT_FALSE(back.muted);
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST(Settings, BadFileOrValueGivesOneLineAndTheDefault) {
  struct Case {
    std::string text;
    const char* says;
    bool goodKeyApplies;  // the file also sets "adGameIds"/"ios" correctly
  };
  const std::string good = R"("adGameIds": {"ios": "300"})";
  // The oversized case is 70 KiB of spaces followed by "{}", which is valid JSON, so only its size
  // can get it refused. 1e999 does not fit a double and fails in the parser. A key given twice
  // drops the whole file, so test mode stays on although the second value says false.
  const Case cases[] = {
      {R"({"adTestMode": )", "not valid JSON", false},
      {R"({"adTestMode": 1e999})", "not valid JSON", false},
      {R"([1, 2])", "expected an object", false},
      {std::string(70 * 1024, ' ') + "{}", "larger than 64 KiB", false},
      {"{" + good + R"(, "adTestMode": "yes"})", "\"adTestMode\" must be true or false", true},
      {"{" + good + R"(, "adTestMode": 1})", "\"adTestMode\" must be true or false", true},
      {R"({"adGameIds": ["1"]})", "\"adGameIds\" must be an object", false},
      {R"({"adGameIds": {"ios": 3}})", "\"adGameIds\"/\"ios\" must be a string", false},
      {"{" + good + R"(, "storePage": "http://store.example.org/app/1"})",
       "\"storePage\": not an https address", true},
      {"{" + good + R"(, "makerSite": "https://maker.example.org/a b"})",
       "\"makerSite\": space in the address", true},
      {"{" + good + R"(, "adTestmode": false})", "unknown key \"adTestmode\"", true},
      {R"({"adTestMode": true, "adTestMode": false})", "key \"adTestMode\" appears twice", false},
  };
  TempDir dir;
  auto file = dir.path() / "settings.json";
  for (const Case& c : cases) {
    write(file, c.text);
    LogCapture log;
    Settings s = loadSettings(file, defaults());
    Settings expected = defaults();
    // The ids present in defaults() remain; the good key only adds "ios" beside them, even with a
    // bad value in the same file.
    if (c.goodKeyApplies) expected.adGameIds["ios"] = "300";
    EXPECT_TRUE(s == expected) << c.text.substr(0, 80);
    ASSERT_EQ(log.lines().size(), 1u) << c.text.substr(0, 80);
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
  }
}

// A settings file that is a link to something endless is refused, never read without bound.
TEST(Settings, LinkToADeviceOrAHugeFileIsRefused) {
  TempDir dir;
  auto file = dir.path() / "settings.json";
  // Reading /dev/zero never reaches an end, so the file type has to be checked before the contents
  // are read.
  std::filesystem::create_symlink("/dev/zero", file);
  LogCapture log;
  EXPECT_TRUE(loadSettings(file, defaults()) == defaults());
  EXPECT_TRUE(log.contains("not a regular file")) << (log.lines().empty() ? "" : log.lines()[0]);

  std::filesystem::remove(file);
  auto huge = dir.path() / "huge";
  std::ofstream(huge).close();
  // 8 << 30 bytes is 8 GiB. The cast comes first because the shift would overflow a 32-bit int.
  std::filesystem::resize_file(huge, std::uintmax_t(8) << 30);  // sparse: costs no disk
  std::filesystem::create_symlink(huge, file);
  // Both halves share one capture, so it is emptied before the second refusal is checked.
  log.clear();
  EXPECT_TRUE(loadSettings(file, defaults()) == defaults());
  EXPECT_TRUE(log.contains("larger than 64 KiB"));
}

// Saving never writes through a link planted where the temporary file goes: the link's target
// stays as it was, and the settings land in the settings file.
TEST(Settings, SavingNeverWritesThroughALinkAtTheTemporaryName) {
  TempDir dir;
  auto file = dir.path() / "settings.json";
  auto victim = dir.path() / "victim";
  write(victim, "keep me");
  // Saving goes through "settings.json.new", so a link waiting there would redirect a plain
  // open-and-write into `victim`.
  std::filesystem::create_symlink(victim, file.string() + ".new");
  Settings s = defaults();
  s.musicVolume = 0.25f;
  ASSERT_EQ(saveSettings(file, s), "");
  std::ifstream in(victim);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "keep me");
  EXPECT_FLOAT_EQ(loadSettings(file, defaults()).musicVolume, 0.25f);
  // symlink_status looks at the name itself without following it, so a leftover link would be
  // noticed even if its target were gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".new")));
}
