#pragma once
#include "game/waves/TableNight.h"

// Wednesday of week 7, level 44: forty pushers behind four boxes; only the roaming floater spawner.
class lss3g_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss3g_enemySetup>& b);
  lss3g_enemySetup();
};
