#pragma once
// Runs the game executable as a child process with more control than popen: another user, a
// signal at a chosen moment, output collected from a pipe.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct ChildRun {
  int status = -1;  // exit status, or -signal when a signal ended it
  std::string out;  // standard output and standard error together
};

struct ChildOptions {
  uid_t uid = 0;                     // run as this user (only when non-zero; needs root)
  double signalAfterSeconds = -1;    // send `signal` this long after the start
  std::function<bool()> signalWhen;  // or once this says so (asked about every 10 ms)
  int signal = SIGTERM;
  double timeoutSeconds = 120;  // then SIGKILL, as a guard against hangs
};

inline ChildRun runChild(const std::vector<std::string>& args, const ChildOptions& o = {}) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    if (o.uid != 0) {
      if (setgroups(0, nullptr) != 0 || setgid(o.uid) != 0 || setuid(o.uid) != 0) _exit(126);
    }
    std::vector<char*> argv;
    std::string exe = DREAMGUARD_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  ChildRun r;
  const auto start = std::chrono::steady_clock::now();
  bool signalled = false, killed = false;
  char buf[4096];
  while (true) {
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!signalled && ((o.signalAfterSeconds >= 0 && elapsed >= o.signalAfterSeconds) ||
                       (o.signalWhen && o.signalWhen()))) {
      kill(pid, o.signal);
      signalled = true;
    }
    if (!killed && elapsed >= o.timeoutSeconds) {
      kill(pid, SIGKILL);
      killed = true;
    }
    pollfd p{pipeFds[0], POLLIN, 0};
    if (poll(&p, 1, 10) > 0) {
      ssize_t n = read(pipeFds[0], buf, sizeof buf);
      if (n <= 0) break;
      r.out.append(buf, static_cast<size_t>(n));
    }
  }
  close(pipeFds[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? -WTERMSIG(st) : -1;
  return r;
}
