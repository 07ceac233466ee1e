// The composed-form reader on arbitrary bytes (the checksum a real file ends with is appended,
// so that the input reaches the reader), and what it reads built into a throw-away staging
// against the real component types and assets, as a load builds it. A ComposedFormError or a
// SceneLoadError is the expected answer to nonsense; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Composed.h"

namespace {
struct Setup {
  Setup() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    dreamguard::registerAllTypes();
    eng::Log::setStderrLevel(eng::LogLevel::Error);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  std::string file(reinterpret_cast<const char*>(data), size);
  const uint64_t sum = eng::data::stampOf(file).hash;
  for (int i = 0; i < 8; ++i) file.push_back(static_cast<char>(sum >> (8 * i)));
  try {
    eng::data::Tree tree;
    eng::data::decodeTree(eng::data::checkComposed(file), tree);
    eng::Engine engine;
    eng::Staging staging(engine);
    eng::data::buildTree(tree, staging, {});
  } catch (const eng::data::ComposedFormError&) {
  } catch (const eng::SceneLoadError&) {
  }
  return 0;
}
