#pragma once
// Runs the game executable (DREAMGUARD_EXE) as a user does, for end-to-end tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

struct RunResult {
  int status = -1;
  std::string out;  // standard output with standard error folded in
};

// A run with its own save folder, its command line after `prefix` (such as "env LANG=C ").
inline RunResult runGameWithPrefix(const std::string& prefix, const std::string& args,
                                   const std::filesystem::path& saveDir) {
  std::string cmd =
      prefix + "'" + DREAMGUARD_EXE + "' --save-dir '" + saveDir.string() + "' " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// A run with its own save folder.
inline RunResult runGame(const std::string& args, const std::filesystem::path& saveDir) {
  return runGameWithPrefix("", args, saveDir);
}

// The --report json object (warnings on stderr may come before it).
inline nlohmann::json reportOf(const RunResult& r) {
  auto at = r.out.find('{');
  return at == std::string::npos ? nlohmann::json() : nlohmann::json::parse(r.out.substr(at));
}
