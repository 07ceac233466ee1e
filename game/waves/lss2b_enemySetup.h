#pragma once
#include "game/waves/TableNight.h"

// Tuesday of week 2, level 8: one floater opens, then crawlers from two walls and four.
class lss2b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss2b_enemySetup>& b);
  lss2b_enemySetup();
};
