#pragma once
#include "engine/core/Component.h"

// Keeps its object (its root, in fact) through every scene change.
class scr_DontDestroy final : public eng::Component {
 public:
  void onCreate() override;
};
