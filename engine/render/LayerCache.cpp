/*
 * Holds a frame's draw calls until endFrame, so that calls which stay the same over many frames
 * can be kept as one picture in the backend and only the rest drawn over it. Each draw method
 * fills a slot from hold(), and seal() gives it visible bounds and a key hashed from its content.
 * endFrame follows the keys from frame to frame, chooses calls, then makes a picture, reuses the
 * old one or draws everything. While holding_ is false, calls go straight to the backend.
 */
#include "engine/render/LayerCache.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace eng {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull, kFnvPrime = 1099511628211ull;
// Bilinear filtering and rounding to whole pixels reach a little past a call's exact outline.
constexpr float kBleedPx = 2;

// FNV-1a over raw bytes; passing the previous result as h chains several values into one key.
// Padding bytes would be hashed too, so a struct given to this must have none, or equal calls
// could get different keys.
uint64_t mix(uint64_t h, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * kFnvPrime;
  return h;
}

template <class T>
uint64_t mixValue(uint64_t h, const T& v) {
  return mix(h, &v, sizeof v);
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Strict comparisons: rectangles that only share an edge do not overlap, such as x 0 to 10 beside
// x 10 to 15.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect around(const Vec2* p, size_t n, float pad) {
  if (n == 0) return {};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
  }
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

Rect padded(const Rect& r, float pad) { return {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad}; }

}  // namespace

void LayerCache::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  drop();
}

void LayerCache::drop() {
  // The bookkeeping goes together with the backend's picture; keys left behind would let endFrame
  // take a picture that is gone for reusable.
  kept_ = false;
  keptKeys_.clear();
  keptChoice_ = {};
  lastCandidate_ = 0;
  tracks_.clear();
  textBounds_.clear();
  backend_.dropLayerCache();
}

void LayerCache::beginFrame(Color clear) {
  clear_ = clear;
  heldCount_ = 0;
  clips_.clear();
  clipApplied_ = false;
  lastKept_ = lastDrawn_ = 0;
  // Decided once per frame, so turning the cache off in mid-frame still leaves the calls already
  // held to be drawn by endFrame.
  holding_ = enabled_ && backend_.canCacheLayers();
  if (!holding_) {
    backend_.beginFrame(clear);
    return;
  }
  backend_.beginCoveredFrame();
  // The target's size and the clear colour are part of every call's picture.
  seed_ = mixValue(mixValue(kFnvOffset, backend_.targetSize()), clear);
}

LayerCache::Call& LayerCache::hold(Kind kind) {
  // Slots are reused from frame to frame and keep their old contents, so each draw method must set
  // every field that draw() reads for its kind.
  if (heldCount_ == held_.size()) held_.emplace_back();
  Call& c = held_[heldCount_++];
  c.kind = kind;
  return c;
}

// Finishes the call that hold() handed out last, or takes it back when nothing of it would show. A
// caller that adds to the key afterwards must check that the call is still held.
void LayerCache::seal(const void* data, size_t bytes, Rect bounds) {
  Call& c = held_[heldCount_ - 1];
  const Vec2 size = backend_.targetSize();
  Rect area{0, 0, size.x, size.y};
  c.clipped = !clips_.empty();
  if (c.clipped) {
    c.clip = clips_.back();
    area = intersect(area, c.clip);
  }
  c.bounds = intersect(padded(bounds, kBleedPx), area);
  if (c.bounds.w <= 0 || c.bounds.h <= 0) {  // nothing of it can show
    --heldCount_;
    c.sprite.reset();
    return;
  }
  // The kind is part of the key because calls of different kinds can have the same bytes.
  uint64_t h = mix(mixValue(seed_, c.kind), data, bytes);
  if (c.kind == Kind::Text) h = mix(mixValue(h, c.text.size()), c.text.data(), c.text.size());
  // The same call under another clip looks different, so it needs another key.
  if (c.clipped) h = mixValue(h, c.clip);
  c.key = h;
}

Rect LayerCache::textBounds(const std::string& text, const TextStyle& style, const Rect& box) {
  const Vec2 m = backend_.measureText(text, style);
  // In a box at x = 0 that is 200 wide, text 50 wide starts at 0, 150 or 75 for left, right and
  // centre.
  const float x = style.align == TextAlign::Left    ? box.x
                  : style.align == TextAlign::Right ? box.x + box.w - m.x
                                                    : box.x + (box.w - m.x) * 0.5f;
  // Glyphs reach past their advance and line box by a fraction of the size.
  return padded({x, box.y + (box.h - m.y) * 0.5f, m.x, m.y}, style.sizePx * 0.5f);
}

