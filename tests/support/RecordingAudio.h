/*
 * Sits between the engine and a wrapped backend. play notes its arguments in a list and then
 * forwards them; the other calls go straight through, apart from name, which answers for itself.
 * Handles, open state and playback state therefore all come from the wrapped backend.
 */
#pragma once
// A sound output that remembers every play (which clip, with what volume and pitch) and passes it
// on to another backend, silent by default. Installed with eng::Audio::init; tests read `plays`.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

class RecordingAudio final : public eng::AudioBackend {
 public:
  struct Play {
    eng::ClipHandle clip;
    eng::PlayParams params;
  };
  // In call order. Neither close nor stopAll empties it, so a test interested in one step must
  // clear it or remember its size first.
  std::vector<Play> plays;

  // Takes ownership of inner, which must not be null because the forwarding calls dereference it
  // unchecked.
  explicit RecordingAudio(std::unique_ptr<eng::AudioBackend> inner = eng::makeNullAudioBackend())
      : inner_(std::move(inner)) {}

  std::string_view name() const override { return "recording"; }
  bool open() override { return inner_->open(); }
  void close() override { inner_->close(); }
  bool isOpen() const override { return inner_->isOpen(); }
  int channelCount() const override { return inner_->channelCount(); }
  bool needsSamples() const override { return inner_->needsSamples(); }
  eng::ClipHandle createClip(std::span<const float> s) override { return inner_->createClip(s); }
  eng::ClipHandle createClipOfLength(std::size_t n) override { return inner_->createClipOfLength(n); }
  void destroyClip(eng::ClipHandle c) override { inner_->destroyClip(c); }
  eng::PlayHandle play(eng::ClipHandle c, const eng::PlayParams& p) override {
    // Recorded before forwarding, so a play counts whatever handle the inner backend returns. A
    // later setVolume leaves the entry's params as they were.
    plays.push_back({c, p});
    return inner_->play(c, p);
  }
  void stop(eng::PlayHandle h) override { inner_->stop(h); }
  void pause(eng::PlayHandle h) override { inner_->pause(h); }
  void resume(eng::PlayHandle h) override { inner_->resume(h); }
  void setVolume(eng::PlayHandle h, float v) override { inner_->setVolume(h, v); }
  bool isPlaying(eng::PlayHandle h) const override { return inner_->isPlaying(h); }
  bool isPaused(eng::PlayHandle h) const override { return inner_->isPaused(h); }
  void stopAll() override { inner_->stopAll(); }
  void setMasterVolume(float v) override { inner_->setMasterVolume(v); }
  float masterVolume() const override { return inner_->masterVolume(); }
  void update(double s) override { inner_->update(s); }

 private:
  std::unique_ptr<eng::AudioBackend> inner_;
};
