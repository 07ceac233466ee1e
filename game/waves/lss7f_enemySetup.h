#pragma once
#include "game/waves/TableNight.h"

// Sunday of week 6, level 41: bags between floater and spider waves; the last drops wait for every bag.
class lss7f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss7f_enemySetup>& b);
  lss7f_enemySetup();
};
