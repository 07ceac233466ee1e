/*
 * Pins down what the patch parser accepts, what it fills in, and the exact text it throws for bad
 * input. Rejected patches sit in a table of JSON and message pairs, run one by one through a
 * single parameterised test. Accepted input is checked by parsing one patch that mixes a tone, a
 * noise burst and a note sequence and reading the resulting fields. Note names and the error for a
 * file that can't be opened have their own tests.
 */
#include <gtest/gtest.h>

#include "engine/audio/Patch.h"

namespace eng {
namespace {

struct BadPatch {
  std::string json;
  std::string message;  // after "<source>: "; a trailing '*' means "starts with"
};

// A valid one-tone patch with extra fields in its voice.
std::string tone(const std::string& extra) {
  // The extra text lands right after 0.5, so it must bring its own leading comma: passing a volume
  // field of 2 yields a voice ending in "duration": 0.5, "volume": 2}.
  return R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.5)" + extra + "}]}";
}

// Carries no state of its own; it only gives the table below a suite to attach to, with one test
// per row.
class BadPatches : public ::testing::TestWithParam<BadPatch> {};

TEST_P(BadPatches, NameFilePathAndExpectation) {
  const auto& c = GetParam();
  const std::string source = "content/audio/bell.json";
  std::string expected = source + ": " + c.message;
  // The star is a marker in the table, not part of the message, so it is cut off before comparing.
  // Rows use it where only the start of the text is pinned, such as the JSON library's own parse
  // error.
  bool prefix = !expected.empty() && expected.back() == '*';
  if (prefix) expected.pop_back();
  try {
    // The JSON is passed as text, so the source is only a label here, and it must come first in
    // the message.
    parsePatch(c.json, source);
    // Reached only if nothing was thrown. An exception of another type isn't caught here, and
    // GoogleTest reports it as a failure too.
    FAIL() << "accepted: " << c.json;
  } catch (const PatchError& e) {
    const std::string got = e.what();
    // substr stops at the end of a shorter string, so a message that is too short fails the
    // comparison instead of throwing.
    if (prefix)
      EXPECT_EQ(got.substr(0, expected.size()), expected) << got;
    else
      EXPECT_EQ(got, expected);
  }
}

// Paths count from zero, so an error in the second voice reads voices[1] and one in the third note
// reads notes[2]. Most rows break a single rule in an otherwise valid patch, so the expected
// message doesn't depend on which check runs first. Missing and wrong values have different
// wording: an absent field says missing with the expectation in brackets, while a bad number is
// repeated after "got".
INSTANTIATE_TEST_SUITE_P(
    Patch, BadPatches,
    ::testing::Values(
        BadPatch{R"({"voices": [)", "invalid JSON: parse error at line 1*"},
        BadPatch{R"([1, 2])", "(top level): expected an object with voices"},
        BadPatch{R"({"loop": true})", "voices: missing (expected a non-empty list of voices)"},
        BadPatch{R"({"voices": []})", "voices: expected a non-empty list of voices"},
        BadPatch{R"({"voices": [{"wave": "sine", "freq": 440, "duration": 1},
                               {"wave": "sawtooth", "freq": 440, "duration": 1}]})",
                 "voices[1].wave: expected one of sine, square, triangle, saw, noise"},
        BadPatch{R"({"voices": [{"freq": 440, "duration": 1}]})",
                 "voices[0].wave: missing (expected one of sine, square, triangle, saw, noise)"},
        BadPatch{R"({"voices": [{"wave": "square", "duration": 1}]})",
                 "voices[0].freq: missing (expected a frequency in Hz or a note name)"},
        BadPatch{R"({"voices": [{"wave": "sine", "freq": "H4", "duration": 0.5}]})",
                 "voices[0].freq: expected a frequency in Hz (0 < f < 22050) or a note name like \"C5\", got "
                 "\"H4\""},
        BadPatch{R"({"voices": [{"wave": "sine", "freq": 30000, "duration": 1}]})",
                 "voices[0].freq: expected a frequency in Hz*"},
        BadPatch{R"({"voices": [{"wave": "sine", "freq": 440, "duration": -1}]})",
                 "voices[0].duration: expected seconds > 0 (at most 120), got -1"},
        BadPatch{R"({"voices": [{"wave": "sine", "freq": 440}]})",
                 "voices[0].duration: missing (expected seconds > 0)"},
        BadPatch{tone(R"(, "envelope": {"attack": 0.01, "sustain": 1.5})"),
                 "voices[0].envelope.sustain: expected a level from 0 to 1, got 1.5"},
        BadPatch{tone(R"(, "volume": 2)"), "voices[0].volume: expected a level from 0 to 1, got 2"},
        BadPatch{tone(R"(, "volum": 0.5)"), "voices[0].volum: unknown field (expected one of wave, freq,*"},
        BadPatch{tone(R"(, "envelope": {"atack": 0.01})"),
                 "voices[0].envelope.atack: unknown field (expected one of attack, decay, sustain, release)"},
        BadPatch{tone(R"(, "filter": {"type": "notch", "cutoff": 800})"),
                 "voices[0].filter.type: expected one of lowpass, highpass, bandpass"},
        BadPatch{tone(R"(, "filter": {"type": "lowpass"})"),
                 "voices[0].filter.cutoff: missing (expected a frequency in Hz)"},
        BadPatch{tone(R"(, "duty": 0.25)"), "voices[0].duty: only used by square waves"},
        BadPatch{tone(R"(, "tempo": 120)"), "voices[0].tempo: only used with notes"},
        BadPatch{R"({"voices": [{"wave": "noise", "freq": 440, "duration": 1}]})",
                 "voices[0].freq: not used by noise (shape it with filter)"},
        BadPatch{R"({"voices": [{"wave": "square", "notes": ["C5"], "duration": 1}]})",
                 "voices[0].duration: not used with notes (each note sets its own)"},
        BadPatch{R"({"voices": [{"wave": "square", "notes": []}]})",
                 "voices[0].notes: expected a non-empty list of notes"},
        BadPatch{R"({"voices": [{"wave": "square", "notes": ["C5", "-", "X9"]}]})",
                 "voices[0].notes[2]: expected a note name like \"C5\", \"-\" for a rest, or {\"note\", "
                 "\"beats\"}, got \"X9\""},
        BadPatch{R"({"voices": [{"wave": "square", "notes": ["C5", {"beats": 2}]}]})",
                 "voices[0].notes[1].note: missing (expected a note name or \"-\")"},
        BadPatch{R"({"voices": [{"wave": "square", "notes": [{"note": "C5", "beats": 0}]}]})",
                 "voices[0].notes[0].beats: expected a number of beats > 0, got 0"},
        BadPatch{R"({"voices": [{"wave": "sine", "freq": 440, "duration": 1}], "loop": "yes"})",
                 "loop: expected true or false"}));

