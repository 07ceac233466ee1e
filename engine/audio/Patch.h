#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Every clip is mono at this rate; backends convert to whatever the device wants.
inline constexpr int kAudioSampleRate = 44100;
// Highest absolute sample value a synthesized clip may reach.
inline constexpr float kAudioCeiling = 0.98f;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

// Times in seconds, sustain as a level 0..1. The release fits inside the sounding time, so a
// note ends silent at its own end (loops stay click-free).
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.01f;
};

struct Filter {
  FilterType type = FilterType::None;
  float cutoff = 1000.0f;  // Hz
  float cutoffEnd = 0.0f;  // Hz at the end of the voice; 0 keeps the cutoff fixed
  float q = 0.707f;        // resonance
};

struct Note {
  float frequency = 0.0f;  // 0 is a rest
  float beats = 1.0f;
};

// One layer of a patch: a single tone or noise burst, or (with notes) a sequence.
struct Voice {
  Wave wave = Wave::Sine;
  float frequency = 440.0f;   // tone start frequency, Hz
  float frequencyEnd = 0.0f;  // sweep target, Hz; 0 is no sweep
  float duration = 0.0f;      // seconds; for a sequence, the sum of its notes
  float delay = 0.0f;         // start offset inside the clip
  float volume = 1.0f;
  float duty = 0.5f;  // square waves only
  Envelope envelope;  // per note in a sequence
  Filter filter;
  std::vector<Note> notes;  // empty: not a sequence
  float tempo = 120.0f;     // beats per minute
  std::uint32_t seed = 0;   // noise; 0 picks one from the voice index
};

struct PatchDesc {
  std::vector<Voice> voices;
  bool loop = false;
  bool music = false;   // plays on the music bus (its own volume setting)
  float volume = 1.0f;  // peak as a fraction of kAudioCeiling (when normalising)
  bool normalize = true;
  float length = 0.0f;  // clip length; 0 is as long as the longest voice
};

// Message form: "<source>: <json path>: <what was expected>".
class PatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `source` names the text in error messages (normally the file path).
PatchDesc parsePatch(std::string_view jsonText, std::string_view source);
PatchDesc loadPatchFile(const std::filesystem::path& file);

// "A4" -> 440, "C#5", "Db5"; octaves 0..9. Empty for anything else.
std::optional<float> noteFrequency(std::string_view name);

// Length of the clip synthesize() makes, in samples.
std::size_t patchSampleCount(const PatchDesc& patch);

}  // namespace eng
