/*
 * Renders short patches to samples and measures them instead of comparing stored audio. Each JSON
 * text goes through the real parser and then the synthesizer, and helpers report level, peak and
 * an estimated frequency, often over a time window of the clip. Together the tests fix the clip
 * length, pitch, envelope, filters, seeding, the peak ceiling and the timing of layers and note
 * sequences.
 */
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/audio/Synth.h"

namespace eng {
namespace {

using test::frequencyOf;
using test::peak;
using test::rms;

constexpr double kRate = kAudioSampleRate;

std::vector<float> render(const std::string& json) { return synthesize(parsePatch(json, "test.json")); }

// Returns a view of the samples between two times in seconds, so the vector must outlive it. The
// end is cut to the clip's length but the start is not, so from has to lie inside the clip or the
// size would wrap around.
std::span<const float> window(const std::vector<float>& x, double from, double to) {
  const auto b = std::size_t(from * kRate), e = std::min(x.size(), std::size_t(to * kRate));
  return std::span<const float>(x).subspan(b, e - b);
}

TEST(Synth, ToneHasThePatchLengthPitchAndLevel) {
  const auto x = render(R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.5}]})");
  // Half a second at 44100 samples per second.
  EXPECT_EQ(x.size(), 22050u);
  EXPECT_GT(rms(x), 0.5);  // a normalised sine: about 0.98 / sqrt(2)
  EXPECT_NEAR(peak(x), kAudioCeiling, 1e-3);
  // The window leaves out both ends, where the attack and release change the level.
  EXPECT_NEAR(frequencyOf(window(x, 0.05, 0.45), kRate), 440.0, 5.0);
}

TEST(Synth, EveryWaveSoundsAndStaysUnderTheCeiling) {
  for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
    // The parser rejects a frequency on noise, so the field is left out for that wave.
    const std::string freq = std::string(wave) == "noise" ? "" : R"("freq": 330, )";
    const auto x =
        render(std::string(R"({"voices": [{"wave": ")") + wave + R"(", )" + freq + R"("duration": 0.2}]})");
    ASSERT_EQ(x.size(), 8820u) << wave;
    EXPECT_GT(rms(x), 0.2) << wave;
    EXPECT_LE(peak(x), kAudioCeiling) << wave;
    EXPECT_NEAR(peak(x), kAudioCeiling, 0.01) << wave;
  }
}

TEST(Synth, EnvelopeStartsAndEndsSilent) {
  // Clicks at either end are what a missing attack or release sounds like.
  const auto x = render(R"({"voices": [{"wave": "square", "freq": 200, "duration": 0.3,
                            "envelope": {"attack": 0.02, "decay": 0.05, "sustain": 0.4, "release": 0.08}}]})");
  // Two milliseconds into a 20 ms attack a straight ramp has reached only 0.1 of the peak.
  EXPECT_LT(peak(window(x, 0.0, 0.002)), 0.15);
  EXPECT_LT(peak(window(x, 0.299, 0.3)), 0.02);
  // Sustain sits at 0.4 of the attack peak.
  EXPECT_NEAR(peak(window(x, 0.1, 0.2)) / peak(x), 0.4, 0.05);
}

TEST(Synth, SweepGlidesFromStartToEndFrequency) {
  // The glide is even in pitch, not in Hz: the frequency is 220 * 4^t, so halfway it is 440 and
  // not 550. Each window is compared with the value at its middle; for the first that is t = 0.05,
  // or 220 * 2^0.1, about 236 Hz.
  const auto x = render(R"({"voices": [{"wave": "sine", "freq": 220, "freqEnd": 880, "duration": 1.0,
                            "envelope": {"attack": 0, "release": 0}}]})");
  EXPECT_NEAR(frequencyOf(window(x, 0.0, 0.1), kRate), 220 * std::pow(2.0, 0.1), 15.0);
  EXPECT_NEAR(frequencyOf(window(x, 0.45, 0.55), kRate), 440.0, 20.0);
  EXPECT_NEAR(frequencyOf(window(x, 0.9, 1.0), kRate), 880 * std::pow(2.0, -0.1), 40.0);
}

TEST(Synth, FiltersShapeNoise) {
  auto noise = [](const std::string& filter) {
    return render(R"({"voices": [{"wave": "noise", "duration": 0.5)" + filter + "}]}");
  };
  const auto white = noise("");
  const auto low = noise(R"(, "filter": {"type": "lowpass", "cutoff": 400})");
  const auto high = noise(R"(, "filter": {"type": "highpass", "cutoff": 8000})");
  // Zero-crossing rate tracks where the energy is.
  const double w = frequencyOf(white, kRate), l = frequencyOf(low, kRate), h = frequencyOf(high, kRate);
  EXPECT_LT(l, w / 4);
  // White noise already crosses zero very often, so the highpass only has to raise the rate, while
  // the lowpass must cut it to under a quarter.
  EXPECT_GT(h, w);
  EXPECT_GT(rms(low), 0.1);
}

