#pragma once
#include "game/waves/TableNight.h"

// Thursday of week 5, level 31: floaters from a roaming spawner and two fixed ones.
class lss4e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss4e_enemySetup>& b);
  lss4e_enemySetup();
};
