#pragma once
#include "game/waves/TableNight.h"

// Friday of week 7, level 46: crawler pairs paced by a roaming floater spawner through event lists.
class lss5g_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss5g_enemySetup>& b);
  lss5g_enemySetup();
};