// Picks, in order, the calls `wanted` takes that no call left out lies under where they overlap.
template <class Wanted>
LayerCache::Choice LayerCache::choose(Wanted wanted, std::vector<char>& chosen) const {
  chosen.assign(heldCount_, 0);
  thread_local std::vector<Rect> below;
  below.clear();
  Choice r{seed_, 0};
  for (size_t i = 0; i < heldCount_; ++i) {
    const Call& c = held_[i];
    bool take = wanted(c);
    // The picture is drawn before the calls left out. A wanted call above one of those would end
    // up beneath it, so it is left out as well, and its own bounds then block the calls above it.
    for (size_t j = 0; take && j < below.size(); ++j) take = !overlaps(below[j], c.bounds);
    if (take) {
      chosen[i] = 1;
      // The hash is chained, so it depends on the order of the chosen calls as well as on which
      // they are.
      r.hash = mixValue(r.hash, c.key);
      ++r.count;
    } else {
      below.push_back(c.bounds);
    }
  }
  return r;
}

void LayerCache::draw(const Call& c) {
  // The backend's clip is touched only when it differs from the one in force, so runs of calls
  // under one clip set it once.
  if (c.clipped != clipApplied_ ||
      (c.clipped && (c.clip.x != appliedClip_.x || c.clip.y != appliedClip_.y || c.clip.w != appliedClip_.w ||
                     c.clip.h != appliedClip_.h))) {
    if (clipApplied_) backend_.clearClip();
    if (c.clipped) backend_.setClip(c.clip);
    clipApplied_ = c.clipped;
    appliedClip_ = c.clip;
  }
  switch (c.kind) {
    case Kind::Sprite:
      backend_.drawSprite(*c.sprite, c.m, c.color);
      break;
    case Kind::SpriteRect:
      backend_.drawSpriteRect(*c.sprite, c.rect, c.color);
      break;
    case Kind::FillRect:
      backend_.fillRect(c.rect, c.color);
      break;
    case Kind::Triangles:
      backend_.fillTriangles(c.points, c.color);
      break;
    case Kind::Polyline:
      backend_.drawPolyline(c.points, c.width, c.color);
      break;
    case Kind::Text:
      backend_.drawText(c.text, c.style, c.rect);
      break;
  }
  ++lastDrawn_;
}

void LayerCache::drawHeld(size_t first, const std::vector<char>& chosen, char which) {
  for (size_t i = first; i < heldCount_; ++i)
    if (chosen[i] == which) draw(held_[i]);
  // Leaves no clip behind that would cut off whatever the backend draws next.
  if (clipApplied_) backend_.clearClip();
  clipApplied_ = false;
}

// An opaque fill of the whole target is the clear a covered frame skipped.
void LayerCache::clearFrame() {
  const Vec2 size = backend_.targetSize();
  backend_.fillRect({0, 0, size.x, size.y}, {clear_.r, clear_.g, clear_.b, 1});
}

