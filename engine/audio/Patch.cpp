/*
 * Turns the JSON text of a sound patch into a checked PatchDesc. loadPatchFile() reads the file
 * and hands its text to parsePatch(), which parses it and lets a Reader walk the tree from the top
 * level through the voices to their notes, envelopes and filters. Every step carries the JSON path
 * of its value, and the first problem throws a PatchError naming that path, so a caller gets a
 * complete description or none. noteFrequency() serves the reader wherever a pitch may be a name,
 * and patchSampleCount() works out the clip length from a finished description.
 */
#include "engine/core/StrictJson.h"
#include "engine/audio/Patch.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {
namespace {

using nlohmann::json;

// Half the sample rate, 22050 Hz. Pitches and cutoffs must stay strictly below it.
constexpr float kNyquist = kAudioSampleRate / 2.0f;
constexpr float kMaxSeconds = 120.0f;

std::string join(std::initializer_list<std::string_view> words) {
  std::string out;
  for (auto w : words) {
    if (!out.empty()) out += ", ";
    out += w;
  }
  return out;
}

// Holds nothing but the source name for messages, so its methods can be called in any order. Each
// takes a JSON value with its path and returns the converted value or throws.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Being noreturn, it can end an if/else chain or guard a line without a return after it.
  [[noreturn]] void fail(const std::string& path, const std::string& what) const {
    throw PatchError(source_ + ": " + path + ": " + what);
  }

