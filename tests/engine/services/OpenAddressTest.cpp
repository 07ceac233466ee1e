/*
 * Checks which addresses and shipped pages may be handed to xdg-open, without starting anything.
 * The fixture installs a spawn function that records each argument list and returns a chosen error
 * text, so a test can see both what would run and how a failed start is handled. Allowed
 * addresses, the spawn function and the content folder are all global state, so whatever a test
 * sets has to be undone afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/services/OpenAddress.h"
#include "support/TempDir.h"

using namespace eng;

namespace {
// Configures the allowed addresses and records what would have been started.
struct Opener : ::testing::Test {
  std::vector<std::vector<std::string>> started;
  // Returned by the fake spawn function. Empty stands for a successful start; other text makes
  // openAddress return false and log that text.
  std::string spawnError;
  void SetUp() override {
    Settings s;
    s.storePage = "https://store.example.org/app/123";
    s.makerSite = "https://maker.example.org/";
    setAllowedAddresses(s);
    // The lambda holds `this`, so it must be removed in TearDown before the fixture object goes
    // away. It reads `spawnError` at call time, which lets a test set the error after SetUp has
    // run.
    setSpawnFunction([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return spawnError;
    });
  }
  void TearDown() override {
    setSpawnFunction(nullptr);
    setAllowedAddresses(Settings{});
  }
};
}  // namespace

TEST_F(Opener, AcceptsTheStorePageAndPagesOfTheMakersSite) {
  for (const char* url : {"https://store.example.org/app/123", "https://maker.example.org/bugreport",
                          "https://maker.example.org/privacy-policy", "https://maker.example.org",
                          "https://maker.example.org/help?topic=ads#top"}) {
    started.clear();
    EXPECT_TRUE(openAddress(url)) << url;
    ASSERT_EQ(started.size(), 1u) << url;
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", url}))
        << "the address is one argument, no shell";
  }
}

TEST_F(Opener, RefusesEverythingElseWithALogLine) {
  const char* refused[] = {
      "",
      "http://maker.example.org/bugreport",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "https://other.example.org/bugreport",
      "https://maker.example.org.other.example/bugreport",  // the site is a prefix of the host only
      "https://maker.example.org@other.example/",
      "https://store.example.org/app/1234",  // the store page is matched exactly
      "https://store.example.org/app/123/more",
      "https://maker.example.org/bug report",
      "https://maker.example.org/\"; rm -rf ~",
      "https://maker.example.org/it's",
      "https://maker.example.org/a`b`",
      "https://maker.example.org/x\ny",
      "https://maker.example.org/../elsewhere",
      "https://maker.example.org/%2e%2e/elsewhere",
      "https://maker.example.org/%zz",
      "HTTPS://maker.example.org/bugreport",
  };
  for (const char* url : refused) {
    // A new capture for each address, so the line logged for one refusal cannot satisfy the check
    // for the next.
    LogCapture log;
    EXPECT_FALSE(openAddress(url)) << url;
    EXPECT_TRUE(log.contains("open address refused")) << url;
  }
  EXPECT_TRUE(started.empty());
}

// Needs no fixture: checkAddress judges only the form of an address, not whether it is allowed. It
// returns the reason as text, or an empty string for a well-formed address.
TEST(CheckAddress, SaysWhatIsWrong) {
  struct Case {
    const char* url;
    const char* says;
  };
  const Case cases[] = {
      {"https://user@maker.example.org/", "user info"},
      {"https://maker.example.org:99999/", "bad port"},
      {"https:///bugreport", "no host"},
      {"https://-maker.example.org/", "bad host"},
      {"https://maker.example.org/a/./b", "segment"},
      {"https://maker.example.org/\x7f", "outside the URL set"},
  };
  for (const Case& c : cases) EXPECT_NE(checkAddress(c.url).find(c.says), std::string::npos) << c.url;
  // A port in range, a query, a fragment and an escape with two hex digits are all accepted
  // together.
  EXPECT_EQ(checkAddress("https://maker.example.org:8443/a/b.html?q=1&r=%20#x"), "");
}

TEST_F(Opener, NothingIsAllowedUntilConfiguredAndAFailedStartIsReported) {
  // Undoes the addresses that the fixture's SetUp has already configured, leaving the unconfigured
  // state.
  setAllowedAddresses(Settings{});
  EXPECT_FALSE(openAddress("https://maker.example.org/bugreport"));
  EXPECT_TRUE(started.empty());

  // Called by hand to allow the addresses again, so the refusal below can only come from the
  // failed start.
  SetUp();
  spawnError = "cannot start xdg-open: No such file or directory";
  LogCapture log;
  EXPECT_FALSE(openAddress("https://maker.example.org/bugreport"));
  EXPECT_TRUE(log.contains("No such file"));
}

// Pages shipped in the content folder: only a regular .html file really inside the folder opens,
// as one file:// argument with the path escaped, never through a shell.
TEST_F(Opener, OpensAShippedPageOnlyFromInsideTheContentFolder) {
  namespace fs = std::filesystem;
  TempDir dir;
  const fs::path content = dir.path() / "my content";
  fs::create_directories(content / "pages");
  std::ofstream(content / "pages" / "privacy-policy.html") << "<p>kept here</p>";
  std::ofstream(dir.path() / "secret.html") << "outside";
  // "pages/out" leads back up to the temporary folder, so "pages/out/secret.html" contains no ".."
  // and still resolves to the file outside the content folder.
  fs::create_directory_symlink(dir.path(), content / "pages" / "out");
  fs::create_directory(content / "pages" / "folder.html");
  // Assets is a singleton shared with other tests, so its folder is saved here and put back at the
  // end.
  const fs::path before = Assets::instance().contentDir();
  Assets::instance().setContentDir(content);

  EXPECT_TRUE(openContentPage("pages/privacy-policy.html"));
  ASSERT_EQ(started.size(), 1u);
  // The opener passes on the resolved path, so the expectation must resolve any links in the
  // temporary folder's own path too.
  const std::string real = fs::canonical(content / "pages" / "privacy-policy.html").string();
  std::string escaped;
  // Only spaces are replaced, as in "my content" to "my%20content"; the comparison relies on the
  // rest of the path needing no escape.
  for (char c : real) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "file://" + escaped}));

  started.clear();
  struct Case {
    const char* page;
    const char* says;
  };
  const Case refused[] = {
      {"", "no page"},
      {"pages/missing.html", "no such page"},
      {"../secret.html", "segment"},
      {"pages/../../secret.html", "segment"},
      {"pages/out/secret.html", "outside the content folder"},  // through a link
      {"/etc/passwd.html", "not a path inside"},
      {"pages/privacy policy.html", "character outside"},
      {"pages/privacy-policy.html;rm", "character outside"},
      {"pages//privacy-policy.html", "segment"},
      {"pages/privacy-policy.txt", "not an .html page"},
      {"pages/folder.html", "not a regular file"},
  };
  for (const Case& c : refused) {
    LogCapture log;
    EXPECT_FALSE(openContentPage(c.page)) << c.page;
    EXPECT_TRUE(log.contains("open page refused")) << c.page;
    // openContentPage only returns false, so the exact reason is taken from contentPageRefusal,
    // given the same folder.
    EXPECT_NE(contentPageRefusal(c.page, content).find(c.says), std::string::npos)
        << c.page << ": " << contentPageRefusal(c.page, content);
  }
  EXPECT_TRUE(started.empty());
  Assets::instance().setContentDir(before);
}