TEST(Patch, ReadsTonesSweepsNoiseAndSequences) {
  // Unknown fields are errors, as the volum row above shows, so this also proves that a key with a
  // leading underscore is let through.
  const auto p = parsePatch(R"({
    "loop": true, "volume": 0.5, "_note": "keys starting with _ are comments",
    "voices": [
      {"wave": "triangle", "freq": "A4", "freqEnd": 220, "duration": 0.25, "delay": 0.1,
       "envelope": {"attack": 0.02, "decay": 0.05, "sustain": 0.5, "release": 0.1}},
      {"wave": "noise", "duration": 0.1, "filter": {"type": "highpass", "cutoff": "C7", "q": 2}},
      {"wave": "square", "duty": 0.25, "tempo": 150, "noteLength": 0.5,
       "notes": ["C5", "-", {"note": "E5", "beats": 2}, "rest"]}
    ]})",
                            "t.json");
  EXPECT_TRUE(p.loop);
  EXPECT_FLOAT_EQ(p.volume, 0.5f);
  ASSERT_EQ(p.voices.size(), 3u);

  const auto& tone = p.voices[0];
  EXPECT_EQ(tone.wave, Wave::Triangle);
  // The frequency was given as the name A4 and the end of the sweep as a plain number; both forms
  // end up in Hz.
  EXPECT_FLOAT_EQ(tone.frequency, 440.0f);
  EXPECT_FLOAT_EQ(tone.frequencyEnd, 220.0f);
  EXPECT_FLOAT_EQ(tone.delay, 0.1f);
  EXPECT_FLOAT_EQ(tone.envelope.sustain, 0.5f);

  const auto& noise = p.voices[1];
  EXPECT_EQ(noise.filter.type, FilterType::Highpass);
  // The cutoff takes note names as well. C7 is 27 semitones above A4, and 440 * 2^(27/12) is about
  // 2093 Hz.
  EXPECT_NEAR(noise.filter.cutoff, 2093.0f, 0.1f);
  // The patch sets no seed, so the parser has to supply one that is not zero and differs between
  // voices.
  EXPECT_NE(noise.seed, 0u);
  EXPECT_NE(noise.seed, p.voices[0].seed);  // layers of noise must not be the same burst

  const auto& seq = p.voices[2];
  ASSERT_EQ(seq.notes.size(), 4u);
  // A rest is a note with frequency 0. It keeps its place in the list, so its beats still count
  // towards the length.
  EXPECT_FLOAT_EQ(seq.notes[1].frequency, 0.0f);
  // Beats given on a note win over noteLength; the plain strings around it get the voice's 0.5.
  EXPECT_FLOAT_EQ(seq.notes[2].beats, 2.0f);
  EXPECT_FLOAT_EQ(seq.notes[3].beats, 0.5f);
  // 0.5 + 0.5 + 2 + 0.5 beats at 150 bpm.
  EXPECT_FLOAT_EQ(seq.duration, 3.5f * 60.0f / 150.0f);
}

TEST(Patch, NoteNames) {
  EXPECT_FLOAT_EQ(*noteFrequency("A4"), 440.0f);
  EXPECT_FLOAT_EQ(*noteFrequency("A5"), 880.0f);
  // C4 lies nine semitones below A4: 440 * 2^(-9/12) is about 261.626 Hz.
  EXPECT_NEAR(*noteFrequency("C4"), 261.626f, 0.01f);
  EXPECT_NEAR(*noteFrequency("C5"), 523.251f, 0.01f);
  EXPECT_FLOAT_EQ(*noteFrequency("C#5"), *noteFrequency("Db5"));
  // The octave number goes with the letter, not with the resulting pitch: Cb4 is one semitone
  // under C4, which is B3 and not B4.
  EXPECT_NEAR(*noteFrequency("B3"), *noteFrequency("Cb4"), 1e-3f);
  // In turn: empty, no octave, a letter past G, lower case, a sharp without an octave, a two-digit
  // octave, an unknown accidental and a negative octave. Each must give an empty result, which is
  // why the checks above can dereference only names known to be good.
  for (const char* bad : {"", "A", "H4", "a4", "A#", "A10", "Ax4", "C#-1"})
    EXPECT_FALSE(noteFrequency(bad)) << bad;
}

TEST(Patch, MissingFileIsNamed) {
  try {
    loadPatchFile("no/such/dir/zap.json");
    FAIL();
  } catch (const PatchError& e) {
    // The path appears just as it was passed in, in the same "source: reason" form that parse
    // errors use.
    EXPECT_STREQ(e.what(), "no/such/dir/zap.json: cannot open the patch file");
  }
}

}  // namespace
}  // namespace eng