  // Unknown keys are errors so that typos do not silently fall back to defaults; keys starting
  // with '_' are free for comments.
  void checkKeys(const json& obj, const std::string& path,
                 std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : obj.items()) {
      if (!key.empty() && key[0] == '_') continue;
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        fail(child(path, key), "unknown field (expected one of " + join(allowed) + ")");
    }
  }

  static std::string child(const std::string& path, std::string_view key) {
    // Top-level keys have an empty parent path and get no leading dot: "" and "loop" give "loop",
    // while "voices[2]" and "freq" give "voices[2].freq".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }
  static std::string index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

  // Number in [lo, hi]; loOpen excludes lo itself.
  float number(const json& v, const std::string& path, float lo, float hi, bool loOpen,
               const std::string& expected) const {
    if (!v.is_number()) fail(path, "expected " + expected);
    // The range is checked in double, before narrowing to float can round the value.
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || (loOpen && d == lo) || d > hi)
      fail(path, "expected " + expected + ", got " + v.dump());
    return static_cast<float>(d);
  }

  bool boolean(const json& v, const std::string& path) const {
    if (!v.is_boolean()) fail(path, "expected true or false");
    return v.get<bool>();
  }

  float frequency(const json& v, const std::string& path) const {
    const std::string expected = "a frequency in Hz (0 < f < 22050) or a note name like \"C5\"";
    if (v.is_string()) {
      auto f = noteFrequency(v.get<std::string>());
      if (!f || *f >= kNyquist) fail(path, "expected " + expected + ", got " + v.dump());
      return *f;
    }
    float f = number(v, path, 0.0f, kNyquist, true, expected);
    // number() lets the upper limit itself through, and a value just under it, such as 22049.9999,
    // rounds up to 22050 as a float. Both are caught here.
    if (f >= kNyquist) fail(path, "expected " + expected + ", got " + v.dump());
    return f;
  }

  // With positive set, zero is refused as well: a duration needs that, while a delay or an attack
  // may be 0.
  float seconds(const json& v, const std::string& path, bool positive) const {
    return number(v, path, 0.0f, kMaxSeconds, positive,
                  positive ? "seconds > 0 (at most 120)" : "seconds >= 0 (at most 120)");
  }

  float level(const json& v, const std::string& path) const {
    return number(v, path, 0.0f, 1.0f, false, "a level from 0 to 1");
  }

  Envelope envelope(const json& v, const std::string& path) const {
    if (!v.is_object()) fail(path, "expected an object with attack, decay, sustain, release");
    checkKeys(v, path, {"attack", "decay", "sustain", "release"});
    // Keys left out keep the defaults of Envelope, so an empty object is valid.
    Envelope e;
    if (v.contains("attack")) e.attack = seconds(v["attack"], child(path, "attack"), false);
    if (v.contains("decay")) e.decay = seconds(v["decay"], child(path, "decay"), false);
    if (v.contains("sustain")) e.sustain = level(v["sustain"], child(path, "sustain"));
    if (v.contains("release")) e.release = seconds(v["release"], child(path, "release"), false);
    return e;
  }

  Filter filter(const json& v, const std::string& path) const {
    if (!v.is_object()) fail(path, "expected an object with type and cutoff");
    checkKeys(v, path, {"type", "cutoff", "cutoffEnd", "q"});
    Filter f;
    const auto typePath = child(path, "type");
    if (!v.contains("type")) fail(typePath, "missing (expected one of lowpass, highpass, bandpass)");
    const json& t = v["type"];
    // A type that is not a string must reach the final else and its PatchError; calling get on it
    // directly would throw a json exception without the path.
    std::string name = t.is_string() ? t.get<std::string>() : std::string();
    if (name == "lowpass")
      f.type = FilterType::Lowpass;
    else if (name == "highpass")
      f.type = FilterType::Highpass;
    else if (name == "bandpass")
      f.type = FilterType::Bandpass;
    else
      fail(typePath, "expected one of lowpass, highpass, bandpass");
    if (!v.contains("cutoff")) fail(child(path, "cutoff"), "missing (expected a frequency in Hz)");
    f.cutoff = frequency(v["cutoff"], child(path, "cutoff"));
    // A written 0 is refused by frequency(), so a fixed cutoff is expressed by leaving cutoffEnd
    // out.
    if (v.contains("cutoffEnd")) f.cutoffEnd = frequency(v["cutoffEnd"], child(path, "cutoffEnd"));
    if (v.contains("q"))
      f.q = number(v["q"], child(path, "q"), 0.1f, 20.0f, false, "a resonance from 0.1 to 20");
    return f;
  }

  // Accepts a bare name or an object: "C5" lasts defaultBeats, while {"note": "C5", "beats": 2}
  // lasts 2 beats.
  Note note(const json& v, const std::string& path, float defaultBeats) const {
    const std::string expected = "a note name like \"C5\", \"-\" for a rest, or {\"note\", \"beats\"}";
    Note n;
    n.beats = defaultBeats;
    // Points at whichever value holds the name, so the checks below serve both forms.
    const json* name = &v;
    if (v.is_object()) {
      checkKeys(v, path, {"note", "beats"});
      if (!v.contains("note")) fail(child(path, "note"), "missing (expected a note name or \"-\")");
      name = &v["note"];
      if (v.contains("beats"))
        n.beats = number(v["beats"], child(path, "beats"), 0.0f, 64.0f, true, "a number of beats > 0");
    }
    const std::string where = v.is_object() ? child(path, "note") : path;
    if (!name->is_string()) fail(where, "expected " + expected);
    const auto s = name->get<std::string>();
    // A rest leaves the frequency at 0 but keeps its beats, so it still takes up time in the
    // sequence.
    if (s == "-" || s == "rest") return n;
    auto f = noteFrequency(s);
    if (!f || *f >= kNyquist) fail(where, "expected " + expected + ", got " + name->dump());
    n.frequency = *f;
    return n;
  }

  // The wave is read first because it decides, together with the presence of notes, which other
  // keys are required, allowed or refused. The index i is used only to derive a default seed.
  Voice voice(const json& v, const std::string& path, std::size_t i) const {
    if (!v.is_object()) fail(path, "expected an object");
    checkKeys(v, path,
              {"wave", "freq", "freqEnd", "duration", "delay", "volume", "duty", "envelope", "filter",
               "notes", "tempo", "noteLength", "seed"});
    Voice out;
    const auto wavePath = child(path, "wave");
    const std::string waves = "one of sine, square, triangle, saw, noise";
    if (!v.contains("wave")) fail(wavePath, "missing (expected " + waves + ")");
    const json& w = v["wave"];
    const std::string wave = w.is_string() ? w.get<std::string>() : std::string();
    if (wave == "sine")
      out.wave = Wave::Sine;
    else if (wave == "square")
      out.wave = Wave::Square;
    else if (wave == "triangle")
      out.wave = Wave::Triangle;
    else if (wave == "saw")
      out.wave = Wave::Saw;
    else if (wave == "noise")
      out.wave = Wave::Noise;
    else
      fail(wavePath, "expected " + waves);

    const bool noise = out.wave == Wave::Noise;
    const bool sequence = v.contains("notes");
    // Keys that would have no effect are refused rather than ignored, so the author of a patch
    // learns that a setting does nothing. Noise may still have notes.
    if (noise) {
      for (auto key : {"freq", "freqEnd"})
        if (v.contains(key)) fail(child(path, key), "not used by noise (shape it with filter)");
    }
    if (sequence) {
      for (auto key : {"freq", "freqEnd", "duration"})
        if (v.contains(key)) fail(child(path, key), "not used with notes (each note sets its own)");
    } else {
      for (auto key : {"tempo", "noteLength"})
        if (v.contains(key)) fail(child(path, key), "only used with notes");
    }

    // Only a single tone needs freq. Noise has no pitch to read, and a sequence takes its pitches
    // from the notes.
    if (!sequence && !noise) {
      if (!v.contains("freq"))
        fail(child(path, "freq"), "missing (expected a frequency in Hz or a note name)");
      out.frequency = frequency(v["freq"], child(path, "freq"));
      if (v.contains("freqEnd")) out.frequencyEnd = frequency(v["freqEnd"], child(path, "freqEnd"));
    }
    if (sequence) {
      if (v.contains("tempo"))
        out.tempo =
            number(v["tempo"], child(path, "tempo"), 1.0f, 1000.0f, false, "beats per minute from 1 to 1000");
      // Length of the notes that give no beats of their own; noteLength replaces it for the whole
      // sequence.
      float beats = 1.0f;
      if (v.contains("noteLength"))
        beats =
            number(v["noteLength"], child(path, "noteLength"), 0.0f, 64.0f, true, "a number of beats > 0");
      const json& notes = v["notes"];
      const auto notesPath = child(path, "notes");
      if (!notes.is_array() || notes.empty()) fail(notesPath, "expected a non-empty list of notes");
      // Summed in double so that rounding errors stay small over a long list.
      double total = 0;
      for (std::size_t k = 0; k < notes.size(); ++k) {
        out.notes.push_back(note(notes[k], index(notesPath, k), beats));
        total += out.notes.back().beats;
      }
      // Beats to seconds: four notes of 0.5 beats are 2 beats, which at tempo 120 last 2 * 60 /
      // 120 = 1 second.
      const double secs = total * 60.0 / out.tempo;
      // The limit has to be applied to the sum, since one note alone can pass it: 64 beats at
      // tempo 1 last 3840 seconds.
      if (secs > kMaxSeconds) fail(notesPath, "expected at most 120 seconds of notes");
      out.duration = static_cast<float>(secs);
    } else {
      if (!v.contains("duration")) fail(child(path, "duration"), "missing (expected seconds > 0)");
      out.duration = seconds(v["duration"], child(path, "duration"), true);
    }

    if (v.contains("delay")) out.delay = seconds(v["delay"], child(path, "delay"), false);
    if (v.contains("volume")) out.volume = level(v["volume"], child(path, "volume"));
    if (v.contains("duty")) {
      if (out.wave != Wave::Square) fail(child(path, "duty"), "only used by square waves");
      out.duty =
          number(v["duty"], child(path, "duty"), 0.01f, 0.99f, false, "a duty cycle from 0.01 to 0.99");
    }
    if (v.contains("envelope")) out.envelope = envelope(v["envelope"], child(path, "envelope"));
    if (v.contains("filter")) out.filter = filter(v["filter"], child(path, "filter"));
    if (v.contains("seed")) {
      const json& s = v["seed"];
      // Fractions, and numbers written like 1.0, are not integers here. An unsigned value too big
      // for long long turns negative and fails the lower bound.
      if (!s.is_number_integer() || s.get<long long>() < 1 || s.get<long long>() > 0xffffffffLL)
        fail(child(path, "seed"), "expected a whole number from 1 to 4294967295");
      out.seed = static_cast<std::uint32_t>(s.get<long long>());
    } else {
      // The product wraps at 32 bits, and as the factor is odd, voices at different positions get
      // different seeds: 0x9E3779B9 for the first, 0x3C6EF372 for the second. The same patch gives
      // the same seeds on every load.
      out.seed = 0x9E3779B9u * static_cast<std::uint32_t>(i + 1);
    }
    return out;
  }

  PatchDesc patch(const json& root) const {
    if (!root.is_object()) fail("(top level)", "expected an object with voices");
    checkKeys(root, "", {"voices", "loop", "bus", "volume", "normalize", "length"});
    PatchDesc p;
    if (!root.contains("voices")) fail("voices", "missing (expected a non-empty list of voices)");
    const json& voices = root["voices"];
    if (!voices.is_array() || voices.empty()) fail("voices", "expected a non-empty list of voices");
    // The position goes in twice: inside the path for messages and as a number for the default
    // seed.
    for (std::size_t i = 0; i < voices.size(); ++i)
      p.voices.push_back(voice(voices[i], index("voices", i), i));
    if (root.contains("loop")) p.loop = boolean(root["loop"], "loop");
    if (root.contains("bus")) {
      const json& bus = root["bus"];
      if (!bus.is_string() || (bus != "music" && bus != "sound"))
        fail("bus", "expected \"music\" or \"sound\"");
      p.music = bus == "music";
    }
    if (root.contains("volume")) p.volume = level(root["volume"], "volume");
    if (root.contains("normalize")) p.normalize = boolean(root["normalize"], "normalize");
    // Zero is refused; leaving length out is how a patch asks for the length of its longest voice.
    if (root.contains("length")) p.length = seconds(root["length"], "length", true);
    return p;
  }

 private:
  std::string source_;
};

}  // namespace