void LayerCache::endFrame() {
  if (!holding_) return;
  holding_ = false;
  // Everything under the last opaque fill of the whole target is hidden, the clear included.
  const Vec2 size = backend_.targetSize();
  auto coversTarget = [&](const Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= size.x && r.y + r.h >= size.y;
  };
  bool covered = false;
  size_t hidden = 0;
  // Searched from the top down, so the first hit is the last such fill. Its index is also the
  // number of calls it hides; index 0 hides only the clear.
  for (size_t i = heldCount_; i-- > 0;) {
    const Call& c = held_[i];
    if (c.kind == Kind::FillRect && c.color.a >= 1 && coversTarget(c.rect) &&
        (!c.clipped || coversTarget(c.clip))) {
      covered = true;
      hidden = i;
      break;
    }
  }
  if (hidden) {
    for (size_t i = 0; i < hidden; ++i) held_[i].sprite.reset();
    // Moves the hidden slots behind the live ones, where they can be reused: with five calls and
    // two hidden, 0 1 2 3 4 becomes 2 3 4 0 1 and the count drops to 3. This must come before the
    // choices below, which refer to calls by index.
    std::rotate(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(hidden),
                held_.begin() + static_cast<std::ptrdiff_t>(heldCount_));
    heldCount_ -= hidden;
  }

  ++frame_;
  for (size_t i = 0; i < heldCount_; ++i) {
    Call& c = held_[i];
    Track& t = tracks_[c.key];                                               // references survive a rehash
    // Age counts frames in a row: a call seen in frames 10 and 11 but not in 12 starts again at 1
    // in frame 13.
    if (t.seenAt != frame_) t.age = t.seenAt == frame_ - 1 ? t.age + 1 : 1;  // twice in a frame counts once
    t.seenAt = frame_;
    c.track = &t;
    c.stable = t.age >= kStableFrames;
  }
  if (frame_ % kPruneFrames == 0) {
    // Entries this old would start again at age 1 anyway. Those of the held calls were marked with
    // this frame just above, so the track pointers stay valid.
    std::erase_if(tracks_, [&](const auto& e) { return e.second.seenAt < frame_ - 1; });
    std::erase_if(textBounds_, [&](const auto& e) { return e.second.seenAt < frame_ - 1; });
  }
  // Still calls with a changing one under them now.
  {
    thread_local std::vector<Rect> changing;
    changing.clear();
    for (size_t i = 0; i < heldCount_; ++i) {
      Call& c = held_[i];
      if (!c.stable)
        changing.push_back(c.bounds);
      else if (std::any_of(changing.begin(), changing.end(),
                           [&](const Rect& r) { return overlaps(r, c.bounds); }))
        c.track->blockedAt = frame_;
    }
  }

  bool reusable = false;
  Choice reuse;
  if (kept_) {
    reuse = choose([&](const Call& c) { return keptKeys_.count(c.key) > 0; }, reuse_);
    // The kept picture fits only if the same calls can be taken in the same order. A call gone, or
    // a changed one now lying under a kept one, alters the hash or count; so does a new target
    // size or clear colour, through the seed.
    reusable = reuse.hash == keptChoice_.hash && reuse.count == keptChoice_.count;
  }
  // A call must also have been free of changing calls beneath it for more than kBlockedFrames, so
  // one that is crossed now and then stays out of the picture.
  const Choice candidate = choose(
      [&](const Call& c) { return c.stable && frame_ - c.track->blockedAt > kBlockedFrames; }, candidate_);
  // A picture is made of a choice that held for two frames in a row, so a call that keeps
  // coming and going near the threshold does not make one every frame.
  const bool steady = candidate.hash == lastCandidate_;
  lastCandidate_ = candidate.hash;
  // Making a picture costs about a frame drawn twice: one that only adds to a picture still in
  // use waits a while, so that things settling one after another share a picture.
  ++framesSinceCapture_;
  const bool capture =
      candidate.count >= kMinCalls && steady &&
      (!reusable || (candidate.count > keptChoice_.count && framesSinceCapture_ >= kGrowFrames));

  bool done = false;
  // If the backend cannot start a picture, the old one still serves below when it is reusable.
  if (capture && backend_.beginLayerCache(clear_)) {
    drawHeld(0, candidate_, 1);
    const bool complete = backend_.endLayerCache();
    // Drawing into the picture counted too; only the calls drawn over it should count for this
    // frame.
    lastDrawn_ = 0;
    ++captures_;
    keptKeys_.clear();
    for (size_t i = 0; i < heldCount_; ++i)
      if (candidate_[i]) keptKeys_.insert(held_[i].key);
    keptChoice_ = candidate;
    // An incomplete picture may still be drawn in this frame, but later frames will not reuse it.
    kept_ = complete;
    framesSinceCapture_ = 0;
    if (backend_.drawLayerCache()) {
      // The mark 0 selects the calls left out of the picture, in their original order.
      drawHeld(0, candidate_, 0);
      lastKept_ = candidate.count;
      done = true;
    } else {
      kept_ = false;
    }
  } else if (reusable) {
    if (backend_.drawLayerCache()) {
      drawHeld(0, reuse_, 0);
      lastKept_ = reuse.count;
      done = true;
    } else {
      kept_ = false;
    }
  }
  if (!done) {
    if (!covered) clearFrame();
    // reuse_ is no longer needed in this frame, so it serves as a list of zeros that makes
    // drawHeld draw every call.
    std::vector<char>& none = reuse_;
    none.assign(heldCount_, 0);
    drawHeld(0, none, 0);
  }
  // Lets go of the sprites, so the slots do not keep them alive between frames.
  for (size_t i = 0; i < heldCount_; ++i) held_[i].sprite.reset();
}