TEST(Synth, NoiseIsRepeatableAndSeeded) {
  const std::string a = R"({"voices": [{"wave": "noise", "duration": 0.05, "seed": 7}]})";
  const std::string b = R"({"voices": [{"wave": "noise", "duration": 0.05, "seed": 8}]})";
  // Exact equality of the samples, not just similar levels: the same seed has to give the same
  // noise on each render.
  EXPECT_EQ(render(a), render(a));
  EXPECT_NE(render(a), render(b));
}

TEST(Synth, LoudLayersAreLimitedNotClipped) {
  // Six full-volume voices in phase sum to about six times full scale.
  std::string voices;
  for (const char* wave : {"square", "saw", "square", "saw", "triangle", "square"})
    voices += std::string(voices.empty() ? "" : ",") + R"({"wave": ")" + wave +
              R"(", "freq": 110, "duration": 0.4, "envelope": {"attack": 0, "release": 0}})";
  // With normalising off, the ceiling alone can bring the level down, so this shows the limiter at
  // work.
  const auto raw = render(R"({"normalize": false, "voices": [)" + voices + "]}");
  EXPECT_LE(peak(raw), kAudioCeiling);
  EXPECT_GT(peak(raw), 0.97f);
  // Limiting scales the whole clip rather than flattening the tops: the wave keeps its shape.
  const auto unlimited = render(R"({"normalize": false, "volume": 0.1, "voices": [)" + voices + "]}");
  // At a tenth of the volume the sum is only about 0.6, so this render is untouched and can serve
  // as the reference shape.
  ASSERT_LT(peak(unlimited), kAudioCeiling);
  // If one gain was applied to the whole clip, raw equals k times the reference at each sample.
  // Flattened peaks would leave a large difference somewhere.
  const float k = peak(raw) / peak(unlimited);
  float worst = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) worst = std::max(worst, std::abs(raw[i] - k * unlimited[i]));
  EXPECT_LT(worst, 1e-4f);

  const auto quiet = render(R"({"volume": 0.5, "voices": [)" + voices + "]}");
  // Volume is applied after normalising, so 0.5 means half the ceiling however loud the layers add
  // up to be.
  EXPECT_NEAR(peak(quiet), 0.5f * kAudioCeiling, 1e-3);
}

TEST(Synth, LayersStartAtTheirDelay) {
  const auto x = render(R"({"voices": [
      {"wave": "sine", "freq": 440, "duration": 0.1},
      {"wave": "sine", "freq": 660, "duration": 0.2, "delay": 0.3}]})");
  // The clip ends with its latest layer: 0.3 s delay plus 0.2 s duration.
  EXPECT_EQ(x.size(), std::size_t(0.5 * kRate));
  EXPECT_GT(rms(window(x, 0.0, 0.1)), 0.1);
  EXPECT_EQ(peak(window(x, 0.1, 0.3)), 0.0f);
  EXPECT_NEAR(frequencyOf(window(x, 0.32, 0.48), kRate), 660.0, 10.0);
}

TEST(Synth, SequenceFollowsTempoNotesAndRests) {
  // 120 bpm, half-beat notes: 0.25 s each; the third is a rest.
  const auto p = parsePatch(R"({"loop": true, "voices": [{"wave": "triangle", "tempo": 120, "noteLength": 0.5,
                               "notes": ["A4", "A5", "-", {"note": "E5", "beats": 1}]}]})",
                            "tune.json");
  // A beat lasts 0.5 s, and 0.5 + 0.5 + 0.5 + 1 beats make 1.25 s. The notes start at 0, 0.25, 0.5
  // and 0.75 s, and the windows below stay 0.02 s clear of those edges except for the rest, which
  // must be silent throughout.
  const auto x = synthesize(p);
  // Exactly the tune's length, so the loop repeats in time.
  ASSERT_EQ(x.size(), std::size_t(1.25 * kRate));
  EXPECT_NEAR(frequencyOf(window(x, 0.02, 0.23), kRate), 440.0, 10.0);
  EXPECT_NEAR(frequencyOf(window(x, 0.27, 0.48), kRate), 880.0, 15.0);
  EXPECT_EQ(peak(window(x, 0.5, 0.75)), 0.0f);
  EXPECT_NEAR(frequencyOf(window(x, 0.77, 1.23), kRate), 659.3, 10.0);
  // Each note releases inside its own length: no click where the loop wraps.
  EXPECT_LT(std::abs(x.back()), 0.01f);
  EXPECT_LT(std::abs(x.front()), 0.01f);
}

TEST(Synth, LengthPadsOrCutsTheClip) {
  const auto longer =
      render(R"({"length": 1.0, "voices": [{"wave": "sine", "freq": 440, "duration": 0.25}]})");
  EXPECT_EQ(longer.size(), std::size_t(kRate));
  // The padding after the 0.25 s tone is exact silence.
  EXPECT_EQ(peak(window(longer, 0.25, 1.0)), 0.0f);
  const auto shorter =
      render(R"({"length": 0.1, "voices": [{"wave": "sine", "freq": 440, "duration": 0.25}]})");
  // A length shorter than the voice wins, so the tone is cut at 0.1 s.
  EXPECT_EQ(shorter.size(), std::size_t(0.1 * kRate));
}

}  // namespace
}  // namespace eng
