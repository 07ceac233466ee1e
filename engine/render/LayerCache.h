#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng {

// Keeps the frame's unchanging layers as one picture. It sits between the drawing code and the
// backend, holds the frame's draw calls and fingerprints each one (what it draws, where, how,
// under which clip). A call that has been in every frame for a while (the room, the floor, still
// decorations, a panel that is only shown) is drawn once into the backend's kept picture, and
// later frames start from a copy of it instead of a clear and those calls. Anything that changes
// a call's pixels changes its fingerprint (a moved or swapped sprite, a new tint, a resized
// target, a text in another language), and such a call is drawn every frame until it has been
// still for a while again; what is left out: a sprite's art, which never changes under one id.
//
// A kept call is drawn under every call that is not kept. That is the frame's own order as long
// as no call drawn each frame lies below a kept one where they overlap; a kept call that would be
// is left out of the picture (a flickering lamp glow under the bed keeps the bed out while they
// overlap). So a frame shows exactly what its own calls draw, in no matter which order the
// picture was made, and the choice is made from the calls alone, with no marking in content.
// Calls outside the target or under a full opaque fill drawn later are not drawn at all.
class LayerCache final : public Painter {
 public:
  // Frames a call must be drawn unchanged before it is kept.
  static constexpr int kStableFrames = 90;
  // A picture of fewer calls costs about what it saves.
  static constexpr size_t kMinCalls = 2;
  // Frames between pictures that only add calls to one still in use.
  static constexpr int kGrowFrames = 300;
  // Frames a still call stays out of the picture after something changing lay under it (a
  // flickering glow under the bed keeps the bed out while it flickers, not just on the frames it
  // is lit).
  static constexpr int kBlockedFrames = 300;
  // Frames between prunings of what is known about calls no longer drawn.
  static constexpr int kPruneFrames = 120;

  explicit LayerCache(RenderBackend& backend) : backend_(backend) {}

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // Starts a frame in place of backend.beginFrame(clear).
  void beginFrame(Color clear);
  // Draws the frame's calls; call before present or readPixels.
  void endFrame();
  // Forgets the kept picture (a new scene is in).
  void drop();

  // Of the last frame: calls that came from the kept picture, and calls drawn.
  size_t lastKeptCalls() const { return lastKept_; }
  size_t lastDrawnCalls() const { return lastDrawn_; }
  // Pictures made so far.
  int64_t captures() const { return captures_; }

  void drawSprite(const Sprite& sprite, const Affine2& toPixels, Color tint) override;
  void drawSpriteRect(const Sprite& sprite, const Rect& pixels, Color tint) override;
  void fillRect(const Rect& pixels, Color color) override;
  void fillTriangles(const std::vector<Vec2>& points, Color color) override;
  void drawPolyline(const std::vector<Vec2>& points, float widthPx, Color color) override;
  void drawText(const std::string& text, const TextStyle& style, const Rect& box) override;
  Vec2 measureText(const std::string& text, const TextStyle& style) override {
    return backend_.measureText(text, style);
  }
  Vec2 targetSize() const override { return backend_.targetSize(); }
  void setClip(const Rect& pixels) override;
  void clearClip() override;

 private:
  enum class Kind { Sprite, SpriteRect, FillRect, Triangles, Polyline, Text };
  struct Track {
    int age = 0;  // frames in a row the call was drawn
    int64_t seenAt = 0;
    int64_t blockedAt = -kBlockedFrames - 1;
  };
  struct Measured {
    Rect bounds;
    int64_t seenAt = 0;
  };
  struct Call {
    Kind kind = Kind::FillRect;
    std::shared_ptr<const Sprite> sprite;  // the frame's calls may outlive a caller's hold on the art
    Affine2 m;
    Rect rect;
    Color color;
    float width = 0;
    TextStyle style;
    std::string text;
    std::vector<Vec2> points;
    bool clipped = false;
    Rect clip;    // the clips in force, intersected
    Rect bounds;  // pixels it may touch, within the clip
    uint64_t key = 0;
    bool stable = false;
    Track* track = nullptr;
  };
  struct Choice {
    uint64_t hash = 0;
    size_t count = 0;
  };

  Call& hold(Kind kind);
  // Clip, fingerprint and bounds of the call just held; drops it when it can draw nothing.
  void seal(const void* data, size_t bytes, Rect bounds);
  Rect textBounds(const std::string& text, const TextStyle& style, const Rect& box);
  template <class Wanted>
  Choice choose(Wanted wanted, std::vector<char>& chosen) const;
  void draw(const Call& c);
  // Draws the held calls from `first` on whose `chosen` entry is `which`.
  void drawHeld(size_t first, const std::vector<char>& chosen, char which);
  void clearFrame();

  RenderBackend& backend_;
  bool enabled_ = true;
  bool holding_ = false;  // this frame's calls wait for endFrame
  Color clear_;
  uint64_t seed_ = 0;
  std::vector<Call> held_;
  size_t heldCount_ = 0;
  std::vector<Rect> clips_;  // the clip stack, each entry within the one before
  bool clipApplied_ = false;
  Rect appliedClip_;

  // By call; entries of calls gone for a while are pruned now and then (no allocation a frame).
  std::unordered_map<uint64_t, Track> tracks_;
  int64_t frame_ = 0;
  // Where each text call of the last frames lies (measuring a text costs more than drawing it).
  std::unordered_map<uint64_t, Measured> textBounds_;
  std::vector<char> reuse_, candidate_;
  bool kept_ = false;  // the backend holds a picture of the keptKeys_ calls
  std::unordered_set<uint64_t> keptKeys_;
  Choice keptChoice_;
  uint64_t lastCandidate_ = 0;
  int framesSinceCapture_ = 0;

  size_t lastKept_ = 0, lastDrawn_ = 0;
  int64_t captures_ = 0;
};

}  // namespace eng
