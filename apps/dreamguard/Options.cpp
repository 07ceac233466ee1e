/*
 * Turns the command line into an Options value, or throws a UsageError whose message names the
 * flag or value at fault. Each argument is looked up in one of two tables, one of actions that
 * take no value and one of actions that are handed the value's text; the small helpers check that
 * text's form and range. Only --autoplay is handled outside the tables, because its value may be
 * missing. Rules about two flags wait until the whole line is read, so the order of flags does not
 * matter to them.
 */
#include "Options.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>

#include "autoplay/HumanHand.h"

namespace dreamguard {

namespace {
// Reads the whole text as a T that is no smaller than min. from_chars skips no blanks and takes no
// plus sign, and for an unsigned T it takes no minus sign either, so "-1" as a seed is refused
// instead of wrapping round to a huge number. The check on end refuses trailing text such as
// "12x".
template <class T>
T number(const std::string& flag, const std::string& text, T min) {
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min)
    throw UsageError{flag + ": expected a number of at least " + std::to_string(min) + ", got \"" + text +
                     "\""};
  return v;
}

// stod throws on text without a number and on one out of range; the empty catch lets both fall
// through to the same message as a bad value. "1.5s" uses 3 of 4 characters and is refused too.
double seconds(const std::string& flag, const std::string& text) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    if (used == text.size() && v > 0) return v;
  } catch (...) {
  }
  throw UsageError{flag + ": expected a positive number of seconds, got \"" + text + "\""};
}

std::string lowerCase(std::string s) {
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Called only when a mode word is given. The playing mode has no word of its own: it is what
// --autoplay means without one.
AutoplayMode autoplayMode(const std::string& text) {
  if (text == "idle") return AutoplayMode::Idle;
  throw UsageError{"--autoplay: the only mode is idle, got \"" + text + "\""};
}

// Preset names are tried first, then a number. The comparisons are written so that "nan", which
// stod accepts, fails them and is refused.
double skill(const std::string& text) {
  if (auto preset = presetSkill(text)) return *preset;
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    if (used == text.size() && v > 0 && v <= 1) return v;
  } catch (...) {
  }
  throw UsageError{
      "--autoplay-skill: expected strong, average, weak or a number above 0 and at most 1, got \"" + text +
      "\""};
}

int toy(const std::string& text) {
  int v = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > 11)
    throw UsageError{"--autoplay-toy: expected a toy number from 0 to 11, got \"" + text + "\""};
  return v;
}

// Splits at the first lower-case x, so "1280x720" gives 1280 and 720. A second x stays in the
// height's text, where number() refuses it: "640x480x2" fails on "480x2". Each side must be at
// least 64.
void windowSize(Options& o, const std::string& text) {
  auto x = text.find('x');
  if (x == std::string::npos) throw UsageError{"--window-size: expected WIDTHxHEIGHT, got \"" + text + "\""};
  o.windowWidth = number<int>("--window-size", text.substr(0, x), 64);
  o.windowHeight = number<int>("--window-size", text.substr(x + 1), 64);
}
}  // namespace

