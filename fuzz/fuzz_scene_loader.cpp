// The scene loader on arbitrary scene files, against the real component types and the real
// prefabs, sprites, clips and animators: every object a file can include or use is composed,
// converted, resolved and built (without running hooks), as a real load does. A scene load error
// is the expected answer to nonsense; anything else is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

// A content folder whose scenes/ holds the input (plus the real shared level base, so includes are
// reachable) and whose other folders are the real ones.
fs::path makeContent() {
  const fs::path real = DREAMGUARD_CONTENT_DIR;
  fs::path dir = fs::temp_directory_path() / ("dreamguard-fuzz-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  for (const auto& entry : fs::directory_iterator(real))
    if (entry.path().filename() != "scenes")
      fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(real / "scenes"))
    if (entry.path().filename().string().front() == '_')
      fs::create_symlink(entry.path(), dir / "scenes" / entry.path().filename());
  return dir;
}

struct Setup {
  fs::path content;
  Setup() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    content = makeContent();
    eng::Assets::instance().setContentDir(content);
    dreamguard::registerAllTypes();
    eng::Log::setStderrLevel(eng::LogLevel::Error);
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(content, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  {
    std::ofstream out(setup.content / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    eng::validateScene("fuzz");
  } catch (const eng::SceneLoadError&) {
  }
  return 0;
}
