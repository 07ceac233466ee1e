#pragma once
#include <string>

namespace dreamguard {

// The project's version as the build declares it ("1.0.0").
const char* projectVersion();
// The commit the build was made from (short hash, "-dirty" when tracked files were edited), or
// "" when the sources were not a git checkout.
const char* buildCommit();
// "1.0.0 (0123abcdef)", or "1.0.0" without a commit: what --version, the settings screen, the
// analytics lines and the crash line carry.
std::string versionText();

}  // namespace dreamguard
