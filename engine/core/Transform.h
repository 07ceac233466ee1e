#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Position, z rotation (degrees) and scale relative to the parent. Negative scales mirror.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(float degrees);
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;  // world z rotation in degrees
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const;  // product of the scales up the chain

  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
  // World direction of the local +x axis (what a gun barrel points along).
  Vec2 right() const;
  Vec2 up() const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Child by name, or by a path "a/b/c"; sees inactive children too.
  Transform* find(std::string_view nameOrPath) const;
  // The first descendant with that name at any depth (depth first), inactive ones included.
  Transform* findDeep(std::string_view name) const;
  bool isChildOf(const Transform& other) const;
  Transform& root();

  // Bumped on every change of this transform or an ancestor (physics uses it to notice teleports).
  uint64_t version() const;
  // Bumped on every change of any transform: unchanged, nothing has moved since it was read.
  static uint64_t clock();

  // Marks this transform as read by an interface layout. From then on a change of its position
  // or scale, of which children it has, of its object's activity or components, moves
  // layoutClock(): unchanged, no laid-out element changed any of those.
  void watchForLayout() { watchedForLayout_ = true; }
  bool watchedForLayout() const { return watchedForLayout_; }
  static uint64_t layoutClock();
  static void layoutChanged();

 private:
  friend class Engine;
  void touched();
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
  bool watchedForLayout_ = false;
};

}  // namespace eng
