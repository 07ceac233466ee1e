#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// General-purpose mover for interface elements: pops in or out, pulses, flickers, twirls or
// bobs. Several modes may run together; they share the timer t (plus t1 and t2), so combining
// modes that each advance t speeds them up, as scenes that combine them expect.
class scr_ui_animate final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_animate>& b);

  bool entry = false;
  bool withThump = false;
  bool exit_ = false;
  float delay = 0;  // seconds before entry or exit starts
  bool zoom = false;
  bool flickerVanish = false;
  bool flickerAppear = false;
  bool specialArrival = false;
  bool twirl = false;
  bool upAndDown = false;

  float t = 0;
  float t1 = 0;
  float t2 = 0;

  eng::Vec3 baseScale{1, 1, 1};
  eng::Vec3 vanishScale{0, 0, 0};
  eng::Vec3 recordedPosition{};  // local: upAndDown bobs one unit above and below it
  eng::Image* image = nullptr;   // the element's own; flickers switch it

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  void flicker(float step, float limit, bool endVisible);
  bool created_ = false;
};
