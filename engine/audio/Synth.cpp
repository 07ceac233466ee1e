/*
 * Turns a patch into mono samples by mixing its voices one after another into a single buffer.
 * Each voice is cut into segments, one per sounding note or a single glide, and every sample runs
 * from oscillator through filter and envelope before being added to the mix. Oscillator phase and
 * envelope restart with each segment, while filter memory and noise state run on through the
 * voice. Loudness is settled last, because the gain depends on the peak of the finished mix.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr double kRate = kAudioSampleRate;

std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

// Band-limited step correction; keeps square and saw from aliasing audibly at high pitches.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Oscillator {
 public:
  // Xorshift can never leave state zero, so seed 0 is replaced by 1.
  Oscillator(const Voice& v) : wave_(v.wave), duty_(v.duty), rng_(v.seed ? v.seed : 1u) {}

  void reset() { phase_ = 0.0; }

  double next(double freq) {
    const double dt = freq / kRate;
    double out = 0.0;
    switch (wave_) {
      case Wave::Sine:
        out = std::sin(2.0 * std::numbers::pi * phase_);
        break;
      case Wave::Square: {
        // Centred: an uneven duty cycle would otherwise carry a DC offset that thumps.
        out = (phase_ < duty_ ? 1.0 : -1.0) - (2.0 * duty_ - 1.0);
        out += polyBlep(phase_, dt);
        // Shifts the phase so the falling edge sits at zero, where polyBlep expects a step; it is
        // subtracted because this step goes down.
        double t = phase_ + 1.0 - duty_;
        out -= polyBlep(t - std::floor(t), dt);
        break;
      }
      case Wave::Triangle: {
        // Starts at zero and rises, like the sine.
        double t = phase_ + 0.25;
        t -= std::floor(t);
        out = 1.0 - 4.0 * std::abs(t - 0.5);
        break;
      }
      case Wave::Saw:
        out = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
        break;
      case Wave::Noise:
        // Noise has no pitch, so it leaves without advancing the phase.
        return noise();
    }
    phase_ += dt;
    // Wrapping keeps the phase in [0, 1), the range the edge tests in polyBlep rely on.
    phase_ -= std::floor(phase_);
    return out;
  }

 private:
  double noise() {
    // xorshift32: cheap, and the same seed always gives the same burst.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_ / 2147483647.5 - 1.0;
  }

  Wave wave_;
  double duty_;
  double phase_ = 0.0;
  std::uint32_t rng_;
};

// State-variable filter in trapezoidal form: stable while the cutoff moves.
class SvFilter {
 public:
  explicit SvFilter(const Filter& f) : f_(f) {}

  double process(double x, double progress) {
    if (f_.type == FilterType::None) return x;
    double fc = f_.cutoff;
    // Sweeps by equal ratios: from 8000 to 500, the halfway point is 2000. A cutoffEnd of zero or
    // less holds the cutoff still.
    if (f_.cutoffEnd > 0) fc = f_.cutoff * std::pow(f_.cutoffEnd / f_.cutoff, progress);
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it.
    fc = std::clamp(fc, 10.0, 0.45 * kRate);
    const double g = std::tan(std::numbers::pi * fc / kRate);
    const double k = 1.0 / f_.q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states must be updated on each sample, whichever output is chosen, since the
    // next sample builds on them.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (f_.type) {
      case FilterType::Lowpass:
        return v2;
      case FilterType::Bandpass:
        return v1;
      case FilterType::Highpass:
        return x - k * v1 - v2;
      case FilterType::None:
        break;
    }
    return x;
  }

 private:
  Filter f_;
  double ic1_ = 0.0, ic2_ = 0.0;
};

double adsLevel(const Envelope& e, double t) {
  // With zero attack or decay the strict comparison fails, so the division is never reached.
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.decay) return 1.0 - (1.0 - e.sustain) * t / e.decay;
  return e.sustain;
}

// The release is taken from the end of the note, starting from whatever level the note reached.
double envelopeAt(const Envelope& e, double t, double length) {
  // Capping the release at the note length keeps the gate from going negative. A 1 s note with 0.3
  // s release has its gate at 0.7 s, and at 0.85 s it is at half the gate level.
  const double release = std::min<double>(e.release, length);
  const double gate = length - release;
  if (t < gate) return adsLevel(e, t);
  if (release <= 0) return 0.0;
  return adsLevel(e, gate) * std::max(0.0, 1.0 - (t - gate) / release);
}

struct Segment {
  std::size_t begin, end;
  double freq, freqEnd;
};

void renderVoice(const Voice& v, float* out, std::size_t available) {
  const std::size_t total = std::min(toSamples(v.duration), available);
  if (total == 0) return;

  std::vector<Segment> segments;
  if (v.notes.empty()) {
    segments.push_back({0, total, v.frequency, v.frequencyEnd > 0 ? v.frequencyEnd : v.frequency});
  } else {
    const double secondsPerBeat = 60.0 / v.tempo;
    double beats = 0;
    for (const auto& n : v.notes) {
      // Boundaries from the running beat count, so rounding never drifts the tune.
      const std::size_t b = std::min(total, toSamples(beats * secondsPerBeat));
      beats += n.beats;
      const std::size_t e = std::min(total, toSamples(beats * secondsPerBeat));
      // Rests and notes cut off by the end of the voice get no segment, but their beats still
      // count, so later notes keep their place.
      if (n.frequency > 0 && e > b) segments.push_back({b, e, n.frequency, n.frequency});
    }
  }

  Oscillator osc(v);
  SvFilter filter(v.filter);
  for (const auto& s : segments) {
    osc.reset();
    const std::size_t len = s.end - s.begin;
    const double lenSeconds = len / kRate;
    // Exponential glide: even steps in pitch rather than in Hz.
    const double step = std::pow(s.freqEnd / s.freq, 1.0 / static_cast<double>(len));
    double freq = s.freq;
    for (std::size_t i = 0; i < len; ++i) {
      const std::size_t at = s.begin + i;
      double x = osc.next(freq);
      // Filter progress is measured over the whole voice, so a sweep spans the tune, whereas the
      // envelope below is timed from the start of each segment.
      x = filter.process(x, static_cast<double>(at) / total);
      x *= envelopeAt(v.envelope, i / kRate, lenSeconds);
      out[at] += static_cast<float>(v.volume * x);
      freq *= step;
    }
  }
}

}  // namespace

std::vector<float> synthesize(const PatchDesc& patch) {
  const std::size_t n = patchSampleCount(patch);
  std::vector<float> out(n, 0.0f);
  for (const auto& v : patch.voices) {
    const std::size_t offset = toSamples(v.delay);
    if (offset < n) renderVoice(v, out.data() + offset, n - offset);
  }

  float peak = 0.0f;
  for (float x : out) peak = std::max(peak, std::abs(x));
  // A silent mix has no peak to divide by.
  if (peak <= 0.0f) return out;

  // Normalizing puts the peak at kAudioCeiling * volume; otherwise volume is a plain gain, lowered
  // on the next line only if the peak would pass the ceiling.
  float gain = patch.normalize ? kAudioCeiling * patch.volume / peak : patch.volume;
  if (peak * gain > kAudioCeiling) gain = kAudioCeiling / peak;
  for (float& x : out) x = std::clamp(x * gain, -kAudioCeiling, kAudioCeiling);
  return out;
}

}  // namespace eng
