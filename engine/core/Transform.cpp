/*
 * Keeps a tree of transforms and works out world values on demand by walking the parent chain;
 * nothing is cached. The local setters stamp a transform from one global counter, so a reader
 * notices change by comparing version() or clock() with a number it kept. A second counter serves
 * layout and moves here only for watched transforms. World setters convert into the parent's space
 * and then use the local setters, which keeps both counters right.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
uint64_t g_transformClock = 0;
uint64_t g_layoutClock = 0;
}  // namespace

void Transform::touched() { version_ = ++g_transformClock; }

uint64_t Transform::clock() { return g_transformClock; }
uint64_t Transform::layoutClock() { return g_layoutClock; }
void Transform::layoutChanged() { ++g_layoutClock; }

// The stamps come from one growing counter, so the largest on the chain tells of the latest
// change: a child stamped 5 under a parent stamped 9 gives 9.
uint64_t Transform::version() const {
  uint64_t v = version_;
  for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
  return v;
}

// Rotation is not laid out; writing the value held is no change to the layout.
void Transform::setLocalPosition(Vec3 p) {
  if (watchedForLayout_ && !(p == localPosition_)) layoutChanged();
  localPosition_ = p;
  touched();
}
void Transform::setLocalRotation(float d) {
  localRotation_ = d;
  touched();
}
void Transform::setLocalScale(Vec3 s) {
  if (watchedForLayout_ && !(s == localScale_)) layoutChanged();
  localScale_ = s;
  touched();
}

Affine2 Transform::localMatrix() const {
  return Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::worldMatrix() const {
  Affine2 m = localMatrix();
  for (Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

// The matrix is 2D, so z is summed apart and ignores scale: parent z 2 and local z 3 give 5.
Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  Vec2 p = parent_->worldMatrix().apply(localPosition_.xy());
  return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  Vec2 p = parent_->worldMatrix().inverse().apply(world.xy());
  setLocalPosition({p.x, p.y, world.z - parent_->position().z});
}

// A mirrored parent (negative determinant) turns the child's rotation the other way.
float Transform::rotation() const {
  if (!parent_) return localRotation_;
  Affine2 pm = parent_->worldMatrix();
  float sign = pm.det() < 0 ? -1.f : 1.f;
  return parent_->rotation() + sign * localRotation_;
}

void Transform::setRotation(float worldDegrees) {
  if (!parent_) {
    setLocalRotation(worldDegrees);
    return;
  }
  // The sign is its own inverse, so this undoes rotation(): under a mirrored parent at 30, world
  // 50 stores -20, which reads back as 30 + 20.
  float sign = parent_->worldMatrix().det() < 0 ? -1.f : 1.f;
  setLocalRotation(sign * (worldDegrees - parent_->rotation()));
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

Vec2 Transform::right() const { return worldMatrix().applyVector({1, 0}).normalized(); }
Vec2 Transform::up() const { return worldMatrix().applyVector({0, 1}).normalized(); }

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // Read before the links change, since all three are computed through the old parent.
  Vec3 wp = position();
  float wr = rotation();
  Vec3 ws = lossyScale();
  // Both the old and the new parent count, because each one's list of children changes.
  if (watchedForLayout_ || (parent_ && parent_->watchedForLayout_) || (parent && parent->watchedForLayout_))
    layoutChanged();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A parent scale of 0 cannot be divided out, so the world scale is stored as it was.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    setLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
  }
  // Needed even when the pose was not rewritten: leaving a parent stamped 9 for one stamped 3
  // could otherwise lower version().
  touched();
  owner_.parentChanged();
}

Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first child with the name is taken for good; a namesake after it is not tried if the
    // rest of the path fails.
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Transform* Transform::findDeep(std::string_view name) const {
  for (Transform* c : children_) {
    // Skips the whole subtree of a destroyed object, not just the object.
    if (c->gameObject().isDestroyed()) continue;
    if (c->gameObject().name() == name) return c;
    if (Transform* deeper = c->findDeep(name)) return deeper;
  }
  return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace eng
