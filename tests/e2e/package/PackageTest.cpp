// The Debian package as a player gets it: made from this build by packaging/make-deb, unpacked
// into a throw-away root (dpkg -x, no root needed) and played from there through one night, with
// nothing to tell the game where its content is.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// A status of -1 means the command could not be started or did not exit by itself, so a check for
// 0 fails in both cases.
struct Output {
  int status = -1;
  std::string out;
};
// Standard error is joined to the output so that a failed check can print it. The redirection is
// appended to the text, so in a chain with && it covers the last command only.
Output shell(const std::string& cmd) {
  Output r;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  // The pipe is read to its end before pclose waits; a command with much to print would otherwise
  // block on a full pipe.
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
  int st = pclose(p);
  // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
  // WEXITSTATUS turns it back into 2.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}
// Single quotes keep spaces and shell characters in a path literal; the path itself must not
// contain a single quote.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Directories are listed as well as files, so even an empty folder left behind shows up in a
// comparison. Names are relative to the root, and contents are not looked at.
std::set<std::string> filesBelow(const fs::path& root) {
  std::set<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(root)) out.insert(fs::relative(e.path(), root).string());
  return out;
}

// A PNG's width and height from its header.
std::pair<int, int> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20. A missing or shorter file fails the read and gives 0 by 0, which
  // matches no icon size.
  std::array<unsigned char, 24> h{};
  in.read(reinterpret_cast<char*>(h.data()), h.size());
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  // PNG stores numbers with the highest byte first: 512 is the bytes 0, 0, 2, 0, and 2 << 8 gives
  // 512.
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}
}  // namespace

TEST(Package, InstalledIntoATemporaryRootItPlaysANightAndSavesInThePlayersDataFolder) {
  TempDir tmp;
  const fs::path root = tmp.path() / "root", home = tmp.path() / "home", data = tmp.path() / "data";
  Output made = shell(std::string("'") + DREAMGUARD_MAKE_DEB + "' '" + DREAMGUARD_BUILD_DIR + "' " +
                      quoted(tmp.path() / "out") + " --fast");
  ASSERT_EQ(made.status, 0) << made.out;
  // The first line printed is taken as the package's path; the extension check below catches a
  // message printed in its place.
  const fs::path deb = made.out.substr(0, made.out.find('\n'));
  ASSERT_EQ(deb.extension(), ".deb") << made.out;

  Output info = shell("dpkg-deb --field " + quoted(deb) + " Package Section Depends");
  ASSERT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("Package: dreamguard"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Section: games"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("libsdl2"), std::string::npos) << "library dependencies: " << info.out;
  EXPECT_NE(info.out.find("fonts-comfortaa"), std::string::npos) << info.out;

  // dpkg -x only unpacks the archive and runs no maintainer scripts, so everything checked below
  // comes from the package's own files.
  ASSERT_EQ(shell("dpkg -x " + quoted(deb) + " " + quoted(root)).status, 0);
  const fs::path game = root / "usr/games/dreamguard";
  ASSERT_TRUE(fs::is_regular_file(game));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/games/dreamguard/content/scenes/level_50.json"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/applications/org.dreamguard.DreamGuard.desktop"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/metainfo/org.dreamguard.DreamGuard.metainfo.xml"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/icons/hicolor/scalable/apps/dreamguard.svg"));
  for (int px : {48, 64, 128, 256, 512}) {
    const fs::path icon = root / ("usr/share/icons/hicolor/" + std::to_string(px) + "x" + std::to_string(px) +
                                  "/apps/dreamguard.png");
    EXPECT_EQ(pngSize(icon), std::make_pair(px, px)) << icon;
  }

  // As a player starts it: no content variable, a home and a data folder of their own.
  fs::create_directories(home);
  // Listed after unpacking and before the game starts, so that the comparison after the run shows
  // any file the game added or removed here.
  const std::set<std::string> installed = filesBelow(root);
  // The run starts in the temporary folder, so a content path relative to the source checkout
  // would not resolve.
  Output played = shell("cd " + quoted(tmp.path()) + " && env -u DREAMGUARD_CONTENT HOME=" + quoted(home) +
                        " XDG_DATA_HOME=" + quoted(data) + " " + quoted(game) +
                        " --headless --autoplay --nights 1 --seed 1 --report json");
  ASSERT_EQ(played.status, 0) << played.out;
  const auto report = nlohmann::json::parse(played.out.substr(played.out.find('{')));
  ASSERT_EQ(report["nights"].size(), 1u) << played.out;
  EXPECT_EQ(report["nights"][0]["level"], 0);
  // Either outcome will do: what counts is that the installed game plays a night to its end, not
  // how well the bot does.
  EXPECT_TRUE(report["nights"][0]["outcome"] == "won" || report["nights"][0]["outcome"] == "lost")
      << played.out;

  EXPECT_TRUE(fs::is_regular_file(data / "dreamguard/save.db"));
  EXPECT_EQ(filesBelow(root), installed) << "the game wrote next to itself";
  EXPECT_TRUE(filesBelow(home).empty()) << "with XDG_DATA_HOME set, nothing goes to ~/.local/share";
}

// The menu entry and the AppStream metadata as installed pass their validators (scripts/package
// installs them and also runs lintian, too slow for every test run).
TEST(Package, TheMenuEntryAndTheAppStreamMetadataValidate) {
  const bool desktopTool = shell("command -v desktop-file-validate").status == 0;
  const bool appstreamTool = shell("command -v appstreamcli").status == 0;
  if (!desktopTool || !appstreamTool)
    GTEST_SKIP() << "desktop-file-validate or appstreamcli missing (scripts/package installs them)";
  TempDir tmp;
  // DESTDIR is put in front of the prefix, so files meant for /usr/share land in usr/share below
  // the temporary folder. Unspecified is CMake's name for install rules that name no component.
  Output made = shell(std::string("DESTDIR=") + quoted(tmp.path()) + " cmake --install '" +
                      DREAMGUARD_BUILD_DIR + "' --prefix /usr --component Unspecified");
  ASSERT_EQ(made.status, 0) << made.out;
  Output desktop = shell("desktop-file-validate " +
                         quoted(tmp.path() / "usr/share/applications/org.dreamguard.DreamGuard.desktop"));
  EXPECT_EQ(desktop.status, 0) << desktop.out;
  EXPECT_EQ(desktop.out, "") << "no warnings either";
  // With --no-net the validator does not check remote links, so the result does not depend on a
  // connection.
  Output appstream = shell("appstreamcli validate --no-net " +
                           quoted(tmp.path() / "usr/share/metainfo/org.dreamguard.DreamGuard.metainfo.xml"));
  EXPECT_EQ(appstream.status, 0) << appstream.out;
}
