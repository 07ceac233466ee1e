#pragma once
#include "game/waves/OneKindNight.h"

// Friday, level 4: six spawners; wave 5 has no block, so the night ends after wave 3.
class lss5a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss5a_enemySetup>& b);
  lss5a_enemySetup();

 protected:
  void dropStep() override { busyScreenDrops(); }
};
