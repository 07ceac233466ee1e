/*
 * Joins version and commit; an empty commit drops the parentheses too.
 */
#include "Version.h"

namespace dreamguard {

std::string versionText() {
  std::string commit = buildCommit();
  return commit.empty() ? projectVersion() : std::string(projectVersion()) + " (" + commit + ")";
}

}  // namespace dreamguard
