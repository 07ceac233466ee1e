/*
 * Parses the command line and runs the game with it; a bad flag exits with 2, and help, which wins
 * over version, exits with 0.
 */
#include <cstdio>

#include "App.h"
#include "Options.h"
#include "Version.h"

int main(int argc, char** argv) {
  dreamguard::Options options;
  try {
    options = dreamguard::parseOptions(argc, argv);
  } catch (const dreamguard::UsageError& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.message.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(dreamguard::helpText(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("dreamguard %s\n", dreamguard::versionText().c_str());
    return 0;
  }
  return dreamguard::runApp(options);
}
