#pragma once
#include "game/waves/TableNight.h"

// Sunday of week 7, level 48: crawlers, one box with its pushers, and a slowing floater stream.
class lss7g_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss7g_enemySetup>& b);
  lss7g_enemySetup();
};
