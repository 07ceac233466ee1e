#pragma once
#include "game/waves/OneKindNight.h"

// Monday, level 0: two spawners in turn, then together; no drops.
class lss1a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss1a_enemySetup>& b);
  lss1a_enemySetup();
};