Options parseOptions(int argc, char** argv) {
  Options o;
  using WithValue = std::function<void(const std::string&)>;
  const std::string reportFlag = "--report";
  std::map<std::string, std::function<void()>> plain = {
      {"--help", [&] { o.help = true; }},
      {"-h", [&] { o.help = true; }},
      {"--version", [&] { o.version = true; }},
      {"--headless", [&] { o.headless = true; }},
      {"--print-save", [&] { o.printSave = true; }},
      {"--offline", [&] { o.offline = true; }},
  };
  // The actions hold o by reference, so the tables must not outlive this call. A repeated flag
  // runs its action again and the last value wins.
  std::map<std::string, WithValue> valued = {
      {"--scene", [&](const std::string& v) { o.scene = v; }},
      {"--frames", [&](const std::string& v) { o.frames = number<long>("--frames", v, 1); }},
      {"--seconds", [&](const std::string& v) { o.seconds = seconds("--seconds", v); }},
      {"--seed", [&](const std::string& v) { o.seed = number<unsigned long>("--seed", v, 0); }},
      {"--save-dir", [&](const std::string& v) { o.saveDir = v; }},
      {"--input", [&](const std::string& v) { o.inputFile = v; }},
      {"--screenshot",
       [&](const std::string& v) {
         // At least one character must stand before the ending, so ".png" alone is refused while
         // "A.PNG" passes. Testing the length first also keeps size() - 4 from going below zero.
         if (v.size() < 5 || lowerCase(v.substr(v.size() - 4)) != ".png")
           throw UsageError{"--screenshot: the file name must end in .png, got \"" + v + "\""};
         o.screenshot = v;
       }},
      {"--window-size", [&](const std::string& v) { windowSize(o, v); }},
      {"--nights", [&](const std::string& v) { o.nights = number<long>("--nights", v, 1); }},
      {"--lockstep", [&](const std::string& v) { o.lockstep = number<int>("--lockstep", v, 1); }},
      {"--autoplay-skill", [&](const std::string& v) { o.autoplaySkill = skill(v); }},
      {"--autoplay-toy", [&](const std::string& v) { o.autoplayToy = toy(v); }},
      {"--report",
       [&](const std::string& v) {
         if (v != "json") throw UsageError{"--report: the only format is json, got \"" + v + "\""};
         o.reportJson = true;
       }},
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool inlineValue = false;
    // Only the first "=" splits, so a value may hold more of them: "--input=a=b" gives the value
    // "a=b". Arguments without a leading "--" stay whole.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    if (arg == "--autoplay") {  // the mode word is optional
      o.autoplay = AutoplayMode::Play;
      if (inlineValue && value.empty()) throw UsageError{arg + ": empty value"};
      // The next word counts as the mode unless it starts with a dash: "--autoplay --nights 3"
      // plays and leaves --nights to the next round, while "--autoplay idle" uses up both words.
      if (inlineValue)
        o.autoplay = autoplayMode(value);
      else if (i + 1 < argc && argv[i + 1][0] != '-')
        o.autoplay = autoplayMode(argv[++i]);
      continue;
    }
    if (auto p = plain.find(arg); p != plain.end()) {
      if (inlineValue) throw UsageError{arg + ": takes no value"};
      p->second();
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) throw UsageError{"unknown flag \"" + arg + "\" (see --help)"};
    // The next word is taken as it stands, even with a leading dash, so "--frames -5" is refused
    // by number() with its own message and not as a missing value.
    if (!inlineValue) {
      if (i + 1 >= argc) throw UsageError{arg + ": missing value"};
      value = argv[++i];
    }
    // Catches both "--scene=" and an empty separate word, so the actions below can count on at
    // least one character.
    if (value.empty()) throw UsageError{arg + ": empty value"};
    v->second(value);
  }
  if (o.frames && o.seconds) throw UsageError{"--frames and --seconds: give one of them"};
  // An unset mode compares unequal to Play, so a skill other than the default 1 is refused both
  // without the bot and with the idle one.
  if (o.autoplaySkill != 1 && o.autoplay != AutoplayMode::Play)
    throw UsageError{"--autoplay-skill: needs --autoplay (the playing bot)"};
  // Tests whether a toy was given, not its number, so toy 0 counts; either bot mode will do.
  if (o.autoplayToy && !o.autoplay) throw UsageError{"--autoplay-toy: needs --autoplay"};
  if (o.lockstep && !o.headless)
    throw UsageError{"--lockstep: needs --headless (the game waits for the player)"};
  if (o.lockstep && o.screenshot)
    throw UsageError{"--lockstep: the frames go to standard output; leave out --screenshot"};
  return o;
}

// The text repeats defaults that are set elsewhere: the window size in Options, and the 600
// frames, 36000 frames per night and 50 nights in App.cpp. Change them together. The result is a
// string literal, so the caller must not free it.
const char* helpText() {
  return R"(dreamguard - guard a sleeping child through fifty nights

usage: dreamguard [flags]

  --scene NAME         start in this scene (default: the title scene)
  --headless           run without a window (off-screen drawing for screenshots)
  --frames N           stop after N frames
  --seconds S          stop after S simulated seconds
                       (headless without either: 600 frames, 10 simulated seconds)
  --seed N             seed the random generator
  --save-dir DIR       keep the save store, settings and logs in DIR
  --input FILE         play a script of touches, keys and operation calls (one
                       "TIME ACTION ..." a line; format in engine/input/README.md)
  --report json        print a JSON report of the run on standard output
  --screenshot FILE    write a PNG (FILE ends in .png, in a folder that exists) of the
                       last frame
  --window-size WxH    window (or off-screen) size, default 1280x720
  --print-save         print the save store as JSON and exit (creates nothing)
  --offline            behave as if the network were unreachable
  --autoplay [idle]    a bot plays by touches: presses the controls, goes home after a
                       night when a harder-shooting toy can be had, buys and takes it and
                       opens new medals, aims at the monster nearest the child and fires,
                       uses power-ups; "idle" never fires.
                       Headless without --frames or --seconds it stops after 36000 frames
                       (10 simulated minutes) per night asked for, 50 nights by default
  --autoplay-skill S   how well the bot plays: a preset, strong (1, perfect, the default),
                       average (0.5) or weak (0.3), or a number 0 < S <= 1. Below 1 it
                       plays with a person's hand: reacts late to each new target, touches
                       off it (more off the faster it moves), lifts the finger while the gun
                       reloads and has lapses, all growing as S falls (at 0.5: 0.35 +/- 0.1 s
                       late, about 12 px off a still target at 1280x720)
  --autoplay-toy N     the bot buys toy N (0-11) at home as soon as it can be had and
                       keeps it selected; until then it takes the hardest-shooting toy
  --nights N           stop once N nights have ended: their won, lost or game-over
                       panel shows, after every reward dialog
  --lockstep K         for a player that reads the screen (needs --headless): every K
                       frames write the frame, a quarter size, to standard output
                       ("frame N W H" then W*H*3 bytes RGB) and read the touches for the
                       next K frames from standard input ("down X Y", "move X Y", "up",
                       one a line, then "go"); see scripts/screen-player
  --version            print the version and the commit it was built from
  --help               this text

In the game: touch or click to aim the toy's gun and fire; Escape is back; F11 toggles full screen.
)";
}

}  // namespace dreamguard
