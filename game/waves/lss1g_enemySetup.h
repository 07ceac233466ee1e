#pragma once
#include "game/waves/TableNight.h"

// Monday of week 7, level 42: boxes and their pushers, floaters once enough pushers came.
class lss1g_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1g_enemySetup>& b);
  lss1g_enemySetup();
};
