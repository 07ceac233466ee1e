#pragma once
#include <optional>
#include <string>

namespace dreamguard {

// --autoplay: Play aims and fires; Idle only presses the controls between fights.
enum class AutoplayMode { Play, Idle };

struct Options {
  bool help = false;
  bool version = false;  // --version: print it and exit
  bool headless = false;
  std::optional<std::string> scene;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::optional<unsigned long> seed;
  std::optional<std::string> saveDir;
  std::optional<std::string> inputFile;
  bool reportJson = false;
  bool printSave = false;
  std::optional<std::string> screenshot;
  int windowWidth = 1280, windowHeight = 720;
  bool offline = false;
  std::optional<AutoplayMode> autoplay;
  double autoplaySkill = 1;        // 1: the good player; lower: slower to react and less precise
  std::optional<int> autoplayToy;  // the toy the bot buys and keeps at home when it can be had
  std::optional<long> nights;      // stop once this many nights have ended (won or lost)
  std::optional<int> lockstep;  // every this many frames: the frame out, touches in (a screen-reading player)
};

struct UsageError {
  std::string message;  // one line, names the flag or value at fault
};

// Throws UsageError.
Options parseOptions(int argc, char** argv);
const char* helpText();

}  // namespace dreamguard
