#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The short impact mark where a shot's ray met something: a random one of four pictures and a
// camera shake, gone after a moment.
class scr_bulletMark final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bulletMark>& b);

  static constexpr float kLife = 0.02f;

  std::vector<std::shared_ptr<const eng::Sprite>> bulletMarks =
      std::vector<std::shared_ptr<const eng::Sprite>>(4);
  float t = 0;

  void onEnable() override;
  void onFrame() override;

 private:
  // The pool enables every copy once while it builds; the shake belongs to real impacts only,
  // so it waits for a frame in which the mark is out.
  bool shakeDue_ = false;
};
