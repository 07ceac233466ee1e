#pragma once
#include "game/waves/OneKindNight.h"

// Saturday, level 5: seven spawners; the roaming one follows its anchors' x only.
class lss6a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss6a_enemySetup>& b);
  lss6a_enemySetup();

 protected:
  void dropStep() override { busyScreenDrops(); }
};
