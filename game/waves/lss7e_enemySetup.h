#pragma once
#include "game/waves/TableNight.h"

// Sunday of week 5, level 34: floaters and crawlers around a single plane.
class lss7e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss7e_enemySetup>& b);
  lss7e_enemySetup();
};
