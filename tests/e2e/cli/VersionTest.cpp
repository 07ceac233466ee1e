// The version a build carries: printed by --version, written into every analytics line, and on
// the line a crash leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "CrashLine.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What --version names: the project's version, then the commit in brackets when there is one.
std::string versionOfTheExecutable(const std::filesystem::path& dir) {
  RunResult r = runGame("--version", dir);
  EXPECT_EQ(r.status, 0) << r.out;
  std::smatch m;
  const std::string out = r.out;
  if (!std::regex_match(out, m, std::regex(R"(dreamguard (\S+( \([0-9a-f]{7,}(-dirty)?\))?)\n)"))) {
    ADD_FAILURE() << "--version printed \"" << r.out << "\"";
    return "";
  }
  return m[1];
}
}  // namespace

TEST(Version, IsTheProjectsVersionAndTheCommitOfTheCheckout) {
  TempDir dir;
  const std::string v = versionOfTheExecutable(dir.path());
  EXPECT_EQ(v.substr(0, v.find(' ')), DREAMGUARD_PROJECT_VERSION);
  // Built from a git checkout, so a commit is named.
  if (std::filesystem::exists(std::filesystem::path(DREAMGUARD_SOURCE_DIR) / ".git")) {
    EXPECT_NE(v.find(" ("), std::string::npos) << v;
  }
}

TEST(Version, EveryAnalyticsLineOfARunCarriesIt) {
  TempDir dir;
  const std::string v = versionOfTheExecutable(dir.path());
  RunResult r = runGame("--headless --scene level_1 --frames 30", dir.path());
  ASSERT_EQ(r.status, 0) << r.out;
  std::istringstream lines(slurp(dir.path() / "analytics.jsonl"));
  int n = 0;
  for (std::string line; std::getline(lines, line); ++n)
    EXPECT_EQ(nlohmann::json::parse(line)["version"], v) << line;
  EXPECT_GT(n, 0) << "a night's start writes analytics";
}

// In a child process: the handler writes the line on standard error and into the log, then the
// signal ends the process as it would have without it.
TEST(Version, AFatalSignalLeavesOneLineNamingTheVersionAndTheSignal) {
  struct Case {
    int signal;
    const char* name;
  };
  TempDir dir;
  const auto log = dir.path() / "crash.log";
  std::string expectedLog;
  for (Case c : {Case{SIGSEGV, "SIGSEGV"}, Case{SIGABRT, "SIGABRT"}, Case{SIGFPE, "SIGFPE"}}) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      dup2(pipeFds[1], STDERR_FILENO);
      close(pipeFds[0]);
      dreamguard::installCrashLine("7.8.9 (feedbeef00)", log);
      raise(c.signal);
      _exit(0);  // not reached: the signal ends the child
    }
    close(pipeFds[1]);
    std::string err;
    char buf[256];
    for (ssize_t k; (k = read(pipeFds[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(k));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string line = std::string("dreamguard 7.8.9 (feedbeef00): crashed (") + c.name + ")\n";
    EXPECT_EQ(err, line);
    ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    EXPECT_EQ(WTERMSIG(status), c.signal);
    expectedLog += line;
  }
  EXPECT_EQ(slurp(log), expectedLog) << "each crash appends its line";
}
