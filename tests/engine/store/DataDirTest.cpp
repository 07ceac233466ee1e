/*
 * Checks how userDataDir picks and creates the save folder: an explicit override first, then an
 * absolute XDG_DATA_HOME, then .local/share under HOME. The environment belongs to the whole
 * process, so each change is made through a guard that restores the old value when its scope ends.
 * Failures to find or create a folder must arrive as std::runtime_error.
 */
#include "engine/store/DataDir.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using eng::userDataDir;

namespace {

// Sets (or unsets, with nullopt) an environment variable for the scope of one test.
class EnvVar {
 public:
  EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string before the change, because the pointer from getenv may become invalid
    // once setenv or unsetenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after another guard had changed it.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(DataDirTest, OverrideIsUsedAsIsAndCreated) {
  // Set although the override should win, so the last check can show that this folder was not
  // created as well.
  EnvVar xdg("XDG_DATA_HOME", (dir.path() / "xdg").string());
  fs::path wanted = dir.path() / "custom" / "deep";
  EXPECT_EQ(userDataDir("dreamguard", wanted), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_FALSE(fs::exists(dir.path() / "xdg"));
}

TEST_F(DataDirTest, XdgDataHomeComesFirst) {
  EnvVar xdg("XDG_DATA_HOME", (dir.path() / "xdg").string());
  EnvVar home("HOME", (dir.path() / "home").string());
  fs::path got = userDataDir("dreamguard", std::nullopt);
  EXPECT_EQ(got, dir.path() / "xdg" / "dreamguard");
  EXPECT_TRUE(fs::is_directory(got));
}

TEST_F(DataDirTest, HomeIsTheFallback) {
  EnvVar xdg("XDG_DATA_HOME", std::nullopt);
  EnvVar home("HOME", (dir.path() / "home").string());
  fs::path got = userDataDir("dreamguard", std::nullopt);
  EXPECT_EQ(got, dir.path() / "home" / ".local" / "share" / "dreamguard");
  EXPECT_TRUE(fs::is_directory(got));
}

TEST_F(DataDirTest, EmptyOrRelativeXdgDataHomeIsIgnored) {
  EnvVar home("HOME", (dir.path() / "home").string());
  const fs::path expected = dir.path() / "home" / ".local" / "share" / "dreamguard";
  {
    EnvVar xdg("XDG_DATA_HOME", "");
    EXPECT_EQ(userDataDir("dreamguard", std::nullopt), expected);
  }
  {
    EnvVar xdg("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(userDataDir("dreamguard", std::nullopt), expected);
  }
}

TEST_F(DataDirTest, NoHomeAtAllThrows) {
  EnvVar xdg("XDG_DATA_HOME", std::nullopt);
  EnvVar home("HOME", std::nullopt);
  EXPECT_THROW(userDataDir("dreamguard", std::nullopt), std::runtime_error);
}

TEST_F(DataDirTest, UncreatableFolderThrowsWithItsName) {
  fs::path file = dir.path() / "a-file";
  std::ofstream(file) << "x";
  for (const fs::path& bad : {file / "sub", file}) {  // under a file; a file itself
    try {
      userDataDir("dreamguard", bad);
      // Records the failure and lets the loop go on, so the other path is still tried.
      ADD_FAILURE() << "no exception for " << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(bad.string()));
    }
  }
}

}  // namespace
