#pragma once
#include "game/waves/TableNight.h"

// Wednesday of week 2, level 9: two crawler pairs take turns with long pauses; one roaming floater spawner.
class lss3b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss3b_enemySetup>& b);
  lss3b_enemySetup();
};