std::optional<float> noteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  // Semitones above C, because octave numbers change at C and not at A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  // Capitals only, which keeps the note B apart from the flat sign b.
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitone[letter - 'A'];
  std::size_t pos = 1;
  if (name.size() == 3) {
    if (name[1] == '#')
      semitone += 1;
    else if (name[1] == 'b')
      semitone -= 1;
    else
      return std::nullopt;
    pos = 2;
  }
  const char digit = name[pos];
  if (digit < '0' || digit > '9') return std::nullopt;
  // A4 gives 12 * 5 + 9 = 69, the 440 Hz reference below, and C5 gives 72, about 523.25 Hz.
  // Accidentals may cross the octave: Cb4 gives 59, the same as B3, and B#4 gives 72, the same as
  // C5.
  const int midi = 12 * (digit - '0' + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

PatchDesc parsePatch(std::string_view jsonText, std::string_view source) {
  Reader reader(source);
  json root;
  try {
    // Text errors are rethrown as PatchError, so callers handle bad syntax and bad values in the
    // same way.
    root = parseStrictJson<json>(jsonText);
  } catch (const JsonTextError& e) {
    throw PatchError(std::string(source) + ": invalid JSON: " + e.what());
  }
  return reader.patch(root);
}

PatchDesc loadPatchFile(const std::filesystem::path& file) {
  // Binary mode keeps the platform from translating line endings before the parser sees the text.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PatchError(file.generic_string() + ": cannot open the patch file");
  std::ostringstream text;
  text << in.rdbuf();
  return parsePatch(text.str(), file.generic_string());
}

std::size_t patchSampleCount(const PatchDesc& patch) {
  auto samples = [](double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kAudioSampleRate));
  };
  // An explicit length wins even when it is shorter than the voices.
  if (patch.length > 0) return samples(patch.length);
  std::size_t n = 0;
  // A voice reaches to its delay plus its duration, each rounded to whole samples: 0.5 and 1
  // second give 22050 + 44100 = 66150. The voice that ends last decides, and without voices the
  // count is 0.
  for (const auto& v : patch.voices) n = std::max(n, samples(v.delay) + samples(v.duration));
  return n;
}

}  // namespace eng