void LayerCache::drawSprite(const Sprite& sprite, const Affine2& m, Color tint) {
  if (!holding_) return backend_.drawSprite(sprite, m, tint);
  if (tint.a <= 0) return;
  Call& c = hold(Kind::Sprite);
  // The shared pointer keeps the sprite alive until endFrame draws it, so the sprite must itself
  // be owned by a shared_ptr.
  c.sprite = sprite.shared_from_this(), c.m = m, c.color = tint;
  const Vec2 sz = sprite.size(), pv = sprite.pivot();
  // The pivot is a fraction of the size: size (2, 4) with pivot (0.5, 0.5) spans x -1 to 1 and y
  // -2 to 2 before the transform.
  const float x0 = -pv.x * sz.x, x1 = x0 + sz.x, y0 = -pv.y * sz.y, y1 = y0 + sz.y;
  const Vec2 corners[4] = {m.apply({x0, y1}), m.apply({x1, y1}), m.apply({x1, y0}), m.apply({x0, y0})};
  struct {
    uint64_t id;
    Affine2 m;
    Color tint;
  } key{sprite.id(), m, tint};
  seal(&key, sizeof key, around(corners, 4, 0));
}

void LayerCache::drawSpriteRect(const Sprite& sprite, const Rect& r, Color tint) {
  if (!holding_) return backend_.drawSpriteRect(sprite, r, tint);
  if (tint.a <= 0 || r.w <= 0 || r.h <= 0) return;
  Call& c = hold(Kind::SpriteRect);
  c.sprite = sprite.shared_from_this(), c.rect = r, c.color = tint;
  struct {
    uint64_t id;
    Rect r;
    Color tint;
  } key{sprite.id(), r, tint};
  seal(&key, sizeof key, r);
}

void LayerCache::fillRect(const Rect& r, Color color) {
  if (!holding_) return backend_.fillRect(r, color);
  if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
  Call& c = hold(Kind::FillRect);
  c.rect = r, c.color = color;
  struct {
    Rect r;
    Color color;
  } key{r, color};
  seal(&key, sizeof key, r);
}

void LayerCache::fillTriangles(const std::vector<Vec2>& points, Color color) {
  if (!holding_) return backend_.fillTriangles(points, color);
  // Drops points that do not complete a triangle: 7 points become 6.
  const size_t n = points.size() / 3 * 3;
  if (n == 0 || color.a <= 0) return;
  Call& c = hold(Kind::Triangles);
  c.points.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n));
  c.color = color;
  seal(c.points.data(), n * sizeof(Vec2), around(c.points.data(), n, 0));
  // The colour is not among the bytes given to seal(), so it is mixed in here, but only if seal()
  // kept the call.
  if (heldCount_ && &held_[heldCount_ - 1] == &c) c.key = mixValue(c.key, color);
}

void LayerCache::drawPolyline(const std::vector<Vec2>& points, float widthPx, Color color) {
  if (!holding_) return backend_.drawPolyline(points, widthPx, color);
  if (points.size() < 2 || widthPx <= 0 || color.a <= 0) return;
  Call& c = hold(Kind::Polyline);
  c.points = points, c.width = widthPx, c.color = color;
  // A line reaches half its width to either side; padding by the full width leaves room at joins
  // and ends.
  seal(points.data(), points.size() * sizeof(Vec2), around(points.data(), points.size(), widthPx));
  if (heldCount_ && &held_[heldCount_ - 1] == &c) c.key = mixValue(mixValue(c.key, color), widthPx);
}

void LayerCache::drawText(const std::string& text, const TextStyle& style, const Rect& box) {
  if (!holding_) return backend_.drawText(text, style, box);
  if (text.empty() || style.color.a <= 0 || style.sizePx < 1) return;
  Call& c = hold(Kind::Text);
  c.text = text, c.style = style, c.rect = box;
  struct {  // field by field: TextStyle has padding
    float size;
    Color color;
    int align, bold;
    Rect box;
  } key{style.sizePx, style.color, static_cast<int>(style.align), style.bold ? 1 : 0, box};
  // The same call lies where it lay last frame; only a new one is measured.
  const uint64_t id = mix(mix(kFnvOffset, &key, sizeof key), text.data(), text.size());
  auto [known, fresh] = textBounds_.try_emplace(id);
  if (fresh) known->second.bounds = textBounds(text, style, box);
  known->second.seenAt = frame_ + 1;  // the frame endFrame is about to count
  seal(&key, sizeof key, known->second.bounds);
}

void LayerCache::setClip(const Rect& r) {
  if (!holding_) return backend_.setClip(r);
  // A nested clip can only narrow the outer one: x 0 to 100 followed by x 50 to 150 leaves 50 to
  // 100.
  clips_.push_back(clips_.empty() ? r : intersect(clips_.back(), r));
}

void LayerCache::clearClip() {
  if (!holding_) return backend_.clearClip();
  // Brings back the outer clip, if there is one; a call with no clip set is ignored.
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace eng
