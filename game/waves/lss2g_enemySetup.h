#pragma once
#include "game/waves/TableNight.h"

// Tuesday of week 7, level 43: more boxes and pushers, two floater rules between the blocks.
class lss2g_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss2g_enemySetup>& b);
  lss2g_enemySetup();
};
