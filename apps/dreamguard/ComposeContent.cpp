// Build step: writes the composed form of every scene and prefab of a content folder, so that the
// game loads them without parsing and composing their JSON.
//   dreamguard_compose CONTENT_DIR OUT_DIR
// A scene or prefab that does not compose is left out (it then loads from its sources and reports
// the same error there) and named on stderr; the exit status is 0 unless nothing could be written.
#include <cstdio>
#include <exception>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/data/SceneLoader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONTENT_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  try {
    dreamguard::registerAllTypes();
    eng::Assets::instance().setContentDir(argv[1]);
    for (const std::string& problem : eng::writeComposedForms(argv[2]))
      std::fprintf(stderr, "dreamguard_compose: left out (loads from its sources): %s\n", problem.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard_compose: %s\n", e.what());
    return 1;
  }
  return 0;
}
